#pragma once

class CORVDevice;

// Waits until the device's running task is no longer the given one, keeping the windows painted
// and the device's reports flowing: a local event loop that leaves user input queued-out.
// The time limit is nominal (ProcedureClock). Returns false when the limit passed first.
class TaskWaiter
{
public:
    static bool waitWhileRunning(CORVDevice *device, int taskCode, int limitMs);

private:
    TaskWaiter() = delete;
};
