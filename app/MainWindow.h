#pragma once

#include "HomeFirst.h"
#include "StabilityWindow.h"
#include "memFile.h"

#include <orvinterface/ORVInterface.h>

#include <QBasicTimer>
#include <QMainWindow>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class ActionHighlighter;
class DataSampler;
class QJogDlg;
class homeManager;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class WaitDlg;
class configuration;

namespace Ui {
class vdiClass;
}

// True from the moment a Connect call returned 0 until a successful disconnect (or a failed
// connect report that is not retried); MainWindow::isConnected answers from it.
extern bool trackerConnected;

// The program's main window and central controller: menus, tool bar, dock, tray icon; the one
// connection to the tracker with the task reports of the device library; the live display; and
// the shared services the procedures use (wait window, stable-target test, report buffer,
// display units, capture export).
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindow() override;

    // Connection and tasks.
    int connectTracker();
    int disconnectTracker();
    static void taskDone(void *result, void *context);
    bool isConnected();
    void setTaskState(int taskCode);
    QString saveTrackerAddress();
    int trackerType();
    bool isVeltarOrMorvikPlus();

    // Shared services.
    int stabilityTest(float value);
    void showWaitDialog();
    void showWaitDialog(int periodMs, QString text);
    void hideWaitDialog();
    QStatusBar *mainStatusBar() const;
    memFile *reportBuffer() { return &sessionReport; }
    int precision() const { return displayPrecision; }
    void temperatureConversion(double *factor, double *offset) const;
    void setDisplayPrecision(int decimals);
    bool exportCaptureCsv(const TCKDATAMASK *mask, unsigned recordSize, const GDATCAP_TYPE *buffer,
                          unsigned count);

    // Settings and user mode.
    void loadIniParameters();
    void saveIniParameters();
    bool isBuiltInAdministrator();
    void applyConfiguration();
    // The Units page's pressure choice: the tracker's SI-unit switch follows it at once.
    void on_comboBox_3_currentIndexChanged(int index);
    void restoreActionIcons();

    // Shell.
    void createActions();
    void fillTrayMenu();
    void setTrayMenuEnabled(bool enabled);

    // The display tick of the 200 ms timer (what timerEvent runs).
    void displayTick();
    void startDisplayTimer();

    Ui::vdiClass *ui;

    // The device and the objects the window owns.
    CORVDevice *device = nullptr;
    QMenu *trayMenu = nullptr;
    QSystemTrayIcon *trayIcon = nullptr;
    WaitDlg *waitDialog = nullptr;
    DataSampler *dataSampler = nullptr;
    QBasicTimer displayTimer;
    QMutex taskMutex;
    memFile sessionReport;
    QLabel *statusLabel = nullptr;
    class ALCWizard *admCalibrationWizard = nullptr;   // created on the first ADM calibration
    class AdmVrfWzd *admVerificationWizard = nullptr;  // created on the first ADM verification

    // Connection and task state.
    bool serviceMode = false;
    bool connected = false;
    TASK_RESULT taskResult;
    int currentTask = 0;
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
    bool onePointQvcUpdated = false;
    int dataSelectionMode = 0;

    // Common dialogs kept for the whole run, created on first use.
    homeManager *homeManagerDialog = nullptr;
    QJogDlg *jogDialog = nullptr;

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
    QString lastPath;
    int lengthUnit = 0;
    double lengthFactor = 1.0;
    int temperatureUnit = 0;
    double temperatureFactor = 1.0;
    double temperatureOffset = 0.0;
    int pressureUnit = 0;
    int displayPrecision = 3;
    bool siUnit = false;
    int languageIndex = 0;
    int homeSmrIndex = 0;
    int deviceType = 0;
    int dynamicAdmCode = 14;
    float stabilityThreshold = 0.005f;
    float smrAdmOffset = 0.0f;

    // User mode.
    bool isAdministrator = false;
    quint32 customMask = 0;

    // Settings dialog, created once.
    configuration *configDialog = nullptr;

    // The procedures that home first, resumed in this order by the home report.
    HomeFirst homeFirst{[this] { homeDevice(); }};

signals:
    void taskReport(TASK_RESULT *pResult);

public slots:
    void connectDisconnect();
    void updateTaskStatus(TASK_RESULT *pResult);
    void homeDevice();
    void homeWithMode(int smrIndex);
    void abortOngoingTask();
    void abortOperation();
    void switchCoordinates();
    void startSimulator();
    void stopSimulator();
    void hideWindow();
    void showWindow();
    void updateGUI();

    // Common dialogs: home manager, report, about boxes, jog and target search.
    void openHomeManager();
    void generateReport();
    void on_push_report_clicked();
    void aboutDlg();
    void call_aboutPlim();
    void jog();
    void targetSearch();

    // Home-first launchers: the first call homes the tracker, the home report calls them again.
    void openADMLinear();
    void birdbathcalib();
    void startQVC();
    void onePointQVC();

    // ADM verification (modeless, kept) and temperature compensation (modal).
    void openADMVerify();
    void on_push_ADM_clicked();
    void TempCompDlgStart();

    // User modes.
    void startNormalUse();
    void resetAdminUse();
    void adminCustomSelection();

    // Settings.
    void openConfigDialogBasedOnPage(int page_number);
    void openConfig();
    void openLanguageSettingsPage();
    void setPrmDirectory();

    // Highlight of the hovered action.
    void hover();

    // Service and accessory actions.
    void performVirtualLevel();
    void virtualLevel();
    void openKivoProbeCalib();
    void startProbeScanning();
    void WirelesslumoProbe_Strength();
    void accSearch();
    void startKivoProbeSingle();
    void stopKivoProbeSingle();
    void SixDAngles();
    void KivoProbeOffset();
    void KivoProbeGlobal();
    void chkWirelessLoopback();
    void triggerCommand();

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setupWindowGeometry();
    void applyStartupUserMode();
    void applyUnitFactors();
    void onConnectReport();
    void onHomeReport();
    void onVirtualLevelReport();
    void onFailedReport();
    void resetTrayMenuToBasics();
    void writeConnectionLine(const char *title, int trackerId);
    void updateWindowTitle(const QString &suffix);
    bool refusedForVirtualLevel(const char *procedure);
    void showLoopbackResult(const QString &text);
    void closeOwnedWindows();
    void releaseOwnedObjects();
    void deleteAdmWizards();
    QString workingDirectory() const;

    void clearTaskReport();
    void enableAdministratorActions();
    void createConfigDialog();
    void connectLauncherActions();
    void createActionHighlighter();
    void registerHomeFirstProcedures();
    void applyProcedureMask();
    void sendTrackerMode(int modeIndex);
    void applyIfmOnly();
    void showDeviceError(int result);

    StabilityWindow stability;
    std::function<void()> restoreMessageHook;
    std::unique_ptr<ActionHighlighter> highlighter;
};
