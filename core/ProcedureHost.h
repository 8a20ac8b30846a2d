#pragma once

#include <orvinterface/ORVInterface.h>

#include <QObject>
#include <QString>
#include <QtGlobal>

class DataSampler;
class QStatusBar;
class QWidget;
class memFile;

// Carries the host's task reports to the windows it opens. The host emits taskReport once for
// every finished device task, on the GUI thread, after its own handling of the report; the
// pointer stays valid until the next report.
class TaskReportSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void taskReport(TASK_RESULT *result);
};

// What the procedures and dialogs use of the window that opens them: the device, the wait
// window, task state and homing, the report buffer and status bar, the display units, the
// stable-target test and the user mode. The main window implements it; tests use a small fake
// over the simulated tracker.
class ProcedureHost
{
public:
    virtual ~ProcedureHost() = default;

    // The parent for a window opened by the host (none without a host).
    static QWidget *widgetOf(ProcedureHost *host) { return host ? host->hostWidget() : nullptr; }

    // The widget the opened windows parent themselves to.
    virtual QWidget *hostWidget() = 0;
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

    // Results.
    virtual memFile *reportBuffer() = 0;
    virtual QStatusBar *mainStatusBar() const = 0;
    virtual bool exportCaptureCsv(const TCKDATAMASK *mask, unsigned recordSize,
                                  const GDATCAP_TYPE *buffer, unsigned count) = 0;

    // Stable-target test over the last 40 distances (0 moving, 1 stable or filling, 2 not yet).
    virtual int stabilityTest(float value) = 0;
    virtual float stabilityThreshold() const = 0;

    // Display units.
    virtual double lengthFactor() const = 0;
    virtual int precision() const = 0;
    virtual void setDisplayPrecision(int decimals) = 0;
    virtual int pressureUnit() const = 0;   // 0 mmHg, 1 Pa
    virtual int lengthUnit() const = 0;     // 0 mm, 1 inch
    virtual int temperatureUnit() const = 0;   // 0 Celsius, 1 Fahrenheit
    // Shown temperature = Celsius * factor + offset.
    virtual void temperatureConversion(double *factor, double *offset) const = 0;

    // Modes and settings shared with the procedures.
    virtual bool serviceMode() const = 0;
    virtual bool isAdministrator() const = 0;
    virtual void setAdministrator(bool administrator) = 0;
    virtual bool isBuiltInAdministrator() = 0;
    virtual quint32 customMask() const = 0;
    virtual void setCustomMask(quint32 mask) = 0;
    virtual int homeSmrIndex() const = 0;
    virtual void setHomeSmrIndex(int smrIndex) = 0;
    virtual QString lastPath() const = 0;
    virtual void setLastPath(const QString &path) = 0;
    virtual bool onePointQvcUpdated() const = 0;
    virtual void setOnePointQvcUpdated(bool updated) = 0;
    // The seven firmware data-logging stream switches, live as long as the host.
    virtual unsigned char *dataLoggingStreams() = 0;
};
