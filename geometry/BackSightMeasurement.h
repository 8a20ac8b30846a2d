#pragma once

#include "CompletionField.h"
#include "DeviceTaskWatch.h"
#include "TaskPageRehome.h"

#include <orvinterface/ORVRecords.h>

#include <QObject>

#include <functional>

class DeviceHost;
class QLineEdit;
class QWizardPage;

// The measuring of a back-sight check page (one-point QVC, front-back sight check). start()
// begins the tracker's back-sight check while it tracks without a distance error; the check
// ends measured (its success report and a result the tracker gives), without a result (its
// failure report or the time-out) or unreadable (success reported, but the result cannot be
// read). Only a check that ran and ended while the page is shown this time completes the page:
// each show of the page empties its completion field, so a repeat that is refused or still
// runs never passes for the check before it, and a measured check is handed out for the
// tracker log once.
class BackSightMeasurement : public QObject
{
    Q_OBJECT

public:
    enum class Start { Started, AlreadyRunning, NotTracking, Refused };
    // Failed: the tracker reported the check failed (failureCode); TimedOut: it never reported;
    // Unreadable: it reported success but its result could not be read (failureCode).
    enum class Outcome { None, Measured, Failed, TimedOut, Unreadable };

    BackSightMeasurement(DeviceHost *host, QWizardPage *page, QLineEdit *completionField, const QString &fieldName);

    // initializePage: registers the completion field.
    void initialize();
    // The page is shown: a new visit waits for a check of its own.
    void pageShown();

    // info receives the live record read for the start. On NotTracking (no valid distance to the
    // target) the page's refusal, and on Refused the device library's message, has been shown.
    Start start(REALTIME_INFO &info);
    // One tick of the page's poll with its live record: the re-home of a lost beam and the time-out.
    void tick(const REALTIME_INFO &info, int smrIndex);

    bool running() const { return watch.running(); }
    Outcome outcome() const { return lastOutcome; }
    // The device's code of a Failed or Unreadable check.
    int failureCode() const { return lastFailure; }
    // True once for a check measured on this visit: the caller logs it.
    bool takeUnlogged();

    const D_VECTOR4 &angles() const { return sightAngles; }
    const D_VECTOR2 &difference() const { return sightDifference; }
    D_VECTOR4 &angles() { return sightAngles; }

    // Called when a check ends, before the completion field moves the wizard on.
    std::function<void(Outcome)> onEnded;

private:
    void reported();
    void end(Outcome outcome, int failure = 0);

    DeviceHost *host;
    QWizardPage *page;
    CompletionField field;
    DeviceTaskWatch watch;
    TaskPageRehome rehome;
    D_VECTOR4 sightAngles;
    D_VECTOR2 sightDifference;
    Outcome lastOutcome = Outcome::None;
    int lastFailure = 0;
    bool unlogged = false;
};
