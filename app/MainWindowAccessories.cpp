// The main window's service and accessory actions: one device operation each.
#include "MainWindow.h"

#include "AppVersion.h"
#include "ProcedureRun.h"
#include "ProgramKey.h"
#include "TrackerHold.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>
#include <RegistryKey.h>

#include <orvinterface/CDevController.h>

#include <QMutexLocker>

// Success is silent, so callers can pass any device result straight in without testing it first.
void MainWindow::showDeviceError(int result)
{
    if (result != ORV_OK)
        orvDevice->DisplayORVErrorMessage(result);
}

// The virtual level measures the tracker's level: it starts as a procedure does.
void MainWindow::performVirtualLevel()
{
    // isConnected() shows the "No ORV instrument is connected" box itself, so a bare return is
    // enough here and in the other slots.
    if (!isConnected())
        return;
    // The run object is a named local so that it stays alive until virtualLevel() has returned.
    const ProcedureRun run(this, ProcedureRun::Options());
    if (run.mayStart())
        virtualLevel();
}

// Either puts a stored level back in force or has the tracker measure a new one.
void MainWindow::virtualLevel()
{
    if (!isConnected())
        return;
    int trackerId = 0;
    orvDevice->getTrackerID(trackerId);
    const RegistryKey key(QString::fromLatin1(programRegistryKey));
    bool applyStored = false;
    double level[3] = {0.0, 0.0, 0.0};
    // ModelNumber holds the tracker's ID, written by onVirtualLevelReport() together with the
    // level, so a level taken with another tracker is never offered. With nothing stored, the ID
    // reads as 0 and the levels as 0.0, and the next test then keeps the question from appearing.
    if (key.value(QStringLiteral("ModelNumber"), 0).toInt() == trackerId) {
        level[0] = key.value(QStringLiteral("Level_XX"), 0.0).toDouble();
        level[1] = key.value(QStringLiteral("Level_YY"), 0.0).toDouble();
        level[2] = key.value(QStringLiteral("Level_ZZ"), 0.0).toDouble();
        // The third value is not tested: 0.01, 0.02, 0.0 brings up the question, while 0.0, 0.02,
        // 0.9 leads to a new measurement.
        if (level[0] != 0.0 && level[1] != 0.0)
            applyStored = MessageBox::question(this, tr(appTitle),
                                               tr("Persistent level frame has been identified. Would you like to "
                                                  "apply this history frame? Choose 'Cancel' if ORV Laser Tracker "
                                                  "has been physically moved!"),
                                               QMessageBox::Ok | QMessageBox::Cancel)
                          == QMessageBox::Ok;
    }
    int result = ORV_OK;
    if (applyStored) {
        result = orvDevice->applyVirtualLevel(true, true, level[0], level[1], level[2]);
        virtualLevelApplied = true;
    } else {
        // virtualLevelApplied is not set on this path: onVirtualLevelReport() sets it and stores
        // the new level once the task reports success.
        result = orvDevice->VirtualLevel(true);
    }
    showDeviceError(result);
}

// The probe's tip calibration and scanning measure with the tracker: they start as a procedure does,
// and hold the tracker as one does: the calibration while the device library's dialog is open, the
// scan until Abort Task ends it.
void MainWindow::openKivoProbeCalib()
{
    const ProcedureRun run(this, ProcedureRun::Options());
    // during() returns the dialog call's result, so an error box can appear only after that call
    // has ended.
    if (run.mayStart())
        showDeviceError(
            run.during(ui->actionKivoProbe_Calibration->text(), [this] { return orvDevice->openAccOffsetDlg(); }));
}

void MainWindow::startProbeScanning()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::Options());
    if (!run.mayStart())
        return;
    const int result = orvDevice->AccScan(750, false, nullptr, nullptr);
    // Only a scan the tracker accepted is recorded as holding it; abortOngoingTask() and
    // disconnectTracker() release it through probeScanEnded().
    if (result == ORV_OK)
        hold->probeScanStarted(ui->actionProbe_Scanning->text(), ui->actionAbort_Task->text());
    showDeviceError(result);
}

void MainWindow::WirelesslumoProbe_Strength()
{
    orvDevice->openProbeWirelessStrengthDialog(nullptr);
}

// ORV_OK means only that the search has started. Its end arrives as a task report, and
// updateTaskStatus() or onFailedReport() then enables the tray menu and hides the wait dialog.
void MainWindow::accSearch()
{
    if (!isConnected())
        return;
    setTrayMenuEnabled(false);
    clearTaskReport();
    lastDeviceResult = orvDevice->AccSearch();
    if (lastDeviceResult != ORV_OK) {
        showDeviceError(lastDeviceResult);
        // A refused search does not get as far as the wait dialog, so the tray menu is given back
        // here.
        setTrayMenuEnabled(true);
        return;
    }
    {
        // The inner block frees the mutex before the wait dialog is shown; updateTaskStatus()
        // takes the same mutex to set the code back to 0.
        QMutexLocker lock(&taskMutex);
        currentTaskCode = ORV_TASK_ACC_SEARCH;
    }
    showWaitDialog();
}

void MainWindow::startKivoProbeSingle()
{
    if (!isConnected())
        return;
    lastDeviceResult = orvDevice->AccMeasure(750, false);
    showDeviceError(lastDeviceResult);
}

void MainWindow::stopKivoProbeSingle()
{
    if (!isConnected())
        return;
    lastDeviceResult = orvDevice->stopMeasure();
    showDeviceError(lastDeviceResult);
}

void MainWindow::SixDAngles()
{
    if (!isConnected())
        return;
    lastDeviceResult = orvDevice->displayAttitudes();
    showDeviceError(lastDeviceResult);
}

void MainWindow::KivoProbeOffset()
{
    const ProcedureRun run(this, ProcedureRun::LockTray);
    if (!run.mayStart())
        return;
    // Opens the same dialog as openKivoProbeCalib(), but the result is kept in lastDeviceResult
    // and not shown.
    lastDeviceResult =
        run.during(ui->actionKivoProbe_Calibration->text(), [this] { return orvDevice->openAccOffsetDlg(); });
}

void MainWindow::KivoProbeGlobal()
{
    isConnected();
}

void MainWindow::chkWirelessLoopback()
{
    if (!isConnected())
        return;
    // The count is cleared before the flag is raised, so the check starts from zero.
    loopbackTicks = 0;
    loopbackArmed = true;
    showWaitDialog();
    CDevController(device()).GetWirelessLoopBack();
    orvDevice->AbortTask();
}

void MainWindow::triggerCommand()
{
    if (isConnected())
        orvDevice->TrackerCommandTrigger();
}
