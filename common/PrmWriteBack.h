#pragma once

#include "ProvisionalValues.h"

#include <orvinterface/ORVErrors.h>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CDevController;
class CORVDevice;
class DeviceHost;

// Writes calibration values into the tracker's PRM file: the update calls in order, then the
// upload, under the wait window "Updating PRM file". Every call is checked: the first failure
// stops the write, the updates that went through are taken back (their undo calls, in reverse
// order) so that a later attempt does not apply them twice, and the failure is shown once (the
// device library's message, unless the caller reports it its own way). Nothing counts as
// written unless the upload succeeded.
// An undo that fails is shown too: the tracker then holds that correction without having stored
// it, so the next run of the same write-back stores it instead of applying it a second time.
// While another procedure holds values in force for its own run only (ProvisionalValues), or
// could not put the user's values back after its run, the upload would store those too: the
// write is refused before any call, and says why.
// A procedure's write (setProcedure) tells its failure in one box: the cause, that the result was
// not written, and which of the procedure's buttons writes again. The tracker log then gains one
// line saying that the procedure's values were not stored and why, after whatever lines the
// procedure wrote for them; the next write that succeeds says that they are stored now.
class PrmWriteBack
{
public:
    // failure() after a write refused because another procedure holds provisional values.
    static constexpr int kRefusedForProvisionalValues = -1;

    using Call = std::function<int(CDevController &)>;
    struct Update
    {
        Call apply;
        Call undo;   // may be empty: the update can simply be made again
    };
    // The cause of a failed write, from the result of the call that failed and whether that was
    // the upload.
    using FailureCause = std::function<QString(int result, bool atUpload)>;
    struct Procedure
    {
        QString logName;         // as the tracker log names it (not translated)
        QString writeButton;     // the button that writes again
        QString discardButton;   // the button that gives the result up
    };

    // An update that replaces values in force (not one that adds to them): it reads the values
    // in force first, then writes the next ones; its undo writes back what it read. Values that
    // could not be read do not hold the write back (putting known values in force stays
    // possible), but then cannot be put back: the undo fails with the read's result.
    template <typename Values>
    static Update replacing(std::function<int(CDevController &, Values &)> read,
                            std::function<int(CDevController &, const Values &)> write, const Values &next);

    // host may be null: every call then fails as with no tracker connected.
    explicit PrmWriteBack(DeviceHost *host);

    // A procedure's write: see above; its boxes stand over the procedure's window. Without it a
    // failure shows the device library's message.
    void setProcedure(Procedure named, QWidget *window)
    {
        procedure = std::move(named);
        procedureWindow = window;
    }
    // The procedure's cause replaces the device library's text.
    void setFailureCause(FailureCause cause) { failureCause = std::move(cause); }
    // What a procedure's failure asks of the user: that the result was not written, and the
    // buttons that write again and give it up.
    QString notWrittenAdvice() const;
    // For a window that writes in the middle of its own work and shows no wait window for it.
    void setWaitWindowShown(bool shown) { waitWindowShown = shown; }
    // The write of the procedure that holds these provisional values: they do not refuse it.
    void setOwnProvisionalValues(const ProvisionalValues *own) { ownProvisional = own; }

    bool run(const QList<Update> &updates);
    // A write the procedure could not begin (the tracker not ready for it): told as one that the
    // tracker refused, with that call's result.
    void refuse(int result);
    // Result of the call that failed in the last run, 0 after a success.
    int failure() const { return failedResult; }
    // Updates applied on the tracker that a failed undo left there (counted from the first).
    int heldOnTracker() const { return held; }

private:
    int undo(const QList<Update> &updates, int applied, CDevController &controller);
    void reportFailure(bool atUpload);
    QString causeOf(int result, bool atUpload) const;
    void logOutcome(const QString &notStoredBecause);
    void showHeldCorrection(int undoResult);
    QWidget *boxOwner() const;
    bool refusedForProvisionalValues(const CORVDevice *device);
    static QString refusalText(const ProvisionalValues::Standing &standing);

    DeviceHost *host;
    Procedure procedure;
    QPointer<QWidget> procedureWindow;
    FailureCause failureCause;
    bool refusedSinceStored = false;   // the log says the procedure's values are not stored
    bool waitWindowShown = true;
    const ProvisionalValues *ownProvisional = nullptr;
    int failedResult = 0;
    int held = 0;
};

template <typename Values>
PrmWriteBack::Update PrmWriteBack::replacing(std::function<int(CDevController &, Values &)> read,
                                             std::function<int(CDevController &, const Values &)> write,
                                             const Values &next)
{
    struct Before
    {
        int readResult = ORV_OK;
        Values values;
    };
    const auto before = std::make_shared<Before>();
    return Update{[=](CDevController &controller) {
                      before->readResult = read(controller, before->values);
                      return write(controller, next);
                  },
                  [=](CDevController &controller) {
                      return before->readResult != ORV_OK ? before->readResult : write(controller, before->values);
                  }};
}
