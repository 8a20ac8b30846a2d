#pragma once

class CORVDevice;

// A procedure that waits on a device task it started, and tells the user itself when that task
// fails, claims the task's failure until it has heard the task's report or stopped waiting
// (release, or the claim's end): the main window then tells that failure in its status bar only,
// so that one failure brings one box. A report that comes while the device still runs a task of
// the code belongs to an earlier task, not to the one claimed: the main window tells it.
class TaskFailureClaim
{
public:
    // errorCode: only a failure with that error code is claimed (0: any).
    TaskFailureClaim(int taskCode, CORVDevice *device, int errorCode = 0);
    ~TaskFailureClaim();
    TaskFailureClaim(const TaskFailureClaim &) = delete;
    TaskFailureClaim &operator=(const TaskFailureClaim &) = delete;

    void release();
    // Whether the failure of a task of the code with that error, reported now, is claimed.
    static bool claimed(int taskCode, int errorCode);

private:
    bool covers(int taskCode, int errorCode) const;

    int m_taskCode;
    CORVDevice *m_device;
    int m_errorCode;
    bool m_held = true;
};
