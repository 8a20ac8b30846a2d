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

private:
    ProcedureHost *host;
    int failedResult = 0;
};
