/*
 * Applies a list of corrections to the tracker and then has the controller upload its PRM file.
 * When an update or the upload fails, the applied updates are undone in reverse order, and the
 * user is told why. The count of updates that could not be undone outlives the run, so that a
 * retry starts behind them. Procedures with a log name get their own warning box and log lines;
 * others get the device library's message.
 */
#include "PrmWriteBack.h"

#include "AppVersion.h"
#include "DeviceHost.h"
#include "DeviceReason.h"
#include "LogFile.h"
#include "MessageBox.h"
#include "ProvisionalValues.h"

#include <orvinterface/CDevController.h>
#include <orvinterface/CORVDevice.h>

#include <QCoreApplication>

PrmWriteBack::PrmWriteBack(DeviceHost *deviceHost) : host(deviceHost)
{
}

bool PrmWriteBack::run(const QList<Update> &updates)
{
    CORVDevice *device = host ? host->device() : nullptr;
    // Checked before the first update, so a refusal leaves the tracker and the held count as they
    // were.
    if (refusedForProvisionalValues(device))
        return false;
    const bool waitWindow = host && waitWindowShown;
    if (waitWindow)
        host->showWaitDialog(100, QCoreApplication::translate("PrmWriteBack", "Updating PRM file"));
    CDevController controller(device);
    failedResult = ORV_OK;
    // Updates that the tracker still holds from an earlier run are not applied again.
    int applied = qMin(held, int(updates.size()));
    // When held covers the whole list the loop does not run, and the upload alone is tried again.
    // Held counts from the front, so a retry must pass the updates in the same order.
    for (; applied < updates.size(); ++applied) {
        failedResult = updates.at(applied).apply(controller);
        if (failedResult != ORV_OK)
            break;
    }
    // Tells a failed upload from a failed update, for the cause given to the user. In both cases
    // applied is the number of updates that succeeded.
    const bool atUpload = failedResult == ORV_OK;
    if (atUpload)
        failedResult = controller.uploadPRMFile();
    int undoFailure = ORV_OK;
    if (failedResult == ORV_OK)
        held = 0;
    else
        undoFailure = undo(updates, applied, controller);
    // The wait window goes before any of the boxes below opens.
    if (waitWindow)
        host->hideWaitDialog();
    if (failedResult != ORV_OK)
        reportFailure(atUpload);
    else
        logOutcome(QString());
    if (undoFailure != ORV_OK)
        showHeldCorrection(undoFailure);
    return failedResult == ORV_OK;
}

// Reports a failure met outside run the same way as a failed update; nothing is applied or undone.
void PrmWriteBack::refuse(int result)
{
    failedResult = result;
    reportFailure(false);
}

// Takes back the first `applied` updates, last one first, and stops at the first undo that fails.
// With four updates and a failure at index 2, applied is 2 and the undo goes through indexes 1 and
// 0; if index 1 cannot be undone, held becomes 2 and the next run starts at index 2. An update
// without an undo step is passed over.
int PrmWriteBack::undo(const QList<Update> &updates, int applied, CDevController &controller)
{
    held = 0;
    for (int i = qMin(applied, int(updates.size())) - 1; i >= 0; --i) {
        if (!updates.at(i).undo)
            continue;
        const int result = updates.at(i).undo(controller);
        if (result != ORV_OK) {
            // This update and the ones before it stay applied on the tracker.
            held = i + 1;
            return result;
        }
    }
    return ORV_OK;
}

QWidget *PrmWriteBack::boxOwner() const
{
    // The procedure's window may have gone by now; the host's widget then owns the box.
    return procedureWindow ? procedureWindow.data() : HostWindow::widgetOf(host);
}

QString PrmWriteBack::notWrittenAdvice() const
{
    return QCoreApplication::translate("PrmWriteBack", "The result was not written. Press %1 to try again, or %2 to "
                                                       "discard it.")
        .arg(procedure.writeButton, procedure.discardButton);
}

void PrmWriteBack::reportFailure(bool atUpload)
{
    CORVDevice *device = host ? host->device() : nullptr;
    // Without a log name no procedure text is set up for the box, so the device shows its own
    // message; with no device either, nothing is shown.
    if (procedure.logName.isEmpty()) {
        if (device)
            device->DisplayORVErrorMessage(failedResult);
        return;
    }
    const QString cause = causeOf(failedResult, atUpload);
    logOutcome(cause);
    MessageBox::warning(boxOwner(), QCoreApplication::translate("MainWindow", appTitle),
                        cause + QLatin1Char(' ') + notWrittenAdvice());
}

// A cause function given by the procedure goes first. The fallback works without a device as well:
// it then reads "Device error" and the number, as a full sentence that the advice can follow.
QString PrmWriteBack::causeOf(int result, bool atUpload) const
{
    if (failureCause)
        return failureCause(result, atUpload);
    return DeviceReason::of(host ? host->device() : nullptr, result);
}

// One line per failed write of a procedure, and one for the first write that succeeds after it;
// a write that succeeds at once leaves the procedure's own lines alone.
void PrmWriteBack::logOutcome(const QString &notStoredBecause)
{
    if (procedure.logName.isEmpty())
        return;
    // An empty cause means success, so a failure must come with a text. Two failures followed by
    // two successes log two "not stored" lines, one "stored" line and then nothing.
    const bool stored = notStoredBecause.isEmpty();
    if (stored && !refusedSinceStored)
        return;
    refusedSinceStored = !stored;
    // simplified() turns line breaks in the cause into spaces, which keeps the entry on one line.
    LogFile::writeLine(procedure.logName + (stored ? QStringLiteral(": stored in the PRM file.")
                                                   : QStringLiteral(": not stored in the PRM file: ")
                                                         + notStoredBecause.simplified()));
}

// Comes after the failure report, as a second box: the first tells why the write failed, this one
// that the tracker and its PRM file now differ.
void PrmWriteBack::showHeldCorrection(int undoResult)
{
    MessageBox::warning(boxOwner(), QCoreApplication::translate("MainWindow", appTitle),
                        QCoreApplication::translate("PrmWriteBack",
                                                    "The PRM file was not written, and the correction could not be "
                                                    "taken back (error %1): the tracker now holds the corrected "
                                                    "parameters, not stored in its PRM file.")
                            .arg(undoResult));
}

bool PrmWriteBack::refusedForProvisionalValues(const CORVDevice *device)
{
    // Passes this object's own provisional values along, so that the lookup can tell them from
    // those of another procedure.
    const std::optional<ProvisionalValues::Standing> other = ProvisionalValues::otherOn(device, ownProvisional);
    if (!other)
        return false;
    failedResult = kRefusedForProvisionalValues;
    const QString refusal = refusalText(*other);
    logOutcome(refusal);
    MessageBox::warning(boxOwner(), QCoreApplication::translate("MainWindow", appTitle), refusal);
    return true;
}

QString PrmWriteBack::refusalText(const ProvisionalValues::Standing &standing)
{
    // No failed put-back: the other procedure is still running, and finishing or cancelling it is
    // enough. Otherwise the text names the values in force, and the advice depends on whether that
    // procedure is still open.
    if (!standing.putBackFailed)
        return QCoreApplication::translate("PrmWriteBack",
                                           "The PRM file was not written: the %1 is open and holds values in force "
                                           "for its own run only, which the PRM file would store too. Finish or "
                                           "cancel the %1, then try again.")
            .arg(standing.procedure);
    const QString what =
        QCoreApplication::translate("PrmWriteBack",
                                    "The PRM file was not written: the %1 could not wholly put back what it changed "
                                    "on the tracker, which runs on %2; the PRM file would store that too.")
            .arg(standing.procedure, standing.valuesInForce);
    // A procedure still open tries again when it closes; one that has gone never does, and only a
    // new connection that finds its values gone ends the hold then.
    const QString next =
        standing.procedureOpen
            ? QCoreApplication::translate("PrmWriteBack", "Close the %1: it tries again to put them back.")
                  .arg(standing.procedure)
            : QCoreApplication::translate("PrmWriteBack", "Close this window. %1 Then try again.")
                  .arg(ProvisionalValues::adviceFor(standing));
    return what + QLatin1Char(' ') + next;
}
