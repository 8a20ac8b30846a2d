#pragma once

#include "HostWindow.h"

#include <QString>

class CORVDevice;
class DataSampler;
class TaskReportSource;

// What a procedure uses of its host to drive the tracker: the device, the live sampler, the task
// reports and state, homing and the wait window.
class DeviceHost : public virtual HostWindow
{
public:
    // The host's device (none without a host).
    static CORVDevice *deviceOf(const DeviceHost *host) { return host ? host->device() : nullptr; }

    // The one device of the run (never null once the host exists).
    virtual CORVDevice *device() const = 0;
    virtual DataSampler *dataSampler() const = 0;
    virtual TaskReportSource *taskReports() = 0;

    // Connection and tasks. isConnected warns "No ORV instrument is connected." when false.
    virtual bool isConnected() = 0;
    virtual int trackerType() = 0;
    virtual bool isVeltarOrMorvikPlus() = 0;
    virtual void setTaskState(int taskCode) = 0;
    virtual int currentTask() const = 0;
    // Homes to the SMR size; returns at once, the end comes as a task report (code 3).
    virtual void homeWithMode(int smrIndex) = 0;
    // Once a procedure is over: a home it left running goes on to its end (the procedure homes
    // on purpose); any other task is aborted, and the report of that abort, the program's own,
    // is no failure to show.
    virtual void endLeftoverTask() = 0;

    // Wait window.
    virtual void showWaitDialog() = 0;
    virtual void showWaitDialog(int periodMs, QString text) = 0;
    virtual void hideWaitDialog() = 0;
};
