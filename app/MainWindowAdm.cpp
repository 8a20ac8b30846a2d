// The main window's ADM launchers: calibration (homes first), verification and temperature
// compensation.
#include "MainWindow.h"

#include "ALCWizard.h"
#include "AdmVrfWzd.h"
#include "AppVersion.h"
#include "OperatorStep.h"
#include "ProcedureRun.h"
#include "TempCompStart.h"

#include <MessageBox.h>

void MainWindow::openADMLinear()
{
    if (!isConnected() || !homeFirst.begin(admCalibrationPending))
        return;
    if (trackerType() == 1) {
        MessageBox::warning(this, tr(appTitle), tr("Cannot perform ADM Calibration for an Zandor-Tracker."));
        return;
    }
    // Modeless: the flag and the tray lock last only while the wizard is made and shown.
    const ProcedureRun run(this, ProcedureRun::LockTray | ProcedureRun::RaiseFlag);
    if (!admCalibrationWizard) {
        admCalibrationWizard = new ALCWizard(this);
        connect(admCalibrationWizard, &QDialog::finished, this, &MainWindow::operatorRests);
    }
    admCalibrationWizard->restart();
    admCalibrationWizard->show();
}

void MainWindow::openADMVerify()
{
    if (!isConnected())
        return;
    if (trackerType() == 1) {
        MessageBox::warning(this, tr(appTitle), tr("Cannot perform ADM Verification for an Zandor-Tracker."));
        return;
    }
    if (!admVerificationWizard) {
        admVerificationWizard = new AdmVrfWzd(this);
        connect(admVerificationWizard, &QDialog::finished, this, &MainWindow::operatorRests);
    }
    admVerificationWizard->restart();
    admVerificationWizard->show();
}

void MainWindow::on_push_ADM_clicked()
{
    openADMVerify();
}

void MainWindow::TempCompDlgStart()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::LockTray);
    TempCompStart dialog(this);
    run.exec(dialog);
}

// A modeless ADM wizard has closed: nothing more is asked of the operator at the tracker.
void MainWindow::operatorRests()
{
    OperatorStep::ask(OperatorStep::pageLeft());
}

// Going, the ADM calibration puts back the tracker's ADM parameters (without a home).
void MainWindow::deleteAdmWizards()
{
    delete admCalibrationWizard;
    admCalibrationWizard = nullptr;
    delete admVerificationWizard;
    admVerificationWizard = nullptr;
}
