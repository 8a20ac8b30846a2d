/*
 * Runs the simulated time and the life of a task. Starting a task schedules its end as an event;
 * catchUp runs due events in order, finishTask settles the outcome, and report hands it to the
 * dispatcher. The dispatcher is given pump, which processes what is due and returns the real delay
 * until the next event. Apart from the constructor, the destructor and pump, which locks for
 * itself, these functions rely on the caller holding the mutex.
 */
#include "SimulatedTracker.h"

#include "SimulatedTrackerHelpers.h"
#include "TaskDispatcher.h"
#include "SimulatedProbe.h"

#include <QThread>

namespace orv {

SimulatedTracker::SimulatedTracker()
    : script_(OperatorScript::builtIn()), alive_(std::make_shared<std::atomic<bool>>(true)),
      stateDirectory_(PrmStore::defaultStateDirectory())
{
    // The store must hold its factory values before the model is set up from it.
    resetPrm();
    applyPrmToModel();
}

SimulatedTracker::~SimulatedTracker()
{
    *alive_ = false;
    if (!dispatcher_)
        return;
    // A Qt object may be deleted directly only in its own thread; from another one its event loop
    // has to do it.
    if (dispatcher_->thread() == QThread::currentThread())
        delete dispatcher_;
    else
        dispatcher_->deleteLater();
}

// ---------------------------------------------------------------------------------------
// Simulation machinery

void SimulatedTracker::catchUp()
{
    // The target is read once, so a running clock cannot keep the loop going. An action may
    // schedule further events, and those due by the target run in this same pass. Each action
    // finds its own due time in eventNowMs_, which ends at the target.
    const std::int64_t target = now();
    std::int64_t at = 0;
    EventQueue::Action action;
    while (events_.takeDue(target, at, action)) {
        eventNowMs_ = at;
        action();
    }
    eventNowMs_ = target;
}

std::int64_t SimulatedTracker::pump()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    flushCapture();
    const std::int64_t next = events_.nextDue();
    // -1 means that no event is waiting, as opposed to 0 or more for a delay.
    if (next == EventQueue::never)
        return -1;
    return clock_.realDelayUntil(next);
}

void SimulatedTracker::wake()
{
    if (dispatcher_)
        dispatcher_->wake();
}

void SimulatedTracker::ensureDispatcher()
{
    QThread* const caller = QThread::currentThread();
    // The dispatcher lives in the thread that creates it, so a caller from the same thread can
    // keep it.
    if (dispatcher_ && dispatcher_->thread() == caller)
        return;
    if (dispatcher_) {
        // Reports now go to the new caller's thread; the old dispatcher delivers nothing more.
        *alive_ = false;
        dispatcher_->deleteLater();
        // The old dispatcher still shares the cleared flag, so the new one needs a flag of its
        // own.
        alive_ = std::make_shared<std::atomic<bool>>(true);
    }
    dispatcher_ = new TaskDispatcher([this] { return pump(); }, alive_);
}

void SimulatedTracker::flushCapture()
{
    // The buffer is filled only from the thread recorded for the capture; a pump in another thread
    // leaves it alone.
    if (!fifo_.armed() || QThread::currentThread() != captureThread_)
        return;
    touchArmedBuffer();
    fifo_.flush(
        eventNowMs_, [this](std::int64_t atMs) { return model_.sample(atMs); },
        [this](std::int64_t fromMs, std::int64_t toMs) { return !model_.beamLostBetween(fromMs, toMs); });
}

int SimulatedTracker::logged(const char* operation, const QString& arguments, int result)
{
    if (fifo_.armed() && QThread::currentThread() == captureThread_)
        touchArmedBuffer();
    log_.add(operation, arguments, result);
    return result;
}

// ---------------------------------------------------------------------------------------
// Tasks

int SimulatedTracker::readyForTask(bool needsPower) const
{
    // The order decides which error is reported: without a connection, neither a running task nor
    // missing power is mentioned.
    if (!connected_)
        return ORV_ERR_NOT_CONNECTED;
    if (tasks_.running())
        return ORV_ERR_TASK_RUNNING;
    if (needsPower && !power_)
        return ORV_ERR_POWER_DISABLED;
    return ORV_OK;
}

int SimulatedTracker::startTask(int code, std::int64_t delayMs, Completion complete, AbortAction onAbort)
{
    // A scripted failure waits while the target is in the nest. The index test also ensures that
    // script_.at gets a position already reached.
    const bool scenarioFails = restFailPending_ && !inNest_ && restIndex_ >= 0;
    tasks_.begin(code, std::move(onAbort));
    if (scenarioFails) {
        restFailPending_ = false;
        tasks_.failUnlessForced(script_.at(restIndex_).failCode);
    }
    const std::uint64_t id = events_.schedule(now() + delayMs, [this, complete] { finishTask(complete); });
    // endRunningTask needs this id to cancel the scheduled end.
    tasks_.setEvent(id);
    wake();
    return ORV_OK;
}

int SimulatedTracker::startSlewTask(int code, const Polar& to, std::int64_t settleMs, Completion complete)
{
    // Head movement and task get the same length: 400 ms of travel and 100 ms of settling make 500
    // ms for both if delayFor leaves the sum unchanged. An abort stops the head at the moment it
    // happens.
    const std::int64_t delay = tasks_.delayFor(TrackerModel::slewTimeMs(model_.headAngles(now()), to) + settleMs);
    model_.startSlew(to.azimuth, to.elevation, now(), now() + delay);
    return startTask(code, delay, std::move(complete), [this](std::int64_t at) { model_.stopSlew(at); });
}

void SimulatedTracker::restTargetAt(std::int64_t atMs, const Vec3& position, bool nest,
                                    TrackerModel::DistanceSource source, double ifmOffsetMm)
{
    // The target has to be in place before the beam locks on to it.
    model_.placeTarget(position);
    model_.setExtraNoise(0.0);
    inNest_ = nest;
    if (nest)
        holdingTarget_ = false;
    model_.lockOnTarget(atMs, source, ifmOffsetMm);
}

void SimulatedTracker::finishTask(const Completion& complete)
{
    const TaskRunner::Task& task = tasks_.current();
    int error = ORV_OK;
    // A forced failure skips the completion and undoes the movement through the abort action, as a
    // real abort would.
    if (task.outcome.forced && !task.outcome.success) {
        if (task.onAbort)
            task.onAbort(eventNowMs_);
        error = task.outcome.errorCode;
    } else {
        // A forced success still runs the completion for its effects on the model; only its error
        // is replaced by ORV_OK.
        error = complete(eventNowMs_);
        if (task.outcome.forced)
            error = ORV_OK;
    }
    const TaskRunner::Task ended = tasks_.end();
    report(ended.code, ended.sequence, error);
}

void SimulatedTracker::report(int code, int sequence, int errorCode)
{
    if (!dispatcher_)
        return;
    TASK_RESULT result;
    result.sequence = sequence;
    result.taskCode = code;
    result.success = errorCode == ORV_OK;
    result.errorCode = errorCode;
    dispatcher_->deliver(callback_, context_, result);
}

void SimulatedTracker::endRunningTask(int errorCode)
{
    if (!tasks_.running())
        return;
    const TaskRunner::Task ended = tasks_.end();
    // Without this the scheduled event would later call finishTask for a task that has already
    // ended.
    events_.cancel(ended.eventId);
    if (ended.onAbort)
        ended.onAbort(eventNowMs_);
    report(ended.code, ended.sequence, errorCode);
}

}  // namespace orv
