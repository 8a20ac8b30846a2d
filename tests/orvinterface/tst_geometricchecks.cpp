// The simulated tracker's geometric checks: the back-sight check task with its front-back
// differences, the four-point quick volumetric check task, and the compensation updates that
// take the injected errors out.

#include "DeviceFixture.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// In degrees, for differences that come straight from the simulated errors without passing through
// float.
constexpr double kTolerance = 1e-9;

// result stays at -1 when the check did not start or did not report success, so comparing it with
// ORV_OK covers the start, the report and the read in one step.
struct Check {
    D_VECTOR4 angles;
    D_VECTOR2 difference;
    bool valid = false;
    int result = -1;
};

// Puts the target at (azimuth, elevation, distance); the head follows it in Track.
void placeTarget(DeviceFixture &f, double azimuthDeg, double elevationDeg, double distanceMm)
{
    // Spherical to Cartesian with elevation measured from the horizontal plane. Azimuth 30,
    // elevation 2 and distance 4000 give about x 3462, y 1999 and z 140.
    const double a = azimuthDeg * M_PI / 180.0;
    const double e = elevationDeg * M_PI / 180.0;
    f.control().setTargetPosition(distanceMm * std::cos(e) * std::cos(a), distanceMm * std::cos(e) * std::sin(a),
                                  distanceMm * std::sin(e));
    // The head needs simulated time to follow the target; a check started at once could still see
    // the old direction.
    f.advance(100);
}

// Looks at the last report only, so callers clear the reports first or an older success could be
// taken for the new one.
bool lastReportIs(DeviceFixture &f, int code, bool success)
{
    return !f.reports().empty() && f.reports().back().result.taskCode == code
           && f.reports().back().result.success == success;
}

Check runBackSightCheck(DeviceFixture &f)
{
    Check check;
    f.clearReports();
    if (f.device().BKSightChecking() != ORV_OK)
        return check;
    // 20 s of simulated time is well beyond the check's length, which is over within 10 s when
    // nothing goes wrong.
    f.advance(20000);
    if (lastReportIs(f, ORV_TASK_BACKSIGHT_CHECK, true))
        check.result = f.device().getBKCheckingResult(check.angles, check.difference, check.valid);
    return check;
}

bool connectAndHome(DeviceFixture &f)
{
    // Homing puts the beam on the target, which the checks need. With && it is not tried after a
    // failed connection.
    return f.connect() && f.home(0);
}

// Takes one QVC point at the given place; true when the tracker measured it.
bool takeQvcPoint(DeviceFixture &f, double azimuthDeg, double elevationDeg, double distanceMm)
{
    placeTarget(f, azimuthDeg, elevationDeg, distanceMm);
    CDevController controller(&f.device());
    int taken = -1;
    bool ready = false;
    bool done = false;
    // The count before the pick is the reference for success, and a pick is made only when the
    // task says it is ready.
    if (controller.getQVCStatus(taken, ready, done) != ORV_OK || !ready)
        return false;
    if (controller.QVCPick() != ORV_OK)
        return false;
    f.advance(3000);
    int after = -1;
    controller.getQVCStatus(after, ready, done);
    // The second status call goes unchecked, so the simulation's own count is accepted as proof as
    // well. One more than before is required, not just any non-zero count.
    return after == taken + 1 || f.control().qvcPointsTaken() == taken + 1;
}

bool runFullQvc(DeviceFixture &f)
{
    f.clearReports();
    if (CDevController(&f.device()).startQVC(2) != ORV_OK)
        return false;
    // Two level points at 800 and 3500 mm, then one 55 degrees up and one 55 degrees down. The &&
    // chain stops at the first point that fails, since later points could not complete the set.
    const bool points = takeQvcPoint(f, 10.0, 0.0, 800.0) && takeQvcPoint(f, 10.0, 0.0, 3500.0)
                        && takeQvcPoint(f, 10.0, 55.0, 2000.0) && takeQvcPoint(f, 10.0, -55.0, 2000.0);
    // The fourth point does not end the task at once; this leaves time for the results and the
    // closing report.
    f.advance(5000);
    return points && lastReportIs(f, ORV_TASK_QVC, true);
}

} // namespace

// Every slot builds its own DeviceFixture, so injected errors, parameters and reports do not leak
// from one test into the next.
class TestGeometricChecks : public QObject
{
    Q_OBJECT

private slots:
    void backSightCheckShowsTwiceTheBeamDeviation();
    void backSightCheckSightsInBackFaceWhileItRuns();
    void onePointUpdateMakesTheFrontBackCheckPass();
    void backSightCheckNeedsTheBeamAndFailsWhenItBreaks();
    void backSightDistanceIsKeptWithTheResultUntilRead();
    void backSightWithoutADistanceKeepsNone();
    void squarenessShowsOnlyAwayFromTheLevel();
    void fullQvcReportsTheErrorsLeftAndItsUpdateRemovesThem();
    void qvcDoneStaysFromThePreviousPointUntilThePickIsTakenUp();
    void abortEndsTheQvcAndRefusesFurtherPicks();
    void qvcFailsWhenTheBeamLeavesAPoint();
    void updatesRefuseValuesThatAreNotNumbers();
};

void TestGeometricChecks::backSightCheckShowsTwiceTheBeamDeviation()
{
    DeviceFixture f;
    // Front and back face see the deviation with opposite signs, so the difference is double:
    // 0.002 gives 0.004, and -0.0015 gives -0.003.
    f.control().setBeamDeviation(0.002, -0.0015);
    QVERIFY(connectAndHome(f));
    placeTarget(f, 30.0, 2.0, 4000.0);

    const Check check = runBackSightCheck(f);
    QCOMPARE(check.result, int(ORV_OK));
    QVERIFY(check.valid);
    QVERIFY(std::fabs(check.difference.x - 0.004) < kTolerance);
    QVERIFY(std::fabs(check.difference.y + 0.003) < kTolerance);
    // x and z are the azimuths of the two faces, y and w the elevations. The difference must agree
    // with the angles it was taken from.
    QVERIFY(std::fabs(check.angles.x - check.angles.z - check.difference.x) < kTolerance);
    // The mean of both faces cancels the deviation: 30.002 and 29.998 average to the true 30.
    QVERIFY(std::fabs((check.angles.x + check.angles.z) / 2.0 - 30.0) < 1e-6);
    QVERIFY(std::fabs((check.angles.y + check.angles.w) / 2.0 - 2.0) < 1e-6);
}

void TestGeometricChecks::backSightCheckSightsInBackFaceWhileItRuns()
{
    DeviceFixture f;
    QVERIFY(connectAndHome(f));
    placeTarget(f, 0.0, 0.0, 3000.0);
    QVERIFY(f.live().frontSight);
    QCOMPARE(f.device().BKSightChecking(), int(ORV_OK));
    QCOMPARE(f.device().getCurrentTask(), int(ORV_TASK_BACKSIGHT_CHECK));
    // 5 s falls inside the back-face part of the check. After 5 s more the head must be in front
    // sight again with the check reported.
    f.advance(5000);
    const REALTIME_INFO during = f.live();
    QVERIFY(!during.frontSight);
    QCOMPARE(during.operationMode, std::uint32_t(ORV_MODE_TRACK));
    f.advance(5000);
    QVERIFY(f.live().frontSight);
    QVERIFY(lastReportIs(f, ORV_TASK_BACKSIGHT_CHECK, true));
}

void TestGeometricChecks::onePointUpdateMakesTheFrontBackCheckPass()
{
    DeviceFixture f;
    f.control().setBeamDeviation(0.003, 0.002);
    QVERIFY(connectAndHome(f));
    placeTarget(f, -20.0, 1.0, 5000.0);

    const Check before = runBackSightCheck(f);
    QCOMPARE(before.result, int(ORV_OK));
    QVERIFY(std::fabs(before.difference.x) >= 0.003);

    // The update takes the deviation itself, which is half the front-back difference: 0.006 / 2 =
    // 0.003 and 0.004 / 2 = 0.002. Passing the full difference would overcorrect and leave the
    // same error with the opposite sign.
    const float half[2] = {float(0.5 * before.difference.x), float(0.5 * before.difference.y)};
    CDevController controller(&f.device());
    QCOMPARE(controller.updateOnePointQVC(half), int(ORV_OK));
    // The update takes effect in the tracker; the upload is what writes the file read at the end
    // of this test.
    QCOMPARE(controller.uploadPRMFile(), int(ORV_OK));

    const Check after = runBackSightCheck(f);
    QCOMPARE(after.result, int(ORV_OK));
    // Looser than kTolerance because the correction was rounded to float on its way in.
    QVERIFY(std::fabs(after.difference.x) < 1e-6);
    QVERIFY(std::fabs(after.difference.y) < 1e-6);

    QFile prm(f.control().prmFilePath());
    QVERIFY(prm.open(QIODevice::ReadOnly));
    const QByteArray text = prm.readAll();
    QVERIFY(text.contains("QVC.Param3"));
    QVERIFY(text.contains("QVC.Param4"));
}

void TestGeometricChecks::backSightCheckNeedsTheBeamAndFailsWhenItBreaks()
{
    DeviceFixture f;
    Check none;
    QCOMPARE(f.device().BKSightChecking(), int(ORV_ERR_NOT_CONNECTED));
    QVERIFY(connectAndHome(f));
    // Connected and homed, yet no check has finished, so there is no result to read and valid
    // stays false.
    QCOMPARE(f.device().getBKCheckingResult(none.angles, none.difference, none.valid), int(ORV_ERR_NO_MEASUREMENT));
    QVERIFY(!none.valid);

    // With the beam already gone the start itself is refused. The second half covers the other
    // case: an accepted check that loses the beam after 1 s and ends with a failed report.
    f.control().breakBeam();
    QCOMPARE(f.device().BKSightChecking(), int(ORV_ERR_BEAM_BROKEN));

    QVERIFY(f.home(0));
    f.clearReports();
    QCOMPARE(f.device().BKSightChecking(), int(ORV_OK));
    f.control().scheduleBeamBreak(1000);
    f.advance(20000);
    QVERIFY(lastReportIs(f, ORV_TASK_BACKSIGHT_CHECK, false));
    QCOMPARE(f.reports().back().result.errorCode, int(ORV_ERR_BEAM_BROKEN));
    // The failed check leaves no result behind, and the head still returns to front sight.
    QCOMPARE(f.device().getBKCheckingResult(none.angles, none.difference, none.valid), int(ORV_ERR_NO_MEASUREMENT));
    QVERIFY(f.live().frontSight);
}

// The tracker keeps the distance it read in back sight with the check's result: read long after
// the check, with no live read during it, it is there, and it stays until another check ends.
void TestGeometricChecks::backSightDistanceIsKeptWithTheResultUntilRead()
{
    DeviceFixture f;
    float distance = -1.0f;
    QVERIFY(connectAndHome(f));
    QCOMPARE(f.device().getBKCheckingDistance(distance), int(ORV_ERR_NO_MEASUREMENT));
    placeTarget(f, 12.0, -3.0, 4000.0);
    const Check check = runBackSightCheck(f);
    QCOMPARE(check.result, int(ORV_OK));
    // A full minute passes, so the distance must come from the stored result and not from a live
    // value near the check.
    f.advance(60000);
    QCOMPARE(f.device().getBKCheckingDistance(distance), int(ORV_OK));
    QVERIFY2(std::fabs(distance - 4000.0f) < 0.1f, qPrintable(QString::number(double(distance))));
    // Reading does not use the value up; a second read gets it again.
    QCOMPARE(f.device().getBKCheckingDistance(distance), int(ORV_OK));

    // A check that fails leaves the last result and its distance as they were.
    f.clearReports();
    QCOMPARE(f.device().BKSightChecking(), int(ORV_OK));
    f.control().scheduleBeamBreak(1000);
    f.advance(20000);
    QVERIFY(lastReportIs(f, ORV_TASK_BACKSIGHT_CHECK, false));
    QCOMPARE(f.device().getBKCheckingDistance(distance), int(ORV_OK));
    QVERIFY(std::fabs(distance - 4000.0f) < 0.1f);
}

// Interferometer only: the beam broken in back sight and caught again, the tracker ends the
// check with its angles but without a distance.
void TestGeometricChecks::backSightWithoutADistanceKeepsNone()
{
    DeviceFixture f;
    QVERIFY(connectAndHome(f));
    placeTarget(f, 0.0, 0.0, 3000.0);
    // The first check stores a distance. Without it, the missing distance at the end would not
    // prove that the second check cleared the old one.
    QCOMPARE(runBackSightCheck(f).result, int(ORV_OK));
    QCOMPARE(CDevController(&f.device()).setIFMOnly(true), int(ORV_OK));
    f.clearReports();
    QCOMPARE(f.device().BKSightChecking(), int(ORV_OK));
    // The break must fall in the back-sight part; the next line confirms that 4 s reaches it.
    f.advance(4000);
    QVERIFY(!f.live().frontSight);
    f.control().breakBeam();
    f.advance(500);
    QVERIFY(f.control().restoreBeam());
    f.advance(20000);
    QVERIFY(lastReportIs(f, ORV_TASK_BACKSIGHT_CHECK, true));
    Check result;
    // The angles are a valid result even without a distance, so the two calls must be judged
    // separately.
    QCOMPARE(f.device().getBKCheckingResult(result.angles, result.difference, result.valid), int(ORV_OK));
    float distance = -1.0f;
    QCOMPARE(f.device().getBKCheckingDistance(distance), int(ORV_ERR_NO_MEASUREMENT));
}

void TestGeometricChecks::squarenessShowsOnlyAwayFromTheLevel()
{
    DeviceFixture f;
    // Error 0 is the squareness. At level it leaves no azimuth difference; at 45 degrees elevation
    // the difference is twice the 0.001 injected, while the elevation difference stays at zero.
    f.control().setGeometricError(0, 0.001);
    QVERIFY(connectAndHome(f));

    placeTarget(f, 0.0, 0.0, 3000.0);
    const Check level = runBackSightCheck(f);
    QCOMPARE(level.result, int(ORV_OK));
    QVERIFY(std::fabs(level.difference.x) < 1e-7);

    placeTarget(f, 0.0, 45.0, 3000.0);
    const Check steep = runBackSightCheck(f);
    QCOMPARE(steep.result, int(ORV_OK));
    QVERIFY(std::fabs(steep.difference.x - 0.002) < 1e-6);
    QVERIFY(std::fabs(steep.difference.y) < 1e-7);
}

void TestGeometricChecks::fullQvcReportsTheErrorsLeftAndItsUpdateRemovesThem()
{
    DeviceFixture f;
    // Six different values with mixed signs, so results that swap an index or a sign cannot pass.
    const double injected[6] = {0.004, 0.03, -0.02, 0.0025, -0.002, 0.05};
    for (int i = 0; i < 6; ++i)
        f.control().setGeometricError(i, injected[i]);
    QVERIFY(connectAndHome(f));

    QVERIFY(runFullQvc(f));
    CDevController controller(&f.device());
    float results[6];
    float further[8];
    QCOMPARE(controller.getQVCResult(results, further), int(ORV_OK));
    float tolerances[6];
    QCOMPARE(controller.getQVCTolerance(tolerances), int(ORV_OK));
    // Six results share fewer tolerances: results 1 and 2 use entry 0, results 3 and 4 use entry
    // 1, result 0 uses entry 3 and result 5 uses entry 5.
    const int toleranceOf[6] = {3, 0, 0, 1, 1, 5};
    for (int i = 0; i < 6; ++i) {
        QVERIFY(std::fabs(results[i] - float(injected[i])) < 1e-6f);
        // Each error must start out of tolerance, or the second run would pass without any
        // correction.
        QVERIFY(std::fabs(results[i]) > tolerances[toleranceOf[i]]);
    }
    // Point C lies 55 degrees up: its azimuth difference carries the squareness.
    QVERIFY(std::fabs(further[4] - further[0]) > 0.005f);

    // The update expects one array with the 6 results first and the 8 further values after them.
    float fourteen[14];
    std::copy(results, results + 6, fourteen);
    std::copy(further, further + 8, fourteen + 6);
    QCOMPARE(controller.updateQVC(fourteen), int(ORV_OK));
    QCOMPARE(controller.uploadPRMFile(), int(ORV_OK));
    // The parameter takes the measured error: from 0 to about 0.05, the value injected at index 5.
    QVERIFY(std::fabs(f.control().prmValue(QStringLiteral("QVC.Param5")) - 0.05) < 1e-6);

    // The measured run is repeated after a new home. The injected errors are still there, so only
    // the updated parameters can bring the results within tolerance.
    QVERIFY(f.home(0));
    QVERIFY(runFullQvc(f));
    QCOMPARE(controller.getQVCResult(results, further), int(ORV_OK));
    for (int i = 0; i < 6; ++i)
        QVERIFY(std::fabs(results[i]) <= tolerances[toleranceOf[i]]);
}

void TestGeometricChecks::qvcDoneStaysFromThePreviousPointUntilThePickIsTakenUp()
{
    DeviceFixture f;
    QVERIFY(connectAndHome(f));
    CDevController controller(&f.device());
    QCOMPARE(controller.startQVC(2), int(ORV_OK));
    QVERIFY(takeQvcPoint(f, 0.0, 0.0, 800.0));

    placeTarget(f, 0.0, 0.0, 3500.0);
    QCOMPARE(controller.QVCPick(), int(ORV_OK));
    int taken = -1;
    // ready and done start as the opposite of what is expected, so the call must really write
    // both.
    bool ready = true;
    bool done = false;
    QCOMPARE(controller.getQVCStatus(taken, ready, done), int(ORV_OK));
    QVERIFY(done);       // still the first point's
    QVERIFY(!ready);
    QCOMPARE(taken, 1);
    // A pick that has not been taken up yet already blocks the next one.
    QCOMPARE(controller.QVCPick(), int(ORV_ERR_TASK_RUNNING));

    // By 500 ms the pick is in progress: done is cleared but the count is still 1. Code waiting on
    // done alone right after a pick would mistake the first point for the second, so the count
    // must be watched too.
    f.advance(500);
    controller.getQVCStatus(taken, ready, done);
    QVERIFY(!done);
    QCOMPARE(taken, 1);
    f.advance(2000);
    controller.getQVCStatus(taken, ready, done);
    QVERIFY(done);
    QVERIFY(ready);
    QCOMPARE(taken, 2);
}

void TestGeometricChecks::abortEndsTheQvcAndRefusesFurtherPicks()
{
    DeviceFixture f;
    QVERIFY(connectAndHome(f));
    CDevController controller(&f.device());
    // The refused start leaves no task running, or the valid start on the next line would be
    // refused as well.
    QCOMPARE(controller.startQVC(1), int(ORV_ERR_INVALID_ARGUMENT));
    QCOMPARE(controller.startQVC(2), int(ORV_OK));
    // The check holds the tracker even between picks, while it waits for the operator.
    QCOMPARE(f.device().Home(0), int(ORV_ERR_TASK_RUNNING));
    QVERIFY(takeQvcPoint(f, 0.0, 0.0, 800.0));
    f.clearReports();
    QCOMPARE(f.device().AbortTask(), int(ORV_OK));
    f.advance(100);
    QVERIFY(lastReportIs(f, ORV_TASK_QVC, false));
    QCOMPARE(f.reports().back().result.errorCode, int(ORV_ERR_TASK_ABORTED));
    QCOMPARE(controller.QVCPick(), int(ORV_ERR_TASK_FAILED));
    float results[6];
    float further[8];
    // One point was measured before the abort, but a partial set gives no result.
    QCOMPARE(controller.getQVCResult(results, further), int(ORV_ERR_NO_MEASUREMENT));
}

void TestGeometricChecks::qvcFailsWhenTheBeamLeavesAPoint()
{
    DeviceFixture f;
    QVERIFY(connectAndHome(f));
    CDevController controller(&f.device());
    QCOMPARE(controller.startQVC(2), int(ORV_OK));
    QVERIFY(takeQvcPoint(f, 0.0, 0.0, 800.0));
    QVERIFY(takeQvcPoint(f, 0.0, 0.0, 3500.0));
    QVERIFY(takeQvcPoint(f, 0.0, 55.0, 2000.0));
    placeTarget(f, 0.0, -55.0, 2000.0);
    QCOMPARE(controller.QVCPick(), int(ORV_OK));
    // The break comes 800 ms after the last pick, during its measurement. Three good points do not
    // save the run.
    f.control().scheduleBeamBreak(800);
    f.clearReports();
    f.advance(6000);
    QVERIFY(lastReportIs(f, ORV_TASK_QVC, false));
    float results[6];
    float further[8];
    QCOMPARE(controller.getQVCResult(results, further), int(ORV_ERR_NO_MEASUREMENT));
}

void TestGeometricChecks::updatesRefuseValuesThatAreNotNumbers()
{
    DeviceFixture f;
    QVERIFY(connectAndHome(f));
    CDevController controller(&f.device());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float badPair[2] = {0.001f, nan};
    QCOMPARE(controller.updateOnePointQVC(badPair), int(ORV_ERR_INVALID_ARGUMENT));
    // Six values are given and the other eight become zero, so the infinity at index 5 is the one
    // bad entry.
    float badSix[14] = {0, 0, 0, 0, 0, std::numeric_limits<float>::infinity()};
    QCOMPARE(controller.updateQVC(badSix), int(ORV_ERR_INVALID_ARGUMENT));
    QCOMPARE(controller.updateQVC(nullptr), int(ORV_ERR_INVALID_ARGUMENT));
    // A refused update is refused as a whole: the valid 0.001 in badPair must not reach a
    // parameter either.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.control().prmValue(QStringLiteral("QVC.Param%1").arg(i)), 0.0);
}

// Runs on a core application without a window system. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGeometricChecks)
#include "tst_geometricchecks.moc"
