#pragma once

#include <QObject>

#include <functional>

class DeviceHost;
struct TASK_RESULT;

// A device task that a page starts and waits for: the back-sight check of the one-point QVC
// and the front-back check. start() begins it (the device's start call is the caller's); the
// host's report of the task's code with success ends it; a report of another code is ignored,
// a failed one too unless the page listens for failures (onFailed), and otherwise the wait ends
// by the time-out after more than limitTicks ticks of the page's poll. The page hears the end through its two callbacks.
class DeviceTaskWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBackSightCheckTask = 16;
    static constexpr unsigned kBackSightLimitTicks = 1200;   // of 100 ms

    DeviceTaskWatch(DeviceHost *host, int taskCode, unsigned limitTicks, QObject *parent = nullptr);

    // startCall: the device call that starts the task; its result is returned, and the watch
    // runs only on 0.
    int start(const std::function<int()> &startCall);
    // One tick of the page's poll while the task may run; true when it timed out on this tick
    // (the task is then aborted on the device).
    bool tick();
    void cancel();

    bool running() const { return isRunning; }
    bool timedOut() const { return hasTimedOut; }
    void clearTimedOut() { hasTimedOut = false; }
    unsigned ticks() const { return tickCount; }

    std::function<void()> onDone;       // the task reported success
    std::function<void()> onTimedOut;   // the time-out ended the wait
    // The task reported failure (or was aborted, for example from the wait window). When set,
    // such a report ends the wait at once; when not, it is ignored and the time-out ends it.
    std::function<void(int errorCode)> onFailed;

private slots:
    void taskReport(TASK_RESULT *result);

private:
    DeviceHost *host;
    int code;
    unsigned limit;
    bool isRunning = false;
    bool hasTimedOut = false;
    unsigned tickCount = 0;
};
