/*
 * Follows one device task from its start call to a single end: a matching report, the tick limit
 * or cancel(). Whichever clears isRunning first wins, and later reports and ticks do nothing.
 * There is no timer here, so the owner has to call tick().
 */
#include "DeviceTaskWatch.h"

#include "DeviceHost.h"
#include "TaskReportSource.h"

#include <orvinterface/CORVDevice.h>

DeviceTaskWatch::DeviceTaskWatch(DeviceHost *procedureHost, int taskCode, unsigned limitTicks, QObject *parent)
    : QObject(parent)
    , host(procedureHost)
    , code(taskCode)
    , limit(limitTicks)
{
    connect(host->taskReports(), &TaskReportSource::taskReport, this, &DeviceTaskWatch::taskReport);
}

int DeviceTaskWatch::start(const std::function<int()> &startCall)
{
    if (isRunning)
        return ORV_ERR_TASK_RUNNING;
    const int result = startCall();
    if (result != ORV_OK)
        return result;
    isRunning = true;
    hasTimedOut = false;
    tickCount = 0;
    return result;
}

bool DeviceTaskWatch::tick()
{
    if (!isRunning)
        return false;
    // With a limit of 1200, tick 1201 ends the wait.
    if (++tickCount <= limit)
        return false;
    tickCount = 0;
    // Cleared before the abort and the callback, so a failure report caused by the abort is
    // ignored and onTimedOut can start a new task.
    isRunning = false;
    hasTimedOut = true;
    if (CORVDevice *device = host->device())
        device->AbortTask();
    if (onTimedOut)
        onTimedOut();
    return true;
}

void DeviceTaskWatch::cancel()
{
    isRunning = false;
    tickCount = 0;
}

void DeviceTaskWatch::taskReport(TASK_RESULT *result)
{
    if (!isRunning || !result || result->taskCode != code)
        return;
    if (!result->success && !onFailed)
        return;
    isRunning = false;
    tickCount = 0;
    if (!result->success)
        onFailed(result->errorCode);
    else if (onDone)
        onDone();
}
