// The main window's home-first protocol and what launchers hold around the windows they run.
#include "HomeFirst.h"
#include "LogFile.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "OfferedActions.h"
#include "ProcedureRun.h"
#include "ProcedureStartLog.h"
#include "ProvisionalValues.h"
#include "SimulatorWindow.h"
#include "SettingsInput.h"
#include "SimulatorCalls.h"
#include "TrackerHold.h"
#include "WaitDlg.h"

#include <MessageBox.h>
#include <RegistryKey.h>
#include <ServiceMode.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QDialog>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

// What the window offers that works on no tracker, or only ends what holds values in force: it
// stays at hand while values are left in force. Everything else it offers is refused then.
const QHash<QString, QString> &keptAtHandOnPurpose()
{
    static const QHash<QString, QString> kept = [] {
        QHash<QString, QString> kept = OfferedActions::onlyShowing();
        kept.insert(QHash<QString, QString>{
            {"action_Connect", "disconnecting and connecting again ends the values left in force"},
            {"action_Exit", "the program ends; it says what stays in force"},
            {"actionAbort_Task", "ends a task"},
            {"action_Home", "the home of the tracker's own: it measures and keeps nothing"},
            {"action_Configuration", "the program's settings"},
            {"actionLanguageSettings", "the program's settings"},
        });
        return kept;
    }();
    return kept;
}

} // namespace

class tst_Launchers : public QObject
{
    Q_OBJECT

private slots:
    void homeFirstHomesOnceAndResumesInOrder();
    void homeReportDuringAProcedureOpensNothingOnTop();
    void twoPendingProceduresShareOneHome();
    void failedHomeReportClearsEveryPendingProcedure();
    void homeThatCannotStartGivesTheTrayMenuBack();
    void aProcedureWhoseHomeIsRefusedWaitsForNoHome_data();
    void aProcedureWhoseHomeIsRefusedWaitsForNoHome();
    void procedureAskedDuringTheFirstHomeOpensAfterIt();
    void qvcLaunchersRefuseWhileLevelFrameInForce_data();
    void qvcLaunchersRefuseWhileLevelFrameInForce();
    void zandorTrackerIsHomedThenRefused();
    void procedureRunHoldsAndRestores();
    void everyProcedureIsRefusedOnValuesLeftInForce_data();
    void everyProcedureIsRefusedOnValuesLeftInForce();
    void everyLauncherOfTheWindowIsRefusedOnValuesLeftInForce_data();
    void everyLauncherOfTheWindowIsRefusedOnValuesLeftInForce();
    void procedureStartLinesNeedTheLog();
    void procedureStartLinesFormat();

private:
    // Triggers the launcher (an action, or a dock button) with values left in force, and checks
    // that it is refused.
    static void launchOnValuesLeftInForce(const QString &launcher, bool serviceMode);
};

void tst_Launchers::homeFirstHomesOnceAndResumesInOrder()
{
    QStringList calls;
    bool first = false;
    bool second = false;
    bool third = false;
    TrackerHold hold;   // nothing holds the tracker
    HomeFirst protocol(hold, nullptr, [] { return false; }, [&] {
        calls << QStringLiteral("home");
        return true;
    });
    const auto launcher = [&](const QString &name, bool &pending) {
        return [&, name] {
            if (protocol.begin(pending))
                calls << name;
        };
    };
    protocol.add(first, launcher(QStringLiteral("first"), first));
    protocol.add(second, launcher(QStringLiteral("second"), second));
    protocol.add(third, launcher(QStringLiteral("third"), third));

    // Triggered in the opposite order; each first call homes and opens nothing.
    QVERIFY(!protocol.begin(third));
    QVERIFY(!protocol.begin(first));
    QCOMPARE(calls, QStringList({"home", "home"}));
    QVERIFY(protocol.anyPending());
    // Asked again before the home has reported: it waits on, and opens once.
    QVERIFY(!protocol.begin(third));
    QCOMPARE(calls, QStringList({"home", "home"}));

    protocol.homeSucceeded();
    QCOMPARE(calls, QStringList({"home", "home", "first", "third"}));
    QVERIFY(!first && !second && !third);

    // Nothing waits any more: another home report opens nothing.
    protocol.homeSucceeded();
    QCOMPARE(calls.size(), 4);
}

void tst_Launchers::homeReportDuringAProcedureOpensNothingOnTop()
{
    QStringList opened;
    bool a = false;
    bool b = false;
    TrackerHold hold;
    HomeFirst protocol(hold, nullptr, [] { return false; }, [] { return true; });
    protocol.add(a, [&] {
        if (!protocol.begin(a))
            return;
        opened << QStringLiteral("a begins");
        protocol.homeSucceeded();   // the procedure re-homes while it runs
        opened << QStringLiteral("a ends");
    });
    protocol.add(b, [&] {
        if (protocol.begin(b))
            opened << QStringLiteral("b");
    });
    protocol.begin(a);
    protocol.begin(b);
    protocol.homeSucceeded();
    QCOMPARE(opened, QStringList({"a begins", "a ends", "b"}));
}

void tst_Launchers::twoPendingProceduresShareOneHome()
{
    MainWindowHarness h;
    h.simulator().setTrackerTypeName(QStringLiteral("ZandorTracker"));
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    h.simulator().clearCallLog();
    MessageBox::clearShown();

    h.child<QAction>("action_Qvc")->trigger();
    QCOMPARE(countCalls(h.simulator(), QStringLiteral("Home")), 1);   // it homes first
    QCOMPARE(w->currentTask(), int(ORV_TASK_HOME));
    h.child<QAction>("action_ADMLinear")->trigger();   // while the home runs: it waits for the same home

    bool qvcOpened = false;
    const auto modal = onNextModal([&](QWidget *procedure) {
        qvcOpened = true;
        procedure->close();
    });
    QVERIFY(h.runUntilHomed());
    QVERIFY(qvcOpened);
    QCOMPARE(w->currentTask(), 0);
    QCOMPARE(countCalls(h.simulator(), QStringLiteral("Home")), 1);   // the one home, which the second waited for
    QStringList warnings;
    for (const MessageBox::Shown &box : MessageBox::shown())
        if (box.icon == QMessageBox::Warning)
            warnings << box.text;
    QCOMPARE(warnings, QStringList({"Cannot perform ADM Calibration for an Zandor-Tracker."}));
    QVERIFY(h.trayMenu()->isEnabled());
    // Nothing waits any more: the next home opens nothing and warns of nothing.
    MessageBox::clearShown();
    QCOMPARE(h.openedByNextHome(), QStringList());
    QVERIFY(MessageBox::shown().isEmpty());
}

void tst_Launchers::failedHomeReportClearsEveryPendingProcedure()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    h.simulator().clearCallLog();

    h.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
    h.child<QAction>("actionBirdbath")->trigger();
    h.child<QAction>("action_OnePointQVC")->trigger();   // a second procedure waiting for the same home
    QCOMPARE(countCalls(h.simulator(), QStringLiteral("Home")), 1);
    for (int i = 0; i < 5 && w->currentTask() != 0; ++i)
        h.advance();
    QCOMPARE(w->currentTask(), 0);
    QVERIFY(!h.homed());   // no home has reported success
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Job failed."));

    // The next trigger homes again instead of opening on a tracker that was never homed.
    bool openedAtOnce = false;
    {
        const auto modal = onNextModal([&](QWidget *) { openedAtOnce = true; });
        h.child<QAction>("actionBirdbath")->trigger();
    }
    QVERIFY(!openedAtOnce);
    QCOMPARE(countCalls(h.simulator(), QStringLiteral("Home")), 2);
    // Its home opens the birdbath calibration only: the one-point QVC waits no more.
    QCOMPARE(h.openedUntilHomed(), QStringList({QStringLiteral("birdbathwzd")}));
}

// The connection's report starts the first home: a procedure asked for meanwhile waits for that
// home and opens once it has reported.
void tst_Launchers::procedureAskedDuringTheFirstHomeOpensAfterIt()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    QCOMPARE(h.pressConnect(), 0);
    for (int step = 0; step < 10 && !h.reportedSuccess(ORV_TASK_CONNECT); ++step)
        h.advance(MainWindowHarness::taskMs / 5);
    QVERIFY(h.reportedSuccess(ORV_TASK_CONNECT));
    QVERIFY(!h.reportedSuccess(ORV_TASK_HOME));
    QCOMPARE(w->currentTask(), ORV_TASK_HOME);
    h.child<QAction>("action_Qvc")->trigger();
    QCOMPARE(h.openedUntilHomed(), QStringList({QStringLiteral("QvcWizard")}));
}

void tst_Launchers::homeThatCannotStartGivesTheTrayMenuBack()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    w->device()->PowerDisable();
    MessageBox::clearShown();

    h.child<QAction>("action_Home")->trigger();
    QVERIFY(h.trayMenu()->isEnabled());
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(w->currentTask(), 0);
    QVERIFY(!h.waitWindow()->isVisible());
}

void tst_Launchers::aProcedureWhoseHomeIsRefusedWaitsForNoHome_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<QString>("procedure");   // the class of the window it opens
    QTest::newRow("birdbath") << "actionBirdbath" << "birdbathwzd";
    QTest::newRow("full QVC") << "action_Qvc" << "QvcWizard";
    QTest::newRow("one-point QVC") << "action_OnePointQVC" << "OnePtQvcWzd";
    QTest::newRow("ADM calibration") << "action_ADMLinear" << "ALCWizard";
}

// The tracker's power switched off under Settings: the procedure's home is refused at once and
// told. Power back on, the next press homes and opens the procedure, and a later Home opens
// nothing of its own.
void tst_Launchers::aProcedureWhoseHomeIsRefusedWaitsForNoHome()
{
    QFETCH(QString, launcher);
    QFETCH(QString, procedure);
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    const auto chooseMode = [&h](const QString &mode) {
        h.useSettings([&mode](QWidget *dialog) {
            SettingsInput::choose(dialog, "comboMode", mode);
            SettingsInput::click(dialog, "okButton");
        });
    };
    chooseMode(QStringLiteral("Power Disable"));
    QVERIFY(!h.simulator().powerEnabled());
    h.simulator().clearCallLog();
    MessageBox::clearShown();

    h.child<QAction>(qPrintable(launcher))->trigger();
    QCOMPARE(h.callCount(QStringLiteral("Home")), 1);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("power"), Qt::CaseInsensitive),
             qPrintable(MessageBox::lastText()));
    QCOMPARE(h.window()->currentTask(), 0);

    chooseMode(QStringLiteral("Power Enable"));
    QVERIFY(h.simulator().powerEnabled());
    h.child<QAction>(qPrintable(launcher))->trigger();
    QCOMPARE(h.callCount(QStringLiteral("Home")), 2);
    QCOMPARE(h.openedUntilHomed(), QStringList{procedure});
    QCOMPARE(h.openedByNextHome(), QStringList());
}

void tst_Launchers::qvcLaunchersRefuseWhileLevelFrameInForce_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<QString>("warning");
    QTest::newRow("full QVC") << "action_Qvc"
                              << "Virtual Level frame is already enabled. Please restart VeltarCAL-Pro to do Full QVC!";
    QTest::newRow("one-point QVC")
        << "action_OnePointQVC" << "Virtual Level frame is already enabled. Please restart VeltarCAL-Pro to do One Point QVC!";
}

void tst_Launchers::qvcLaunchersRefuseWhileLevelFrameInForce()
{
    QFETCH(QString, launcher);
    QFETCH(QString, warning);
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    h.child<QAction>("actionVirtual_Level")->trigger();
    for (int i = 0; i < 5 && !h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL); ++i)
        h.advance();
    QVERIFY(h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL));
    h.simulator().clearCallLog();

    h.child<QAction>(qPrintable(launcher))->trigger();
    QCOMPARE(MessageBox::lastText(), warning);
    QCOMPARE(countCalls(h.simulator(), QStringLiteral("Home")), 0);
    QCOMPARE(h.openedByNextHome(), QStringList());   // the refused QVC does not wait for a home
}

void tst_Launchers::zandorTrackerIsHomedThenRefused()
{
    MainWindowHarness h;
    h.simulator().setTrackerTypeName(QStringLiteral("ZandorTracker"));
    QVERIFY(h.connectAndHome());
    MessageBox::clearShown();
    h.simulator().clearCallLog();

    h.child<QAction>("action_ADMLinear")->trigger();
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(countCalls(h.simulator(), QStringLiteral("Home")), 1);
    QVERIFY(h.runUntilHomed());
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Cannot perform ADM Calibration for an Zandor-Tracker."));
    MessageBox::clearShown();
    QCOMPARE(h.openedByNextHome(), QStringList());   // the refusal does not come again
    QVERIFY(MessageBox::shown().isEmpty());
}

void tst_Launchers::procedureRunHoldsAndRestores()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    QVERIFY(w->displayRunning());

    bool trayEnabled = true;
    bool flagRaised = false;
    bool timerActive = true;
    {
        const ProcedureRun run(w, ProcedureRun::LockTray | ProcedureRun::RaiseFlag | ProcedureRun::PauseDisplay);
        QDialog wizard(w);
        const auto watch = onNextModal([&](QWidget *modal) {
            trayEnabled = h.trayMenu()->isEnabled();
            flagRaised = w->procedureRunning();
            timerActive = w->displayRunning();
            static_cast<QDialog *>(modal)->reject();
        });
        wizard.exec();
    }
    QVERIFY(!trayEnabled);
    QVERIFY(flagRaised);
    QVERIFY(!timerActive);
    QVERIFY(h.trayMenu()->isEnabled());
    QVERIFY(!w->procedureRunning());
    QVERIFY(w->displayRunning());

    // A run inside a run leaves the outer run's flag raised.
    {
        const ProcedureRun outer(w, ProcedureRun::RaiseFlag);
        {
            const ProcedureRun inner(w, ProcedureRun::RaiseFlag);
        }
        QVERIFY(w->procedureRunning());
    }
    QVERIFY(!w->procedureRunning());
}

void tst_Launchers::everyProcedureIsRefusedOnValuesLeftInForce_data()
{
    QTest::addColumn<QString>("launcher");   // an action, or a dock button
    for (const char *name :
         {"action_ADMLinear", "actionADM_Verification", "push_ADM", "actionTemperature_Comp", "actionBirdbath",
          "action_Qvc", "push_QVC", "actionOne_Point_QVC", "actionFront_Back_Sight_Check", "actionTTL_On",
          "actionStatic_Measurement", "actionDiagnostic_Data", "actionDynamic", "actionRtdata", "action_Diagnosis",
          "actionPID_Calibration", "actionEncoder_Calib"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Values that a closed procedure could not put back stand on the tracker: whatever would measure
// on them or store them is refused before it homes, opens or sends anything, and says what is in
// force.
void tst_Launchers::everyProcedureIsRefusedOnValuesLeftInForce()
{
    QFETCH(QString, launcher);
    launchOnValuesLeftInForce(launcher, false);
}

void tst_Launchers::everyLauncherOfTheWindowIsRefusedOnValuesLeftInForce_data()
{
    QTest::addColumn<QString>("launcher");
    MainWindowHarness h;
    QVERIFY(OfferedActions::turnServiceModeOn());
    QVERIFY(h.connectAndHome());
    const QStringList offered = OfferedActions::of(h);
    QVERIFY2(offered.size() > 30, qPrintable(offered.join(QLatin1Char(' '))));
    for (const QString &name : offered) {
        if (!keptAtHandOnPurpose().contains(name))
            QTest::newRow(qPrintable(name)) << name;
    }
}

// The same, for whatever the window offers now, taken from its menus, tool bar, tray menu and
// dock: a launcher added later is held to it too.
void tst_Launchers::everyLauncherOfTheWindowIsRefusedOnValuesLeftInForce()
{
    QFETCH(QString, launcher);
    launchOnValuesLeftInForce(launcher, true);
}

void tst_Launchers::launchOnValuesLeftInForce(const QString &launcher, bool serviceMode)
{
    MainWindowHarness h;
    if (serviceMode)
        QVERIFY(OfferedActions::turnServiceModeOn());
    QVERIFY(h.connectAndHome());
    ProvisionalValues left(QStringLiteral("ADM Calibration"));
    left.hold(h.window()->device(), {});
    left.putBackFailed(QStringLiteral("B = 0 mm, A = 0"));
    left.abandon();
    h.simulator().clearCallLog();
    MessageBox::clearShown();

    bool opened = false;
    const auto modal = onNextModal([&](QWidget *) { opened = true; });
    if (auto *action = h.window()->findChild<QAction *>(launcher))
        QVERIFY(action->isEnabled());
    OfferedActions::press(h, launcher);
    h.advance(5000);

    QVERIFY(!opened);
    // Only questions: no home, no mode, no task, no live view.
    const QStringList sent = callsBesidesPolling(h.simulator());
    QVERIFY2(std::none_of(sent.begin(), sent.end(),
                          [](const QString &call) {
                              return !call.startsWith(QLatin1String("get"), Qt::CaseInsensitive)
                                     && !call.startsWith(QLatin1String("is"));
                          }),
             qPrintable(sent.join(QLatin1Char(' '))));
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const bool own = window == h.window() || window == h.window()->simulatorWindow() || window == h.waitWindow();
        QVERIFY2(own || !window->isVisible(), window->metaObject()->className());
    }
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().contains(
                 QStringLiteral("still runs on what the ADM Calibration could not put back (B = 0 mm, A = 0)")),
             qPrintable(MessageBox::lastText()));
}

void tst_Launchers::procedureStartLinesNeedTheLog()
{
    MainWindowHarness h;
    h.window();
    LogFile::release();
    QVERIFY(!LogFile::stream());
    h.simulator().clearCallLog();
    QVERIFY(!ProcedureStartLog::write(h.window()->device(), QStringLiteral("Birdbath Calibration started at: ")));
    QCOMPARE(countCalls(h.simulator(), QStringLiteral("getRTData")), 0);
}

void tst_Launchers::procedureStartLinesFormat()
{
    MainWindowHarness h;
    h.simulator().setTrackerId(777);
    QVERIFY(h.connectAndHome());
    QVERIFY(ProcedureStartLog::write(h.window()->device(), QStringLiteral("One Point QVC started at: ")));
    const QString log = h.readFile(QStringLiteral("777.log"));
    const QRegularExpression lines(QStringLiteral(
        "One Point QVC started at: \\d{1,2}:\\d{1,2}:\\d{1,2}, \\d{1,2}/\\d{1,2}/\\d{4}\n"
        "Home Position AZ = (-?[\\d.e+-]+)deg,  EL = (-?[\\d.e+-]+)deg and Laser Distance = ([\\d.e+-]+)mm\n\n$"));
    const QRegularExpressionMatch match = lines.match(log);
    QVERIFY2(match.hasMatch(), qPrintable(log));
    // Six significant digits at most, as the log always had them.
    for (int i = 1; i <= 3; ++i) {
        QString digits = match.captured(i);
        digits.remove(QRegularExpression(QStringLiteral("e.*$|[-.]")));
        QVERIFY2(digits.size() <= 6, qPrintable(match.captured(i)));
    }
    QVERIFY(match.captured(3).toDouble() > 0.0);
}

QTEST_MAIN(tst_Launchers)
#include "tst_launchers.moc"
