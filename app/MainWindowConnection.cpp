#include "MainWindow.h"

#include "AppVersion.h"
#include "CoordinateDisplay.h"
#include "DataSampler.h"
#include "DeviceReason.h"
#include "DiagnosticsLog.h"
#include "LogFile.h"
#include "ProvisionalValues.h"
#include "SettingsStore.h"
#include "TaskFailureClaim.h"
#include "TrackerHold.h"
#include "WorkingFolder.h"
#include "configuration.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>
#include <RegistryKey.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QThread>

#include <cstdio>

namespace {

const char *const companyKey = "HKEY_CURRENT_USER\\Software\\Quorvane, Inc\\VeltarCal-Pro";
const char *const trackerAddressKey = "Parameters/DEFAULT_TRACKER_IP";

constexpr int shortMessageMs = 2000;

// A dotted IPv4 address: four decimal numbers from 0 to 255.
bool isDottedIPv4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar ch : part)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

// A tracker log that does not work stays in view in the status bar (messages of the moment, such
// as a finished task, do not cover it); an empty text takes it away.
void showTrackerLogProblem(QStatusBar *bar, const QString &text)
{
    auto *label = bar->findChild<QLabel *>(QStringLiteral("trackerLogProblem"));
    if (!label) {
        if (text.isEmpty())
            return;
        label = new QLabel;
        label->setObjectName(QStringLiteral("trackerLogProblem"));
        label->setStyleSheet(QStringLiteral("color: red"));
        bar->addPermanentWidget(label);
    }
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// What was wrong with the tracker's parameter file, with the line at fault.
QString parameterFileFault(const PRM_FILE_STATE &state)
{
    const QString text = QString::fromUtf16(state.text);
    switch (state.fault) {
    case PRM_FILE_UNREADABLE:
        return MainWindow::tr("It cannot be read: %1.").arg(text);
    case PRM_FILE_EMPTY:
        return MainWindow::tr("It holds no parameter.");
    case PRM_FILE_CUT:
        return MainWindow::tr("Line %1 is cut off: \"%2\".").arg(state.line).arg(text);
    case PRM_FILE_NOT_A_PARAMETER:
        return MainWindow::tr("Line %1 is not \"name = number\": \"%2\".").arg(state.line).arg(text);
    case PRM_FILE_NOT_FINITE:
        return MainWindow::tr("Line %1 holds a value that is not a finite number: \"%2\".").arg(state.line).arg(text);
    case PRM_FILE_OUT_OF_RANGE:
        return MainWindow::tr("Line %1 holds a value too large for the tracker: \"%2\".").arg(state.line).arg(text);
    case PRM_FILE_MISSING:
        return MainWindow::tr("The parameter %1 is missing.").arg(text);
    case PRM_FILE_DUPLICATE_KEY:
        return MainWindow::tr("Line %1 gives a parameter a second time: \"%2\".").arg(state.line).arg(text);
    case PRM_FILE_NOT_TEXT:
        return MainWindow::tr("Line %1 holds a byte that is not text: \"%2\".").arg(state.line).arg(text);
    default:
        return MainWindow::tr("It is damaged.");
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Connection and task reports.

// The tracker library's working folder is read from the key under the company's name; the choice
// made under Settings > System goes to the program's own key, which nothing reads back.
QString MainWindow::workingDirectory() const
{
    const RegistryKey key(QString::fromLatin1(companyKey));
    if (key.value(QStringLiteral("Directory_Value")).toString() == QLatin1String("1")) {
        const QString chosen = key.value(QStringLiteral("Directory")).toString();
        if (!chosen.isEmpty())
            return chosen;
    }
    return WorkingFolder::path();
}

int MainWindow::connectTracker()
{
    clearTaskReport();

    const QString directory = workingDirectory();
    if (sampler)
        sampler->stopSimulation();

    const QString lastAddress = QSettings(SettingsStore::fileName(), QSettings::IniFormat)
                                    .value(QString::fromLatin1(trackerAddressKey))
                                    .toString();
    const bool useLastAddress = !triedLastAddress && isDottedIPv4(lastAddress);
    triedLastAddress = useLastAddress;
    if (useLastAddress)
        statusBar()->showMessage(tr("Trying to connect tracker with last used IP"), longMessageMs);

    lastDeviceResult = orvDevice->Connect(directory.utf16(), deviceType, &MainWindow::taskDone, this,
                                       useLastAddress ? lastAddress.utf16() : nullptr);
    if (lastDeviceResult != ORV_OK)
        return lastDeviceResult;

    trackerConnected = true;
    ui->action_Connect->setStatusTip(tr("Disconnect connected ORV tracking device"));
    ui->action_Connect->setToolTip(tr("Disconnect connected ORV tracking device"));
    ui->action_Connect->setEnabled(true);
    stableThreshold = 0.005f;
    smrAdmOffset = 0.0f;
    {
        QMutexLocker lock(&taskMutex);
        currentTaskCode = ORV_TASK_CONNECT;
    }
    showWaitDialog();

    if (serviceModeOn)
        CDevController(device()).setHomingOverride(true);

    int trackerId = 0;
    orvDevice->getTrackerID(trackerId);
    showTrackerLogProblem(statusBar(), QString());   // a new connection, a new log
    writeConnectionLine("Device connected at : ", trackerId);
    updateWindowTitle(tr(" (ID %1)").arg(trackerId));

    startDisplayTimer();
    if (statusLabel)
        statusBar()->removeWidget(statusLabel);
    return ORV_OK;
}

void MainWindow::writeConnectionLine(const char *title, int trackerId)
{
    const QPointer<QStatusBar> bar(statusBar());
    LogFile::setReport([bar](LogFile::Failure failure, const QString &reason) {
        if (!bar)
            return;
        const QString log = LogFile::fileName();
        showTrackerLogProblem(
            bar, failure == LogFile::Failure::Open
                     ? tr("The tracker log %1 cannot be opened in %2 (%3): nothing is logged.")
                           .arg(log, QDir::toNativeSeparators(WorkingFolder::path()),
                                WorkingFolder::failureCause(reason))
                     : tr("The tracker log %1 could not be written (%2): nothing more is logged until the tracker "
                          "is connected again.")
                           .arg(log, reason));
    });
    char name[64];
    std::snprintf(name, sizeof name, "%d.log", trackerId);
    // A log that cannot be opened or written has been reported: the connection goes on without it.
    if (LogFile::open(name))
        LogFile::writeTitleLine(QString::fromLatin1(title), 2);
}

void MainWindow::updateWindowTitle(const QString &suffix)
{
    QString title = tr(appTitle);
    if (serviceModeOn)
        title += tr(" Utility");
    setWindowTitle(title + suffix);
}

int MainWindow::disconnectTracker()
{
    // The question follows a capture that runs while it is up.
    const auto question = [this] {
        const QString capture = hold->runningCapture();
        if (capture.isEmpty())
            return tr("You are about to disconnect ORV Laser Tracker. Do you wish to continue?");
        return tr("%1 Disconnecting ends it; the records taken so far are kept for saving.\nDisconnect anyway?")
            .arg(capture);
    };
    if (hold->asks(this, question, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return 0;

    showWaitDialog();
    const int result = orvDevice->DisConnect();
    if (result == ORV_OK) {
        hold->probeScanEnded();
        displayTimer.stop();
        ui->operationBar->hide();
        ui->action_Connect->setStatusTip(tr("Connect to any ORV tracking device"));
        ui->action_Connect->setToolTip(tr("Connect to any ORV tracking device"));
        ui->action_Connect->setText(tr("Connect"));
        ui->action_Connect->setEnabled(true);
        // The sampler is stopped and joined before anything else may use or replace it.
        sampler->stopAndWait();
        ui->coordinates->setValues(0, 0, 0, 1);

        int trackerId = 0;
        orvDevice->getTrackerID(trackerId);
        writeConnectionLine("Device Disconnected at : ", trackerId);

        trackerConnected = false;
        connected = false;
        updateWindowTitle(tr(" (%0)").arg(tr("No Device Connected")));
        delete statusLabel;
        statusLabel = new QLabel(tr("No Device Connected"));
        statusLabel->setObjectName(QStringLiteral("connectionStatus"));
        statusBar()->addWidget(statusLabel);
        triedLastAddress = false;
    }
    hideWaitDialog();
    return result;
}

void MainWindow::connectDisconnect()
{
    if (connected)
        disconnectTracker();
    else
        connectTracker();
}

void MainWindow::taskDone(void *result, void *context)
{
    auto *window = static_cast<MainWindow *>(context);
    const auto *report = static_cast<const TASK_RESULT *>(result);
    TASK_RESULT &copy = window->taskResult;
    copy.sequence = report->sequence;
    copy.taskCode = report->taskCode;
    copy.success = report->success;
    copy.errorCode = report->errorCode;
    copy.param16 = report->param16;
    copy.param20 = report->param20;
    copy.param24[0] = report->param24[0];
    copy.param24[1] = report->param24[1];
    copy.param32 = report->param32;
    window->forwardedReport = copy;
    emit window->taskReport(&copy);
}

void MainWindow::updateTaskStatus(TASK_RESULT *)
{
    if (!trayMenu)
        return;   // closed: the window's own objects are gone
    if (!taskResult.success) {
        onFailedReport();
        return;
    }
    statusBar()->showMessage(tr("%1: Job finished successfully.").arg(taskName(taskResult.taskCode)),
                             shortMessageMs);
    switch (taskResult.taskCode) {
    case ORV_TASK_CONNECT:
        onConnectReport();
        if (currentTask() == ORV_TASK_HOME)
            return;   // the home it started is the task now running
        break;
    case ORV_TASK_HOME:
        onHomeReport();
        break;
    case ORV_TASK_ACC_SEARCH:
        setTrayMenuEnabled(true);
        hideWaitDialog();
        break;
    case ORV_TASK_VIRTUAL_LEVEL:
        onVirtualLevelReport();
        break;
    case ORV_TASK_PROBE_MEASURE: {
        D_VECTOR3 tip;
        if (orvDevice->getTipPos(tip) != ORV_OK)
            statusBar()->showMessage(tr("KV single measure failed."), shortMessageMs);
        break;
    }
    default:
        hideWaitDialog();
        break;
    }
    QMutexLocker lock(&taskMutex);
    currentTaskCode = 0;
}

// A task by the action that starts it, where one does: in the refusals and in the status bar's
// word of its end.
QString MainWindow::taskName(int task) const
{
    switch (task) {
    case ORV_TASK_CONNECT: return tr("Connection");
    case ORV_TASK_HOME: return ui->action_Home->text();
    case ORV_TASK_JOG_BY:
    case ORV_TASK_JOG_TO: return ui->action_Jog->text();
    case ORV_TASK_TARGET_SEARCH: return ui->action_Target_Search->text();
    case ORV_TASK_ACC_SEARCH: return ui->action_AccSearch->text();
    case ORV_TASK_VIRTUAL_LEVEL: return ui->actionVirtual_Level->text();
    case ORV_TASK_BACKSIGHT_CHECK: return tr("Back-sight check");
    case ORV_TASK_QVC: return tr("QVC");
    case ORV_TASK_PROBE_MEASURE: return tr("Probe Measurement");
    default: return tr("task %1").arg(task);
    }
}

void MainWindow::endLeftoverTask()
{
    const int running = orvDevice->getCurrentTask();
    if (running == ORV_TASK_HOME)
        return;
    quietAbortTaskCode = running;
    if (orvDevice->AbortTask() == ORV_OK)
        hold->probeScanEnded();
}

void MainWindow::onFailedReport()
{
    if (taskResult.errorCode == ORV_ERR_TASK_ABORTED && quietAbortTaskCode != 0
        && taskResult.taskCode == quietAbortTaskCode) {
        quietAbortTaskCode = 0;
        {
            QMutexLocker lock(&taskMutex);
            currentTaskCode = 0;
        }
        hideWaitDialog();
        return;
    }
    // A procedure that waits on this task tells its failure itself.
    const bool boxShown =
        !TaskFailureClaim::claimed(taskResult.taskCode, taskResult.errorCode) && showTaskFailure(taskResult.errorCode);
    if (taskResult.taskCode == ORV_TASK_CONNECT) {
        if (triedLastAddress) {
            statusBar()->showMessage(tr("Last used IP invalid. Please connect again!"), longMessageMs);
            if (connectTracker() != ORV_OK)
                trackerConnected = false;
            return;
        }
        // Nothing is connected: slots must not act on a tracker that never answered.
        trackerConnected = false;
        displayTimer.stop();
    }
    // A procedure must never open on a tracker whose home failed.
    if (taskResult.taskCode == ORV_TASK_HOME)
        homeFirst->cancelAll();
    if (boxShown)
        statusBar()->showMessage(tr("Job failed."), shortMessageMs);
    else
        statusBar()->showMessage(tr("Job failed: %1").arg(DeviceReason::of(device(), taskResult.errorCode)),
                                 longMessageMs);
    {
        QMutexLocker lock(&taskMutex);
        currentTaskCode = 0;
    }
    setTrayMenuEnabled(true);
    hideWaitDialog();
    resetTrayMenuToBasics();
}

// One failure box at a time: a task that fails again while the user reads the last one (a page
// re-homes on every tick while the beam stays lost) is told in the status bar, not in a box
// stacked over it. True when the box was shown.
bool MainWindow::showTaskFailure(int errorCode)
{
    if (showingTaskFailure)
        return false;
    showingTaskFailure = true;
    orvDevice->DisplayORVErrorMessage(errorCode);
    showingTaskFailure = false;
    return true;
}

// A parameter file the tracker could not read whole has been set aside at the connection: the user
// learns it, with the file and the line at fault, before anything runs on the factory values.
void MainWindow::reportDamagedParameterFile()
{
    PRM_FILE_STATE state;
    if (CDevController(device()).getPRMFileState(state) != ORV_OK || state.fault == PRM_FILE_WHOLE)
        return;
    const QString file = QString::fromUtf16(state.file);
    const QString keptAs = QString::fromUtf16(state.keptAs);
    QString text = tr("The tracker's parameter file %1 could not be read whole. %2\n\n"
                      "The tracker works with its factory parameters now.")
                       .arg(QDir::toNativeSeparators(file), parameterFileFault(state));
    text += QLatin1Char(' ');
    if (keptAs.isEmpty())
        text += tr("The damaged file could not be moved aside, so the tracker keeps no calibration values until the "
                   "file is repaired or removed.");
    else
        text += tr("The damaged file was kept as %1 in the same folder; the next calibration values written start "
                   "a new parameter file from the factory parameters.")
                    .arg(keptAs);
    hideWaitDialog();
    MessageBox::warning(this, tr(appTitle), text);
}

// A tracker that reloads its PRM file on the connection no longer runs on what a procedure could
// not put back; one without a file keeps it, and is not trusted before its values are read. The box
// tells apart values read as still in force from values the tracker would not let be read.
void MainWindow::endHoldsOfValuesGone()
{
    QStringList kept;
    QStringList unread;
    QString keptAdvice;
    QString unreadAdvice;
    QString unreadWhy;
    for (const ProvisionalValues::Standing &standing : ProvisionalValues::trackerConnected(device())) {
        if (standing.keptByConnection) {
            kept << tr("%1: %2").arg(standing.procedure, standing.valuesInForce);
            keptAdvice = ProvisionalValues::adviceFor(standing);
        } else {
            unread << standing.procedure;
            unreadWhy = DeviceReason::of(device(), standing.unreadResult);
            unreadAdvice = ProvisionalValues::adviceFor(standing);
        }
    }
    QStringList told;
    if (!kept.isEmpty())
        told << tr("The tracker still runs on what these procedures could not put back:\n%1\n\nNo procedure "
                   "starts and no PRM file is written until other values are in force. %2")
                    .arg(kept.join(QLatin1Char('\n')), keptAdvice);
    if (!unread.isEmpty())
        told << tr("After connecting, the values the tracker runs on could not be read: %1 Whether it still runs on "
                   "what these procedures could not put back is not known:\n%2\n\nNo procedure starts and no PRM "
                   "file is written until they are read as gone. %3")
                    .arg(unreadWhy, unread.join(QLatin1Char('\n')), unreadAdvice);
    if (told.isEmpty())
        return;
    hideWaitDialog();
    MessageBox::warning(this, tr(appTitle), told.join(QLatin1String("\n\n")));
}

void MainWindow::onConnectReport()
{
    reportDamagedParameterFile();
    endHoldsOfValuesGone();
    orvDevice->EnableCameraMode(false);
    connected = true;
    virtualLevelApplied = false;
    ui->operationBar->show();
    showCoordinates();
    sampler->start(QThread::InheritPriority);

    ORVDEVICE_MODEL model = ORV_MODEL_NONE;
    orvDevice->getModel(model);
    {
        QMutexLocker lock(&taskMutex);
        trayMenu->clear();
        fillTrayMenu();
        trayMenu->addSeparator();
        if (model == ORV_MODEL_NONE) {
            trayMenu->addAction(ui->action_About);
            trayMenu->addAction(ui->action_Exit);
        }
    }
    hasOpticalSwitch = CDevController(device()).isVeltarWithOpticalSwitch();
    // The connection's own home, not the user's Home: what holds the tracker does not refuse it.
    homeDevice();
    ui->action_Connect->setText(tr("Disconnect"));
    createConfigDialog();   // shows the address saved next
    saveTrackerAddress();
    showWaitDialog();
}

void MainWindow::onHomeReport()
{
    setTrayMenuEnabled(true);
    homePending = false;
    hideWaitDialog();
    homeFirst->homeSucceeded();
}

void MainWindow::onVirtualLevelReport()
{
    double rotation[3] = {};
    double gravity[3] = {};
    double level[3] = {};
    orvDevice->getMVVirtualLevelFrame(rotation, gravity, level);
    int trackerId = 0;
    orvDevice->getTrackerID(trackerId);

    if (!writeProgramKey({{QStringLiteral("Level_XX"), level[0]},
                          {QStringLiteral("Level_YY"), level[1]},
                          {QStringLiteral("Level_ZZ"), level[2]},
                          {QStringLiteral("ModelNumber"), trackerId}}))
        statusBar()->showMessage(tr("The virtual level frame is in force, but it could not be stored for the "
                                    "next run."),
                                 longMessageMs);

    virtualLevelApplied = true;
    setTrayMenuEnabled(true);
    hideWaitDialog();
}

// The Home action: refused while anything holds the tracker. The homes of the procedures and of
// the connection go through homeDevice and homeWithMode.
void MainWindow::homeAsked()
{
    if (hold->refuses(this, tr("The tracker is not homed while it runs.")))
        return;
    homeDevice();
}

void MainWindow::homeDevice()
{
    homeWithMode(homeSmr);
}

// A home started through this window (its Home, a procedure's page) runs on the tracker.
bool MainWindow::ownHomeRunning() const
{
    return homePending && orvDevice->getCurrentTask() == ORV_TASK_HOME;
}

void MainWindow::homeWithMode(int smrIndex)
{
    startHome(smrIndex);
}

// False when no home runs: no tracker, or the tracker refused the home (told in a box).
bool MainWindow::startHome(int smrIndex)
{
    if (!isConnected())
        return false;
    setTrayMenuEnabled(false);
    clearTaskReport();

    lastDeviceResult = orvDevice->Home(smrIndex);
    if (lastDeviceResult != ORV_OK) {
        orvDevice->DisplayORVErrorMessage(lastDeviceResult);
        setTrayMenuEnabled(true);
        return false;
    }
    {
        QMutexLocker lock(&taskMutex);
        homePending = true;
        currentTaskCode = ORV_TASK_HOME;
    }
    showWaitDialog();
    return true;
}

bool MainWindow::isConnected()
{
    if (trackerConnected)
        return true;
    MessageBox::warning(this, tr(appTitle), tr("No ORV instrument is connected."));
    return false;
}

void MainWindow::setTaskState(int taskCode)
{
    if (!isConnected())
        return;
    QMutexLocker lock(&taskMutex);
    currentTaskCode = taskCode;
}

QString MainWindow::saveTrackerAddress()
{
    unsigned char bytes[4] = {};
    orvDevice->getTrackerIP(bytes);
    const QString address = QString::asprintf("%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    qCDebug(veltarDiagnostics) << "Tracker address" << address;
    QSettings ini(SettingsStore::fileName(), QSettings::IniFormat);
    ini.setValue(QString::fromLatin1(trackerAddressKey), address);
    if (configDialog)
        configDialog->defaultTrackerAddress()->setText(address);
    return address;
}

int MainWindow::trackerType()
{
    unsigned short name[CORVDevice::ORV_TEXT_BUFFER_SIZE] = {};
    TRACKER_TYPE type = TRACKER_UNKNOWN;
    orvDevice->getTrackerType(name, type);
    name[CORVDevice::ORV_TEXT_BUFFER_SIZE - 1] = 0;
    const QString model = QString::fromUtf16(name);
    const QString names[] = {tr("Morvik"), tr("ZandorTracker"), tr("Veltar Tracker"), tr("Morvik Plus")};
    for (int i = 0; i < 4; ++i)
        if (model == names[i])
            return i;
    return 4;
}

bool MainWindow::isVeltarOrMorvikPlus()
{
    const int type = trackerType();
    return type == 2 || type == 3;
}

// A data capture of the live sensor view ends too, as its Stop ends it: the records taken are
// offered for saving.
void MainWindow::abortOngoingTask()
{
    if (!isConnected())
        return;
    const int result = orvDevice->AbortTask();
    if (result != ORV_OK)
        orvDevice->DisplayORVErrorMessage(result);
    else
        hold->probeScanEnded();
    if (dynamicDataDialog)
        dynamicDataDialog->stopCapture();
}

void MainWindow::abortOperation()
{
    if (!isConnected())
        return;
    if (connected) {
        if (orvDevice->AbortTask() == ORV_OK)
            hold->probeScanEnded();
        setTrayMenuEnabled(true);
        homeFirst->cancelAll();
    } else {
        ui->action_Exit->trigger();
    }
}

// ---------------------------------------------------------------------------------------------
// Home-first launchers (in the group files): the procedure's wizard opens on the second call.

void MainWindow::registerHomeFirstProcedures()
{
    homeFirst = std::make_unique<HomeFirst>(*hold, this, [this] { return ownHomeRunning(); },
                                            [this] { return startHome(homeSmr); });
    homeFirst->add(qvcPending, [this] { startQVC(); });
    homeFirst->add(onePointQvcPending, [this] { onePointQVC(); });
    homeFirst->add(admCalibrationPending, [this] { openADMLinear(); });
    homeFirst->add(birdbathPending, [this] { birdbathcalib(); });
}

