#include "MainWindow.h"

#include "ActionHighlighter.h"
#include "AppVersion.h"
#include "CaptureCsvWriter.h"
#include "CoordinateDisplay.h"
#include "DataSampler.h"
#include "GlobalData.h"
#include "LazyIconEngine.h"
#include "LogFile.h"
#include "ProcedureMask.h"
#include "ProgramKey.h"
#include "SettingsStore.h"
#include "Units.h"
#include "WaitDlg.h"
#include "configuration.h"
#include "convert_unit.h"
#include "customAdminSelection.h"
#include "defaultHome.h"
#include "loginDlg.h"
#include "ui_mainwindow.h"

#include <FileDialog.h>
#include <orvinterface/SimulatedClock.h>
#include <MessageBox.h>
#include <RegistryKey.h>
#include <ServiceMode.h>
#include <SoundCue.h>
#include <SystemTray.h>
#include <UserAccount.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMutexLocker>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QThread>
#include <QTimerEvent>

#include <memory>

#include <algorithm>
#include <cstdio>
#include <cstring>

bool trackerConnected = false;
int MainWindow::lastSampleCounter = 0;

namespace {

const char *const programKey = programRegistryKey;
const char *const companyKey = "HKEY_CURRENT_USER\\Software\\Quorvane, Inc\\VeltarCal-Pro";
const char *const iniFileName = "Plimcal-4.ini";
const char *const trackerAddressKey = "Parameters/DEFAULT_TRACKER_IP";

constexpr int displayPeriodMs = 200;
constexpr int waitAnimationMs = 100;
constexpr int shortMessageMs = 2000;
constexpr int loopbackResultTick = 49;
constexpr int loopbackEndTick = 50;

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

// The word at 0x88 carries the loopback pattern 0x3E48.... while a wireless accessory answers.
bool loopbackPatternPresent(float word)
{
    quint32 bits;
    std::memcpy(&bits, &word, sizeof bits);
    return (bits >> 24) == 0x3e && ((bits >> 16) & 0xff) == 0x48;
}

// The pictures of the menu actions: decoded when a menu first shows them, not with the window.
struct ActionPicture
{
    const char *object;
    const char *normal;
    const char *selected;   // the picture of a selected item, or none
};

constexpr ActionPicture kActionPictures[] = {
    {"action_Connect", ":/rsc/image/connect.png", nullptr},
    {"action_Home", ":/rsc/image/Home_Check.png", nullptr},
    {"action_AccSearch", ":/Plimcal Icons/Accessory Search.PNG", nullptr},
    {"action_Exit", ":/rsc/image/Exit_toolbar.png", ":/rsc/image/Exit_Highlighted.png"},
    {"actionH_ide", ":/Resources/hide.PNG", nullptr},
    {"action_Show", ":/Resources/show.PNG", nullptr},
    {"action_Jog", ":/Resources/jogging.PNG", nullptr},
    {"actionHome_Manager", ":/rsc/image/Home_Manager.png", nullptr},
    {"action_Target_Search", ":/Resources/scan.PNG", nullptr},
    {"action_SwitchCooridinates", ":/rsc/image/Switch_NonHighlighted.png", ":/rsc/image/Switch_Highlighted.png"},
    {"action_Diagnosis", ":/rsc/image/Data_Check.png", ":/rsc/image/Data_Check_Highlighted.png"},
    {"action_Configuration", ":/rsc/image/Settings.png", ":/rsc/image/Settings_Highlighted.png"},
    {"action_About", ":/rsc/image/about.PNG", ":/rsc/image/About_Highlighted.png"},
    {"action_ADMLinear", ":/rsc/image/ADM_CAL.png", ":/rsc/image/ADM_CAL_Highlighted.png"},
    {"actionADM_Verify", ":/Resources/admverify.PNG", nullptr},
    {"action_OnePointQVC", ":/Resources/1pqvc.PNG", nullptr},
    {"actionOnePointFBCheck", ":/Resources/fbIcon.PNG", nullptr},
    {"action_Qvc", ":/rsc/image/QVC_FULL.png", ":/rsc/image/QVC_FULL_Highlighted.png"},
    {"action_Report", ":/Plimcal Icons/Chart Icon.PNG", nullptr},
    {"actionSigmaMeasurement", ":/rsc/image/sigma.png", ":/rsc/image/Sigma_Highlighted.png"},
    {"actionDynamic", ":/rsc/image/Dynamic_Measurement.png", ":/rsc/image/Dynamic_Measurement_Highlighted.png"},
    {"actionTTL_On", ":/rsc/image/TTL_Trigger.png", ":/rsc/image/TTL_Trigger_Highlighted.png"},
    {"actionBasic", ":/rsc/image/Report_icon.png", ":/rsc/image/Report_Highlighted.png"},
    {"actionBirdbath", ":/rsc/image/BBCAL.png", ":/rsc/image/BBCAL_Highlighted.png"},
    {"actionStatic_Measurement", ":/rsc/image/Static_Measurement.png", ":/rsc/image/Static_Measurement_Highlighted.png"},
    {"actionAbout_Software", ":/rsc/image/about.PNG", ":/rsc/image/About_Highlighted.png"},
    {"actionADM_Verification", ":/rsc/image/ADM_Verify.png", nullptr},
    {"actionOne_Point_QVC", ":/rsc/image/QVC1.png", nullptr},
    {"actionFront_Back_Sight_Check", ":/rsc/image/FB_Site.png", nullptr},
    {"action_NormalUser", ":/rsc/image/NormalUser_NonHighlighted.png", ":/rsc/image/NormalUser_Highlighted.png"},
    {"actionKivoProbe_Calibration", ":/rsc/image/Probe_Cal_NonHighlighted.png", nullptr},
    {"actionVirtual_Level", ":/rsc/image/Level_NonHighlighted.png", nullptr},
    {"actionDiagnostic_Data", ":/rsc/image/DiagnosticData.png", ":/rsc/image/DiagnosticData_HighLighted.png"},
    {"actionPRM_Recovery", ":/rsc/image/PRM_Recovery_icon.png", nullptr},
    {"action_Trigger", ":/Resources/trigger.PNG", nullptr},
    {"actionPlimcal_Logo", ":/rsc/image/Plimcal_Logo.png", nullptr},
    {"action_Plimcal_Logo", ":/rsc/image/Plimcal_Logo.png", nullptr},
    {"actionPID_Auto_Tuning", ":/rsc/image/Tuning_NonHighlighted.png", ":/rsc/image/Tuning_Highlighted.png"},
    {"menuAdministrator", ":/rsc/image/Admin_NonHighlighted.png", nullptr},
};

void giveActionsTheirPictures(QWidget *window)
{
    for (const ActionPicture &picture : kActionPictures) {
        QIcon icon = LazyIconEngine::icon(QString::fromLatin1(picture.normal));
        if (picture.selected)
            icon.addFile(QString::fromLatin1(picture.selected), QSize(), QIcon::Selected, QIcon::Off);
        const QString name = QString::fromLatin1(picture.object);
        if (auto *action = window->findChild<QAction *>(name))
            action->setIcon(icon);
        else if (auto *menu = window->findChild<QMenu *>(name))
            menu->setIcon(icon);
    }
}

} // namespace

bool MainWindow::writeProgramKey(std::initializer_list<std::pair<QString, QVariant>> values)
{
    RegistryKey key(QString::fromLatin1(programRegistryKey));
    for (const auto &value : values)
        key.setValue(value.first, value.second);
    return key.sync();
}

MainWindow::MainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , ui(new Ui::vdiClass)
    , sessionReport(nullptr)
{
    // The large background picture is decoded on another thread while the window is built.
    QImage background;
    const std::unique_ptr<QThread> decoder(QThread::create([&background] {
        background = QImage(QStringLiteral(":/rsc/image/Background_Image.png"));
    }));
    decoder->start();
    serviceModeOn = ServiceMode::isAvailable();
    GlobalData::mainWindow = this;

    ui->setupUi(this);
    giveActionsTheirPictures(this);
    trayMenu = new QMenu;
    setupWindowGeometry();
    setAutoFillBackground(true);

    ui->coordinates->hide();
    showSimulatedClockSpeed();

    createActions();
    connectLauncherActions();
    connectAlignmentActions();
    connectDiagnosticsActions();
    connectServiceActions();
    createActionHighlighter();
    fillTrayMenu();

    trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/rsc/image/PLIM_icon.png")));
    trayIcon->setContextMenu(trayMenu);
    if (QSystemTrayIcon::isSystemTrayAvailable())
        trayIcon->setVisible(true);

    orvDevice = new CORVDevice;
    std::fill(std::begin(loggingStreams), std::end(loggingStreams), 0);
    // The window handles a report first; the windows it opened hear it afterwards, as it came
    // (the window's own handling may already have started the next task and cleared its copy).
    connect(this, &MainWindow::taskReport, this, &MainWindow::updateTaskStatus);
    connect(this, &MainWindow::taskReport, &reportSource, [this] { emit reportSource.taskReport(&forwardedReport); });
    const orv::MessageHook previousHook = orv::setMessageHook(
        [this](orv::MessageSeverity severity, const QString &title, const QString &text) {
            const QString caption = title.isEmpty() ? tr(appTitle) : title;
            if (severity == orv::MessageSeverity::Error)
                MessageBox::critical(this, caption, text);
            else
                MessageBox::information(this, caption, text);
        });
    restoreMessageHook = [previousHook] { orv::setMessageHook(previousHook); };

    waitDialog = new WaitDlg(orvDevice);
    waitDialog->hide();
    sampler = new DataSampler(orvDevice);

    displayMode = 1;
    updateGUI();
    ui->operationBar->hide();
    ui->coordinates->setDisplayMode(1);
    ui->statusBar->setBackgroundRole(QPalette::Window);

    connect(waitDialog, &WaitDlg::taskAbort, this, &MainWindow::abortOperation);

    ui->coordinates->setLengthUnit(0);
    sampler->setDistanceScale(1.0);
    sampler->setTemperatureTransform(1.0, 0.0);

    createConfigDialog();
    loadIniParameters();
    applyStartupUserMode();
    registerHomeFirstProcedures();

    ui->actionSigmaMeasurement->setVisible(false);
    ui->actionSMR_Check->setVisible(false);
    ui->actionData_Logging->setVisible(serviceModeOn);
    ui->menuNV->menuAction()->setVisible(serviceModeOn);
    ui->menuReport->menuAction()->setVisible(false);

    lastFilePath = RegistryKey(QString::fromLatin1(programKey)).value(QStringLiteral("Path")).toString();

    ui->menuUsers->menuAction()->setVisible(false);
    ui->actionH_ide->setEnabled(SystemTray::isAvailable());

    // The dock's QVC button starts the same procedure as the full QVC action: it follows the
    // action, so that a normal user's mask cannot be passed by.
    connect(ui->action_Qvc, &QAction::changed, this,
            [this] { ui->push_QVC->setEnabled(ui->action_Qvc->isEnabled()); });

    // Everybody may run these three; the procedure mask applies only after the Normal action.
    ui->action_ADMLinear->setEnabled(true);
    ui->action_Qvc->setEnabled(true);
    ui->actionBirdbath->setEnabled(true);

    decoder->wait();
    applyBackground(std::move(background));
}

void MainWindow::applyBackground(QImage picture)
{
    if (picture.isNull())
        return;
    QPalette pal = palette();
    pal.setBrush(QPalette::All, backgroundRole(), QBrush(QPixmap::fromImage(std::move(picture))));
    setPalette(pal);
}

MainWindow::~MainWindow()
{
    releaseOwnedObjects();
    GlobalData::releaseCaptures();
    if (GlobalData::device == orvDevice)
        GlobalData::device = nullptr;
    delete orvDevice;
    orvDevice = nullptr;
    trackerConnected = false;
    if (GlobalData::mainWindow == this)
        GlobalData::mainWindow = nullptr;
    if (restoreMessageHook)
        restoreMessageHook();
    delete ui;
}

// The simulated tracker may run its clock faster than real time: the user sees it at all times.
void MainWindow::showSimulatedClockSpeed()
{
    const double speed = simulatedClockSpeed();
    if (speed == 1.0)
        return;
    auto *label = new QLabel(tr("Simulated tracker clock x%1").arg(speed));
    label->setObjectName(QStringLiteral("simulatedClockSpeed"));
    statusBar()->addPermanentWidget(label);
}

void MainWindow::setupWindowGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int w = area.width();
    const int h = area.height();
    setMinimumSize(w / 2, h / 2);
    resize(3 * w / 4, 3 * h / 4);
    move(w / 8, h / 8);
}

// ---------------------------------------------------------------------------------------------
// Shell: actions, tray menu, hide and show, closing.

void MainWindow::createActions()
{
    struct ActionTips
    {
        QAction *action;
        const char *shortcut;
        const char *statusTip;
        const char *toolTip;   // null: the same as the status tip
    };
    const ActionTips table[] = {
        {ui->action_Connect, "Ctrl+C", QT_TR_NOOP("Connect to any ORV tracking device"), nullptr},
        {ui->action_Home, "F8", QT_TR_NOOP("Bring the tracking device to its Home position"), nullptr},
        {ui->action_Exit, "Ctrl+Q", QT_TR_NOOP("Exit the application"), nullptr},
        {ui->actionH_ide, "Ctrl+I", QT_TR_NOOP("Hide VeltarCAL-Pro application window"), nullptr},
        {ui->action_Show, nullptr, QT_TR_NOOP("Show VeltarCAL-Pro application window"), nullptr},
        {ui->actionHome_Manager, "Ctrl+M", QT_TR_NOOP("Open Home Manager"), nullptr},
        {ui->action_SwitchCooridinates, "Ctrl+Alt+S", QT_TR_NOOP("Switch Coordinates"), nullptr},
        {ui->action_Diagnosis, "Ctrl+D", QT_TR_NOOP("Open Diagnosis window"), nullptr},
        {ui->action_Configuration, "Ctrl+C", QT_TR_NOOP("System and Configuration"), nullptr},
        {ui->action_About, "F1", QT_TR_NOOP("About the ORV tracking device"), nullptr},
        {ui->action_ADMLinear, "Ctrl+L", QT_TR_NOOP("Start ADM Calibration"), nullptr},
        {ui->actionADM_Verify, "Ctrl+V", QT_TR_NOOP("Start ADM Calibration Verification"), nullptr},
        {ui->action_OnePointQVC, "Ctrl+P", QT_TR_NOOP("Start One Point QVC"), nullptr},
        {ui->actionOnePointFBCheck, "Ctrl+F", QT_TR_NOOP("Start Front-Back Sight Check"), nullptr},
        {ui->action_Qvc, "Ctrl+Shift+Q", QT_TR_NOOP("Start Quick Volumentric Calibration"), nullptr},
        {ui->actionSigmaMeasurement, "Ctrl+Shift+S", QT_TR_NOOP("Take Sigma Measurement"), nullptr},
        {ui->actionDynamic, "Ctrl+Shift+D", QT_TR_NOOP("Take Dynamic Measurement"), nullptr},
        {ui->actionTTL_On, "Ctrl+T", QT_TR_NOOP("Start TTL Data Collection"), nullptr},
        {ui->actionBasic, "Ctrl+R", QT_TR_NOOP("Generate Report"), nullptr},
        {ui->actionBirdbath, "Ctrl+B", QT_TR_NOOP("Start Birdbath Calibration"), nullptr},
        {ui->actionStatic_Measurement, "Ctrl+Shift+G", QT_TR_NOOP("Take Static Measurement"), nullptr},
        {ui->actionAbout_Software, "F2", QT_TR_NOOP("About VeltarCAL-Pro Software"), nullptr},
        {ui->actionADM_Verification, "Ctrl+V", QT_TR_NOOP("Start ADM Calibration Verification"), nullptr},
        {ui->actionOne_Point_QVC, "Ctrl+P", QT_TR_NOOP("Start One Point QVC"), nullptr},
        {ui->actionFront_Back_Sight_Check, "Ctrl+F", QT_TR_NOOP("Start Front-Back Sight Check"), nullptr},
        {ui->action_NormalUser, "Ctrl+N", QT_TR_NOOP("Operate as a Normal User"), nullptr},
        {ui->actionCustom_Selection, nullptr, QT_TR_NOOP("Choose options to enable or disable for the normal user"), nullptr},
        {ui->actionLogin, nullptr, QT_TR_NOOP("Logon to access administrator previlages"), nullptr},
        {ui->actionKivoProbe_Calibration, nullptr, QT_TR_NOOP("Open Probe Tip-offset calibration dialog"), nullptr},
        {ui->actionVirtual_Level, nullptr, QT_TR_NOOP("Perform Virtual Level"), nullptr},
        {ui->actionEncoder_Calib, nullptr, QT_TR_NOOP("Encoder Calibration"), nullptr},
        {ui->actionPID_Calibration, nullptr, QT_TR_NOOP("PID Calibration"), nullptr},
        {ui->actionRtdata, nullptr, QT_TR_NOOP("Realtime Data"), nullptr},
        {ui->actionLaseralign, nullptr, QT_TR_NOOP("Laser Alignment"), nullptr},
        {ui->actionDynamic_Data, nullptr, QT_TR_NOOP("Dynamic Data"), nullptr},
        {ui->actionTemperature_Comp, nullptr, QT_TR_NOOP("Temperature Comp"), nullptr},
        {ui->actionDiagnostic_Data, "Ctrl+Shift+A", QT_TR_NOOP("Take Diagnostic Data"),
         QT_TR_NOOP("Take Dynamic Diagnostic Measurement")},
        {ui->actionPRM_Recovery, "F3", QT_TR_NOOP("About PRM Recovery"), nullptr},
        {ui->actionProbe_Scanning, nullptr, QT_TR_NOOP("Start Probe Scanning"), nullptr},
        {ui->actionAbort_Task, nullptr, QT_TR_NOOP("Abort On-going Task"), nullptr},
        {ui->actionLanguageSettings, nullptr, QT_TR_NOOP("Open Language Settings"), nullptr},
    };
    for (const ActionTips &entry : table) {
        if (entry.shortcut)
            entry.action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        entry.action->setStatusTip(tr(entry.statusTip));
        entry.action->setToolTip(tr(entry.toolTip ? entry.toolTip : entry.statusTip));
    }

    connect(ui->action_Connect, &QAction::triggered, this, &MainWindow::connectDisconnect);
    connect(ui->action_Home, &QAction::triggered, this, &MainWindow::homeDevice);
    connect(ui->action_Exit, &QAction::triggered, this, &MainWindow::close);
    connect(ui->actionH_ide, &QAction::triggered, this, &MainWindow::hideWindow);
    connect(ui->action_Show, &QAction::triggered, this, &MainWindow::showWindow);
    connect(ui->action_SwitchCooridinates, &QAction::triggered, this, &MainWindow::switchCoordinates);
    connect(ui->actionAbort_Task, &QAction::triggered, this, &MainWindow::abortOngoingTask);
    connect(ui->action_ADMLinear, &QAction::triggered, this, &MainWindow::openADMLinear);
    connect(ui->actionADM_Verify, &QAction::triggered, this, &MainWindow::openADMVerify);
    connect(ui->actionADM_Verification, &QAction::triggered, this, &MainWindow::openADMVerify);
    connect(ui->actionTemperature_Comp, &QAction::triggered, this, &MainWindow::TempCompDlgStart);
    connect(ui->actionHome_Manager, &QAction::triggered, this, &MainWindow::openHomeManager);
    connect(ui->actionBasic, &QAction::triggered, this, &MainWindow::generateReport);
    connect(ui->action_About, &QAction::triggered, this, &MainWindow::aboutDlg);
    connect(ui->actionAbout_Software, &QAction::triggered, this, &MainWindow::call_aboutPlim);
}

void MainWindow::fillTrayMenu()
{
    for (QAction *action : {ui->action_Connect, ui->action_Home, ui->action_Jog, ui->action_Show,
                            ui->action_AccSearch, ui->action_Configuration, ui->action_Diagnosis,
                            ui->action_Virtual_Level, ui->actionHome_Manager, ui->action_SwitchCooridinates,
                            ui->actionSigmaMeasurement, ui->actionBirdbath})
        trayMenu->addAction(action);
}

void MainWindow::setTrayMenuEnabled(bool enabled)
{
    if (trayMenu)
        trayMenu->setEnabled(enabled);
}

void MainWindow::resetTrayMenuToBasics()
{
    trayMenu->clear();
    trayMenu->addAction(ui->action_Connect);
    trayMenu->addAction(ui->action_Configuration);
    trayMenu->addAction(ui->action_Exit);
}

void MainWindow::hideWindow()
{
    if (!SystemTray::isAvailable())
        return;   // without a tray nothing would bring the window back
    windowVisible = false;
    hide();
    updateGUI();
}

void MainWindow::showWindow()
{
    windowVisible = true;
    show();
    updateGUI();
}

void MainWindow::updateGUI()
{
    QAction *offered = windowVisible ? ui->actionH_ide : ui->action_Show;
    QAction *withdrawn = windowVisible ? ui->action_Show : ui->actionH_ide;
    offered->setIcon(QIcon(windowVisible ? QStringLiteral(":/rsc/image/Hide_NonHighlighted.png")
                                         : QStringLiteral(":/rsc/image/Show_NonHighlighted.png")));
    for (QMenu *menu : {ui->menu_Operations, trayMenu}) {
        if (!menu)
            continue;
        menu->removeAction(withdrawn);
        menu->removeAction(offered);
        QAction *exit = menu->actions().contains(ui->action_Exit) ? ui->action_Exit : nullptr;
        menu->insertAction(exit, offered);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!connected) {
        event->accept();
        closeAccepted = true;
        closeOwnedWindows();
        return;
    }
    const auto answer = MessageBox::question(this, tr(appTitle), tr("You are about to close VeltarCAL-Pro. Is it Ok?"),
                                             QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        event->ignore();
        return;
    }

    if (!lastFilePath.isEmpty()) {
        RegistryKey key(QString::fromLatin1(programKey));
        key.setValue(QStringLiteral("Path"), QFileInfo(lastFilePath).absoluteFilePath());
        key.sync();
    }
    displayTimer.stop();
    saveIniParameters();
    closeOwnedWindows();
    releaseOwnedObjects();
    event->accept();
    closeAccepted = true;
}

// A task started before the window appeared (the first connection) keeps its wait window in
// front of it.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (waitDialog && waitDialog->isVisible())
        waitDialog->raise();
}

// Every other window of the program closes with the main window, so that the event loop ends.
void MainWindow::closeOwnedWindows()
{
    deleteAdmWizards();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window != waitDialog && window->isVisible())
            window->close();
    }
}

void MainWindow::releaseOwnedObjects()
{
    deleteAdmWizards();
    deleteServiceWindows();
    deleteDiagnosisWindow();
    if (sampler) {
        sampler->stopAndWait();
        delete sampler;
        sampler = nullptr;
    }
    delete waitDialog;
    waitDialog = nullptr;
    delete trayMenu;
    trayMenu = nullptr;
    if (trayIcon) {
        trayIcon->hide();
        delete trayIcon;
        trayIcon = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Connection and task reports.

QString MainWindow::workingDirectory() const
{
    for (const char *path : {programKey, companyKey}) {
        const RegistryKey key(QString::fromLatin1(path));
        if (!key.contains(QStringLiteral("Directory_Value")))
            continue;
        if (key.value(QStringLiteral("Directory_Value")).toString() == QLatin1String("1")) {
            const QString chosen = key.value(QStringLiteral("Directory")).toString();
            if (!chosen.isEmpty())
                return chosen;
        }
        break;
    }
    return QDir::currentPath();
}

int MainWindow::connectTracker()
{
    clearTaskReport();

    const QString directory = workingDirectory();
    if (sampler)
        sampler->stopSimulation();

    const QString lastAddress = QSettings(QString::fromLatin1(iniFileName), QSettings::IniFormat)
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
    GlobalData::device = orvDevice;

    if (serviceModeOn)
        CDevController(orvDevice).setHomingOverride(true);

    int trackerId = 0;
    orvDevice->getTrackerID(trackerId);
    writeConnectionLine("Device connected at : ", trackerId);
    updateWindowTitle(tr(" (ID %1)").arg(trackerId));

    displayTimer.start(displayPeriodMs, this);
    if (statusLabel)
        statusBar()->removeWidget(statusLabel);
    return ORV_OK;
}

void MainWindow::writeConnectionLine(const char *title, int trackerId)
{
    char name[64];
    std::snprintf(name, sizeof name, "%d.log", trackerId);
    if (!LogFile::open(name)) {
        statusBar()->showMessage(tr("The tracker log %1 cannot be opened in %2: nothing is logged.")
                                     .arg(QString::fromLatin1(name), QDir::currentPath()),
                                 longMessageMs);
        return;
    }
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
    const auto answer = MessageBox::question(
        this, tr(appTitle), tr("You are about to disconnect ORV Laser Tracker. Do you wish to continue?"),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return 0;

    showWaitDialog();
    const int result = orvDevice->DisConnect();
    if (result == ORV_OK) {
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
    statusBar()->showMessage(tr("Job finished successfully."), shortMessageMs);
    switch (taskResult.taskCode) {
    case ORV_TASK_CONNECT:
        onConnectReport();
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

void MainWindow::onFailedReport()
{
    orvDevice->DisplayORVErrorMessage(taskResult.errorCode);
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
        homeFirst.cancelAll();
    statusBar()->showMessage(tr("Job failed."), shortMessageMs);
    {
        QMutexLocker lock(&taskMutex);
        currentTaskCode = 0;
    }
    setTrayMenuEnabled(true);
    hideWaitDialog();
    resetTrayMenuToBasics();
}

void MainWindow::onConnectReport()
{
    orvDevice->EnableCameraMode(false);
    connected = true;
    virtualLevelApplied = false;
    ui->operationBar->show();
    ui->coordinates->show();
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
    hasOpticalSwitch = CDevController(orvDevice).isVeltarWithOpticalSwitch();
    ui->action_Home->trigger();
    ui->action_Connect->setText(tr("Disconnect"));
    saveTrackerAddress();
    showWaitDialog();
}

void MainWindow::onHomeReport()
{
    setTrayMenuEnabled(true);
    homePending = false;
    hideWaitDialog();
    homeFirst.homeSucceeded();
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

void MainWindow::homeDevice()
{
    homeWithMode(homeSmr);
}

void MainWindow::homeWithMode(int smrIndex)
{
    if (!isConnected())
        return;
    setTrayMenuEnabled(false);
    clearTaskReport();

    lastDeviceResult = orvDevice->Home(smrIndex);
    if (lastDeviceResult != ORV_OK) {
        orvDevice->DisplayORVErrorMessage(lastDeviceResult);
        setTrayMenuEnabled(true);
        return;
    }
    {
        QMutexLocker lock(&taskMutex);
        homePending = true;
        currentTaskCode = ORV_TASK_HOME;
    }
    showWaitDialog();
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
    qDebug() << "Tracker address" << address;
    QSettings ini(QString::fromLatin1(iniFileName), QSettings::IniFormat);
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

void MainWindow::abortOngoingTask()
{
    if (!isConnected())
        return;
    const int result = orvDevice->AbortTask();
    if (result != ORV_OK)
        orvDevice->DisplayORVErrorMessage(result);
}

void MainWindow::abortOperation()
{
    if (!isConnected())
        return;
    if (connected) {
        orvDevice->AbortTask();
        setTrayMenuEnabled(true);
        homeFirst.cancelAll();
    } else {
        ui->action_Exit->trigger();
    }
}

// ---------------------------------------------------------------------------------------------
// Home-first launchers (in the group files): the procedure's wizard opens on the second call.

void MainWindow::registerHomeFirstProcedures()
{
    homeFirst.add(qvcPending, [this] { startQVC(); });
    homeFirst.add(onePointQvcPending, [this] { onePointQVC(); });
    homeFirst.add(admCalibrationPending, [this] { openADMLinear(); });
    homeFirst.add(birdbathPending, [this] { birdbathcalib(); });
}

// ---------------------------------------------------------------------------------------------
// Live display.

void MainWindow::startDisplayTimer()
{
    displayTimer.start(displayPeriodMs, this);
}

void MainWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == displayTimer.timerId())
        displayTick();
    else
        QMainWindow::timerEvent(event);
}

void MainWindow::displayTick()
{
    if ((!connected && !simulating) || !sampler)
        return;

    REALTIME_INFO info;
    sampler->getSnapshot(info);

    const bool beamBroken = info.distanceError;
    const int state = info.operationMode != ORV_MODE_TRACK ? 0 : beamBroken ? 1 : 2;

    if (lastBeamOk == beamBroken && info.operationMode != ORV_MODE_POSITION)
        SoundCue::play(QStringLiteral("ORV_Sound/BeamBreak.wav"));

    if (info.timeStamp != lastSampleCounter) {
        if (displayMode == 0)
            ui->coordinates->setValues(info.x, info.y, info.z, state);
        else
            ui->coordinates->setValues(info.azimuth, info.elevation, info.distance, state);

        const bool beamLostWhileTracking = (beamBroken && info.operationMode == ORV_MODE_TRACK)
                                           || info.operationMode == ORV_MODE_TRACK_IDLE;
        if (dialogRunning && beamLostWhileTracking && lastMode == ORV_MODE_TRACK && lastBeamOk && !homePending) {
            if (orvDevice->Home(homeSmr) == ORV_OK)
                homePending = true;
        }

        lastSampleCounter = info.timeStamp;
        lastMode = int(info.operationMode);
        lastBeamOk = !beamBroken;
    }

    if (loopbackArmed) {
        ++loopbackTicks;
        if (loopbackTicks < loopbackEndTick) {
            const QString text = loopbackPatternPresent(info.admTemperature2)
                                      ? tr("Wireless loopback: PRESENT")
                                      : tr("Wireless loopback: NOT PRESENT\r\n");
            if (loopbackTicks == loopbackResultTick) {
                hideWaitDialog();
                showLoopbackResult(text);
            }
        } else {
            loopbackTicks = 0;
            loopbackArmed = false;
            CDevController(orvDevice).StopWirelessLoopBack();
            const int result = orvDevice->AbortTask();
            if (result != ORV_OK)
                orvDevice->DisplayORVErrorMessage(result);
        }
    }
}

// The box runs its own event loop: show it after the tick has returned, so the display timer
// (which ends the test one tick later) keeps running meanwhile.
void MainWindow::showLoopbackResult(const QString &text)
{
    QTimer::singleShot(0, this, [this, text] { MessageBox::warning(this, tr(appTitle), text); });
}

void MainWindow::switchCoordinates()
{
    if (!isConnected())
        return;
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
    displayMode = displayMode == 1 ? 0 : 1;
    ui->coordinates->setDisplayMode(displayMode);
}

void MainWindow::startSimulator()
{
    ui->operationBar->show();
    ui->coordinates->show();
    sampler->startSimulation();
    sampler->start(QThread::InheritPriority);
    simulating = true;
}

void MainWindow::stopSimulator()
{
    sampler->stopSimulation();
    ui->operationBar->hide();
    simulating = false;
}

// ---------------------------------------------------------------------------------------------
// Shared services.

int MainWindow::stabilityTest(float value)
{
    return stability.test(value, stableThreshold);
}

void MainWindow::showWaitDialog()
{
    if (!isConnected() || !waitDialog)
        return;
    waitDialog->show();
    waitDialog->start(waitAnimationMs);
}

void MainWindow::showWaitDialog(int periodMs, QString text)
{
    if (!waitDialog)
        return;
    waitDialog->show();
    waitDialog->start(periodMs, text);
}

void MainWindow::hideWaitDialog()
{
    if (!waitDialog)
        return;
    waitDialog->stop();
    waitDialog->hide();
}

QStatusBar *MainWindow::mainStatusBar() const
{
    return ui->statusBar;
}

void MainWindow::temperatureConversion(double *factor, double *offset) const
{
    *factor = temperatureFactor;
    *offset = temperatureOffset;
}

void MainWindow::setDisplayPrecision(int decimals)
{
    ui->coordinates->setPrecision(decimals);
}

bool MainWindow::exportCaptureCsv(const TCKDATAMASK *mask, unsigned recordSize, const GDATCAP_TYPE *buffer,
                                  unsigned count)
{
    const convert_unit units;
    QString lengthLabel;
    const int decimals = units.lengthUnit(lengthLabel) + 2;
    QString temperatureLabel;
    units.temperatureUnit(temperatureLabel);

    if (!buffer || !mask)
        return false;

    ORVDEVICE_MODEL model = ORV_MODEL_NONE;
    if (GlobalData::device)
        GlobalData::device->getModel(model);

    const QString filter = QStringLiteral("untitled (*.csv)");
    const QString fileName = FileDialog::getSaveFileName(this, tr("Save File"), lastFilePath, filter);
    lastFilePath = fileName;
    if (fileName.isEmpty()) {
        statusBar()->showMessage(tr("Nothing was saved: no file was chosen. The captured data are kept."),
                                 longMessageMs);
        return false;
    }

    const CaptureCsvWriter::Units format{displayLengthFactor, temperatureFactor, temperatureOffset, decimals};
    const CaptureCsvWriter writer = CaptureCsvWriter::forGeneralExport(mask->bits(), recordSize, format, lengthLabel,
                                                                       temperatureLabel, model);
    QString error;
    if (!writer.save(fileName, buffer, count, &error)) {
        MessageBox::warning(this, tr(appTitle),
                            tr("The captured data could not be saved to %1:\n%2\nThe data are kept; please try "
                               "another file.")
                                .arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Settings and user mode.

void MainWindow::applyUnitFactors()
{
    if (lengthUnitIndex == 0)
        displayLengthFactor = 1.0;
    else if (lengthUnitIndex == 1)
        displayLengthFactor = convert_unit::inchesPerMillimetre;
    if (temperatureUnitIndex == 0) {
        temperatureFactor = 1.0;
        temperatureOffset = 0.0;
    } else if (temperatureUnitIndex == 1) {
        temperatureFactor = convert_unit::fahrenheitFactor;
        temperatureOffset = convert_unit::fahrenheitOffset;
    }
    ui->coordinates->setLengthUnit(lengthUnitIndex);
    if (sampler) {
        sampler->setDistanceScale(displayLengthFactor);
        sampler->setTemperatureTransform(temperatureFactor, temperatureOffset);
    }
}

void MainWindow::loadIniParameters()
{
    const StoredSettings stored = SettingsStore::load();
    languageIndex = stored.language;
    displayPrecision = stored.precision;
    siUnit = stored.siUnit;

    int length = stored.lengthUnit;
    int temperature = stored.temperatureUnit;
    int pressure = stored.pressureUnit;
    CDevController controller(orvDevice);
    if (siUnit) {
        length = 0;
        temperature = 0;
        pressure = 1;
        controller.setSIUnit(true);
    } else if (pressure == 1) {
        controller.setSIUnit(true);
    }

    temperatureUnitIndex = temperature;
    homeSmr = stored.smrIndex;
    lengthUnitIndex = length;
    pressureUnitIndex = pressure;
    deviceType = stored.deviceType;
    applyUnitFactors();

    if (configDialog) {
        configDialog->systemPage()->setDefaultValues(homeSmr, deviceType, stableThreshold, smrAdmOffset);
        configDialog->unitsPage()->setValues(lengthUnitIndex, temperatureUnitIndex, pressureUnitIndex, languageIndex, siUnit);
    }
}

void MainWindow::saveIniParameters()
{
    StoredSettings settings;
    settings.deviceType = trackerType() == 1 ? 1 : 0;
    settings.lengthUnit = lengthUnitIndex;
    settings.temperatureUnit = temperatureUnitIndex;
    settings.language = languageIndex;
    if (configDialog) {
        const Units *units = configDialog->unitsPage();
        settings.lengthUnit = units->lengthIndex();
        settings.temperatureUnit = units->temperatureIndex();
        // A language the page cannot show keeps the value it was loaded with.
        if (units->languageIndex() >= 0)
            settings.language = units->languageIndex();
    }
    settings.smrIndex = homeSmr;
    settings.precision = displayPrecision;
    settings.pressureUnit = pressureUnitIndex;
    settings.siUnit = siUnit;
    QString error;
    // Saved while the window closes: a status-bar message would never be seen.
    if (!SettingsStore::save(settings, &error))
        MessageBox::warning(this, tr(appTitle), tr("The settings could not be saved: %1").arg(error));
}

bool MainWindow::isBuiltInAdministrator()
{
    administratorMode = UserAccount::isBuiltInAdministrator();
    return administratorMode;
}

void MainWindow::applyStartupUserMode()
{
    if (isBuiltInAdministrator())
        enableAdministratorActions();
    else
        applyProcedureMask();
}

// ---------------------------------------------------------------------------------------------
// User modes: the built-in administrator, a logged-in administrator, a normal user by the mask.

void MainWindow::enableAdministratorActions()
{
    for (QAction *action : {ui->action_ADMLinear, ui->action_Qvc, ui->actionBirdbath, ui->actionCustom_Selection})
        action->setEnabled(true);
    administratorMode = true;
}

void MainWindow::applyProcedureMask()
{
    customMaskBits = ProcedureMask::stored();
    ProcedureMask::apply(customMaskBits, ui->action_ADMLinear, ui->action_Qvc, ui->actionBirdbath);
    ui->actionCustom_Selection->setEnabled(true);
    administratorMode = false;
}

void MainWindow::startNormalUse()
{
    applyProcedureMask();
}

void MainWindow::resetAdminUse()
{
    if (administratorMode && !UserAccount::isBuiltInAdministrator()) {
        MessageBox::warning(this, tr(appTitle), tr("You are already running in Administrator mode."));
        return;
    }
    {
        loginDlg dialog(this);
        dialog.exec();
    }
    if (!administratorMode) {
        MessageBox::warning(this, tr(appTitle), tr("Authentication failure. Try again with correct Username and Password."));
        return;
    }
    enableAdministratorActions();
}

void MainWindow::adminCustomSelection()
{
    if (!isBuiltInAdministrator()) {
        MessageBox::warning(this, tr(appTitle), tr("You should be an administrator to choose custom actions."));
        return;
    }
    customAdminSelection dialog(this);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Launchers reached from the menus, and the highlight of the hovered action.

void MainWindow::connectLauncherActions()
{
    const std::pair<QAction *, void (MainWindow::*)()> launchers[] = {
        {ui->action_NormalUser, &MainWindow::startNormalUse},
        {ui->actionLogin, &MainWindow::resetAdminUse},
        {ui->actionCustom_Selection, &MainWindow::adminCustomSelection},
        {ui->action_Configuration, &MainWindow::openConfig},
        {ui->actionLanguageSettings, &MainWindow::openLanguageSettingsPage},
        {ui->actionVirtual_Level, &MainWindow::performVirtualLevel},
        {ui->actionKivoProbe_Calibration, &MainWindow::openKivoProbeCalib},
        {ui->actionProbe_Scanning, &MainWindow::startProbeScanning},
        {ui->actionWireless_lumoProbe_Strength, &MainWindow::WirelesslumoProbe_Strength},
        {ui->actionBirdbath, &MainWindow::birdbathcalib},
    };
    for (const auto &launcher : launchers)
        connect(launcher.first, &QAction::triggered, this, launcher.second);
    connectGeometricCheckActions();
}

void MainWindow::createActionHighlighter()
{
    struct Pictures
    {
        QAction *action;
        const char *highlighted;
        const char *normal;
    };
    const Pictures pictures[] = {
        {ui->action_Connect, "Connect_Highlighted.png", "connect.png"},
        {ui->action_Home, "Home_Check_Highlighted.png", "Home_Check.png"},
        {ui->actionHome_Manager, "Home_Manager_Highlighted.png", "Home_Manager.png"},
        {ui->action_Show, "Show_Highlighted.png", "Show_NonHighlighted.png"},
        {ui->actionH_ide, "Hide_Highlighted.png", "Hide_NonHighlighted.png"},
        {ui->action_Exit, "Exit_Highlighted.png", "Exit_toolbar.png"},
        {ui->action_SwitchCooridinates, "Switch_Highlighted.png", "Switch_NonHighlighted.png"},
        {ui->action_Configuration, "Settings_Highlighted.png", "Settings.png"},
        {ui->action_Diagnosis, "Data_Check_Highlighted.png", "Data_Check.png"},
        {ui->action_Qvc, "QVC_FULL_Highlighted.png", "QVC_FULL.png"},
        {ui->action_ADMLinear, "ADM_CAL_Highlighted.png", "ADM_CAL.png"},
        {ui->actionBirdbath, "BBCAL_Highlighted.png", "BBCAL.png"},
        {ui->actionADM_Verification, "ADM_Verify_Highlighted.png", "ADM_Verify.png"},
        {ui->actionOne_Point_QVC, "QVC1_Highlighted.png", "QVC1.png"},
        {ui->actionFront_Back_Sight_Check, "FB_Site_Highlighted.png", "FB_Site.png"},
        {ui->actionSigmaMeasurement, "Sigma_Highlighted.png", "sigma.png"},
        {ui->actionDynamic, "Dynamic_Measurement_Highlighted.png", "Dynamic_Measurement.png"},
        {ui->actionDiagnostic_Data, "DiagnosticData_HighLighted.png", "DiagnosticData.png"},
        {ui->actionTTL_On, "TTL_Trigger_Highlighted.png", "TTL_Trigger.png"},
        {ui->actionStatic_Measurement, "Static_Measurement_Highlighted.png", "Static_Measurement.png"},
        {ui->actionPRM_Recovery, "PRM_Recovery_icon_highlighted.png", "PRM_Recovery_icon.png"},
        {ui->actionCustom_Selection, "Admin_Highlighted.png", "Admin_NonHighlighted.png"},
        {ui->actionLogin, "Admin_Highlighted.png", "Admin_NonHighlighted.png"},
        {ui->action_NormalUser, "NormalUser_Highlighted.png", "NormalUser_NonHighlighted.png"},
        {ui->actionBasic, "Report_Highlighted.png", "Report_icon.png"},
        {ui->action_About, "About_Highlighted.png", "about.PNG"},
        {ui->actionAbout_Software, "About_Highlighted.png", "about.PNG"},
        {ui->actionKivoProbe_Calibration, "Probe_Cal_Highlighted.png", "Probe_Cal_NonHighlighted.png"},
        {ui->actionVirtual_Level, "Level_Highlighted.png", "Level_NonHighlighted.png"},
    };
    highlighter = std::make_unique<ActionHighlighter>();
    for (const Pictures &row : pictures) {
        const QString highlighted = QString::fromLatin1(row.highlighted);
        const QString normal = QString::fromLatin1(row.normal);
        // The two administrator actions show their pictures on the Administrator submenu.
        if (row.action == ui->actionCustom_Selection || row.action == ui->actionLogin)
            highlighter->addOnMenu(row.action, ui->menuAdministrator, highlighted, normal);
        else
            highlighter->add(row.action, highlighted, normal);
    }
    for (QAction *action : {ui->actionData_Logging, ui->actionLaseralign, ui->actionEncoder_Calib,
                            ui->actionPID_Calibration, ui->actionRtdata, ui->actionDynamic_Data,
                            ui->actionTemperature_Comp, ui->actionProbe_Scanning, ui->actionAbort_Task})
        highlighter->addFontOnly(action);
    for (QAction *action : highlighter->actions())
        connect(action, &QAction::hovered, this, &MainWindow::hover);
}

void MainWindow::hover()
{
    highlighter->highlight(qobject_cast<QAction *>(sender()));
}

void MainWindow::restoreActionIcons()
{
    highlighter->restore();
}

// ---------------------------------------------------------------------------------------------
// Task report bookkeeping.

void MainWindow::clearTaskReport()
{
    const std::int32_t sequence = taskResult.sequence;
    taskResult = TASK_RESULT();
    taskResult.sequence = sequence;
}
