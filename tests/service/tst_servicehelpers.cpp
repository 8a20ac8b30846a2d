/*
 * Checks that a service wait reports its time through the procedure clock while window events keep
 * running, and that a device's diagnostic mode is shared by several guards. Each test runs with
 * the clock at speed 100. The guard test compares the simulator's mode with the holder count as
 * guards come and go.
 */
#include "DiagnosticModeGuard.h"
#include "FakeProcedureHost.h"
#include "ProcedureClock.h"
#include "ServiceWait.h"

#include <QBasicTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QtTest>

namespace {

class TickingWindow : public QWidget
{
public:
    int ticks = 0;
    QBasicTimer timer;

protected:
    void timerEvent(QTimerEvent *) override { ++ticks; }
};

} // namespace

class ServiceHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ProcedureClock::setSpeed(100.0);
    }
    void cleanup()
    {
        // The observer refers to a local of the test that set it, so it has to go even when a
        // check failed midway.
        ProcedureClock::setObserver({});
        ProcedureClock::setSpeed(1.0);
    }

    void waitPassesTheNominalTimeThroughTheProcedureClock_data()
    {
        QTest::addColumn<int>("nominal");
        QTest::newRow("stage") << ServiceWait::stageMs;
        QTest::newRow("settle") << ServiceWait::settleMs;
        QTest::newRow("odd") << 130;
        QTest::newRow("none") << 0;
    }
    void waitPassesTheNominalTimeThroughTheProcedureClock()
    {
        QFETCH(int, nominal);
        int heard = 0;
        // The slices are summed, so a wait of 130 may be reported in several parts as long as they
        // total 130.
        ProcedureClock::setObserver([&](int ms) { heard += ms; });
        ServiceWait::wait(nominal);
        QCOMPARE(heard, nominal);
    }

    void windowTimersRunDuringTheWait()
    {
        TickingWindow window;
        // Ticks arrive as events, so a wait that blocked without processing them would leave the
        // count at 0.
        window.timer.start(1, &window);
        ServiceWait::wait(ServiceWait::stageMs);
        QVERIFY(window.ticks > 0);
    }

    void diagnosticModeStaysOnUntilTheLastHolderLeaves()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        auto first = std::make_unique<DiagnosticModeGuard>(host.device());
        QVERIFY(host.simulator().diagnosticMode());
        auto second = std::make_unique<DiagnosticModeGuard>(host.device());
        QCOMPARE(DiagnosticModeGuard::holders(host.device()), 2);

        first->release();
        first->release();   // a second release changes nothing
        QVERIFY(host.simulator().diagnosticMode());
        // Destroying a guard already released must not count as another leave, or the second
        // guard's hold would be lost.
        first.reset();
        QVERIFY(host.simulator().diagnosticMode());
        second.reset();
        QVERIFY(!host.simulator().diagnosticMode());
        QCOMPARE(DiagnosticModeGuard::holders(host.device()), 0);

        // A new holder switches it on again.
        DiagnosticModeGuard third(host.device());
        QVERIFY(host.simulator().diagnosticMode());
    }
};

QTEST_MAIN(ServiceHelpersTest)
#include "tst_servicehelpers.moc"
