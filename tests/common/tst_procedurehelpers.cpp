// Shared mechanics of the procedure pages: the procedures' clock, the re-home after a beam loss
// and the wait for a device task.

#include "BeamLossRehome.h"
#include "MessageBox.h"
#include "ModalOwner.h"
#include "OnePress.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "SimulatorCalls.h"
#include "TaskWaiter.h"
#include "TestWait.h"
#include "WindowSystemInput.h"

#include <orvinterface/ORVInterface.h>
#include <orvinterface/SimulatorControl.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(REALTIME_INFO)

namespace {

// A waiter's limit that, at the speed 20 of these tests, lasts a whole test wait in real time.
constexpr int kGenerousMs = 20 * TestWait::kMs;

// A connected simulated tracker whose clock moves only with the procedures' clock; its task
// reports go out as a host sends them.
struct SimulatedTracker {
    SimulatedTracker() : control(&device)
    {
        control.setClockMode(orv::ClockMode::Manual);
        control.setStateDirectory(state.path());
        control.setTaskDelay(1000);
        device.Connect(QStringLiteral(".").utf16(), 0, &SimulatedTracker::passOn, this);
        control.advanceClock(1000);
        QCoreApplication::processEvents();
        ProcedureClock::setObserver([this](int ms) { control.advanceClock(ms); });
    }
    static void passOn(void *result, void *context)
    {
        auto *tracker = static_cast<SimulatedTracker *>(context);
        tracker->lastReport = *static_cast<const TASK_RESULT *>(result);
        emit tracker->reports.taskReport(&tracker->lastReport);
    }
    ~SimulatedTracker()
    {
        ProcedureClock::setObserver({});
        ProcedureClock::setSpeed(1.0);
    }
    int homes() { return countCalls(control, QStringLiteral("Home")); }

    QTemporaryDir state;
    TaskReportSource reports;
    TASK_RESULT lastReport;
    CORVDevice device;
    orv::SimulatorControl control;
};

} // namespace

class TestProcedureHelpers : public QObject
{
    Q_OBJECT

private slots:
    void clockScalesNominalTimes_data();
    void clockScalesNominalTimes();
    void clockTellsItsObserver();
    void manualClockSpendsNoRealTime();
    void rehomeWheneverNoHomeRuns();
    void rehomeLimitedPerLoss();
    void rehomeWithoutDevice();
    void pagesOwnHomeIsTheFirstOfTheLoss();
    void onlyTheSmrSeenAwayOpensTheGateOfANewPlace_data();
    void onlyTheSmrSeenAwayOpensTheGateOfANewPlace();
    void keysTypedIntoAFieldReachItRightAfterAPress_data();
    void keysTypedIntoAFieldReachItRightAfterAPress();
    void waiterEndsWithTheTask();
    void waiterTellsAFailedTask();
    void waiterGivesUpAtItsLimit();
    void onlyTheWindowKeptApartTakesInputWhileWaiting();
    void aBoxOpenedDuringTheWaitIsAnswered_data();
    void aBoxOpenedDuringTheWaitIsAnswered();
};

void TestProcedureHelpers::clockScalesNominalTimes_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("trackerSpeed");
    QTest::addColumn<int>("nominal");
    QTest::addColumn<int>("real");
    QTest::addColumn<int>("trackerReal");
    QTest::newRow("program") << 1.0 << 1.0 << 50 << 50 << 50;
    QTest::newRow("fast") << 50.0 << 1.0 << 500 << 10 << 10;
    QTest::newRow("at least 1 ms") << 1000.0 << 1.0 << 50 << 1 << 1;
    QTest::newRow("zero speed is refused") << 0.0 << 1.0 << 50 << 50 << 50;
    QTest::newRow("not a number is refused") << qQNaN() << 1.0 << 50 << 50 << 50;
    // Pages in real time beside a fast simulated tracker: only the tracker's periods shrink.
    QTest::newRow("fast tracker") << 1.0 << 60.0 << 600 << 600 << 10;
    QTest::newRow("fast tracker, at least 1 ms") << 1.0 << 600.0 << 100 << 100 << 1;
    QTest::newRow("both fast") << 5.0 << 10.0 << 500 << 100 << 10;
    QTest::newRow("zero tracker speed is refused") << 1.0 << 0.0 << 50 << 50 << 50;
    QTest::newRow("tracker speed not a number is refused") << 1.0 << qQNaN() << 50 << 50 << 50;
}

void TestProcedureHelpers::clockScalesNominalTimes()
{
    QFETCH(double, speed);
    QFETCH(double, trackerSpeed);
    QFETCH(int, nominal);
    QFETCH(int, real);
    QFETCH(int, trackerReal);
    ProcedureClock::setSpeed(speed);
    ProcedureClock::setTrackerSpeed(trackerSpeed);
    QCOMPARE(ProcedureClock::realMs(nominal), real);
    QCOMPARE(ProcedureClock::trackerRealMs(nominal), trackerReal);
    ProcedureClock::setSpeed(1.0);
    ProcedureClock::setTrackerSpeed(1.0);
}

void TestProcedureHelpers::clockTellsItsObserver()
{
    int heard = 0;
    ProcedureClock::setObserver([&](int ms) { heard += ms; });
    ProcedureClock::setSpeed(500.0);
    ProcedureClock::sleep(500);
    ProcedureClock::passed(50);
    ProcedureClock::sleep(0);
    QCOMPARE(heard, 550);
    ProcedureClock::setObserver({});
    ProcedureClock::setSpeed(1.0);
    ProcedureClock::passed(50);
    QCOMPARE(heard, 550);
}

void TestProcedureHelpers::manualClockSpendsNoRealTime()
{
    SimulatedTracker tracker;
    ProcedureClock::setManual(true);
    QCOMPARE(ProcedureClock::realMs(50), 0);
    QCOMPARE(ProcedureClock::trackerRealMs(50), 0);
    const qint64 start = tracker.control.clockMs();
    QElapsedTimer real;
    real.start();
    ProcedureClock::sleep(3600 * 1000);
    QCOMPARE(tracker.control.clockMs() - start, qint64(3600 * 1000));

    // A waiter's limit is the nominal time alone.
    tracker.control.setNextTaskDelay(3600 * 1000);
    TaskWaiter waiter(&tracker.device, &tracker.reports, ORV_TASK_HOME);
    QCOMPARE(tracker.device.Home(0), int(ORV_OK));
    QCOMPARE(waiter.wait(600 * 1000), TaskWaiter::Outcome::TimedOut);
    QVERIFY(tracker.control.clockMs() - start >= qint64(3600 * 1000 + 600 * 1000));
    QVERIFY(real.elapsed() < 30000);
    ProcedureClock::setManual(false);
    QCOMPARE(ProcedureClock::realMs(50), 50);
}

void TestProcedureHelpers::rehomeWheneverNoHomeRuns()
{
    SimulatedTracker tracker;
    BeamLossRehome rehome;
    QVERIFY(!rehome.tick(&tracker.device, true, 0));
    QVERIFY(!rehome.beamLost());
    QCOMPARE(tracker.homes(), 0);

    QVERIFY(rehome.tick(&tracker.device, false, 1));
    QVERIFY(rehome.beamLost());
    QCOMPARE(tracker.device.getCurrentTask(), int(ORV_TASK_HOME));
    // While the home runs, no second one.
    QVERIFY(!rehome.tick(&tracker.device, false, 1));
    QCOMPARE(tracker.homes(), 1);
    // The home is over but the page still sees no beam: home again.
    tracker.control.advanceClock(2000);
    QVERIFY(rehome.tick(&tracker.device, false, 1));
    QCOMPARE(tracker.homes(), 2);
    QCOMPARE(callsNamed(tracker.control, QStringLiteral("Home")).last(), QStringLiteral("Home(1) -> 0"));

    QVERIFY(!rehome.tick(&tracker.device, true, 1));
    QVERIFY(!rehome.beamLost());
    QCOMPARE(rehome.homesThisLoss(), 0);
}

void TestProcedureHelpers::rehomeLimitedPerLoss()
{
    SimulatedTracker tracker;
    BeamLossRehome rehome(1);
    QVERIFY(rehome.tick(&tracker.device, false, 0));
    tracker.control.advanceClock(2000);
    QVERIFY(!rehome.tick(&tracker.device, false, 0));
    QCOMPARE(tracker.homes(), 1);
    // A good beam ends the loss; the next loss may home again, and so may a page shown anew.
    rehome.tick(&tracker.device, true, 0);
    QVERIFY(rehome.tick(&tracker.device, false, 0));
    tracker.control.advanceClock(2000);
    rehome.reset();
    QVERIFY(rehome.tick(&tracker.device, false, 0));
    QCOMPARE(tracker.homes(), 3);
}

void TestProcedureHelpers::rehomeWithoutDevice()
{
    BeamLossRehome rehome;
    QVERIFY(!rehome.tick(nullptr, false, 0));
    QVERIFY(rehome.beamLost());
}

// A page that sends the tracker home itself (back to the birdbath) has made the loss's home: the
// beam it still sees as the home starts ends no loss, and once that home is over without the beam
// back, no other follows.
void TestProcedureHelpers::pagesOwnHomeIsTheFirstOfTheLoss()
{
    SimulatedTracker tracker;
    BeamLossRehome rehome(1);
    QCOMPARE(tracker.device.Home(0), int(ORV_OK));
    rehome.homeSent();
    QVERIFY(!rehome.tick(&tracker.device, true, 0));
    QVERIFY(rehome.beamLost());
    tracker.control.advanceClock(2000);
    QVERIFY(!rehome.tick(&tracker.device, false, 0));
    QCOMPARE(tracker.homes(), 1);
}

namespace {

// A record of the SMR seen at this direction and distance, its X, Y and Z from them.
REALTIME_INFO seenAt(double azimuthDeg, double elevationDeg, double distanceMm)
{
    REALTIME_INFO record;
    record.azimuth = float(azimuthDeg);
    record.elevation = float(elevationDeg);
    record.distance = float(distanceMm);
    const double az = qDegreesToRadians(azimuthDeg), el = qDegreesToRadians(elevationDeg);
    record.x = float(distanceMm * std::cos(el) * std::cos(az));
    record.y = float(distanceMm * std::cos(el) * std::sin(az));
    record.z = float(distanceMm * std::sin(el));
    return record;
}

} // namespace

void TestProcedureHelpers::onlyTheSmrSeenAwayOpensTheGateOfANewPlace_data()
{
    QTest::addColumn<REALTIME_INFO>("live");
    QTest::addColumn<bool>("opens");
    const REALTIME_INFO near = seenAt(10.0, 2.0, 1540.0);
    REALTIME_INFO broken = seenAt(10.0, 2.0, 3500.0);
    broken.distanceError = true;
    REALTIME_INFO blocked = seenAt(10.0, 2.0, 3500.0);
    blocked.pathError = true;
    REALTIME_INFO noDistance = seenAt(10.0, 2.0, 3500.0);
    noDistance.distance = qQNaN();
    REALTIME_INFO noDirection = seenAt(10.0, 2.0, 3500.0);
    noDirection.azimuth = noDirection.elevation = qQNaN();
    noDirection.x = noDirection.y = noDirection.z = qQNaN();
    QTest::newRow("40 mm from the last point") << near << false;
    QTest::newRow("at the other target") << seenAt(10.0, 2.0, 3500.0) << true;
    QTest::newRow("1 degree aside at 1.5 m") << seenAt(11.0, 2.0, 1500.0) << false;
    QTest::newRow("3 degrees aside at 1.5 m") << seenAt(13.0, 2.0, 1500.0) << true;
    QTest::newRow("beam broken there") << broken << false;
    QTest::newRow("beam path blocked there") << blocked << false;
    QTest::newRow("distance no number") << noDistance << false;
    QTest::newRow("direction no number") << noDirection << false;
}

// A page that asks for its next point at a new place takes a press once its poll has seen the
// SMR, with a valid distance, more than 50 mm from where the last point was taken.
void TestProcedureHelpers::onlyTheSmrSeenAwayOpensTheGateOfANewPlace()
{
    QFETCH(REALTIME_INFO, live);
    QFETCH(bool, opens);
    QWidget page;
    OnePress press(&page);
    QVERIFY(press.take());
    press.askAtNewPlace(seenAt(10.0, 2.0, 1500.0));
    QVERIFY(!press.asking());
    QCOMPARE(press.seen(live), opens);
    QCOMPARE(press.asking(), opens);
    QCOMPARE(press.take(), opens);
}

void TestProcedureHelpers::keysTypedIntoAFieldReachItRightAfterAPress_data()
{
    QTest::addColumn<bool>("askedAgain");
    QTest::newRow("the press counted") << false;
    QTest::newRow("the page asked again at once") << true;
}

// Space and Enter typed into a text field of a guarded page, right after a press that counted:
// the field takes them as the user's text; Enter does not go on to the page's default button.
void TestProcedureHelpers::keysTypedIntoAFieldReachItRightAfterAPress()
{
    QFETCH(bool, askedAgain);
    QDialog page;
    auto *field = new QLineEdit(&page);
    auto *pick = new QPushButton(QStringLiteral("Pick"), &page);
    pick->move(0, 40);
    pick->setDefault(true);
    OnePress press(&page);
    press.guard(pick);
    int picks = 0;
    QObject::connect(pick, &QPushButton::clicked, &page, [&] {
        if (press.take())
            ++picks;
    });
    int returns = 0;
    QObject::connect(field, &QLineEdit::returnPressed, &page, [&] { ++returns; });
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page, TestWait::kMs));

    windowSystem::click(pick);
    QCOMPARE(picks, 1);
    if (askedAgain)
        press.ask();
    windowSystem::click(field);   // the user goes on typing in the field
    QVERIFY(field->hasFocus());
    windowSystem::type(&page, QStringLiteral("a b"));
    windowSystem::key(&page, Qt::Key_Return);

    QCOMPARE(field->text(), QStringLiteral("a b"));
    QCOMPARE(returns, 1);
    QCOMPARE(picks, 1);
}

void TestProcedureHelpers::waiterEndsWithTheTask()
{
    SimulatedTracker tracker;
    ProcedureClock::setSpeed(20.0);
    TaskWaiter waiter(&tracker.device, &tracker.reports, ORV_TASK_HOME);
    QCOMPARE(tracker.device.Home(0), int(ORV_OK));
    QCOMPARE(waiter.wait(kGenerousMs), TaskWaiter::Outcome::Succeeded);
    QCOMPARE(waiter.errorCode(), 0);
    QCOMPARE(tracker.device.getCurrentTask(), 0);
    QVERIFY(tracker.control.clockMs() >= 2000);
    QCOMPARE(waiter.wait(1000), TaskWaiter::Outcome::Succeeded);   // heard already

    // Waiting only for a task to stop running.
    QVERIFY(TaskWaiter::waitWhileRunning(&tracker.device, 3, 1000));   // nothing runs
    QCOMPARE(tracker.device.Home(0), int(ORV_OK));
    QVERIFY(TaskWaiter::waitWhileRunning(&tracker.device, 3, kGenerousMs));
    QCOMPARE(tracker.device.getCurrentTask(), 0);
}

void TestProcedureHelpers::waiterTellsAFailedTask()
{
    SimulatedTracker tracker;
    ProcedureClock::setSpeed(20.0);
    TaskWaiter waiter(&tracker.device, &tracker.reports, ORV_TASK_HOME);
    TaskWaiter otherTask(&tracker.device, &tracker.reports, 5);
    tracker.control.forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
    QCOMPARE(tracker.device.Home(0), int(ORV_OK));
    // An earlier home's report, delivered late while this home runs, is not this home's end.
    TASK_RESULT earlier;
    earlier.taskCode = 3;
    earlier.success = true;
    emit tracker.reports.taskReport(&earlier);
    QCOMPARE(waiter.wait(kGenerousMs), TaskWaiter::Outcome::Failed);
    QCOMPARE(waiter.errorCode(), int(ORV_ERR_BEAM_BROKEN));
    QCOMPARE(otherTask.wait(100), TaskWaiter::Outcome::TimedOut);   // another task's report is not its own
}

void TestProcedureHelpers::waiterGivesUpAtItsLimit()
{
    SimulatedTracker tracker;
    ProcedureClock::setSpeed(200.0);
    tracker.control.setNextTaskDelay(3600 * 1000);
    TaskWaiter waiter(&tracker.device, &tracker.reports, ORV_TASK_HOME);
    QCOMPARE(tracker.device.Home(0), int(ORV_OK));
    QElapsedTimer real;
    real.start();
    QCOMPARE(waiter.wait(2000), TaskWaiter::Outcome::TimedOut);
    QVERIFY(!TaskWaiter::waitWhileRunning(&tracker.device, 3, 2000));
    // 20 ms of real time at this speed; the 4 s of limits taken as real time would be 200 times more.
    QVERIFY(real.elapsed() < 4000);
    QCOMPARE(tracker.device.getCurrentTask(), int(ORV_TASK_HOME));
}

// While the program waits on a task, the shop floor's window (kept apart) goes on taking the
// user's clicks; the program's own windows take none, neither then nor once the wait is over.
void TestProcedureHelpers::onlyTheWindowKeptApartTakesInputWhileWaiting()
{
    SimulatedTracker tracker;
    ProcedureClock::setSpeed(20.0);
    QWidget shopFloor;
    QWidget program;
    ModalOwner::keepApart(&shopFloor);
    auto *shopFloorButton = new QPushButton(QStringLiteral("Break the beam"), &shopFloor);
    // A question of the shop floor's window is its own, too.
    auto *shopFloorQuestion = new QWidget(&shopFloor, Qt::Dialog);
    auto *answerButton = new QPushButton(QStringLiteral("Yes"), shopFloorQuestion);
    auto *programButton = new QPushButton(QStringLiteral("Next"), &program);
    shopFloor.show();
    shopFloorQuestion->show();
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shopFloor));
    QVERIFY(QTest::qWaitForWindowExposed(shopFloorQuestion));
    QVERIFY(QTest::qWaitForWindowExposed(&program));
    int shopFloorClicks = 0;
    int programClicks = 0;
    connect(shopFloorButton, &QPushButton::clicked, [&] { ++shopFloorClicks; });
    connect(answerButton, &QPushButton::clicked, [&] { ++shopFloorClicks; });
    connect(programButton, &QPushButton::clicked, [&] { ++programClicks; });

    TaskWaiter waiter(&tracker.device, &tracker.reports, ORV_TASK_HOME);
    QCOMPARE(tracker.device.Home(0), int(ORV_OK));
    int clicksDuringWait = -1;
    QTimer::singleShot(0, [&] {
        windowSystem::click(shopFloorButton);
        windowSystem::click(answerButton);
        windowSystem::click(programButton);
        clicksDuringWait = shopFloorClicks;
    });
    QCOMPARE(waiter.wait(kGenerousMs), TaskWaiter::Outcome::Succeeded);
    QCOMPARE(clicksDuringWait, 2);
    QCoreApplication::processEvents();
    QCOMPARE(programClicks, 0);

    windowSystem::click(programButton);
    QCOMPARE(programClicks, 1);
}

void TestProcedureHelpers::aBoxOpenedDuringTheWaitIsAnswered_data()
{
    QTest::addColumn<int>("key");   // 0: a click on OK
    QTest::addColumn<int>("answer");
    QTest::newRow("click on OK") << 0 << int(QMessageBox::Ok);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QMessageBox::Ok);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(QMessageBox::Ok);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QMessageBox::Cancel);
}

// A box that opens while the program waits on a task (the main window telling a failure, a
// warning of the device library) takes the user's click or key as any box does.
void TestProcedureHelpers::aBoxOpenedDuringTheWaitIsAnswered()
{
    QFETCH(int, key);
    QFETCH(int, answer);
    SimulatedTracker tracker;
    ProcedureClock::setSpeed(20.0);
    MessageBox::setInteractive(true);
    const auto quiet = qScopeGuard([] { MessageBox::setInteractive(false); });
    QWidget program;
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program));

    // Unanswered, the box is closed by the test, so that it ends.
    bool closedByTheTest = false;
    QTimer unanswered;
    unanswered.setSingleShot(true);
    connect(&unanswered, &QTimer::timeout, &program, [&] {
        if (auto *box = program.findChild<QMessageBox *>()) {
            closedByTheTest = true;
            box->done(QMessageBox::NoButton);
        }
    });

    TaskWaiter waiter(&tracker.device, &tracker.reports, ORV_TASK_HOME);
    QCOMPARE(tracker.device.Home(0), int(ORV_OK));
    int answered = -1;
    QTimer::singleShot(0, &program, [&] {
        unanswered.start(TestWait::kMs / 10);
        answered = MessageBox::warning(&program, QStringLiteral("Tracker"), QStringLiteral("The home failed."),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    });
    QTimer::singleShot(100, &program, [&] {
        auto *box = program.findChild<QMessageBox *>();
        if (!box || !QTest::qWaitForWindowExposed(box))
            return;
        if (key == 0)
            windowSystem::click(box->button(QMessageBox::Ok));
        else
            windowSystem::key(box, Qt::Key(key));
    });
    QCOMPARE(waiter.wait(kGenerousMs), TaskWaiter::Outcome::Succeeded);
    QVERIFY(!closedByTheTest);
    QCOMPARE(answered, answer);
}

QTEST_MAIN(TestProcedureHelpers)
#include "tst_procedurehelpers.moc"
