#pragma once

#include <QFlags>

#include <functional>

class MainWindow;
class QDialog;
class QString;

// What a launcher holds around the window it runs on its stack: the tray menu disabled, the
// procedure flag MainWindow::procedureRunning raised (the display timer re-homes the tracker after
// a beam break only then), the display timer stopped. The end of the run puts each back:
//
//   const ProcedureRun run(this, ProcedureRun::RaiseFlag | ProcedureRun::PauseDisplay);
//   if (!run.mayStart())
//       return;
//   diagnosticDataWzd wizard(this);
//   run.exec(wizard);
//
// Every procedure starts here: where one may not start now (the window's TrackerHold refuses it),
// the run holds nothing, says why, and mayStart is false. While its window runs, the procedure
// holds the tracker.
class ProcedureRun
{
public:
    enum Option {
        LockTray = 0x1,       // tray menu disabled for the run, enabled after it
        RaiseFlag = 0x2,      // procedureRunning raised for the run, as it was after it
        PauseDisplay = 0x4,   // display timer stopped for the run, started at its period after it
        NoProcedure = 0x8,    // a window of settings or files that works on no tracker: never refused
        KeptWindow = 0x10,    // a window kept open beside the procedures, started (shown) only here
    };
    Q_DECLARE_FLAGS(Options, Option)

    ProcedureRun(MainWindow *window, Options options);
    ~ProcedureRun();
    ProcedureRun(const ProcedureRun &) = delete;
    ProcedureRun &operator=(const ProcedureRun &) = delete;

    bool mayStart() const { return !m_refused; }

    // Runs the procedure's window to its end (runModal); meanwhile the windows kept open beside
    // the main window are told that it works on the tracker. Once it has closed, whoever stands in
    // for the operator at the tracker is told that nothing more is asked, and the "Simulated
    // tracker" window that the procedure has closed.
    int exec(QDialog &window) const;
    // The same, for a window whose title does not name the procedure: `name` names it where a
    // window kept open refuses to act while it runs.
    int exec(QDialog &window, const QString &name) const;

    // Runs a tool of the device library that works on the tracker while the call lasts (its own
    // dialog): meanwhile it holds the tracker as a procedure window does, under `name`.
    int during(const QString &name, const std::function<int()> &call) const;

    // Runs a window of the main window to its end, modal to the main window and its tray menu
    // only: the "Simulated tracker" window, a window of its own, stays usable beside it.
    static int runModal(MainWindow *window, QDialog &dialog);

private:
    MainWindow *m_window;
    Options m_options;
    bool m_flagBefore = false;
    bool m_refused = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ProcedureRun::Options)
