// The main window's geometric launchers: each homes the tracker first; the home report calls it
// again.
#include "MainWindow.h"

#include "AppVersion.h"

#include <MessageBox.h>

void MainWindow::birdbathcalib()
{
    if (!isConnected())
        return;
    homeFirst.begin(birdbathPending);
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
