// The main window's diagnostics launchers: the live diagnosis window and the dynamic data and
// sigma measurement wizards.
#include "MainWindow.h"

#include "DiagnosisWnd.h"
#include "ProcedureRun.h"
#include "dynamicWzd.h"
#include "sigmaWzd.h"

#include "ui_mainwindow.h"

void MainWindow::connectDiagnosticsActions()
{
    connect(ui->action_Diagnosis, &QAction::triggered, this, &MainWindow::openDiagnosis);
    connect(ui->actionDynamic, &QAction::triggered, this, &MainWindow::dynamicMeasure);
    connect(ui->actionSigmaMeasurement, &QAction::triggered, this, &MainWindow::sigmaMeasure);
}

void MainWindow::openDiagnosis()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::LockTray);
    deleteDiagnosisWindow();
    diagnosisWindow = new DiagnosisWnd(sampler, this);
    diagnosisWindow->show();
}

void MainWindow::deleteDiagnosisWindow()
{
    delete diagnosisWindow;
    diagnosisWindow = nullptr;
}

void MainWindow::dynamicMeasure()
{
    if (!isConnected())
        return;
    dataSelectionMode = 0;
    const ProcedureRun run(this, ProcedureRun::RaiseFlag | ProcedureRun::PauseDisplay);
    dynamicWzd wizard(this);
    wizard.exec();
}

void MainWindow::sigmaMeasure()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::RaiseFlag);
    sigmaWzd wizard(this);
    wizard.exec();
}
