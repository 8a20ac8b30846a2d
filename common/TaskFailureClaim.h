#pragma once

// A procedure that waits on a device task and tells the user itself when the task fails holds a
// claim on the task's code for as long as it waits: the main window then tells that failure in
// its status bar only, so that one failure brings one box.
class TaskFailureClaim
{
public:
    explicit TaskFailureClaim(int taskCode);
    ~TaskFailureClaim();
    TaskFailureClaim(const TaskFailureClaim &) = delete;
    TaskFailureClaim &operator=(const TaskFailureClaim &) = delete;

    static bool claimed(int taskCode);

private:
    int m_taskCode;
};
