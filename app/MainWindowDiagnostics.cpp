// The main window's diagnostics and data collection launchers: the data wizards run modally on
// the launcher's stack; the live diagnosis window is kept and replaced on every call.
#include "MainWindow.h"

#include "DiagnosisWnd.h"
#include "ProcedureRun.h"
#include "diagnosticDataWzd.h"
#include "dynamicWzd.h"
#include "realtimedatadlg.h"
#include "sigmaWzd.h"
#include "staticWzd.h"
#include "ttlWzd.h"
#include "ui_mainwindow.h"

// Must run once per window, after the ui object exists: a second call would connect each action
// again, and one trigger would then start its launcher twice.
void MainWindow::connectDiagnosticsActions()
{
    // The launchers share one signature, void(), so a single loop can connect them; the checked
    // flag that triggered() carries is dropped.
    const std::pair<QAction *, void (MainWindow::*)()> launchers[] = {
        {ui->actionDiagnostic_Data, &MainWindow::diagnosticData},
        {ui->actionStatic_Measurement, &MainWindow::staticMeasure},
        {ui->actionTTL_On, &MainWindow::TTL_On},
        {ui->actionRtdata, &MainWindow::rtDataDlgStart},
        {ui->actionDynamic, &MainWindow::dynamicMeasure},
        {ui->actionSigmaMeasurement, &MainWindow::sigmaMeasure},
        {ui->action_Diagnosis, &MainWindow::openDiagnosis},
    };
    for (const auto &launcher : launchers)
        connect(launcher.first, &QAction::triggered, this, launcher.second);
}

void MainWindow::diagnosticData()
{
    if (!isConnected())
        return;
    // Set before mayStart() is asked, so a refused start still leaves the mode at 0;
    // staticMeasure() sets 1 in the same place.
    dataSelectionMode = 0;
    const ProcedureRun run(this, ProcedureRun::RaiseFlag | ProcedureRun::PauseDisplay);
    if (!run.mayStart())
        return;
    // Declared after run, so the wizard is destroyed first and run outlives it.
    diagnosticDataWzd wizard(this);
    run.exec(wizard);
}

void MainWindow::staticMeasure()
{
    if (!isConnected())
        return;
    dataSelectionMode = 1;
    const ProcedureRun run(this, ProcedureRun::Options());
    if (!run.mayStart())
        return;
    staticWzd wizard(this);
    // Whatever was set earlier, including while the wizard was built, the flag is false when
    // exec() begins.
    dialogRunning = false;
    run.exec(wizard);
}

void MainWindow::TTL_On()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::RaiseFlag);
    if (!run.mayStart())
        return;
    ttlWzd wizard(this);
    run.exec(wizard);
}

void MainWindow::rtDataDlgStart()
{
    // There is no isConnected() test here, so mayStart() alone decides whether the dialog opens.
    const ProcedureRun run(this, ProcedureRun::LockTray);
    if (!run.mayStart())
        return;
    realtimedatadlg dialog(this);
    run.exec(dialog);
}

void MainWindow::dynamicMeasure()
{
    if (!isConnected())
        return;
    dataSelectionMode = 0;
    const ProcedureRun run(this, ProcedureRun::RaiseFlag | ProcedureRun::PauseDisplay);
    if (!run.mayStart())
        return;
    dynamicWzd wizard(this);
    run.exec(wizard);
}

void MainWindow::sigmaMeasure()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::RaiseFlag);
    if (!run.mayStart())
        return;
    sigmaWzd wizard(this);
    run.exec(wizard);
}

void MainWindow::openDiagnosis()
{
    if (!isConnected())
        return;
    // show() does not block, so run is destroyed on return while the window stays open.
    const ProcedureRun run(this, ProcedureRun::LockTray | ProcedureRun::KeptWindow);
    if (!run.mayStart())
        return;
    // Assigning alone would build the new window before destroying the old one, and both would
    // briefly exist.
    deleteDiagnosisWindow();
    diagnosisWindow = std::make_unique<DiagnosisWnd>(dataSampler(), this);
    diagnosisWindow->show();
}

void MainWindow::deleteDiagnosisWindow()
{
    // Does nothing when no window is held, as on the first openDiagnosis().
    diagnosisWindow.reset();
}
