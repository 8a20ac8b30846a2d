// The main window against the simulated tracker: start-up, connection, task reports, homing,
// disconnecting and closing.
#include "AppVersion.h"
#include "CoordinateDisplay.h"
#include "DataSampler.h"
#include "LogFile.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "ProgramStart.h"
#include "TaskWaiter.h"
#include "TestWait.h"
#include "WaitDlg.h"
#include "configuration.h"
#include "Units.h"

#include <MessageBox.h>
#include <RegistryKey.h>
#include <SystemTray.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {



QString errorText(MainWindow *window, int code)
{
    unsigned short buffer[CORVDevice::ORV_TEXT_BUFFER_SIZE] = {};
    window->device()->getORVErrorMessage(buffer, code);
    return QString::fromUtf16(buffer);
}

} // namespace

class tst_MainWindowConnection : public QObject
{
    Q_OBJECT

private slots:
    void startUpConnectsAndHomes();
    void normalStartPrintsNothing();
    void serviceModeTitleAndMenus();
    void lastAddressIsTriedOnceThenDefault();
    void storedTextThatIsNoAddressIsNotPassed();
    void workingDirectoryFromTheCompanyKeyOnly();
    void logThatCannotBeOpenedIsReported();
    void logOnAFullDiskIsReportedAndStaysInView();
    void failedConnectShowsItsErrorAndClearsTheConnection();
    void damagedParameterFileIsShownAndKeptAtConnect();
    void failedHomeKeepsItPending();
    void failuresWhileOneIsShownStackNoBoxes();
    void aWaitTellsOnlyItsOwnHomesFailure_data();
    void aWaitTellsOnlyItsOwnHomesFailure();
    void disconnectCancelKeepsEverything();
    void disconnectOkStopsAndLogs();
    void homeReportRunsTheWaitingProcedures();
    void openedWindowsHearEachReportAfterTheWindow();
    void virtualLevelFrameBlocksTheQvcLaunchers();
    void virtualLevelReportStoresTheFrame();
    void clickOnWaitWindowDuringFirstConnectEndsTheProgram();
    void clickOnWaitWindowAbortsTheHome();
    void closeWhileConnectedAsksAndSaves();
    void closeBeforeConnectingSavesNothing();
    void closingClosesTheOtherWindows();
    void dialogClosedWhileHiddenInTheTrayKeepsTheProgram();
    void hideAndShowSwapTheTrayEntries();
    void hideNeedsASystemTray();
    void fasterSimulatedClockIsShown();
    void trackerTypeByName_data();
    void trackerTypeByName();
    void workAfterTheFirstPaintWaitsForIt();
    void settingsDialogIsBuiltOnceTheWindowIsSeen();
};

namespace {

QStringList printedMessages;

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    printedMessages << text;
}

} // namespace

// Start, connect and home print nothing: what the program notes for a developer goes through a
// logging category that is off until switched on (QT_LOGGING_RULES).
void tst_MainWindowConnection::normalStartPrintsNothing()
{
    MainWindowHarness h;
    h.simulator().setTrackerId(1234);
    h.window();
    printedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    const bool homed = h.connectAndHome();
    h.advance(1000);
    qInstallMessageHandler(previous);
    QVERIFY(homed);
    QCOMPARE(printedMessages, QStringList());
}

void tst_MainWindowConnection::startUpConnectsAndHomes()
{
    MainWindowHarness h;
    h.simulator().setTrackerId(1234);
    h.simulator().setAccessoryModel(ORV_MODEL_NONE);
    MainWindow *w = h.window();
    QVERIFY(h.child<QToolBar>("operationBar")->isHidden());
    QVERIFY(h.child<CoordinateDisplay>("coordinates")->isHidden());

    QCOMPARE(h.pressConnect(), 0);
    QVERIFY(trackerConnected);
    QVERIFY(!h.connected());
    QCOMPARE(w->windowTitle(), QString::fromLatin1(appTitle) + QStringLiteral(" (ID 1234)"));
    QVERIFY(h.waitWindow()->isVisible());
    QVERIFY(h.readFile(QStringLiteral("1234.log")).startsWith(QStringLiteral("Device connected at : ")));

    QVERIFY(h.runUntilHomed());
    QVERIFY(!h.child<QToolBar>("operationBar")->isHidden());
    QVERIFY(!h.child<CoordinateDisplay>("coordinates")->isHidden());
    QVERIFY(w->dataSampler()->isRunning());
    QVERIFY(!h.waitWindow()->isVisible());
    QCOMPARE(h.child<QAction>("action_Connect")->text(), QStringLiteral("Disconnect"));
    QCOMPARE(h.callCount(QStringLiteral("Home")), 1);

    // The address the tracker answered at is kept for the next start.
    const QString address = QSettings(QStringLiteral("Plimcal-4.ini"), QSettings::IniFormat)
                                .value(QStringLiteral("Parameters/DEFAULT_TRACKER_IP"))
                                .toString();
    QCOMPARE(address, w->saveTrackerAddress());
    QVERIFY(!address.isEmpty());

    // No accessory: Tracker and Exit follow the separator in the tray menu.
    const QList<QAction *> tray = h.trayMenu()->actions();
    QCOMPARE(tray.at(tray.size() - 2), h.child<QAction>("action_About"));
    QCOMPARE(tray.last(), h.child<QAction>("action_Exit"));
    QVERIFY(tray.at(tray.size() - 3)->isSeparator());

    const QString log = h.readFile(QStringLiteral("1234.log"));
    QVERIFY(log.contains(QRegularExpression(QStringLiteral("^Device connected at : \\d+:\\d+:\\d+, \\d+/\\d+/\\d{4}\n\n\n"))));
}

void tst_MainWindowConnection::serviceModeTitleAndMenus()
{
    MainWindowHarness h;
    {
        RegistryKey machineKey(RegistryKey::Hive::LocalMachine, QStringLiteral("Software\\Quorvane, Inc\\ORVUtilityKey"));
        machineKey.setValue(QStringLiteral("Present"), 1);
        QVERIFY(machineKey.sync());
    }
    h.simulator().setTrackerId(77);
    MainWindow *w = h.window();
    QVERIFY(w->serviceMode());
    QVERIFY(h.child<QMenu>("menuNV")->menuAction()->isVisible());
    QVERIFY(h.child<QAction>("actionData_Logging")->isVisible());
    QCOMPARE(h.pressConnect(), 0);
    QCOMPARE(w->windowTitle(), QString::fromLatin1(appTitle) + QStringLiteral(" Utility (ID 77)"));
    h.advance();
    QCOMPARE(h.callCount(QStringLiteral("setHomingOverride")), 1);
}

void tst_MainWindowConnection::lastAddressIsTriedOnceThenDefault()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("DEFAULT_TRACKER_IP"), QStringLiteral("10.0.0.1"));   // short, but valid
    h.simulator().setUnreachable(QStringLiteral("10.0.0.1"));
    MainWindow *w = h.window();

    QCOMPARE(h.pressConnect(), 0);
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Trying to connect tracker with last used IP"));
    h.advance();   // the attempt at the stored address fails; a new one without address starts
    const QStringList connects = h.calls(QStringLiteral("Connect"));
    QCOMPARE(connects.size(), 2);
    QVERIFY(connects.at(0).contains(QStringLiteral("10.0.0.1")));
    QVERIFY(!connects.at(1).contains(QStringLiteral("10.0.0.1")));
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Last used IP invalid. Please connect again!"));
    QVERIFY(trackerConnected);

    QVERIFY(h.runUntilHomed());
    QVERIFY(h.connected());
}

void tst_MainWindowConnection::storedTextThatIsNoAddressIsNotPassed()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("DEFAULT_TRACKER_IP"), QStringLiteral("192.168.0.300"));
    MainWindow *w = h.window();
    QCOMPARE(h.pressConnect(), 0);
    QVERIFY(w->statusBar()->currentMessage().isEmpty());   // no stored address is tried
    QVERIFY(!h.calls(QStringLiteral("Connect")).first().contains(QStringLiteral("192.168")));
}

// The tracker library works in the folder named under the company's key; the folder chosen under
// Settings > System (the program's own key) is only kept there.
void tst_MainWindowConnection::workingDirectoryFromTheCompanyKeyOnly()
{
    MainWindowHarness h;
    h.window();
    const QString programKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro");
    const QString companyKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quorvane, Inc\\VeltarCal-Pro");
    auto connectedWith = [&] {
        h.simulator().clearCallLog();
        h.pressConnect();
        h.advance();
        const QString call = h.calls(QStringLiteral("Connect")).value(0);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        h.pressDisconnect();
        return call;
    };

    QVERIFY(connectedWith().contains(QDir::currentPath()));   // nothing stored: the current directory

    {
        RegistryKey program(programKey);   // where the settings dialog writes the choice
        program.setValue(QStringLiteral("Directory_Value"), 1);
        program.setValue(QStringLiteral("Directory"), QStringLiteral("/data/chosen"));
    }
    QVERIFY(connectedWith().contains(QDir::currentPath()));

    {
        RegistryKey company(companyKey);
        company.setValue(QStringLiteral("Directory_Value"), QStringLiteral("1"));
        company.setValue(QStringLiteral("Directory"), QStringLiteral("/data/company"));
    }
    QVERIFY(connectedWith().startsWith(QStringLiteral("Connect(/data/company, ")));

    RegistryKey(companyKey).setValue(QStringLiteral("Directory_Value"), 0);
    QVERIFY(connectedWith().contains(QDir::currentPath()));
}

// The log's problem stays in view: the home's "Job finished successfully." does not cover it.
void tst_MainWindowConnection::logThatCannotBeOpenedIsReported()
{
    MainWindowHarness h;
    h.simulator().setTrackerId(808);
    QVERIFY(QDir(h.workingFolder()).mkdir(QStringLiteral("808.log")));   // a folder: the log cannot open
    MainWindow *w = h.window();
    QCOMPARE(h.pressConnect(), 0);
    QVERIFY(!LogFile::stream());
    QVERIFY(h.runUntilHomed());
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Home: Job finished successfully."));
    const auto *problem = h.child<QLabel>("trackerLogProblem");
    QVERIFY(problem->isVisibleTo(w));
    QCOMPARE(problem->text(), QStringLiteral("The tracker log 808.log cannot be opened in %1 (Is a directory): nothing "
                                             "is logged.")
                                  .arg(QDir::currentPath()));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QCOMPARE(h.pressDisconnect(), 0);   // the disconnect line cannot be written either, and nothing breaks
    QVERIFY(!trackerConnected);
}

// A log whose writes fail (here a log on a device that is always full) says so once, with the
// cause, and the message stays; a later connection whose log works takes it away.
void tst_MainWindowConnection::logOnAFullDiskIsReportedAndStaysInView()
{
    MainWindowHarness h;
    h.simulator().setTrackerId(909);
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), QDir(h.workingFolder()).filePath(QStringLiteral("909.log"))));
    MainWindow *w = h.window();
    QCOMPARE(h.pressConnect(), 0);
    QVERIFY(h.runUntilHomed());
    const auto *problem = h.child<QLabel>("trackerLogProblem");
    QVERIFY(problem->isVisibleTo(w));
    QCOMPARE(problem->text(), QStringLiteral("The tracker log 909.log could not be written (No space left on device): "
                                             "nothing more is logged until the tracker is connected again."));

    MessageBox::setNextAnswer(QMessageBox::Ok);
    QCOMPARE(h.pressDisconnect(), 0);
    QVERIFY(QFile::remove(QDir(h.workingFolder()).filePath(QStringLiteral("909.log"))));
    QCOMPARE(h.pressConnect(), 0);
    QVERIFY(h.runUntilHomed());
    QVERIFY(!problem->isVisibleTo(w));
    QVERIFY(h.readFile(QStringLiteral("909.log")).startsWith(QStringLiteral("Device connected at : ")));
}

void tst_MainWindowConnection::failedConnectShowsItsErrorAndClearsTheConnection()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    h.simulator().forceNextTaskResult(false, ORV_ERR_TIMEOUT);
    QCOMPARE(h.pressConnect(), 0);
    MessageBox::clearShown();
    h.advance();

    QVERIFY(!trackerConnected);
    QVERIFY(!h.connected());
    QVERIFY(!h.waitWindow()->isVisible());
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(), errorText(w, ORV_ERR_TIMEOUT));
    const QList<QAction *> tray = h.trayMenu()->actions();
    QCOMPARE(tray, (QList<QAction *>{h.child<QAction>("action_Connect"), h.child<QAction>("action_Configuration"), h.child<QAction>("action_Exit")}));

    // Slots now refuse instead of acting on a tracker that never answered.
    MessageBox::clearShown();
    h.child<QAction>("action_Home")->trigger();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No ORV instrument is connected."));
    QCOMPARE(h.callCount(QStringLiteral("Home")), 0);
}

// A parameter file cut in its last line: the window says so at the connection, naming the file,
// the line and the copy kept of it, before the home starts; a later write of calibration values
// (PID Calibration, Update) starts a new file and leaves the kept copy as it was.
void tst_MainWindowConnection::damagedParameterFileIsShownAndKeptAtConnect()
{
    MainWindowHarness h;
    h.simulator().setTrackerId(1234);
    const QString path = h.simulator().prmFilePath();
    const QByteArray damaged = "# Parameter file of simulated tracker 1234\n"
                               "ADM.UserParam0 = 0.5\n"
                               "ADM.UserParam1 = 2e-05\n"
                               "ADM.UserParam2 = 0\n"
                               "ADM.UserParam3 = 210\n"
                               "BirdBath.Distance0 = 209.5\n"
                               "BirdBath.Distance1 = 204.642\n"
                               "BirdBath.Distance2 = 20";
    QVERIFY(QDir().mkpath(h.simulator().stateDirectory()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(damaged), qint64(damaged.size()));
    }
    MessageBox::clearShown();
    QCOMPARE(h.pressConnect(), 0);
    QVERIFY(h.runUntilHomed());

    QCOMPARE(MessageBox::shown().size(), 1);
    const MessageBox::Shown box = MessageBox::shown().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("Line 8 is cut off: \"BirdBath.Distance2 = 20\".")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("factory parameters")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("kept as tracker-1234.prm.damaged")), qPrintable(box.text));
    const QStringList log = h.simulator().callLog();
    const auto said = std::find_if(log.begin(), log.end(), [](const QString &call) { return call.startsWith(QStringLiteral("getPRMFileState(")); });
    const auto homed = std::find_if(log.begin(), log.end(), [](const QString &call) { return call.startsWith(QStringLiteral("Home(")); });
    QVERIFY(said < homed);

    const QString kept = path + QStringLiteral(".damaged");
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), damaged);
    keptFile.close();
    QCOMPARE(h.simulator().prmValue(QStringLiteral("ADM.UserParam0"), -1.0), 0.030);

    const auto modal = onNextModal([](QWidget *dialog) {
        auto *update = dialog->findChild<QPushButton *>(QStringLiteral("updateButton"));
        QVERIFY(update);
        update->click();
    });
    h.child<QAction>("actionPID_Calibration")->trigger();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray now = written.readAll();
    QVERIFY2(now.contains("\nADM.UserParam0 = 0.03\n") && now.contains("\nServo"), now.constData());
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), damaged);
}

void tst_MainWindowConnection::failedHomeKeepsItPending()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    QCOMPARE(h.pressConnect(), 0);
    h.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);   // the home after the connect
    h.advance();
    QVERIFY(h.connected());
    QCOMPARE(h.simulator().runningTask(), int(ORV_TASK_HOME));
    MessageBox::clearShown();
    h.advance();

    QVERIFY(!h.homed());   // as designed: the failed home leaves the tracker waiting for one
    QCOMPARE(MessageBox::lastText(), errorText(w, ORV_ERR_BEAM_BROKEN));
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Job failed."));
    QCOMPARE(w->currentTask(), 0);
    QVERIFY(h.trayMenu()->isEnabled());
    QVERIFY(!h.waitWindow()->isVisible());
    QVERIFY(trackerConnected);
}

// A page re-homes on every tick while its beam stays lost; with no target in the nest each home
// fails. The user reads one box, not a pile of them: the failures meanwhile go to the status bar.
void tst_MainWindowConnection::failuresWhileOneIsShownStackNoBoxes()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    MessageBox::setInteractive(true);
    const auto quiet = qScopeGuard([] { MessageBox::setInteractive(false); });
    const auto failingHome = [&] {
        h.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
        QCOMPARE(w->device()->Home(0), int(ORV_OK));
    };
    int mostBoxes = 0;
    int failedMeanwhile = 0;
    QString statusMeanwhile;
    const auto shownBoxes = [] {
        QList<QMessageBox *> boxes;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible())
                boxes << box;
        }
        return boxes;
    };
    // While the first box is up the page's home fails again, three times.
    QTimer failer;
    QObject::connect(&failer, &QTimer::timeout, [&] {
        if (shownBoxes().isEmpty() || failedMeanwhile >= 3)
            return;
        ++failedMeanwhile;
        failingHome();
        h.advance(500);
        statusMeanwhile = w->statusBar()->currentMessage();
    });
    // The user reads what shows, and closes it once the failures are over (or boxes pile up).
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        const QList<QMessageBox *> boxes = shownBoxes();
        mostBoxes = std::max(mostBoxes, int(boxes.size()));
        if (failedMeanwhile < 3 && boxes.size() < 2)
            return;
        for (QMessageBox *box : boxes)
            box->buttons().constFirst()->click();
    });
    failer.start(5);
    reader.start(2);
    failingHome();
    h.advance(500);
    failer.stop();
    reader.stop();

    QCOMPARE(failedMeanwhile, 3);
    QCOMPARE(mostBoxes, 1);
    QVERIFY2(statusMeanwhile.startsWith(QStringLiteral("Job failed: ") + errorText(w, ORV_ERR_BEAM_BROKEN)),
             qPrintable(statusMeanwhile));
}

void tst_MainWindowConnection::aWaitTellsOnlyItsOwnHomesFailure_data()
{
    QTest::addColumn<QString>("report");
    QTest::newRow("a home after the wait") << "after";
    QTest::newRow("an earlier home reported during the wait") << "late";
    QTest::newRow("its home after the wait gave up") << "timed out";
}

// A procedure that waits on its home tells that home's failure itself, and the window shows no
// box for it. Every other home's failure is the window's to tell: one that fails after the wait
// has ended, an earlier one whose report comes while the procedure's own home runs, and the
// waited-for home itself when it fails after the wait gave up on it (the waiter still there).
void tst_MainWindowConnection::aWaitTellsOnlyItsOwnHomesFailure()
{
    QFETCH(QString, report);
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    const QString failed = errorText(w, ORV_ERR_BEAM_BROKEN);
    MessageBox::clearShown();
    if (report == QLatin1String("timed out")) {
        TaskWaiter waiter(w->device(), w->taskReports(), ORV_TASK_HOME);
        h.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
        QCOMPARE(w->device()->Home(0), int(ORV_OK));
        QCOMPARE(waiter.wait(100), TaskWaiter::Outcome::TimedOut);   // the tracker's clock stood still
        h.advance();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::lastText(), failed);
        return;
    }
    if (report == QLatin1String("late")) {
        h.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
        h.child<QAction>("action_Home")->trigger();
        h.simulator().advanceClock(MainWindowHarness::taskMs);   // ended, its report on its way
        TaskWaiter waiter(w->device(), w->taskReports(), ORV_TASK_HOME);
        QCOMPARE(w->device()->Home(0), int(ORV_OK));
        QCoreApplication::processEvents();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::lastText(), failed);
        h.advance();
        QCOMPARE(waiter.wait(1000), TaskWaiter::Outcome::Succeeded);
        QCOMPARE(MessageBox::shown().size(), 1);
        return;
    }
    TaskWaiter waiter(w->device(), w->taskReports(), ORV_TASK_HOME);
    h.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
    QCOMPARE(w->device()->Home(0), int(ORV_OK));
    h.advance();
    QCOMPARE(waiter.wait(1000), TaskWaiter::Outcome::Failed);
    QCOMPARE(MessageBox::shown().size(), 0);

    h.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
    h.child<QAction>("action_Home")->trigger();
    h.advance();
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(), failed);
}

void tst_MainWindowConnection::disconnectCancelKeepsEverything()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    QCOMPARE(h.pressDisconnect(), 0);
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("You are about to disconnect ORV Laser Tracker. Do you wish to continue?"));
    QVERIFY(h.connected());
    QVERIFY(trackerConnected);
    QVERIFY(w->displayRunning());
    QVERIFY(w->dataSampler()->isRunning());
    QCOMPARE(h.callCount(QStringLiteral("DisConnect")), 0);
}

void tst_MainWindowConnection::disconnectOkStopsAndLogs()
{
    MainWindowHarness h;
    h.simulator().setTrackerId(55);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    h.child<QAction>("action_Connect")->trigger();   // "Disconnect" while connected

    QVERIFY(!h.connected());
    QVERIFY(!trackerConnected);
    QVERIFY(!w->displayRunning());
    QVERIFY(!w->dataSampler()->isRunning());   // stopped and joined
    QVERIFY(h.child<QToolBar>("operationBar")->isHidden());
    QCOMPARE(h.child<QAction>("action_Connect")->text(), QStringLiteral("Connect"));
    QCOMPARE(w->windowTitle(), QString::fromLatin1(appTitle) + QStringLiteral(" (No Device Connected)"));
    QCOMPARE(h.child<QLabel>("connectionStatus")->text(), QStringLiteral("No Device Connected"));
    QVERIFY(!h.waitWindow()->isVisible());
    QVERIFY(h.readFile(QStringLiteral("55.log")).contains(QStringLiteral("\nDevice Disconnected at : ")));

    // Connecting again starts a fresh sampler run.
    QVERIFY(h.connectAndHome());
    QVERIFY(w->dataSampler()->isRunning());
}

void tst_MainWindowConnection::homeReportRunsTheWaitingProcedures()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    h.child<QAction>("actionBirdbath")->trigger();   // first call: home first
    QCOMPARE(w->currentTask(), int(ORV_TASK_HOME));
    h.child<QAction>("action_Qvc")->trigger();   // waits for the same home (its own is refused: one runs)
    const int homes = h.callCount(QStringLiteral("Home"));
    int homesWhenOpen = -1;
    int opened = 0;
    std::unique_ptr<NextModal> next;
    // The birdbath calibration opens first; the full QVC follows once it has closed.
    const auto modal = onNextModal([&](QWidget *procedure) {
        homesWhenOpen = h.callCount(QStringLiteral("Home"));
        ++opened;
        procedure->close();
        next = onNextModal([&](QWidget *second) {
            ++opened;
            second->close();
        });
    });
    h.advance();   // the home report calls both launchers again, which now open their procedures
    QCOMPARE(homesWhenOpen, homes);   // no second home before the procedure opens
    QCOMPARE(opened, 2);
    QVERIFY(h.homed());
    QCOMPARE(h.openedByNextHome(), QStringList());   // neither waits any more
}

void tst_MainWindowConnection::openedWindowsHearEachReportAfterTheWindow()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    ProcedureHost *host = w;
    struct Heard
    {
        int taskCode;
        bool connected;
        int taskRunning;
    };
    QList<Heard> heard;
    QObject::connect(host->taskReports(), &TaskReportSource::taskReport, [&](TASK_RESULT *report) {
        heard.append({report->taskCode, h.connected(), w->currentTask()});
    });
    QVERIFY(h.connectAndHome());
    // Once per report, and only after the window has taken the connection and ended the home.
    QCOMPARE(heard.size(), 2);
    QCOMPARE(heard[0].taskCode, int(ORV_TASK_CONNECT));
    QVERIFY(heard[0].connected);
    QCOMPARE(heard[1].taskCode, int(ORV_TASK_HOME));
    QCOMPARE(heard[1].taskRunning, 0);
}

void tst_MainWindowConnection::virtualLevelFrameBlocksTheQvcLaunchers()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    h.child<QAction>("actionVirtual_Level")->trigger();
    for (int i = 0; i < 5 && !h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL); ++i)
        h.advance();
    const int homes = h.callCount(QStringLiteral("Home"));
    h.child<QAction>("action_Qvc")->trigger();
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Virtual Level frame is already enabled. Please restart VeltarCAL-Pro to do Full QVC!"));
    h.child<QAction>("action_OnePointQVC")->trigger();
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Virtual Level frame is already enabled. Please restart VeltarCAL-Pro to do One Point QVC!"));
    QCOMPARE(h.callCount(QStringLiteral("Home")), homes);
    QCOMPARE(h.openedByNextHome(), QStringList());   // neither waits for a home
}

void tst_MainWindowConnection::virtualLevelReportStoresTheFrame()
{
    MainWindowHarness h;
    h.simulator().setTrackerId(4321);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    QCOMPARE(w->device()->VirtualLevel(true), 0);
    w->setTaskState(ORV_TASK_VIRTUAL_LEVEL);
    for (int i = 0; i < 100 && !h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL); ++i)
        h.advance(1000);
    QVERIFY(h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL));

    double rotation[3], gravity[3], level[3];
    QCOMPARE(w->device()->getMVVirtualLevelFrame(rotation, gravity, level), 0);
    const RegistryKey key(QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro"));
    QCOMPARE(key.value(QStringLiteral("Level_XX")).toDouble(), level[0]);
    QCOMPARE(key.value(QStringLiteral("Level_YY")).toDouble(), level[1]);
    QCOMPARE(key.value(QStringLiteral("Level_ZZ")).toDouble(), level[2]);
    QCOMPARE(key.value(QStringLiteral("ModelNumber")).toInt(), 4321);
    QCOMPARE(w->currentTask(), 0);
}

void tst_MainWindowConnection::clickOnWaitWindowDuringFirstConnectEndsTheProgram()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    w->show();
    QCOMPARE(h.pressConnect(), 0);
    QVERIFY(h.waitWindow()->isVisible());
    QTest::mouseClick(h.waitWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(5, h.waitWindow()->height() / 2));
    QVERIFY(!w->isVisible());   // closed without a question: the connection never succeeded
    QCOMPARE(MessageBox::shown().size(), 0);
}

void tst_MainWindowConnection::clickOnWaitWindowAbortsTheHome()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    h.child<QAction>("actionBirdbath")->trigger();   // both wait for the home
    h.child<QAction>("action_ADMLinear")->trigger();
    QVERIFY(h.waitWindow()->isVisible());
    QTest::mouseClick(h.waitWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(5, h.waitWindow()->height() / 2));
    QCOMPARE(h.callCount(QStringLiteral("AbortTask")), 1);
    QVERIFY(h.trayMenu()->isEnabled());
    h.advance();   // the aborted home reports failure
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Job failed."));
    QCOMPARE(h.openedByNextHome(), QStringList());   // neither waits any more
}

void tst_MainWindowConnection::closeWhileConnectedAsksAndSaves()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("Unit"), 1);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    w->show();
    w->setLastPath(QStringLiteral("captures/run1.csv"));

    MessageBox::setNextAnswer(QMessageBox::Cancel);
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QVERIFY(w->displayRunning());
    QVERIFY(w->dataSampler()->isRunning());

    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(w->close());
    QCOMPARE(MessageBox::lastText(), QStringLiteral("You are about to close VeltarCAL-Pro. Is it Ok?"));
    QVERIFY(!w->dataSampler());
    QVERIFY(!w->displayRunning());
    const QString path = RegistryKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro"))
                             .value(QStringLiteral("Path"))
                             .toString();
    QCOMPARE(path, QDir(h.workingFolder()).filePath(QStringLiteral("captures/run1.csv")));
    const QSettings ini(QStringLiteral("Plimcal-4.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Parameters/Unit")).toInt(), 1);
    QCOMPARE(ini.value(QStringLiteral("Parameters/Precision")).toInt(), 3);
    QVERIFY(ini.contains(QStringLiteral("Parameters/SIUnit")));
    QCOMPARE(h.callCount(QStringLiteral("DisConnect")), 0);
}

void tst_MainWindowConnection::closeBeforeConnectingSavesNothing()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    w->show();
    w->setLastPath(QStringLiteral("x.csv"));
    QCOMPARE(h.pressConnect(), 0);   // the connect task still runs
    QVERIFY(w->close());
    QCOMPARE(MessageBox::shown().size(), 0);
    QVERIFY(!QFile::exists(QStringLiteral("Plimcal-4.ini")));
    QVERIFY(!RegistryKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro"))
                 .contains(QStringLiteral("Path")));
}

void tst_MainWindowConnection::closingClosesTheOtherWindows()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    w->show();
    QDialog liveView;   // a top-level window of the program without a parent, like the live sensor view
    liveView.show();
    QVERIFY(w->close());
    QVERIFY(!liveView.isVisible());
}

void tst_MainWindowConnection::dialogClosedWhileHiddenInTheTrayKeepsTheProgram()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    w->show();
    ProgramStart::quitWhenMainWindowCloses(*qApp, *w);   // as the program's entry wires it
    const auto endLoop = [](int code) {
        QMetaObject::invokeMethod(qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    };

    // Hidden in the tray, the user opens the settings from the tray menu and closes them: no
    // window is visible any more, but the program runs on.
    QTimer::singleShot(0, w, [&] {
        h.child<QAction>("actionH_ide")->trigger();
        QDialog fromTheTray(w);
        fromTheTray.show();
        fromTheTray.accept();
        endLoop(7);   // the loop is still running: end the test's loop by hand
    });
    QCOMPARE(QCoreApplication::exec(), 7);
    QVERIFY(!w->isVisible());

    // Exit while hidden ends the program.
    QTimer::singleShot(0, w, [&] {
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(w->close());
    });
    QTimer fallback;   // only when the close did not end the loop
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    fallback.start(TestWait::kMs);
    QCOMPARE(QCoreApplication::exec(), 0);
    QApplication::setQuitOnLastWindowClosed(true);
}

void tst_MainWindowConnection::hideAndShowSwapTheTrayEntries()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    w->show();
    const QList<QAction *> operations = h.child<QMenu>("menu_Operations")->actions();
    QCOMPARE(operations.at(operations.indexOf(h.child<QAction>("action_Exit")) - 1), h.child<QAction>("actionH_ide"));
    QVERIFY(!operations.contains(h.child<QAction>("action_Show")));

    h.child<QAction>("actionH_ide")->trigger();
    QVERIFY(!w->isVisible());
    QCOMPARE(h.trayMenu()->actions().last(), h.child<QAction>("action_Show"));
    QVERIFY(!h.trayMenu()->actions().contains(h.child<QAction>("actionH_ide")));
    const QList<QAction *> hidden = h.child<QMenu>("menu_Operations")->actions();
    QCOMPARE(hidden.at(hidden.indexOf(h.child<QAction>("action_Exit")) - 1), h.child<QAction>("action_Show"));

    h.child<QAction>("action_Show")->trigger();
    QVERIFY(w->isVisible());
    QCOMPARE(h.trayMenu()->actions().last(), h.child<QAction>("actionH_ide"));
}

// On a desktop without a system tray a hidden window could not be brought back.
void tst_MainWindowConnection::hideNeedsASystemTray()
{
    MainWindowHarness h;
    SystemTray::overrideAvailable(false);   // the harness offers a tray; this desktop has none
    MainWindow *w = h.window();
    w->show();
    QAction *hide = h.child<QAction>("actionH_ide");
    QVERIFY(!hide->isEnabled());
    hide->setEnabled(true);   // should anything enable it, the window still stays
    hide->trigger();
    QVERIFY(w->isVisible());
}

void tst_MainWindowConnection::fasterSimulatedClockIsShown()
{
    {
        MainWindowHarness h;
        QVERIFY(!h.window()->findChild<QLabel *>("simulatedClockSpeed"));
    }
    qputenv("VELTAR_SIM_SPEED", "60");
    MainWindowHarness h;
    auto *label = h.window()->findChild<QLabel *>("simulatedClockSpeed");
    qunsetenv("VELTAR_SIM_SPEED");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Simulated tracker clock x60"));
}

void tst_MainWindowConnection::trackerTypeByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("veltarOrMorvikPlus");
    QTest::newRow("Morvik") << QStringLiteral("Morvik") << 0 << false;
    QTest::newRow("Zandor") << QStringLiteral("ZandorTracker") << 1 << false;
    QTest::newRow("Veltar") << QStringLiteral("Veltar Tracker") << 2 << true;
    QTest::newRow("Morvik Plus") << QStringLiteral("Morvik Plus") << 3 << true;
    QTest::newRow("case matters") << QStringLiteral("veltar tracker") << 4 << false;
    QTest::newRow("unknown") << QStringLiteral("Other") << 4 << false;
}

void tst_MainWindowConnection::trackerTypeByName()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(bool, veltarOrMorvikPlus);
    MainWindowHarness h;
    h.simulator().setTrackerTypeName(name);
    QVERIFY(h.connectAndHome());
    QCOMPARE(h.window()->trackerType(), type);
    QCOMPARE(h.window()->isVeltarOrMorvikPlus(), veltarOrMorvikPlus);
}

namespace {

class PaintCount : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// What the start leaves until the window is seen (the Simulated tracker window) runs once, after
// the window's first paint.
void tst_MainWindowConnection::workAfterTheFirstPaintWaitsForIt()
{
    QWidget window;
    window.resize(200, 100);
    PaintCount count;
    window.installEventFilter(&count);
    int runs = 0;
    int paintsBeforeTheRun = -1;
    ProgramStart::afterFirstPaint(window, [&] {
        ++runs;
        paintsBeforeTheRun = count.paints;
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, TestWait::kMs);
    QVERIFY(paintsBeforeTheRun >= 1);
    window.repaint();
    QCoreApplication::processEvents();
    QVERIFY(count.paints >= 2);
    QCOMPARE(runs, 1);
}

// Building the settings dialog does not hold up the window's first paint; built afterwards, it
// shows the settings the window loaded.
void tst_MainWindowConnection::settingsDialogIsBuiltOnceTheWindowIsSeen()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("Unit"), 1);
    MainWindow *w = h.window();
    QCOMPARE(w->lengthUnit(), 1);
    QCoreApplication::processEvents();
    QVERIFY(!w->findChild<configuration *>());
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->findChild<configuration *>(), TestWait::kMs);
    QCOMPARE(w->findChild<configuration *>()->unitsPage()->lengthIndex(), 1);
    const configuration *built = w->findChild<configuration *>();
    QVERIFY(h.connectAndHome());
    QCOMPARE(w->findChildren<configuration *>(), QList<configuration *>{const_cast<configuration *>(built)});
}

QTEST_MAIN(tst_MainWindowConnection)
#include "tst_mainwindowconnection.moc"
