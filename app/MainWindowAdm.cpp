// The main window's ADM launchers: calibration (homes first), verification and temperature
// compensation.
#include "MainWindow.h"

#include "ALCWizard.h"
#include "ActionLock.h"
#include "AdmVrfWzd.h"
#include "AppVersion.h"
#include "OperatorStep.h"
#include "ProcedureRun.h"
#include "ProvisionalValues.h"
#include "SimulatorWindow.h"
#include "TempCompStart.h"
#include "WizardGeometry.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>

#include <algorithm>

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

QString MainWindow::openModelessProcedure() const
{
    if (admCalibrationWizard && admCalibrationWizard->isVisible())
        return tr("ADM Calibration");
    if (admVerificationWizard && admVerificationWizard->isVisible())
        return tr("ADM Verification");
    return QString();
}

// A modeless ADM wizard while it is open, else the innermost procedure window run on a launcher's
// stack.
QString MainWindow::procedureAtWork()
{
    const QString modeless = openModelessProcedure();
    if (!modeless.isEmpty())
        return modeless;
    return proceduresAtWork.isEmpty() ? QString() : proceduresAtWork.last();
}

// Checked also where no disabled action holds the start back: a home-first procedure that a home
// resumes. Values that a procedure could not put back would spoil what is measured now, and no
// result could be stored.
bool MainWindow::procedureStartRefused(bool keptWindow)
{
    QString why;
    const QString open = openModelessProcedure();
    const QString heldByWindow = keptWindow ? QString() : trackerHeldByKeptWindow();
    const QString capture = runningServiceCapture();
    const QList<ProvisionalValues::Standing> held = ProvisionalValues::standingOn(device());
    const auto leftInForce = std::find_if(held.begin(), held.end(), [](const ProvisionalValues::Standing &standing) {
        return standing.putBackFailed && !standing.procedureOpen;
    });
    if (!open.isEmpty())
        why = tr("The %1 is open. Finish or cancel it before you start another procedure.").arg(open);
    else if (!heldByWindow.isEmpty())
        why = heldByWindow;
    else if (!capture.isEmpty())
        why = tr("%1 Stop the capture there (the records taken are kept for saving) or let it end before you "
                 "start a procedure.")
                  .arg(capture);
    else if (leftInForce != held.end())
        why = tr("The tracker still runs on what the %1 could not put back (%2): what it measures now would be off, "
                 "and no result could be stored. %3 Then start the procedure again.")
                  .arg(leftInForce->procedure, leftInForce->valuesInForce, ProvisionalValues::adviceFor(*leftInForce));
    if (why.isEmpty())
        return false;
    MessageBox::warning(this, tr(appTitle), why);
    return true;
}
