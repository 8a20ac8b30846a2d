#include "SimulatedTracker.h"

#include "SimulatedTrackerHelpers.h"
#include "ORVErrors.h"

#include <QThread>

namespace orv {
namespace {

// How long the operator leaves the target in the nest after a home before carrying it out to
// the next station of an ADM run: long enough for the pages' 4 s of unbroken beam.
constexpr std::int64_t walkOutDelayMs = 6000;

}  // namespace

// ---------------------------------------------------------------------------------------
// Capture

int SimulatedTracker::captureOperation(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask,
                                       std::uint32_t count, std::uint32_t period, void*& status, bool synchronous)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, 0x%3, %4, %5, %6")
                             .arg(int(mode))
                             .arg(buffer ? QStringLiteral("buffer") : QStringLiteral("null"))
                             .arg(mask.bits(), 0, 16)
                             .arg(count)
                             .arg(period)
                             .arg(boolText(synchronous));
    if (!connected_)
        return logged("TrackerCapturingOperation", args, ORV_ERR_NOT_CONNECTED);
    // Whatever happens next, the capture before is over: its buffer may already be gone.
    flushCapture();
    fifo_.stop();
    servo_.stop();
    status = nullptr;
    int result = ORV_OK;
    if (mode != TCK_CAPTURE_TRIGGERED_AVERAGED && mode != TCK_CAPTURE_TRIGGERED && mode != TCK_CAPTURE_CONTINUOUS)
        result = ORV_ERR_CAPTURE_MODE;
    else if (synchronous)
        result = ORV_ERR_INVALID_ARGUMENT;
    else
        result = fifo_.arm(mode, buffer, mask, count, period);
    if (result == ORV_OK) {
        captureThread_ = QThread::currentThread();
        lastTriggerDueMs_ = 0;
        status = &fifo_;
        // The verification takes its points from where the tracker was homed before: the
        // operator carries the target out as soon as the points are asked for.
        if (switches_[int(Switch::AdmVerification)] && inNest_ && model_.beamOnTarget())
            scheduleWalkOut(now(), false);
    }
    return logged("TrackerCapturingOperation", args, result);
}

int SimulatedTracker::fifoInformation(FIFO_INFO& info)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("TrackerFIFOinformation", QString(), ORV_ERR_NOT_CONNECTED);
    flushCapture();
    info = fifo_.info();
    if (servo_.armed())
        servoCaptureFill(info);
    return logged("TrackerFIFOinformation", QString::number(info.recordsCaptured), ORV_OK);
}

int SimulatedTracker::trigger()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("TrackerCommandTrigger", QString(), ORV_ERR_NOT_CONNECTED);
    if (const int fault = injectedFailure("TrackerCommandTrigger"))
        return logged("TrackerCommandTrigger", QString(), fault);
    flushCapture();
    if (servo_.armed()) {
        servo_.writeResponse(pidBlockUnlocked(servo_.capturedLoop()));
        return logged("TrackerCommandTrigger", QString(), ORV_OK);
    }
    if (!fifo_.armed() && sigma_.active())
        return logged("TrackerCommandTrigger", QString(), sigmaTriggerLocked());
    if (!fifo_.armed())
        return logged("TrackerCommandTrigger", QString(), ORV_ERR_CAPTURE_NOT_ARMED);
    if (!fifo_.triggered()) {
        const int result = fifo_.startContinuous(now());
        flushCapture();
        return logged("TrackerCommandTrigger", QString(), result);
    }
    // Without a distance there is nothing to average: the tracker refuses the point.
    if (!model_.distanceValid())
        return logged("TrackerCommandTrigger", QString(), ORV_ERR_BEAM_BROKEN);
    // One record, averaged over the capture's period; then the operator moves on.
    const std::int64_t averaging = fifo_.averagingMs();
    const std::int64_t due = std::max(now(), lastTriggerDueMs_) + averaging;
    const double noiseScale = 1.0 / std::sqrt(double(std::max<std::int64_t>(1, averaging)));
    const int result = fifo_.trigger(model_.sample(now(), noiseScale), now(), due);
    if (result == ORV_OK) {
        lastTriggerDueMs_ = due;
        if (operatorMovesAfterTrigger())
            events_.schedule(due, [this] { operatorStep(); });
        flushCapture();
        wake();
    }
    return logged("TrackerCommandTrigger", QString(), result);
}

void SimulatedTracker::operatorStep()
{
    moveToRest(script_.nextIndex(restIndex_), true);
}

void SimulatedTracker::moveToRest(int index, bool firstArrival)
{
    restIndex_ = index;
    if (restIndex_ < 0)
        return;
    const RestPosition& rest = script_.at(restIndex_);
    inNest_ = false;
    model_.setExtraNoise(rest.extraNoiseMm);
    model_.moveTarget(rest.position, eventNowMs_);
    if (rest.beamBreak && firstArrival)
        model_.breakBeam(eventNowMs_);
    restFailPending_ = rest.failCode != 0;
}

bool SimulatedTracker::waitsForAdmPoints() const
{
    const bool admRun = switches_[int(Switch::AdmCalibration)] || switches_[int(Switch::AdmVerification)];
    return admRun && fifo_.armed() && fifo_.triggered() && !fifo_.full();
}

bool SimulatedTracker::operatorMovesAfterTrigger() const
{
    // A stationary run (thermal data) takes every point where the target was put.
    return scriptedOperator_ && !holdingTarget_;
}

void SimulatedTracker::placeForThermalRun()
{
    // The compensation dialog asks for the target to be carried from the birdbath to between 500
    // and 1000 mm, elevation within 1 degree, and to stay there for the whole run. A target the
    // operator already put somewhere else stays where it is, and an operator who follows the
    // procedure carries it there himself.
    holdingTarget_ = true;
    if (!inNest_ || !scriptedOperator_)
        return;
    restIndex_ = -1;
    inNest_ = false;
    model_.setExtraNoise(0.0);
    model_.moveTarget(toCartesian(Polar{0.0, 0.0, thermalStationMm}), now());
}

void SimulatedTracker::scheduleWalkOut(std::int64_t fromMs, bool backToStation)
{
    if (!scriptedOperator_ || !waitsForAdmPoints() || script_.size() == 0)
        return;
    events_.schedule(fromMs + walkOutDelayMs, [this, backToStation] {
        if (!inNest_ || tasks_.running() || !waitsForAdmPoints() || !model_.beamOnTarget())
            return;
        if (backToStation && restIndex_ >= 0)
            moveToRest(restIndex_, false);
        else
            moveToRest(script_.nextIndex(restIndex_), true);
    });
    wake();
}

int SimulatedTracker::stopMeasure()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("stopMeasure", QString(), ORV_ERR_NOT_CONNECTED);
    if (const int fault = injectedFailure("stopMeasure"))
        return logged("stopMeasure", QString(), fault);
    flushCapture();
    fifo_.stop();
    servo_.stop();
    scanning_ = false;
    sigma_.stop();
    ++sigmaGeneration_;
    return logged("stopMeasure", QString(), ORV_OK);
}

}  // namespace orv
