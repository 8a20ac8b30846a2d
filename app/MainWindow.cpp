#include "MainWindow.h"

#include "ALCWizard.h"
#include "ActionHighlighter.h"
#include "ActionLock.h"
#include "AdmVrfWzd.h"
#include "AppVersion.h"
#include "ClickableLabel.h"
#include "CoordinateDisplay.h"
#include "DataSampler.h"
#include "DiagnosisWnd.h"
#include "GlobalData.h"
#include "LazyIconEngine.h"
#include "OperatorLink.h"
#include "QJogDlg.h"
#include "ProgramStart.h"
#include "ProcedureClock.h"
#include "ProgramKey.h"
#include "ProvisionalValues.h"
#include "SimulatedOperator.h"
#include "SimulatorWindow.h"
#include "TrackerHold.h"
#include "Units.h"
#include "WaitDlg.h"
#include "WindowKeys.h"
#include "WindowPlacement.h"
#include "WorkingFolder.h"
#include "configuration.h"
#include "dynamicDataDlg.h"
#include "homeManager.h"
#include "laseraligndlg.h"
#include "ui_mainwindow.h"

#include <orvinterface/SimulatedClock.h>
#include <MessageBox.h>
#include <RegistryKey.h>
#include <ScreenFit.h>
#include <ServiceMode.h>
#include <SystemTray.h>
#include <WindowRecall.h>

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QWindow>

#include <memory>

#include <algorithm>

bool trackerConnected = false;
int MainWindow::lastSampleCounter = 0;

namespace {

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
    , ui(std::make_unique<Ui::vdiClass>())
    , sessionReport(nullptr)
{
    WorkingFolder::note();
    serviceModeOn = ServiceMode::isAvailable();
    WindowKeys::install(this);   // the second key of a double press stays in the window of the first

    ScreenFit::keepEveryWindowInside();
    ui->setupUi(this);
    giveActionsTheirPictures(this);
    trayMenu = std::make_unique<QMenu>();
    trayMenu->setObjectName(QStringLiteral("trayMenu"));
    setAutoFillBackground(true);

    ui->coordinates->hide();
    followSimulatedClockSpeed(simulatedClockSpeed());

    createActions();
    connectLauncherActions();
    createProcedureLock();
    connectAlignmentActions();
    connectDiagnosticsActions();
    connectServiceActions();
    createActionHighlighter();
    fillTrayMenu();

    trayIcon = std::make_unique<QSystemTrayIcon>(QIcon(QStringLiteral(":/rsc/image/PLIM_icon.png")));
    trayIcon->setContextMenu(trayMenu.get());
    if (QSystemTrayIcon::isSystemTrayAvailable())
        trayIcon->setVisible(true);

    orvDevice = std::make_unique<CORVDevice>();
    hold = std::make_unique<TrackerHold>(device(), [this](int task) { return taskName(task); });
    operatorLink = std::make_unique<OperatorLink>(device());
    std::fill(std::begin(loggingStreams), std::end(loggingStreams), 0);
    // A refusal that names a task goes with it, before the window tells anything of the report.
    // The window handles a report first; the windows it opened hear it afterwards, as it came
    // (the window's own handling may already have started the next task and cleared its copy).
    connect(this, &MainWindow::taskReport, hold.get(), &TrackerHold::taskReported);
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

    waitDialog = std::make_unique<WaitDlg>(device());
    waitDialog->hide();
    sampler = std::make_unique<DataSampler>(device());
    createSimulatorWindow();

    displayMode = 1;
    updateGUI();
    ui->operationBar->hide();
    setupWindowGeometry();
    ui->coordinates->setDisplayMode(1);
    ui->coordinates->setUnitHost(this);
    ui->statusBar->setBackgroundRole(QPalette::Window);

    connect(waitDialog.get(), &WaitDlg::taskAbort, this, &MainWindow::abortOperation);

    ui->coordinates->setLengthUnit(0);
    sampler->setDistanceScale(1.0);
    sampler->setTemperatureTransform(1.0, 0.0);

    ProgramStart::afterFirstPaint(*this, [this] { createConfigDialog(); });
    loadIniParameters();
    applyStartupUserMode();
    registerHomeFirstProcedures();

    ui->actionSigmaMeasurement->setVisible(false);
    ui->actionSMR_Check->setVisible(false);
    ui->actionData_Logging->setVisible(serviceModeOn);
    ui->menuNV->menuAction()->setVisible(serviceModeOn);
    ui->menuReport->menuAction()->setVisible(false);

    lastFilePath = RegistryKey(QString::fromLatin1(programRegistryKey)).value(QStringLiteral("Path")).toString();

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

    applyBackground(QImage(QStringLiteral(":/rsc/image/Background_Image.png")));
}

SimulatedOperator *MainWindow::simulatedOperator() const
{
    return operatorLink ? operatorLink->simulatedOperator() : nullptr;
}

void MainWindow::applyBackground(QImage picture)
{
    if (picture.isNull())
        return;
    QPalette pal = palette();
    pal.setBrush(QPalette::All, backgroundRole(), QBrush(QPixmap::fromImage(std::move(picture))));
    setPalette(pal);
}

// The members go in the order of their declaration, last declared first (see the header).
MainWindow::~MainWindow() = default;

// Once every window and the sampler working on the device are gone, before the device goes.
void MainWindow::releaseDeviceUsers()
{
    ProcedureClock::setTrackerSpeed(1.0);
    GlobalData::releaseCaptures(device());
    ProvisionalValues::deviceGone(device());
}

// Once the device is gone.
void MainWindow::releaseProgramHooks()
{
    trackerConnected = false;
    if (restoreMessageHook)
        restoreMessageHook();
}

// The pages keep the user's real time; what follows the tracker's own clock (the poll of a long
// capture) keeps pace with it.
void MainWindow::followSimulatedClockSpeed(double speed)
{
    ProcedureClock::setTrackerSpeed(speed);
    showSimulatedClockSpeed(speed);
}

// The simulated tracker may run its clock faster than real time: the user sees it at all times.
void MainWindow::showSimulatedClockSpeed(double speed)
{
    auto *label = findChild<QLabel *>(QStringLiteral("simulatedClockSpeed"));
    if (!label) {
        if (speed == 1.0)
            return;
        label = new QLabel;
        label->setObjectName(QStringLiteral("simulatedClockSpeed"));
        statusBar()->addPermanentWidget(label);
    }
    label->setText(tr("Simulated tracker clock x%1").arg(speed));
    label->setVisible(speed != 1.0);
}

// The simulated tracker stands in for the tracker; a status bar entry opens the window for what
// the operator and the shop floor do by hand. It is a window of its own, not the main window's:
// what blocks the main window while a procedure runs leaves it usable.
void MainWindow::createSimulatorWindow()
{
    simWindow = std::make_unique<SimulatorWindow>(device());
    auto *label = new ClickableLabel(tr("Simulated tracker"));
    label->setObjectName(QStringLiteral("simulatedTrackerLabel"));
    label->setToolTip(tr("Open the simulated tracker's window"));
    connect(label, &ClickableLabel::clicked, this, &MainWindow::showSimulatorWindow);
    connect(simWindow.get(), &SimulatorWindow::clockSpeedChanged, this, &MainWindow::followSimulatedClockSpeed);
    statusBar()->addPermanentWidget(label);

    SimulatedOperator *simulated = simulatedOperator();
    simWindow->setOperatorHooks([simulated] { return simulated->followsProcedure(); },
                                [simulated](bool on) { simulated->setFollowsProcedure(on); },
                                [simulated] { simulated->placeNextAsked(); });
    connect(simulated, &SimulatedOperator::stepAsked, simWindow.get(), &SimulatorWindow::showAskedStep);
    simWindow->showAskedStep(simulated->lastAskedText());
    simWindow->setFactoryResetGuard([this] { return freshTrackerRefusal(); });
    connect(simWindow.get(), &SimulatorWindow::trackerMadeFresh, this,
            [this] { ProvisionalValues::trackerMadeFresh(device()); });
}

// A fresh tracker under an open procedure's provisional values would get the old tracker's values
// back when the procedure puts them back, and a later write would store them. Values that a closed
// procedure left in force go with the fresh tracker's factory values.
QString MainWindow::freshTrackerRefusal() const
{
    for (const ProvisionalValues::Standing &standing : ProvisionalValues::standingOn(device())) {
        if (!standing.procedureOpen)
            continue;
        if (standing.putBackFailed)
            return tr("The tracker stays as it is: the %1 could not put the tracker's own values back yet, and would "
                      "put the old values onto the fresh tracker when it tries again. Close the %1 first.")
                .arg(standing.procedure);
        return tr("The tracker stays as it is: the %1 holds values in force for its own run only, and would put "
                  "the tracker's old values back onto the fresh tracker when it ends. Finish or cancel the %1 "
                  "first.")
            .arg(standing.procedure);
    }
    return QString();
}

// A box or dialog that waits on the user keeps the keyboard and stays in front: the window opens
// beside it (at start, a box of the first connection may be up before the window opens).
void MainWindow::showSimulatorWindow()
{
    if (!simWindow->isVisible())
        simWindow->placeBeside(this, barsArea(), readoutArea());
    QWidget *waitedOn = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    simWindow->setAttribute(Qt::WA_ShowWithoutActivating, waitedOn != nullptr);
    WindowRecall::restore(simWindow.get());
    if (waitedOn) {
        waitedOn->raise();
        // Asked even while it is active: the window just shown may be made active after it.
        if (QWindow *box = waitedOn->windowHandle())
            box->requestActivate();
        return;
    }
    WindowRecall::bringBack(simWindow.get());
}

// Where the coordinate display shows the tracker's values once it answers: the window beside its
// dock, on screen.
QRect MainWindow::readoutArea() const
{
    QRect area = frameGeometry();
    const QDockWidget *dock = ui->dockWidget;
    if (dock->isVisible() && !dock->isFloating() && dockWidgetArea(ui->dockWidget) == Qt::LeftDockWidgetArea)
        area.setLeft(dock->mapToGlobal(QPoint(dock->width(), 0)).x());
    return area;
}

// The bars across the top of the window, on screen: its title, menus and tool bars, the tool bar
// hidden until a tracker is connected included.
QRect MainWindow::barsArea() const
{
    return WindowPlacement::barsOf(*this);
}

// Three quarters of the screen, no smaller than the window's bars, dock and status bar need; as it
// shows, it is fitted inside the screen's available area (ScreenFit).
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
    growToLayout();
    move(w / 8, h / 8);
}

// The coordinate display, shown once a tracker answers, needs more room beside the dock than
// three quarters of a small screen leave: the window grows to it rather than cut its values.
void MainWindow::showCoordinates()
{
    ui->coordinates->show();
    growToLayout();
}

// Never smaller than what its layout needs, the menu bar and status bar included: the dock's
// fixed height would otherwise lie over the status bar's first words.
void MainWindow::growToLayout()
{
    const QSize needed = minimumSizeHint();
    setMinimumSize(minimumSize().expandedTo(needed));
    if (width() < needed.width() || height() < needed.height())
        resize(size().expandedTo(needed));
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
