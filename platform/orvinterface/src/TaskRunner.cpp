/*
 * Holds the state of one task at a time: settings made beforehand wait in nextOutcome_ and
 * nextDelayMs_ until begin() takes them, and end() hands the finished task back. delayFor() has to
 * be asked before begin(), which clears the one-off delay.
 */
#include "TaskRunner.h"

#include <utility>

namespace orv {

void TaskRunner::forceNextResult(bool success, int errorCode)
{
    nextOutcome_.forced = true;
    nextOutcome_.success = success;
    nextOutcome_.errorCode = success ? 0 : errorCode;
}

std::int64_t TaskRunner::delayFor(std::int64_t naturalMs) const
{
    if (nextDelayMs_ >= 0)
        return nextDelayMs_;
    if (fixedDelayMs_ >= 0)
        return fixedDelayMs_;
    return naturalMs;
}

int TaskRunner::begin(int code, std::function<void(std::int64_t)> onAbort)
{
    running_ = true;
    task_ = Task();
    task_.code = code;
    task_.sequence = ++lastSequence_;
    task_.outcome = nextOutcome_;
    task_.onAbort = std::move(onAbort);
    // Reset so that a forced outcome applies to one task only.
    nextOutcome_ = Outcome();
    nextDelayMs_ = -1;
    return task_.sequence;
}

void TaskRunner::failUnlessForced(int errorCode)
{
    if (!task_.outcome.forced)
        task_.outcome = Outcome{true, false, errorCode};
}

TaskRunner::Task TaskRunner::end()
{
    running_ = false;
    Task ended = std::move(task_);
    task_ = Task();
    return ended;
}

}  // namespace orv
