#pragma once

#include <QList>

#include <functional>

class CDevController;
class ProcedureHost;

// Writes a procedure's corrections into the tracker's PRM file: the update calls in order,
// then the upload, under the wait window "Updating PRM file". Every call is checked: the first
// failure stops the write, the updates that went through are taken back (their undo calls, in
// reverse order) so that a later attempt does not apply them twice, and the device library's
// message for the failure is shown. Nothing counts as written unless the upload succeeded.
// An undo that fails is shown too: the tracker then holds that correction without having stored
// it, so the next run of the same write-back stores it instead of applying it a second time.
class PrmWriteBack
{
public:
    using Call = std::function<int(CDevController &)>;
    struct Update
    {
        Call apply;
        Call undo;   // may be empty: the update can simply be made again
    };

    explicit PrmWriteBack(ProcedureHost *host);

    bool run(const QList<Update> &updates);
    // Result of the call that failed in the last run, 0 after a success.
    int failure() const { return failedResult; }
    // Updates applied on the tracker that a failed undo left there (counted from the first).
    int heldOnTracker() const { return held; }

private:
    int undo(const QList<Update> &updates, int applied, CDevController &controller);
    void showHeldCorrection(int undoResult);

    ProcedureHost *host;
    int failedResult = 0;
    int held = 0;
};
