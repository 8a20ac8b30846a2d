// The main window's service and tuning launchers: the servo dialogs and the data logging run
// modally on the launcher's stack; the live sensor view is modeless and kept while it is open.
#include "MainWindow.h"

#include "DataLoggingClass.h"
#include "PID_tuning.h"
#include "ProcedureRun.h"
#include "dynamicDataDlg.h"
#include "pidcalidlg.h"
#include "ui_mainwindow.h"

void MainWindow::connectServiceActions()
{
    connect(ui->actionPID_Calibration, &QAction::triggered, this, &MainWindow::pidCaliDlgStart);
    connect(ui->actionDynamic_Data, &QAction::triggered, this, &MainWindow::dynamicDataDlgStart);
}

void MainWindow::pidCaliDlgStart()
{
    const ProcedureRun run(this, ProcedureRun::LockTray);
    pidcalidlg dialog(this);
    dialog.setModal(true);
    dialog.exec();
}

void MainWindow::startPIDTuning()
{
    if (!isConnected())
        return;
    PID_tuning dialog(this);
    dialog.exec();
}

void MainWindow::rawDataLogging()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::LockTray);
    DataLoggingClass dialog(this);
    dialog.setModal(true);
    dialog.exec();
}

void MainWindow::dynamicDataDlgStart()
{
    if (!dynamicDataDialog) {
        dynamicDataDialog = new dynamicDataDlg(this);
        connect(dynamicDataDialog, &QDialog::rejected, this, &MainWindow::dynamicDataDlgClose);
    }
    dynamicDataDialog->show();
}

// Called from the dialog's own rejected(): it goes once control has left it.
void MainWindow::dynamicDataDlgClose()
{
    if (!dynamicDataDialog)
        return;
    dynamicDataDialog->deleteLater();
    dynamicDataDialog = nullptr;
}

// The live sensor view has no parent: it goes with the main window, while the device is there.
void MainWindow::deleteServiceWindows()
{
    delete dynamicDataDialog;
    dynamicDataDialog = nullptr;
}
