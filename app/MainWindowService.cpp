// The main window's service and tuning launchers: the servo dialogs, the data logging, encoder
// calibration and PRM recovery run modally on the launcher's stack; the live sensor view and
// the laser alignment are modeless and kept while they are open.
#include "MainWindow.h"

#include "AppVersion.h"
#include "DataLoggingClass.h"
#include "PRMRecoveryDlg.h"
#include "PID_tuning.h"
#include "ProcedureRun.h"
#include "TrackerHold.h"
#include "dynamicDataDlg.h"
#include "laseraligndlg.h"
#include "nv_encoder_calib.h"
#include "pidcalidlg.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>
#include <SoundCue.h>
#include <WindowRecall.h>

void MainWindow::connectServiceActions()
{
    connect(ui->actionPID_Calibration, &QAction::triggered, this, &MainWindow::pidCaliDlgStart);
    connect(ui->actionDynamic_Data, &QAction::triggered, this, &MainWindow::dynamicDataDlgStart);
}

void MainWindow::pidCaliDlgStart()
{
    const ProcedureRun run(this, ProcedureRun::LockTray);
    if (!run.mayStart())
        return;
    pidcalidlg dialog(this);
    run.exec(dialog, ui->actionPID_Calibration->text());
}

void MainWindow::startPIDTuning()
{
    if (!isConnected())
        return;
    PID_tuning dialog(this);
    ProcedureRun::runModal(this, dialog);
}

void MainWindow::rawDataLogging()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::LockTray);
    if (!run.mayStart())
        return;
    DataLoggingClass dialog(this);
    run.exec(dialog);
}

// The live sensor view measures on the tracker: it starts as a procedure does, and once open it is
// shown again without a second start.
void MainWindow::dynamicDataDlgStart()
{
    if (!dynamicDataDialog) {
        const ProcedureRun run(this, ProcedureRun::KeptWindow);
        if (!run.mayStart())
            return;
        dynamicDataDialog = std::make_unique<dynamicDataDlg>(this, *hold);
        connect(dynamicDataDialog.get(), &QDialog::rejected, this, &MainWindow::dynamicDataDlgClose);
    }
    WindowRecall::bringBack(dynamicDataDialog.get());
}

// Called from the dialog's own rejected(): it goes once control has left it.
void MainWindow::dynamicDataDlgClose()
{
    if (!dynamicDataDialog)
        return;
    dynamicDataDialog.release()->deleteLater();
}

// Whether the records of the live sensor view's capture are offered for saving, or are about to
// be (its end is being told): the program does not close under them.
bool MainWindow::serviceRecordsOffered() const
{
    return dynamicDataDialog && dynamicDataDialog->recordsOffered();
}

// The live sensor view has no parent: it goes with the main window, while the device is there.
void MainWindow::deleteServiceWindows()
{
    dynamicDataDialog.reset();
    deleteLaserAlignWindow();
}

// The laser alignment window polls the tracker: it goes before the device does.
void MainWindow::deleteLaserAlignWindow()
{
    delete laserAlignDialog;
}

void MainWindow::connectAlignmentActions()
{
    const std::pair<QAction *, void (MainWindow::*)()> launchers[] = {
        {ui->actionLaseralign, &MainWindow::laserAlignDlgStart},
        {ui->actionEncoder_Calib, &MainWindow::encoderCalibDlg},
        {ui->actionPRM_Recovery, &MainWindow::recoverPRM},
    };
    for (const auto &launcher : launchers)
        connect(launcher.first, &QAction::triggered, this, launcher.second);
}

// Nothing happens without a tracker. A window already open is brought to the front rather than
// joined by a second one polling beside it; a new one starts as a procedure does. It switches the
// tracker's servo mode and motor power as its user asks, beside any procedure's own: while it is
// open no procedure starts.
void MainWindow::laserAlignDlgStart()
{
    if (!connected)
        return;
    if (!laserAlignDialog) {
        const ProcedureRun run(this, ProcedureRun::KeptWindow);
        if (!run.mayStart())
            return;
        laserAlignDialog = new laseraligndlg(this, *hold);
        hold->holdProceduresBackWhileShown(
            laserAlignDialog, tr("The Laser Alignment window is open: it switches the tracker's mode and motor power "
                                 "as its user asks. Close it before you start a procedure."));
    }
    WindowRecall::bringBack(laserAlignDialog);
    setTrayMenuEnabled(true);
}

void MainWindow::encoderCalibDlg()
{
    const ProcedureRun run(this, ProcedureRun::LockTray);
    if (!run.mayStart())
        return;
    nv_encoder_calib dialog(this);
    run.exec(dialog, ui->actionEncoder_Calib->text());
}

void MainWindow::recoverPRM()
{
    if (connected) {
        SoundCue::play(QStringLiteral("ORV_Sound/LostTrack.wav"));
        MessageBox::warning(this, tr(appTitle), tr("Please disconnect ORV Laser Tracker to perform PRM recovery operation!"));
        return;
    }
    MessageBox::information(this, tr(appTitle),
                            tr("Select stored PRM file of ORV Laser Tracker. It will be in the USB memory stick provided "
                               "by ORV. This PRM file alone should be used for recovery process!"));
    // Made while no tracker is connected: nothing stands on one.
    const ProcedureRun run(this, ProcedureRun::LockTray | ProcedureRun::NoProcedure);
    PRMRecoveryDlg dialog(this);
    run.exec(dialog);
}
