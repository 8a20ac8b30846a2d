// The main window's geometric launchers. The birdbath calibration and the two QVCs home the
// tracker first (the home report calls them again); the front-back sight check and the SMR check
// open at once.
#include "MainWindow.h"

#include "AppVersion.h"
#include "BirdbathSize.h"
#include "ProcedureRun.h"
#include "ProcedureStartLog.h"
#include "FbCheck.h"
#include "LogFile.h"
#include "OnePtQvcWzd.h"
#include "ProcedureClock.h"
#include "QvcWizard.h"
#include "SMRCheckWzd.h"
#include "birdbathwzd.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>
#include <orvinterface/CDevController.h>

// The birdbath calibration: its start lines go into the tracker log before the wizard opens;
// once it has returned, a task it left running other than its closing home is ended.
void MainWindow::birdbathcalib()
{
    if (!isConnected())
        return;
    setHomeSmrIndex(BirdbathSize::clamped(homeSmrIndex()));
    if (!homeFirst->begin(birdbathPending))
        return;
    const ProcedureRun run(this, ProcedureRun::RaiseFlag);
    if (!run.mayStart())
        return;
    ProcedureStartLog::write(device(), tr("Birdbath Calibration started at: "));
    birdbathwzd wizard(this);
    run.exec(wizard);
    endLeftoverTask();
}

bool MainWindow::refusedForVirtualLevel(const char *procedure)
{
    if (!virtualLevelApplied)
        return false;
    MessageBox::warning(this, tr(appTitle),
                        QStringLiteral("Virtual Level frame is already enabled. Please restart VeltarCAL-Pro to do %1!")
                            .arg(QLatin1String(procedure)));
    return true;
}

void MainWindow::startQVC()
{
    if (!isConnected() || refusedForVirtualLevel("Full QVC"))
        return;
    if (!homeFirst->begin(qvcPending))
        return;
    if (currentTask() != ORV_TASK_HOME)
        return;
    {
        const ProcedureRun run(this, ProcedureRun::RaiseFlag);
        if (!run.mayStart())
            return;
        ProcedureClock::sleep(1);
        ProcedureStartLog::write(device(), tr("\n\n\n Full QVC started at: "));
        // The full QVC writes nothing to the tracker log; the log is closed while it runs.
        LogFile::closeIfOpen();
        CDevController controller(device());
        const int started = controller.startQVC(2);
        if (started != ORV_OK) {
            orvDevice->DisplayORVErrorMessage(started);
            LogFile::reopen();
            return;
        }
        QvcWizard wizard(this);
        run.exec(wizard);
    }
    LogFile::reopen();
}

void MainWindow::on_push_QVC_clicked()
{
    if (isConnected())
        startQVC();
}

void MainWindow::onePointQVC()
{
    if (!isConnected() || refusedForVirtualLevel("One Point QVC"))
        return;
    if (!homeFirst->begin(onePointQvcPending))
        return;
    {
        const ProcedureRun run(this, ProcedureRun::RaiseFlag);
        if (!run.mayStart())
            return;
        ProcedureStartLog::write(device(), tr("One Point QVC started at: "));
        setOnePointQvcUpdated(false);
        OnePtQvcWzd wizard(this);
        run.exec(wizard);
    }
    // Set only when the wizard's update was written: the front-back check shows its effect.
    if (onePointQvcUpdated()) {
        setOnePointQvcUpdated(false);
        onePointFB();
    }
}

void MainWindow::onePointFB()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::RaiseFlag);
    if (!run.mayStart())
        return;
    FbCheck wizard(this);
    run.exec(wizard);
}

void MainWindow::on_push_FB_clicked()
{
    onePointFB();
}

// Its action stays hidden; the wizard homes the tracker itself.
void MainWindow::smrCheck()
{
    const ProcedureRun run(this, ProcedureRun::RaiseFlag);
    if (!run.mayStart())
        return;
    SMRCheckWzd wizard(this);
    run.exec(wizard);
    orvDevice->AbortTask();
}

void MainWindow::connectGeometricCheckActions()
{
    connect(ui->action_Qvc, &QAction::triggered, this, &MainWindow::startQVC);
    connect(ui->action_OnePointQVC, &QAction::triggered, this, &MainWindow::onePointQVC);
    connect(ui->actionOne_Point_QVC, &QAction::triggered, this, &MainWindow::onePointQVC);
    connect(ui->actionOnePointFBCheck, &QAction::triggered, this, &MainWindow::onePointFB);
    connect(ui->actionFront_Back_Sight_Check, &QAction::triggered, this, &MainWindow::onePointFB);
    connect(ui->actionSMR_Check, &QAction::triggered, this, &MainWindow::smrCheck);
}
