// The main window's ADM launchers: calibration (homes first), verification and temperature
// compensation.
#include "MainWindow.h"

#include "ALCWizard.h"
#include "ActionLock.h"
#include "AdmVrfWzd.h"
#include "AppVersion.h"
#include "OperatorStep.h"
#include "ProcedureRun.h"
#include "SimulatorWindow.h"
#include "TempCompStart.h"
#include "WizardGeometry.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>

namespace {

// Each run of a modeless ADM wizard opens it where and as large as its first run did. Restarted
// while hidden, the wizard keeps the minimum size its last page needed; a change of its button
// row once it shows has it measure its first page again, so the size can go back.
void reopen(QWizard *wizard, MainWindow *mainWindow)
{
    if (!wizard->isVisible() && mainWindow->simulatorWindow())
        mainWindow->simulatorWindow()->procedureOpened();
    wizard->restart();
    wizard->show();
    const bool help = wizard->testOption(QWizard::HaveHelpButton);
    wizard->setOption(QWizard::HaveHelpButton, !help);
    wizard->setOption(QWizard::HaveHelpButton, help);
    WizardGeometry::placeOnScreenOf(wizard, mainWindow);
}

} // namespace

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
    if (!run.mayStart())
        return;
    if (!admCalibrationWizard) {
        admCalibrationWizard = std::make_unique<ALCWizard>(this);
        connect(admCalibrationWizard.get(), &QDialog::finished, this, &MainWindow::operatorRests);
    }
    lockWhileOpen(admCalibrationWizard.get());
    reopen(admCalibrationWizard.get(), this);
}

void MainWindow::openADMVerify()
{
    if (!isConnected())
        return;
    if (trackerType() == 1) {
        MessageBox::warning(this, tr(appTitle), tr("Cannot perform ADM Verification for an Zandor-Tracker."));
        return;
    }
    const ProcedureRun run(this, ProcedureRun::Options());
    if (!run.mayStart())
        return;
    if (!admVerificationWizard) {
        admVerificationWizard = std::make_unique<AdmVrfWzd>(this);
        connect(admVerificationWizard.get(), &QDialog::finished, this, &MainWindow::operatorRests);
    }
    lockWhileOpen(admVerificationWizard.get());
    reopen(admVerificationWizard.get(), this);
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
    if (!run.mayStart())
        return;
    TempCompStart dialog(this);
    run.exec(dialog);
}

// A modeless ADM wizard has closed: nothing more is asked of the operator at the tracker.
void MainWindow::operatorRests()
{
    OperatorStep::ask(OperatorStep::pageLeft());
    if (simWindow)
        simWindow->procedureClosed();
}

// Going, the ADM calibration puts back the tracker's ADM parameters (without a home).
void MainWindow::deleteAdmWizards()
{
    admCalibrationWizard.reset();
    admVerificationWizard.reset();
}

// A modeless ADM wizard works with the tracker's ADM correction as its run needs it (the
// calibration zeroes it): while one is open, no other procedure, tool or write of calibration
// values may start. What only shows stays usable.
void MainWindow::createProcedureLock()
{
    const QList<QAction *> onlyShow = {ui->action_Exit,   ui->actionH_ide,          ui->action_Show,
                                       ui->action_SwitchCooridinates, ui->action_About, ui->actionAbout_Software,
                                       ui->actionHelp,    ui->actionBasic,          ui->action_Report,
                                       ui->actionAbort_Task, ui->actionPlimcal_Logo, ui->action_Plimcal_Logo};
    QList<QAction *> launchers;
    for (QAction *action : findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!action->menu() && !onlyShow.contains(action))
            launchers << action;
    }
    // The dock's QVC button follows its action.
    procedureLock = std::make_unique<ActionLock>(launchers, QList<QWidget *>{ui->push_ADM});
}

void MainWindow::lockWhileOpen(QDialog *wizard)
{
    procedureLock->lock();
    connect(wizard, &QDialog::finished, procedureLock.get(), &ActionLock::unlock, Qt::UniqueConnection);
}

QWidget *MainWindow::openModelessWizard() const
{
    if (admCalibrationWizard && admCalibrationWizard->isVisible())
        return admCalibrationWizard.get();
    if (admVerificationWizard && admVerificationWizard->isVisible())
        return admVerificationWizard.get();
    return nullptr;
}

QString MainWindow::openModelessProcedure() const
{
    if (admCalibrationWizard && admCalibrationWizard->isVisible())
        return tr("ADM Calibration");
    if (admVerificationWizard && admVerificationWizard->isVisible())
        return tr("ADM Verification");
    return QString();
}
