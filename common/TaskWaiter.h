#pragma once

#include "TaskFailureClaim.h"

#include <QMetaObject>

#include <functional>

class CORVDevice;
class QEventLoop;
class TaskReportSource;
struct TASK_RESULT;

// Waits for the end of one device task as its report tells it, keeping the windows painted and
// the device's reports flowing: a local event loop in which only the windows kept apart (the
// shop floor's) take the user's input. It hears
// reports from its construction on, so make it before the task starts. The time limit is
// nominal (ProcedureClock). A report that comes while a task of the code still runs belongs to
// an earlier task and is not heard. Its caller tells a failure of the task itself: until the
// task's report has come or the wait has ended, the waiter claims that failure (TaskFailureClaim).
class TaskWaiter
{
public:
    enum class Outcome { Succeeded, Failed, TimedOut };

    TaskWaiter(CORVDevice *device, TaskReportSource *reports, int taskCode);
    ~TaskWaiter();
    TaskWaiter(const TaskWaiter &) = delete;
    TaskWaiter &operator=(const TaskWaiter &) = delete;

    // Until the task's report has come (at once when it already has) or the limit has passed.
    Outcome wait(int limitMs);
    // The error code of a failed task's report; 0 otherwise.
    int errorCode() const { return m_errorCode; }

    // Only until the device no longer runs a task of the code (true), or the limit has passed
    // (false): for letting a task end before another starts. It tells nothing of how it ended.
    static bool waitWhileRunning(CORVDevice *device, int taskCode, int limitMs);
    // The longest a procedure waits for a home to end (nominal ms).
    static constexpr int kHomeWaitLimitMs = 120000;

private:
    // Runs a local event loop, with the procedures' clock ticking, until done() or the limit;
    // done()'s last answer. *running (if given) points to the loop while it runs.
    static bool keepPainted(int limitMs, const std::function<bool()> &done, QEventLoop **running);

    void hear(TASK_RESULT *report);

    CORVDevice *m_device;
    int m_taskCode;
    TaskFailureClaim m_claim;
    bool m_reported = false;
    bool m_succeeded = false;
    int m_errorCode = 0;
    QEventLoop *m_loop = nullptr;
    QMetaObject::Connection m_connection;
};
