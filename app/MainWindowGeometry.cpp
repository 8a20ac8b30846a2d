// The main window's geometric launchers: each homes the tracker first; the home report calls it
// again.
#include "MainWindow.h"

#include "AppVersion.h"
#include "BirdbathSize.h"
#include "ProcedureRun.h"
#include "ProcedureStartLog.h"
#include "birdbathwzd.h"

#include <MessageBox.h>

// The birdbath calibration: its start lines go into the tracker log before the wizard opens;
// once it has returned, any task it left running is aborted.
void MainWindow::birdbathcalib()
{
    if (!isConnected())
        return;
    setHomeSmrIndex(BirdbathSize::clamped(homeSmrIndex()));
    if (!homeFirst.begin(birdbathPending))
        return;
    ProcedureStartLog::write(orvDevice, tr("Birdbath Calibration started at: "));
    const ProcedureRun run(this, ProcedureRun::RaiseFlag);
    birdbathwzd wizard(this);
    wizard.exec();
    orvDevice->AbortTask();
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
    homeFirst.begin(qvcPending);
}

void MainWindow::onePointQVC()
{
    if (!isConnected() || refusedForVirtualLevel("One Point QVC"))
        return;
    homeFirst.begin(onePointQvcPending);
}
