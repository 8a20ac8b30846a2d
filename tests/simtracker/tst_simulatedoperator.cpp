// The simulated operator puts the SMR where a page asks, in places the pages accept, only while
// the tracker's head is still, and goes on only when told the point was taken.

#include "DeviceFixture.h"
#include "SimulatedOperator.h"
#include "TestWait.h"

#include <orvinterface/CDevController.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

using Ask = SimulatedOperator::Ask;

constexpr double kPi = 3.14159265358979323846;

struct Direction
{
    double azimuth;
    double elevation;
    double distance;
};

Direction directionOf(const double xyz[3])
{
    const double horizontal = std::hypot(xyz[0], xyz[1]);
    return {std::atan2(xyz[1], xyz[0]) * 180.0 / kPi, std::atan2(xyz[2], horizontal) * 180.0 / kPi,
            std::sqrt(horizontal * horizontal + xyz[2] * xyz[2])};
}

double between(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double azimuthApart(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// Where the tracker sees the target now (mm), with the beam on it in track mode.
bool seenAt(DeviceFixture &fixture, const double expected[3], double toleranceMm = 0.1)
{
    const REALTIME_INFO live = fixture.live();
    const double seen[3] = {live.x, live.y, live.z};
    return !live.distanceError && live.operationMode == ORV_MODE_TRACK && between(seen, expected) <= toleranceMm;
}

// A tracker connected and homed to the 1.5" nest, noise and birdbath error off so that it
// reports where the target truly is.
bool connectQuietAndHome(DeviceFixture &fixture)
{
    fixture.control().setNoiseEnabled(false);
    fixture.control().setBirdbathOffset(0, 0.0);
    return fixture.connect() && fixture.home(0);
}

} // namespace

class TestSimulatedOperator : public QObject
{
    Q_OBJECT

private slots:
    // The places pass the pages' own checks: the birdbath pairs are aligned and equally long
    // outside and inside, the scale bar's ends far enough apart, the QVC positions in their windows.
    void placesSuitTheProcedures()
    {
        double o1[3], o2[3], i1[3], i2[3], s1[3], s2[3];
        QVERIFY(SimulatedOperator::placeFor(Ask::OutsideTarget, 1, o1) && SimulatedOperator::placeFor(Ask::OutsideTarget, 2, o2));
        QVERIFY(SimulatedOperator::placeFor(Ask::InsideTarget, 1, i1) && SimulatedOperator::placeFor(Ask::InsideTarget, 2, i2));
        QVERIFY(SimulatedOperator::placeFor(Ask::ScaleBarEnd, 1, s1) && SimulatedOperator::placeFor(Ask::ScaleBarEnd, 2, s2));
        QVERIFY(azimuthApart(directionOf(o1).azimuth, directionOf(o2).azimuth) < 0.01);
        QVERIFY(std::fabs(azimuthApart(directionOf(i1).azimuth, directionOf(i2).azimuth) - 180.0) < 0.01);
        QVERIFY(std::fabs(between(o1, o2) - between(i1, i2)) < 1e-6);
        QVERIFY(azimuthApart(directionOf(s1).azimuth, directionOf(s2).azimuth) >= 80.0);
        QVERIFY(std::fabs(between(s1, s2) - SimulatedOperator::scaleBarLengthMm) < 1e-6);

        struct Window { double distanceLow, distanceHigh, elevationLow, elevationHigh; };
        const Window qvc[4] = {{0, 1000, -0.5, 0.5}, {3000, 1e9, -0.5, 0.5}, {0, 1e9, 50, 60}, {0, 1e9, -60, -50}};
        for (int position = 0; position < 4; ++position) {
            double p[3];
            QVERIFY(SimulatedOperator::placeFor(Ask::QvcPosition, position, p));
            const Direction d = directionOf(p);
            QVERIFY2(d.distance >= qvc[position].distanceLow && d.distance < qvc[position].distanceHigh, qPrintable(QString::number(position)));
            QVERIFY2(d.elevation >= qvc[position].elevationLow && d.elevation <= qvc[position].elevationHigh, qPrintable(QString::number(position)));
        }
        double beyond[3];
        QVERIFY(SimulatedOperator::placeFor(Ask::BeyondTwoMetres, 0, beyond) && directionOf(beyond).distance > 2000.0);
        // A thermal run wants the SMR 0.5 to 1 m in front of the tracker, within 1 degree of level.
        double thermal[3];
        QVERIFY(SimulatedOperator::placeFor(Ask::ThermalStation, 0, thermal));
        QVERIFY(directionOf(thermal).distance >= 500.0 && directionOf(thermal).distance <= 1000.0);
        QVERIFY(std::fabs(directionOf(thermal).elevation) <= 1.0);
    }

    // On a pair the operator goes to target 1, and after each point taken to the other target,
    // the beam following it.
    void pairsAlternateAfterEachPointTaken_data()
    {
        QTest::addColumn<int>("ask");
        QTest::newRow("outside pair") << int(Ask::OutsideTarget);
        QTest::newRow("inside pair") << int(Ask::InsideTarget);
        QTest::newRow("scale bar") << int(Ask::ScaleBarEnd);
    }

    void pairsAlternateAfterEachPointTaken()
    {
        QFETCH(int, ask);
        DeviceFixture fixture;
        QVERIFY(connectQuietAndHome(fixture));
        SimulatedOperator simulated(&fixture.device());
        simulated.setFollowsProcedure(false);
        double first[3], second[3];
        SimulatedOperator::placeFor(Ask(ask), 1, first);
        SimulatedOperator::placeFor(Ask(ask), 2, second);

        simulated.ask(Ask(ask), 1);
        QVERIFY(!seenAt(fixture, first));   // not following: nothing moves by itself
        simulated.placeNextAsked();
        QVERIFY(seenAt(fixture, first));
        for (const double *expected : {second, first, second}) {
            simulated.pointTaken();
            simulated.placeNextAsked();
            QVERIFY(seenAt(fixture, expected));
        }
    }

    // Following, the operator acts by itself a moment later, but never while the head turns:
    // a target moved during a home would break the beam.
    void followingWaitsForTheHeadToStop()
    {
        DeviceFixture fixture;
        QVERIFY(connectQuietAndHome(fixture));
        SimulatedOperator simulated(&fixture.device());
        QSignalSpy asked(&simulated, &SimulatedOperator::stepAsked);
        QCOMPARE(fixture.device().Home(0), int(ORV_OK));   // the head turns until the clock moves on
        simulated.ask(Ask::QvcPosition, 1);
        QCOMPARE(asked.count(), 1);
        double far[3];
        SimulatedOperator::placeFor(Ask::QvcPosition, 1, far);
        QTest::qWait(3 * SimulatedOperator::reactionMs);
        QVERIFY(!seenAt(fixture, far));
        fixture.advance(10000);
        QVERIFY(QTest::qWaitFor([&] { return seenAt(fixture, far); }, TestWait::kMs));
    }

    // A target taken from the place the page asks for goes back there: with "Place where the
    // page asks", whether the operator follows or not, and by itself once the head is still when
    // the operator follows. Not following, the operator leaves it where the user put it.
    void targetTakenFromTheAskedPlaceGoesBack_data()
    {
        QTest::addColumn<bool>("following");
        QTest::addColumn<bool>("rehome");   // a home takes it into the nest, else a hand elsewhere
        QTest::addColumn<bool>("pressed");  // "Place where the page asks"
        QTest::addColumn<bool>("back");
        QTest::newRow("not following, moved by hand") << false << false << false << false;
        QTest::newRow("not following, moved by hand, placed") << false << false << true << true;
        QTest::newRow("not following, re-homed, placed") << false << true << true << true;
        QTest::newRow("following, moved by hand") << true << false << false << true;
        QTest::newRow("following, moved by hand, placed") << true << false << true << true;
        QTest::newRow("following, re-homed") << true << true << false << true;
    }

    void targetTakenFromTheAskedPlaceGoesBack()
    {
        QFETCH(bool, following);
        QFETCH(bool, rehome);
        QFETCH(bool, pressed);
        QFETCH(bool, back);
        DeviceFixture fixture;
        QVERIFY(connectQuietAndHome(fixture));
        SimulatedOperator simulated(&fixture.device());
        simulated.setFollowsProcedure(following);
        double far[3];
        SimulatedOperator::placeFor(Ask::QvcPosition, 1, far);
        simulated.ask(Ask::QvcPosition, 1);
        simulated.placeNextAsked();
        QVERIFY(seenAt(fixture, far));

        // A following operator may bring it back at any moment from here.
        if (rehome) {
            if (!following)
                fixture.control().placeTargetInNest(0);   // else the home would find no target there
            QVERIFY(fixture.home(0));
        } else
            fixture.control().placeTargetAt(0.0, 0.0, 2500.0);
        if (!following)
            QVERIFY(!seenAt(fixture, far));
        if (pressed)
            simulated.placeNextAsked();
        if (back) {
            QVERIFY(QTest::qWaitFor([&] { return seenAt(fixture, far); }, TestWait::kMs));
        } else {
            QTest::qWait(4 * SimulatedOperator::reactionMs);
            QVERIFY(!seenAt(fixture, far));
        }
    }

    // Following, the operator puts the SMR into the nest for each home; not following, a home
    // finds it where the user left it, 3 m in front, and fails there, leaving it alone.
    void homeFindsTheSmrInTheNestOnlyWhileFollowing_data()
    {
        QTest::addColumn<QVector<bool>>("followings");   // set one after the other
        QTest::newRow("following") << QVector<bool>{true};
        QTest::newRow("not following") << QVector<bool>{false};
        QTest::newRow("following again") << QVector<bool>{false, true};
    }

    void homeFindsTheSmrInTheNestOnlyWhileFollowing()
    {
        QFETCH(QVector<bool>, followings);
        DeviceFixture fixture;
        QVERIFY(connectQuietAndHome(fixture));
        SimulatedOperator simulated(&fixture.device());
        for (bool following : followings)
            simulated.setFollowsProcedure(following);
        const bool following = followings.last();
        fixture.control().placeTargetAt(0.0, 0.0, 3000.0);

        QCOMPARE(fixture.home(0), following);
        const orv::ShopFloorState state = fixture.control().shopFloorState();
        QCOMPARE(state.nest, following ? 0 : -1);
        QCOMPARE(state.beamOnTarget, following);
        if (!following) {
            QCOMPARE(fixture.reports().back().result.errorCode, int(ORV_ERR_NO_TARGET_IN_NEST));
            QVERIFY(std::fabs(state.distanceMm - 3000.0) < 1e-6);
        }
    }

    // With the operator standing in, the scripted operator no longer moves the target itself;
    // the operator walks the ADM line when the page says so and after each point taken. Asked to
    // hold still for points, it goes from station to station the same way: to rest at one when
    // the page is ready, on to the next only once the point there was taken.
    void walksTheAdmLineWhenThePageIsReady_data()
    {
        QTest::addColumn<int>("asked");
        QTest::newRow("ADM line") << int(Ask::WalkAdmLine);
        QTest::newRow("hold still for points") << int(Ask::HoldStill);
    }

    void walksTheAdmLineWhenThePageIsReady()
    {
        QFETCH(int, asked);
        DeviceFixture fixture;
        QVERIFY(fixture.connect());
        QVERIFY(fixture.home(0));
        SimulatedOperator simulated(&fixture.device());
        simulated.setFollowsProcedure(false);
        QCOMPARE(fixture.control().scenarioStep(), -1);   // in the nest
        simulated.ask(Ask(asked));
        simulated.placeNextAsked();
        QCOMPARE(fixture.control().scenarioStep(), 0);
        simulated.pointTaken();
        simulated.placeNextAsked();
        QCOMPARE(fixture.control().scenarioStep(), 1);
        // A page left asks nothing more: the operator stays, and says so.
        QSignalSpy asks(&simulated, &SimulatedOperator::stepAsked);
        simulated.pageLeft();
        simulated.placeNextAsked();
        QCOMPARE(fixture.control().scenarioStep(), 1);
        QCOMPARE(asks.count(), 1);
        QVERIFY(asks.first().first().toString().isEmpty());
    }

    // Switched off, the operator leaves the target where it is: an ADM calibration waiting for
    // points (the run that the tracker's scripted operator would walk by itself, out of the nest
    // after the home and on after each trigger) takes every point in the nest.
    void notFollowingNothingMovesTheTarget()
    {
        DeviceFixture fixture;
        fixture.control().setNoiseEnabled(false);
        QVERIFY(fixture.connect());
        SimulatedOperator simulated(&fixture.device());
        simulated.setFollowsProcedure(false);
        CDevController controller(&fixture.device());
        QCOMPARE(controller.setADMCalibrationSwitch(true), int(ORV_OK));
        std::vector<GDATCAP_TYPE> cells(4 * 8);
        void *status = nullptr;
        QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED, cells.data(), TCKDATAMASK(0x0007), 4, 1,
                                                      status, false),
                 int(ORV_OK));
        QVERIFY(fixture.home(0));
        const REALTIME_INFO inNest = fixture.live();
        fixture.advance(10000);
        for (int point = 0; point < 3; ++point) {
            QCOMPARE(fixture.device().TrackerCommandTrigger(), int(ORV_OK));
            fixture.advance(3000);
        }
        QCOMPARE(fixture.control().scenarioStep(), -1);
        const REALTIME_INFO after = fixture.live();
        QVERIFY(!after.distanceError);
        QCOMPARE(after.distance, inNest.distance);
        QCOMPARE(after.azimuth, inNest.azimuth);
    }

    void followingCanBeSwitchedOff()
    {
        DeviceFixture fixture;
        SimulatedOperator simulated(&fixture.device());
        QSignalSpy changed(&simulated, &SimulatedOperator::followsProcedureChanged);
        QVERIFY(simulated.followsProcedure());
        simulated.setFollowsProcedure(false);
        simulated.setFollowsProcedure(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), false);
        QVERIFY(!simulated.followsProcedure());
    }
};

QTEST_MAIN(TestSimulatedOperator)
#include "tst_simulatedoperator.moc"
