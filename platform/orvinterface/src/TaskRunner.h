#pragma once

#include <cstdint>
#include <functional>

namespace orv {

// The one task a tracker runs at a time, and what the tests ask of the next one.
class TaskRunner {
public:
    struct Outcome {
        bool forced = false;
        bool success = true;
        int errorCode = 0;
    };
    struct Task {
        int code = 0;
        int sequence = 0;
        std::uint64_t eventId = 0;
        Outcome outcome;
        std::function<void(std::int64_t nowMs)> onAbort;
    };

    bool running() const { return running_; }
    const Task& current() const { return task_; }

    void forceNextResult(bool success, int errorCode);
    // A failure forced on the next task, not yet taken by one.
    bool nextFailureForced() const { return nextOutcome_.forced && !nextOutcome_.success; }
    void setNextDelay(std::int64_t ms) { nextDelayMs_ = ms; }
    void setFixedDelay(std::int64_t ms) { fixedDelayMs_ = ms; }

    // The duration of the next task: a one-off delay, else the fixed one, else naturalMs.
    std::int64_t delayFor(std::int64_t naturalMs) const;
    // Starts a task; takes the one-off settings. Returns its sequence number.
    int begin(int code, std::function<void(std::int64_t)> onAbort);
    void setEvent(std::uint64_t eventId) { task_.eventId = eventId; }
    // The running task will fail with errorCode, unless a test forced its outcome.
    void failUnlessForced(int errorCode);
    // Ends the running task and returns it.
    Task end();

private:
    bool running_ = false;
    Task task_;
    int lastSequence_ = 0;
    Outcome nextOutcome_;
    std::int64_t nextDelayMs_ = -1;
    std::int64_t fixedDelayMs_ = -1;
};

}  // namespace orv
