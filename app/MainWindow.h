#pragma once

#include "HomeFirst.h"
#include "ProcedureHost.h"
#include "StabilityWindow.h"
#include "TeardownStep.h"
#include "memFile.h"

#include <orvinterface/ORVInterface.h>

#include <QBasicTimer>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>

class ALCWizard;
class ActionHighlighter;
class ActionLock;
class AdmVrfWzd;
class DiagnosisWnd;
class OperatorLink;
class SimulatedOperator;
class DataSampler;
class QJogDlg;
class homeManager;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class SimulatorWindow;
class TrackerHold;
class WaitDlg;
class configuration;
class defaultHome;
class dynamicDataDlg;
class laseraligndlg;

namespace Ui {
class vdiClass;
}

// True from the moment a Connect call returned 0 until a successful disconnect (or a failed
// connect report that is not retried); MainWindow::isConnected answers from it.
extern bool trackerConnected;

// The program's main window and central controller: menus, tool bar, dock, tray icon; the one
// connection to the tracker with the task reports of the device library; the live display; and
// the shared services the procedures use (wait window, stable-target test, report buffer,
// display units, capture export), offered to the windows it opens as their ProcedureHost.
class MainWindow : public QMainWindow, public ProcedureHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindow() override;

    // The operator at the simulated tracker, who does what the pages ask (OperatorLink).
    SimulatedOperator *simulatedOperator() const;
    // The "Simulated tracker" window, beside this one.
    SimulatorWindow *simulatorWindow() const { return simWindow.get(); }

    // Connection and tasks.
    int connectTracker();
    int disconnectTracker();
    bool isConnected() override;
    void setTaskState(int taskCode) override;
    int currentTask() const override { return currentTaskCode; }
    // Stores the connected tracker's address for the next connection and shows it in the
    // settings; returns it.
    QString saveTrackerAddress();
    int trackerType() override;
    bool isVeltarOrMorvikPlus() override;

    // Shared services.
    QWidget *hostWidget() override { return this; }
    CORVDevice *device() const override { return orvDevice.get(); }
    DataSampler *dataSampler() const override { return sampler.get(); }
    TaskReportSource *taskReports() override { return &reportSource; }
    int stabilityTest(float value) override;
    float stabilityThreshold() const override { return stableThreshold; }
    void showWaitDialog() override;
    void showWaitDialog(int periodMs, QString text) override;
    void hideWaitDialog() override;
    QStatusBar *mainStatusBar() const override;
    memFile *reportBuffer() override { return &sessionReport; }

    // Display units.
    double lengthFactor() const override { return displayLengthFactor; }
    int lengthUnit() const override { return lengthUnitIndex; }
    int precision() const override { return displayPrecision; }
    void setDisplayPrecision(int decimals) override;
    int temperatureUnit() const override { return temperatureUnitIndex; }
    void temperatureConversion(double *factor, double *offset) const override;
    int pressureUnit() const override { return pressureUnitIndex; }

    // Modes and settings shared with the opened windows.
    bool serviceMode() const override { return serviceModeOn; }
    bool isAdministrator() const override { return administratorMode; }
    void setAdministrator(bool administrator) override { administratorMode = administrator; }
    bool isBuiltInAdministrator() override;
    quint32 customMask() const override { return customMaskBits; }
    void setCustomMask(quint32 mask) override { customMaskBits = mask; }
    int homeSmrIndex() const override { return homeSmr; }
    void setHomeSmrIndex(int smrIndex) override { homeSmr = smrIndex; }
    QString lastPath() const override { return lastFilePath; }
    void setLastPath(const QString &path) override { lastFilePath = path; }
    bool onePointQvcUpdated() const override { return onePointQvcDone; }
    void setOnePointQvcUpdated(bool updated) override { onePointQvcDone = updated; }
    unsigned char *dataLoggingStreams() override { return loggingStreams; }

    // What a procedure run holds around its window (ProcedureRun): the tray menu (none once
    // the window has closed), the procedure flag (after a beam break the display re-homes the
    // tracker only while it is raised), the live display's timer (it runs while a tracker is
    // connected).
    void setTrayMenuEnabled(bool enabled);
    bool trayMenuEnabled() const;
    bool procedureRunning() const { return dialogRunning; }
    void setProcedureRunning(bool running) { dialogRunning = running; }
    void startDisplayTimer();
    void pauseDisplay();
    bool displayRunning() const;
    // What holds the tracker, and whether a procedure may start now: every procedure's start asks
    // it (ProcedureRun, and HomeFirst before the home), and the windows kept beside this one use it.
    TrackerHold &trackerHold() const { return *hold; }

    // The display tick of the 200 ms timer (what timerEvent runs).
    void displayTick();

    // The window has closed for good: the program ends (ProgramStart).
    bool closedForGood() const { return closeAccepted; }

    // Which data the data-selection page of the data collections offers: 0 diagnostic and dynamic,
    // 1 static (set by their launchers).
    int dataSelection() const { return dataSelectionMode; }

signals:
    void taskReport(TASK_RESULT *pResult);

public slots:
    void homeWithMode(int smrIndex) override;
    void endLeftoverTask() override;
    void startSimulator();
    void stopSimulator();
    void showSimulatorWindow();

    // Jog and target search (MainWindowDialogs.cpp).
    void jog();
    void targetSearch();

    // Settings dialog at a page, and the working directory without it (MainWindowDialogs.cpp).
    void openConfigDialogBasedOnPage(int page_number);
    void setPrmDirectory();

    // Service and accessory calls (MainWindowAccessories.cpp).
    void virtualLevel();
    void accSearch();
    void startKivoProbeSingle();
    void stopKivoProbeSingle();
    void SixDAngles();
    void KivoProbeOffset();
    void KivoProbeGlobal();
    void chkWirelessLoopback();
    void triggerCommand();

    // Servo auto-tuning and firmware data logging (modal; MainWindowService.cpp): no menu action.
    void startPIDTuning();
    void rawDataLogging();

private slots:
    // The launchers the menu, tool bar and tray actions are connected to.
    void homeAsked();
    void homeDevice();
    void hideWindow();
    void showWindow();

    // Common dialogs (MainWindowDialogs.cpp): home manager, report, about boxes.
    void openHomeManager();
    void generateReport();
    void aboutDlg();
    void call_aboutPlim();

    // ADM launchers (MainWindowAdm.cpp): calibration homes first and the home report calls it
    // again; verification (modeless, kept) and temperature compensation (modal).
    void openADMLinear();
    void openADMVerify();
    void TempCompDlgStart();

    // Geometric launchers (MainWindowGeometry.cpp): the first call homes the tracker, the home
    // report calls them again.
    void birdbathcalib();
    void startQVC();
    void onePointQVC();

    // Geometric checks (MainWindowGeometry.cpp): the front-back sight check (also after a
    // one-point QVC whose update was written) and the SMR check, whose action stays hidden.
    void onePointFB();
    void smrCheck();

    // User modes.
    void startNormalUse();
    void resetAdminUse();
    void adminCustomSelection();

    // Settings dialog (MainWindowDialogs.cpp).
    void openConfig();
    void openLanguageSettingsPage();

    // Service and accessory actions (MainWindowAccessories.cpp).
    void performVirtualLevel();
    void openKivoProbeCalib();
    void startProbeScanning();
    void WirelesslumoProbe_Strength();

    // Laser alignment, encoder calibration and PRM recovery launchers (MainWindowService.cpp).
    void laserAlignDlgStart();
    void encoderCalibDlg();
    void recoverPRM();

    // Diagnostics and data collection launchers (MainWindowDiagnostics.cpp): the diagnostic,
    // static, TTL, dynamic and sigma data wizards, the real-time diagnostic data dump, and the
    // live diagnosis window (replaced on every call).
    void diagnosticData();
    void staticMeasure();
    void TTL_On();
    void rtDataDlgStart();
    void dynamicMeasure();
    void sigmaMeasure();
    void openDiagnosis();

    // Service launchers (MainWindowService.cpp): servo calibration (modal) and the live sensor
    // view (modeless, kept until it closes).
    void pidCaliDlgStart();
    void dynamicDataDlgStart();

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void connectDisconnect();
    void updateTaskStatus(TASK_RESULT *pResult);
    void abortOngoingTask();
    void abortOperation();
    void switchCoordinates();
    void updateGUI();
    // The dock's buttons, connected by their names.
    void on_push_report_clicked();
    void on_push_ADM_clicked();
    void on_push_QVC_clicked();
    // Highlight of the hovered action.
    void hover();
    void dynamicDataDlgClose();

private:
    static void taskDone(void *result, void *context);

    // Settings and user mode.
    void loadIniParameters();
    void saveIniParameters();
    void applyConfiguration();
    // The Units page's pressure choice: the tracker's SI-unit switch follows it at once.
    void on_comboBox_3_currentIndexChanged(int index);
    void restoreActionIcons();

    // Shell.
    void createActions();
    void fillTrayMenu();
    bool startHome(int smrIndex);

    // The front-back sight check without homing first. A plain member: the form has no button
    // of that name, so it must not take part in the connection by name.
    void on_push_FB_clicked();

    // Laser alignment, encoder calibration and PRM recovery (MainWindowService.cpp).
    void connectAlignmentActions();
    void deleteLaserAlignWindow();

    // Diagnostics and data collection (MainWindowDiagnostics.cpp).
    void connectDiagnosticsActions();
    void deleteDiagnosisWindow();

    // Service and tuning tools (MainWindowService.cpp).
    void connectServiceActions();
    void deleteServiceWindows();

    static constexpr int longMessageMs = 60000;

    // Writes values under the program's registry key; false when the store could not be written.
    static bool writeProgramKey(std::initializer_list<std::pair<QString, QVariant>> values);

    void setupWindowGeometry();
    void showCoordinates();
    void growToLayout();
    void applyBackground(QImage picture);   // the palette brush of the window's background
    void showSimulatedClockSpeed(double speed);
    void followSimulatedClockSpeed(double speed);
    void createSimulatorWindow();
    QRect barsArea() const;
    QRect readoutArea() const;
    void applyStartupUserMode();
    void applyUnitFactors();
    void onConnectReport();
    void reportDamagedParameterFile();
    void endHoldsOfValuesGone();
    void onHomeReport();
    void onVirtualLevelReport();
    void onFailedReport();
    void resetTrayMenuToBasics();
    void writeConnectionLine(const char *title, int trackerId);
    void updateWindowTitle(const QString &suffix);
    bool refusedForVirtualLevel(const char *procedure);
    void showLoopbackResult(const QString &text);
    bool closeOwnedWindows();
    QWidgetList windowsInClosingOrder() const;
    void releaseOwnedObjects();
    void tellValuesLeftInForce();
    bool showTaskFailure(int errorCode);
    QString freshTrackerRefusal() const;
    void releaseDeviceUsers();
    void releaseProgramHooks();
    void deleteAdmWizards();
    void operatorRests();
    void createProcedureLock();
    void lockWhileOpen(QDialog *wizard);
    bool serviceRecordsOffered() const;
    // A task by the action that starts it, where one does.
    QString taskName(int task) const;
    bool ownHomeRunning() const;
    QString workingDirectory() const;

    void clearTaskReport();
    void enableAdministratorActions();
    void createConfigDialog();
    void showSettingsInConfigDialog();
    void connectLauncherActions();
    void connectGeometricCheckActions();   // MainWindowGeometry.cpp
    void createActionHighlighter();
    void registerHomeFirstProcedures();
    void applyProcedureMask();
    void sendTrackerMode(int modeIndex);
    QStringList applyMeasuringSettings(const defaultHome &system);
    void applyAdmOffset(float offset);
    void applyIfmOnly();
    void showDeviceError(int result);

    // Members are destroyed in the reverse order of their declaration: whatever uses another
    // object is declared after it, so it goes first (the windows working on the device and the
    // sampler before them, the device before the window's own state and the program-wide
    // hooks). Windows that are children of this one are released here too, before Qt deletes
    // the remaining children.
    std::unique_ptr<Ui::vdiClass> ui;
    std::function<void()> restoreMessageHook;
    TeardownStep programHooksRelease{[this] { releaseProgramHooks(); }};

    // Connection and task state.
    bool serviceModeOn = false;
    bool connected = false;
    bool showingTaskFailure = false;   // a failed task's box is open
    TASK_RESULT taskResult;
    int currentTaskCode = 0;
    int quietAbortTaskCode = 0;   // the task endLeftoverTask aborted, until its report comes
    int lastDeviceResult = 0;
    bool triedLastAddress = false;
    bool hasOpticalSwitch = false;
    bool homePending = false;
    bool qvcPending = false;
    bool onePointQvcPending = false;
    bool admCalibrationPending = false;
    bool birdbathPending = false;
    bool dialogRunning = false;
    bool virtualLevelApplied = false;
    bool onePointQvcDone = false;
    int dataSelectionMode = 0;

    // Live display.
    bool windowVisible = true;
    bool closeAccepted = false;   // the window has closed for good: the program ends
    bool simulating = false;
    int displayMode = 1;
    int lastMode = 0;
    bool lastBeamOk = true;
    static int lastSampleCounter;
    bool loopbackArmed = false;
    int loopbackTicks = 0;

    // Settings.
    QString lastFilePath;
    int lengthUnitIndex = 0;
    double displayLengthFactor = 1.0;
    int temperatureUnitIndex = 0;
    double temperatureFactor = 1.0;
    double temperatureOffset = 0.0;
    int pressureUnitIndex = 0;
    int displayPrecision = 3;
    bool siUnit = false;
    int languageIndex = 0;
    int homeSmr = 0;
    int deviceType = 0;
    int dynamicAdmCode = 14;
    float stableThreshold = 0.005f;
    float smrAdmOffset = 0.0f;
    bool ifmOnlyOn = false;   // the settings' IFM-only mode, as last applied

    // User mode.
    bool administratorMode = false;
    quint32 customMaskBits = 0;

    // The seven firmware data-logging stream switches, cleared by the constructor.
    unsigned char loggingStreams[7];

    // The procedures that home first, resumed in this order by the home report.
    std::unique_ptr<HomeFirst> homeFirst;

    StabilityWindow stability;
    TaskReportSource reportSource;
    TASK_RESULT forwardedReport;   // the last report as the device library gave it
    QBasicTimer displayTimer;
    QMutex taskMutex;
    memFile sessionReport;

    // What the window owns, declared after its state: the device goes before the state its
    // reports reach.
    std::unique_ptr<CORVDevice> orvDevice;
    std::unique_ptr<TrackerHold> hold;   // what holds the tracker; every window working on it asks
    std::unique_ptr<OperatorLink> operatorLink;
    std::unique_ptr<SimulatorWindow> simWindow;   // what the operator and the shop floor do by hand
    TeardownStep deviceUsersRelease{[this] { releaseDeviceUsers(); }};
    std::unique_ptr<DataSampler> sampler;
    std::unique_ptr<WaitDlg> waitDialog;
    std::unique_ptr<QMenu> trayMenu;
    std::unique_ptr<QSystemTrayIcon> trayIcon;
    QLabel *statusLabel = nullptr;   // in the status bar, which owns it

    // Settings dialog and common dialogs kept for the whole run, created on first use.
    std::unique_ptr<configuration> configDialog;
    std::unique_ptr<homeManager> homeManagerDialog;
    std::unique_ptr<QJogDlg> jogDialog;
    // Every launcher but those that only show, disabled while a modeless ADM wizard is open.
    std::unique_ptr<ActionLock> procedureLock;
    std::unique_ptr<ALCWizard> admCalibrationWizard;   // created on the first ADM calibration
    std::unique_ptr<AdmVrfWzd> admVerificationWizard;  // created on the first ADM verification

    std::unique_ptr<ActionHighlighter> highlighter;

    // The modeless windows that work on the device and the sampler, declared last: they go first.
    std::unique_ptr<dynamicDataDlg> dynamicDataDialog;   // the live sensor view, while it is open
    std::unique_ptr<DiagnosisWnd> diagnosisWindow;   // the open diagnosis window, replaced on every call
    // The one laser alignment window, while it is open: it deletes itself when closed, and it
    // polls the tracker, so it is deleted here if still open.
    QPointer<laseraligndlg> laserAlignDialog;
    TeardownStep laserAlignRelease{[this] { deleteLaserAlignWindow(); }};
};
