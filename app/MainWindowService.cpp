// The main window's service launchers: laser alignment (modeless, one at a time), encoder
// calibration and PRM recovery (modal, on the launcher's stack).
#include "MainWindow.h"

#include "AppVersion.h"
#include "PRMRecoveryDlg.h"
#include "ProcedureRun.h"
#include "laseraligndlg.h"
#include "nv_encoder_calib.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>
#include <SoundCue.h>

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
// joined by a second one polling beside it.
void MainWindow::laserAlignDlgStart()
{
    if (!connected)
        return;
    if (!laserAlignDialog)
        laserAlignDialog = new laseraligndlg(this);
    laserAlignDialog->show();
    laserAlignDialog->raise();
    laserAlignDialog->activateWindow();
    setTrayMenuEnabled(true);
}

void MainWindow::encoderCalibDlg()
{
    const ProcedureRun run(this, ProcedureRun::LockTray);
    nv_encoder_calib dialog(this);
    dialog.setModal(true);
    dialog.exec();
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
    const ProcedureRun run(this, ProcedureRun::LockTray);
    PRMRecoveryDlg dialog(this);
    dialog.setModal(true);
    dialog.exec();
}
