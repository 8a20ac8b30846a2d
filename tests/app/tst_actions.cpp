// The main window's service and accessory actions against the simulated tracker, and the highlight
// of the hovered action.
#include "ALCWizard.h"
#include "MainWindowHarness.h"
#include "SimulatorCalls.h"
#include "WaitDlg.h"

#include <MessageBox.h>
#include <RegistryKey.h>
#include <ServiceMode.h>
#include <TestWait.h>

#include <QAbstractButton>
#include <QApplication>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStatusBar>
#include <QFile>
#include <QDir>
#include <QTest>

namespace {

// The key where the window keeps its level frame. storeLevelFrame seeds it before a run and
// virtualLevelStoresItsFrame reads it back afterwards, so it has to stay the key the window itself
// uses, or the tests would seed and check values that the window does not touch.
const QString programKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro");

// Seeds a frame as an earlier run would have left it. The tracker id matters as much as the
// angles, because a frame is offered only to the tracker it was measured with. A failed QVERIFY
// here marks the test as failed but returns from this helper only, so the calling test runs on.
void storeLevelFrame(int trackerId, double xx, double yy, double zz)
{
    RegistryKey key(programKey);
    key.setValue(QStringLiteral("Level_XX"), xx);
    key.setValue(QStringLiteral("Level_YY"), yy);
    key.setValue(QStringLiteral("Level_ZZ"), zz);
    key.setValue(QStringLiteral("ModelNumber"), trackerId);
    QVERIFY(key.sync());
}

// QIcon has no comparison of its own, so both sides are rendered at the same 24 by 24 size and
// compared pixel by pixel.
bool sameImage(const QIcon &icon, const QString &picture)
{
    const QSize size(24, 24);
    return icon.pixmap(size).toImage() == QIcon(QStringLiteral(":/rsc/image/") + picture).pixmap(size).toImage();
}

bool isBold(const QAction *action)
{
    return action->font().weight() == QFont::Bold;
}

} // namespace

// Each test builds its own harness, prepares the simulated tracker, triggers an action or slot and
// then judges the result by the traces it leaves: the simulator's call log, the recorded message
// boxes, the current task and the state of the widgets. Tasks progress through h.advance(), so a
// test that waits for one steps it in a bounded loop and checks the outcome afterwards; a task
// that does not finish then fails the test instead of hanging it.
class tst_Actions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void virtualLevelStoresItsFrame();
    void levelFrameThatCannotBeStoredIsReported();
    void storedLevelFrame_data();
    void storedLevelFrame();
    void connectionRequired_data();
    void connectionRequired();
    void accessorySearch();
    void accessorySearchThatCannotStartGivesTheTrayMenuBack();
    void probeSingleMeasurement();
    void probeCalibration();
    void wirelessLoopbackStartsTheTest();

    void shortcutsGivenTwice_data();
    void shortcutsGivenTwice();
    void hoverHighlightsOnlyTheHoveredAction();
    void aFailedHomeFirstLeavesNoHighlight();
    void hoverOfAFontOnlyAction();
    void hoverOfAnAdministratorAction();
};

// Runs before every test function and every data row. The record of shown boxes is static and
// outlives the harness, so without this the checks for exactly one box, or none, would count those
// of the test before.
void tst_Actions::init()
{
    MessageBox::clearShown();
}

void tst_Actions::virtualLevelStoresItsFrame()
{
    MainWindowHarness h;
    h.simulator().setTrackerId(4321);
    storeLevelFrame(99, 0.5, 0.25, 0.0);   // another tracker's frame: not offered
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    // Drops the calls made while connecting and homing, so that the exact comparison below sees
    // only what the action causes.
    h.simulator().clearCallLog();

    h.child<QAction>("actionVirtual_Level")->trigger();
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(callsNamed(h.simulator(), QStringLiteral("VirtualLevel")), QStringList({"VirtualLevel(true) -> 0"}));
    // The call above only starts the measurement; success is reported some steps later.
    for (int i = 0; i < 10 && !h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL); ++i)
        h.advance();
    QVERIFY(h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL));
    QCOMPARE(w->currentTask(), 0);

    double rotation[3];
    double gravity[3];
    double level[3];
    // The device's own frame is the reference: what was stored must match what is in force, and it
    // must have replaced the values seeded for tracker 99.
    QCOMPARE(w->device()->getMVVirtualLevelFrame(rotation, gravity, level), 0);
    const RegistryKey key(programKey);
    QCOMPARE(key.value(QStringLiteral("Level_XX")).toDouble(), level[0]);
    QCOMPARE(key.value(QStringLiteral("Level_YY")).toDouble(), level[1]);
    QCOMPARE(key.value(QStringLiteral("Level_ZZ")).toDouble(), level[2]);
    QCOMPARE(key.value(QStringLiteral("ModelNumber")).toInt(), 4321);
    // A stored frame with zero X or zero Y is not offered again, as the rows of storedLevelFrame
    // show, so the simulated result has to be non-zero in both for the store to be of use.
    QVERIFY(level[0] != 0.0 && level[1] != 0.0);
}

void tst_Actions::levelFrameThatCannotBeStoredIsReported()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    // A folder where the program's registry store belongs: no user, root included, can write it.
    const QString store = RegistryKey(programKey).storeFileName();
    // The file has to go first, since mkpath cannot create a folder where a regular file of that
    // name exists.
    QFile::remove(store);
    QVERIFY(QDir().mkpath(store));

    h.child<QAction>("actionVirtual_Level")->trigger();
    for (int i = 0; i < 10 && !h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL); ++i)
        h.advance();
    QVERIFY(h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL));   // the tracker levelled all the same
    QCOMPARE(w->statusBar()->currentMessage(),
             QStringLiteral("The virtual level frame is in force, but it could not be stored for the next run."));
}

// Each row gives the stored angles, the user's answer, whether the question appears at all, and
// whether the frame is then applied. The answer travels as an int, which needs no metatype
// registration, and is cast back to a button in the test.
void tst_Actions::storedLevelFrame_data()
{
    QTest::addColumn<double>("xx");
    QTest::addColumn<double>("yy");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("applied");   // false: a new virtual level is measured
    QTest::newRow("Ok applies the stored frame") << 0.012 << -0.009 << int(QMessageBox::Ok) << true << true;
    QTest::newRow("Cancel measures anew") << 0.012 << -0.009 << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("zero X is no frame") << 0.0 << -0.009 << int(QMessageBox::Ok) << false << false;
    QTest::newRow("zero Y is no frame") << 0.012 << 0.0 << int(QMessageBox::Ok) << false << false;
}

void tst_Actions::storedLevelFrame()
{
    QFETCH(double, xx);
    QFETCH(double, yy);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, applied);
    MainWindowHarness h;
    h.simulator().setTrackerId(4321);
    storeLevelFrame(4321, xx, yy, 0.001);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    h.simulator().clearCallLog();

    // Set before the trigger, because the question is asked and answered while trigger() runs.
    MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    h.child<QAction>("actionVirtual_Level")->trigger();
    QCOMPARE(!MessageBox::shown().isEmpty(), asked);
    if (asked)
        QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("Persistent level frame has been identified.")));
    // In the two zero rows no question comes up to take the prepared answer; it must not be left
    // for a later box.
    MessageBox::clearAnswers();
    const QStringList applyCalls = callsNamed(h.simulator(), QStringLiteral("applyVirtualLevel"));
    // callsNamed matches the start of the entry up to the bracket, so "applyVirtualLevel(" is not
    // counted as a "VirtualLevel(" call.
    const QStringList measureCalls = callsNamed(h.simulator(), QStringLiteral("VirtualLevel"));
    if (applied) {
        // For the first row the expected entry reads "applyVirtualLevel(true, true, 0.012, -0.009,
        // 0.001) -> 0"; the last angle is the constant passed to storeLevelFrame above.
        QCOMPARE(applyCalls, QStringList({QStringLiteral("applyVirtualLevel(true, true, %1, %2, 0.001) -> 0").arg(xx).arg(yy)}));
        QVERIFY(measureCalls.isEmpty());
        // Applying a stored frame starts no task, so the window is idle without a single
        // advance().
        QCOMPARE(w->currentTask(), 0);
        // The stored frame is in force: the full QVC is refused without a home.
        h.child<QAction>("action_Qvc")->trigger();
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Virtual Level frame is already enabled. Please restart VeltarCAL-Pro to do Full QVC!"));
        QVERIFY(callsNamed(h.simulator(), QStringLiteral("Home")).isEmpty());
    } else {
        QVERIFY(applyCalls.isEmpty());
        QCOMPARE(measureCalls.size(), 1);
    }
}

void tst_Actions::connectionRequired_data()
{
    // An action's name, or the slot's where the menus offer none.
    QTest::addColumn<QString>("trigger");
    for (const char *trigger : {"actionVirtual_Level", "virtualLevel", "actionProbe_Scanning", "accSearch",
                                "startKivoProbeSingle", "stopKivoProbeSingle", "SixDAngles", "KivoProbeGlobal",
                                "chkWirelessLoopback", "triggerCommand"})
        QTest::newRow(trigger) << QString::fromLatin1(trigger);
}

void tst_Actions::connectionRequired()
{
    QFETCH(QString, trigger);
    MainWindowHarness h;
    MainWindow *w = h.window();
    h.simulator().clearCallLog();
    // Names that belong to no action are invoked as slots. invokeMethod returns false when the
    // window has no such slot, so a misspelt or renamed row fails instead of passing unnoticed.
    if (auto *action = w->findChild<QAction *>(trigger))
        action->trigger();
    else
        QVERIFY(QMetaObject::invokeMethod(w, qPrintable(trigger)));
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No ORV instrument is connected."));
    // The window must refuse before it reaches the library: not one call may be logged.
    QCOMPARE(h.simulator().callLog(), QStringList());
    QVERIFY(!h.waitWindow()->isVisible());
    // Nothing was left armed: once connected, the display ticks without a loopback test.
    QVERIFY(h.connectAndHome());
    w->pauseDisplay();
    // Fifty ticks are one more than the 49 after which a running loopback test reports, as
    // wirelessLoopbackStartsTheTest shows, so a test armed by the refused action would have come
    // to its end here.
    for (int tick = 0; tick < 50; ++tick)
        w->displayTick();
    QCOMPARE(h.callCount(QStringLiteral("StopWirelessLoopBack")), 0);
}

void tst_Actions::accessorySearch()
{
    MainWindowHarness h;
    h.simulator().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();

    w->accSearch();
    QCOMPARE(w->currentTask(), int(ORV_TASK_ACC_SEARCH));
    QVERIFY(!h.trayMenu()->isEnabled());
    QVERIFY(h.waitWindow()->isVisible());
    for (int i = 0; i < 40 && w->currentTask() != 0; ++i)
        h.advance();
    QCOMPARE(w->currentTask(), 0);
    QVERIFY(h.trayMenu()->isEnabled());
    QVERIFY(!h.waitWindow()->isVisible());
    QVERIFY(MessageBox::shown().isEmpty());
}

void tst_Actions::accessorySearchThatCannotStartGivesTheTrayMenuBack()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    // The home is deliberately not advanced, so it is still running when the search is asked for.
    h.child<QAction>("action_Home")->trigger();   // a task runs: the search is refused
    const int homeTask = w->currentTask();
    w->accSearch();
    QCOMPARE(MessageBox::shown().size(), 1);
    // The refusal is recognised by the result at the end of the log entry, whatever the arguments
    // were. The search must not disturb the running home, and the tray menu, which a started
    // search disables, must be usable again.
    QVERIFY(callsNamed(h.simulator(), QStringLiteral("AccSearch")).last().endsWith(QStringLiteral(" -> %1").arg(int(ORV_ERR_TASK_RUNNING))));
    QVERIFY(h.trayMenu()->isEnabled());
    QCOMPARE(w->currentTask(), homeTask);
}

void tst_Actions::probeSingleMeasurement()
{
    MainWindowHarness h;
    h.simulator().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    h.simulator().clearCallLog();

    w->startKivoProbeSingle();
    QCOMPARE(callsNamed(h.simulator(), QStringLiteral("AccMeasure")), QStringList({"AccMeasure(750, false) -> 0"}));
    // The tip position is read only once the measurement has ended, so its first log entry serves
    // as the sign of completion.
    for (int i = 0; i < 40 && callsNamed(h.simulator(), QStringLiteral("getTipPos")).isEmpty(); ++i)
        h.advance();
    QCOMPARE(callsNamed(h.simulator(), QStringLiteral("getTipPos")), QStringList({"getTipPos() -> 0"}));
    QVERIFY(MessageBox::shown().isEmpty());

    // Without a probe the library refuses and its message is shown.
    h.simulator().setAccessoryModel(ORV_MODEL_NONE);
    w->startKivoProbeSingle();
    // The log still holds the successful AccMeasure from above, hence the look at the last entry
    // only.
    QVERIFY(callsNamed(h.simulator(), QStringLiteral("AccMeasure")).last().endsWith(QStringLiteral(" -> %1").arg(int(ORV_ERR_NO_ACCESSORY))));
    QCOMPARE(MessageBox::shown().size(), 1);
}

void tst_Actions::probeCalibration()
{
    MainWindowHarness h;
    h.window();
    h.child<QAction>("actionKivoProbe_Calibration")->trigger();
    QCOMPARE(callsNamed(h.simulator(), QStringLiteral("openAccOffsetDlg")).size(), 1);
    QCOMPARE(callsNamed(h.simulator(), QStringLiteral("DisplayORVErrorMessage")).size(), 1);
    // Unlike the actions in connectionRequired, this one goes to the library even without a
    // connection, and the message shown is the library's.
    QVERIFY(MessageBox::lastText() != QStringLiteral("No ORV instrument is connected."));

    // With a probe attached the library's own dialog opens and nothing is reported as an error.
    h.simulator().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    QVERIFY(h.connectAndHome());
    h.simulator().clearCallLog();
    MessageBox::clearShown();
    h.child<QAction>("actionKivoProbe_Calibration")->trigger();
    QCOMPARE(callsNamed(h.simulator(), QStringLiteral("openAccOffsetDlg")), QStringList({"openAccOffsetDlg() -> 0"}));
    QCOMPARE(MessageBox::shown().size(), 1);
    // A box does appear in the good case too; its icon is what tells it from an error.
    QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Information);
}

void tst_Actions::wirelessLoopbackStartsTheTest()
{
    MainWindowHarness h;
    h.simulator().setWirelessAccessoryPresent(true);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    w->pauseDisplay();   // the ticks are counted here, by hand
    w->chkWirelessLoopback();
    for (int tick = 0; tick < 7; ++tick)
        w->displayTick();
    h.simulator().clearCallLog();

    w->chkWirelessLoopback();   // a new test counts from the start again
    QVERIFY(h.waitWindow()->isVisible());
    // The sampler thread polls at moments the test does not control, so its calls are filtered out
    // before the exact comparison of calls and their order.
    QCOMPARE(callsBesidesPolling(h.simulator()), QStringList({"GetWirelessLoopBack() -> 0", "AbortTask() -> 0"}));
    MessageBox::clearShown();
    // Runs 48 ticks. Had the seven ticks of the first test still counted, the report would already
    // have come at the 42nd.
    for (int tick = 1; tick < 49; ++tick)
        w->displayTick();
    // Lets queued events run before the check, so that a box waiting in the event loop is not
    // overlooked.
    QCoreApplication::processEvents();
    QCOMPARE(MessageBox::shown().size(), 0);
    w->displayTick();   // the 49th tick of the new test
    QCoreApplication::processEvents();
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("Wireless loopback: ")));
}

void tst_Actions::shortcutsGivenTwice_data()
{
    QTest::addColumn<bool>("serviceMode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("opens");   // the action or button the key triggers; empty: nothing
    // The five keys are tried in both modes, which gives ten rows. The expected action does not
    // depend on the mode.
    for (bool service : {false, true}) {
        const char *mode = service ? "service mode" : "normal mode";
        // Both shown: the key is ambiguous and opens nothing.
        QTest::addRow("%s, Ctrl+C", mode) << service << "Ctrl+C" << QString();
        QTest::addRow("%s, Ctrl+S", mode) << service << "Ctrl+S" << QString();
        // One of the two is hidden: the key opens the shown one.
        QTest::addRow("%s, Ctrl+V", mode) << service << "Ctrl+V" << "actionADM_Verification";
        QTest::addRow("%s, Ctrl+P", mode) << service << "Ctrl+P" << "actionOne_Point_QVC";
        QTest::addRow("%s, Ctrl+F", mode) << service << "Ctrl+F" << "actionFront_Back_Sight_Check";
    }
}

// What the README says of the keys that the window gives to two of its actions or buttons.
void tst_Actions::shortcutsGivenTwice()
{
    QFETCH(bool, serviceMode);
    QFETCH(QString, key);
    QFETCH(QString, opens);
    MainWindowHarness h;
    if (serviceMode) {   // the machine key is there when the program starts
        RegistryKey machineKey(RegistryKey::Hive::LocalMachine, ServiceMode::keyPath());
        machineKey.setValue(QStringLiteral("Present"), 1);
        QVERIFY(machineKey.sync());
    }
    MainWindow *w = h.window();
    // Confirms that the machine key took effect: this action is visible in service mode only.
    QCOMPARE(h.child<QAction>("actionData_Logging")->isVisible(), serviceMode);
    w->show();
    // Qt delivers shortcuts only to the active window, so the key press below has to wait for
    // activation.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w, TestWait::kMs));

    const QKeySequence sequence(key);
    QStringList given, triggered;
    for (QAction *action : w->findChildren<QAction *>()) {
        if (action->shortcut() != sequence)
            continue;
        given << action->objectName();
        connect(action, &QAction::triggered, w, [&triggered, action] { triggered << action->objectName(); });
    }
    // A button holds its shortcut itself, not through a QAction, so buttons need a search of their
    // own.
    for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
        if (button->shortcut() != sequence)
            continue;
        given << button->objectName();
        connect(button, &QAbstractButton::clicked, w, [&triggered, button] { triggered << button->objectName(); });
    }
    // Guards the premise of the test: if a key is given to a third action or taken from one of the
    // two, the rows above need another look.
    QCOMPARE(given.size(), 2);
    // Has to be announced before the key press. ignoreMessage also fails the test if the warning
    // does not arrive, which is why it is limited to the one key for which it is expected.
    if (opens.isEmpty() && key == QLatin1String("Ctrl+C"))
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("QAction::event: Ambiguous shortcut overload: ")
                                                      + key));
    QTest::keySequence(w, sequence);
    QCOMPARE(triggered, opens.isEmpty() ? QStringList() : QStringList{opens});
}

void tst_Actions::hoverHighlightsOnlyTheHoveredAction()
{
    MainWindowHarness h;
    QAction *sigma = h.child<QAction>("actionSigmaMeasurement");
    QAction *exit = h.child<QAction>("action_Exit");
    sigma->hover();
    QVERIFY(sameImage(sigma->icon(), QStringLiteral("Sigma_Highlighted.png")));
    QVERIFY(isBold(sigma));
    // Hovering the second action is what takes the highlight off the first; no event for leaving
    // an action is sent.
    exit->hover();
    QVERIFY(sameImage(sigma->icon(), QStringLiteral("sigma.png")));
    QVERIFY(!isBold(sigma));
    QVERIFY(sameImage(exit->icon(), QStringLiteral("Exit_Highlighted.png")));
    QVERIFY(isBold(exit));
}

// The ADM calibration's tool-bar button pressed, its home first fails: nothing opens, and the
// button does not stay highlighted as if something ran.
void tst_Actions::aFailedHomeFirstLeavesNoHighlight()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    QAction *adm = h.child<QAction>("action_ADMLinear");
    adm->hover();
    QVERIFY(sameImage(adm->icon(), QStringLiteral("ADM_CAL_Highlighted.png")));
    // Set after connectAndHome, so that the failure hits the home which the calibration starts and
    // not the one made while connecting.
    h.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
    adm->trigger();
    // There is no success to wait for, so a fixed number of steps gives the home time to fail
    // before the absence of the wizard is checked.
    for (int i = 0; i < 10; ++i)
        h.advance();
    QVERIFY(!h.window()->findChild<ALCWizard *>());
    QVERIFY(sameImage(adm->icon(), QStringLiteral("ADM_CAL.png")));
    QVERIFY(!isBold(adm));
    QCOMPARE(h.openedByNextHome(), QStringList());   // the calibration waits no more
}

void tst_Actions::hoverOfAFontOnlyAction()
{
    MainWindowHarness h;
    QAction *exit = h.child<QAction>("action_Exit");
    QAction *laser = h.child<QAction>("actionLaseralign");
    // Gives the next hover a highlight to remove, which shows that an action with no picture still
    // resets the one before it.
    exit->hover();
    laser->hover();
    QVERIFY(isBold(laser));
    QVERIFY(laser->icon().isNull());
    QVERIFY(!isBold(exit));
    QVERIFY(sameImage(exit->icon(), QStringLiteral("Exit_toolbar.png")));

    // Actions outside the table are not highlighted and change nothing.
    h.child<QAction>("actionLanguageSettings")->hover();
    // An action outside the table does not even clear the current highlight.
    QVERIFY(isBold(laser));
    QVERIFY(!isBold(h.child<QAction>("actionLanguageSettings")));
}

void tst_Actions::hoverOfAnAdministratorAction()
{
    MainWindowHarness h;
    QAction *login = h.child<QAction>("actionLogin");
    QMenu *administrator = h.child<QMenu>("menuAdministrator");
    login->hover();
    // The picture changes on the menu that holds the action, while the action itself only turns
    // bold.
    QVERIFY(sameImage(administrator->icon(), QStringLiteral("Admin_Highlighted.png")));
    QVERIFY(login->icon().isNull());
    QVERIFY(isBold(login));
    // Moving to an action outside that menu has to restore the menu's picture as well.
    h.child<QAction>("action_Home")->hover();
    QVERIFY(sameImage(administrator->icon(), QStringLiteral("Admin_NonHighlighted.png")));
    QVERIFY(sameImage(h.child<QAction>("action_Home")->icon(), QStringLiteral("Home_Check_Highlighted.png")));
}

QTEST_MAIN(tst_Actions)
#include "tst_actions.moc"
