/*
 * Moves work into this object's thread: wake, deliver and post queue it on the event loop, and
 * pumpNow runs the pump, whose answer restarts the single-shot timer or stops it.
 */
#include "TaskDispatcher.h"

#include <algorithm>
#include <utility>

namespace orv {
namespace {
// The tracker looks at its clock at least this often while it waits, so that a changed
// clock speed takes effect.
constexpr std::int64_t longestSleepMs = 250;
}

TaskDispatcher::TaskDispatcher(Pump pump, std::shared_ptr<std::atomic<bool>> alive)
    : pump_(std::move(pump)), alive_(std::move(alive)), timer_(this)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { pumpNow(); });
}

void TaskDispatcher::wake()
{
    QMetaObject::invokeMethod(this, [this] { pumpNow(); }, Qt::QueuedConnection);
}

void TaskDispatcher::deliver(ORVTaskCallback callback, void* context, const TASK_RESULT& report)
{
    if (!callback)
        return;
    // The lambda holds its own copy of the report because it runs after deliver has returned.
    post([callback, context, report] {
        TASK_RESULT copy = report;
        callback(&copy, context);
    });
}

void TaskDispatcher::post(std::function<void()> call)
{
    std::shared_ptr<std::atomic<bool>> alive = alive_;
    QMetaObject::invokeMethod(
        this,
        [call = std::move(call), alive] {
            // Checked when the call runs, so calls still queued once the flag turns false are
            // dropped.
            if (*alive)
                call();
        },
        Qt::QueuedConnection);
}

void TaskDispatcher::pumpNow()
{
    if (!*alive_)
        return;
    const std::int64_t delay = pump_();
    if (delay < 0) {
        timer_.stop();
        return;
    }
    // A delay of 1000 is cut to 250, after which the pump is asked again.
    timer_.start(int(std::min(delay, longestSleepMs)));
}

}  // namespace orv
