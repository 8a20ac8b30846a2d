#pragma once

#include <QFlags>

class MainWindow;

// What a launcher holds around the window it runs on its stack: the tray menu disabled, the
// procedure flag MainWindow::dialogRunning raised (the display timer re-homes the tracker after
// a beam break only then), the display timer stopped. The end of the run puts each back:
//
//   const ProcedureRun run(this, ProcedureRun::RaiseFlag | ProcedureRun::PauseDisplay);
//   diagnosticDataWzd wizard(this);
//   wizard.exec();
class ProcedureRun
{
public:
    enum Option {
        LockTray = 0x1,       // tray menu disabled for the run, enabled after it
        RaiseFlag = 0x2,      // dialogRunning raised for the run, as it was after it
        PauseDisplay = 0x4,   // display timer stopped for the run, started at its period after it
    };
    Q_DECLARE_FLAGS(Options, Option)

    ProcedureRun(MainWindow *window, Options options);
    ~ProcedureRun();
    ProcedureRun(const ProcedureRun &) = delete;
    ProcedureRun &operator=(const ProcedureRun &) = delete;

private:
    MainWindow *m_window;
    Options m_options;
    bool m_flagBefore = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ProcedureRun::Options)
