/*
 * Runs one back-sight check at a time. start() admits it on a fresh live record, tick() then
 * drives the watch on the device task, and the watch's callbacks lead to end(), directly or by way
 * of reported(). The outcome is stored before the page is told, so a listener in onEnded already
 * reads the new state.
 */
#include "BackSightMeasurement.h"

#include "DeviceHost.h"
#include "PickRefusal.h"
#include "ProcedureSounds.h"
#include "RealtimeRecord.h"

#include <orvinterface/CORVDevice.h>

#include <QWizardPage>

BackSightMeasurement::BackSightMeasurement(DeviceHost *procedureHost, QWizardPage *owner, QLineEdit *completionField,
                                           const QString &fieldName)
    : QObject(owner)
    , host(procedureHost)
    , page(owner)
    , field(owner, completionField, fieldName)
    , watch(procedureHost, DeviceTaskWatch::kBackSightCheckTask, DeviceTaskWatch::kBackSightLimitTicks, this)
{
    watch.onDone = [this] { reported(); };
    watch.onTimedOut = [this] { end(Outcome::TimedOut); };
    watch.onFailed = [this](int errorCode) { end(Outcome::Failed, errorCode); };
}

void BackSightMeasurement::initialize()
{
    field.registerField();
    rehome.reset();
}

void BackSightMeasurement::pageShown()
{
    rehome.reset();
    // A check still running had its field emptied by start(), so just an idle page needs it here.
    if (!watch.running())
        field.clear();
}

BackSightMeasurement::Start BackSightMeasurement::start(REALTIME_INFO &info)
{
    if (watch.running())
        return Start::AlreadyRunning;
    CORVDevice *device = host->device();
    info = REALTIME_INFO();
    device->getRTData(info);
    if (info.operationMode != ORV_MODE_TRACK || !RealtimeRecord::validDistance(info)) {
        PickRefusal::noBeamForCheck(page);
        return Start::NotTracking;
    }
    const int result = watch.start([device] { return device->BKSightChecking(); });
    if (result != ORV_OK) {
        device->DisplayORVErrorMessage(result);
        return Start::Refused;
    }
    // The earlier outcome is wiped only now: a start that is refused leaves it and its angles
    // readable.
    field.clear();
    unlogged = false;
    lastOutcome = Outcome::None;
    lastFailure = 0;
    host->showWaitDialog();
    // BackSightPage::isComplete() depends on running(), so the wizard has to ask again.
    emit page->completeChanged();
    return Start::Started;
}

void BackSightMeasurement::tick(const REALTIME_INFO &info, int smrIndex)
{
    rehome.tick(host->device(), info, watch.running(), smrIndex);
    watch.tick();
}

bool BackSightMeasurement::takeUnlogged()
{
    const bool take = unlogged;
    unlogged = false;
    return take;
}

void BackSightMeasurement::reported()
{
    // The success report and the result the tracker gives decide; the call's valid flag says
    // no more than its result.
    D_VECTOR4 angles;
    D_VECTOR2 difference;
    bool valid = false;
    const int read = host->device()->getBKCheckingResult(angles, difference, valid);
    // A failed read keeps the angles of the check before; the outcome tells the two cases apart.
    if (read == ORV_OK) {
        sightAngles = angles;
        sightDifference = difference;
    }
    end(read == ORV_OK ? Outcome::Measured : Outcome::Unreadable, read);
}

void BackSightMeasurement::end(Outcome outcome, int failure)
{
    lastOutcome = outcome;
    lastFailure = failure;
    unlogged = outcome == Outcome::Measured;
    if (outcome == Outcome::Measured)
        ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    // onEnded goes first so that the page has set its timedOut before the field, filled after a
    // failed check too, moves the wizard on.
    if (onEnded)
        onEnded(outcome);
    emit page->completeChanged();
    field.complete();
}
