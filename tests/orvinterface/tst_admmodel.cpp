// The ADM of the simulated tracker as the ADM calibration uses it: its known linear error, the
// user parameters that correct it, the calibration switches, the birdbath offset readings and
// the operator who carries the target out along the rail during an ADM run.

#include "DeviceFixture.h"

#include <QtTest>

#include <cmath>

namespace {

// The mask has three bits set and the capture buffers hold three cells per point; a change to one
// needs the same change to the other.
constexpr TCKDATAMASK kAdmMask(0x600010);

// Reads the value from the simulator's side, not through the controller call under test.
float param(DeviceFixture &f, int index)
{
    return f.control().admUserParam(index);
}

// The order is offset, slope, p2, bb: the corrected distance is d - (a * d + b), as the birdbath
// test below works out. A failing QCOMPARE returns from this helper only, so the calling test runs
// on.
void setParams(DeviceFixture &f, float b, float a, float p2, float bb)
{
    const float params[4] = {b, a, p2, bb};
    QCOMPARE(CDevController(&f.device()).updateAdmUserParam(params), int(ORV_OK));
}

// Arms a triggered capture on construction. The cells are filled by later triggers through the
// pointer handed over here, so the object must outlive the capture and the vector must not be
// resized. The caller checks result, since a constructor cannot stop the test.
struct AdmCapture {
    AdmCapture(CORVDevice &device, std::uint32_t count) : cells(count * 3)
    {
        void *status = nullptr;
        result = CDevController(&device).TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED, cells.data(), kAdmMask,
                                                                  count, 2, status, false);
    }
    std::vector<GDATCAP_TYPE> cells;
    int result = -1;
};

} // namespace

// Qt Test runs each private slot as one test. Each builds its own DeviceFixture, so no device
// state passes from one to the next and their order does not matter.
class TestAdmModel : public QObject
{
    Q_OBJECT

private slots:
    void userParametersCorrectTheKnownError();
    void parametersRoundTripAndRefuseBadValues();
    void calibrationSwitchesAreKept();
    void birdbathOffsetAndInternalDistance();
    void opticalSwitchModeNeedsTheSwitch();
    void currentTaskFollowsTheHome();
    void operatorWalksOutDuringAnAdmRun();
    void operatorReturnsToTheStationAfterABeamBreak();
    void verificationCaptureSendsTheOperatorOut();
    void admDriftsWithItsTemperature();
    void thermalCoefficientsAreKeptWhereOffered();
    void thermalRunHoldsTheTargetWhereTheDialogAsks();
    void thermalRunLeavesTheTargetToAnOperatorWhoFollows();
    void splineFileCheck();
};

// Measures the raw ADM error at one distance, derives the two user parameters from it and expects
// ADM and IFM to agree at three other distances. Noise is off because the tolerances are a few
// micrometres.
void TestAdmModel::userParametersCorrectTheKnownError()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home());
    const double scale = 40e-6, offset = -0.25;
    f.control().setAdmError(scale, offset);
    QCOMPARE(f.control().admScaleError(), scale);
    QCOMPARE(f.control().admOffsetErrorMm(), offset);

    // Zeroed, the ADM shows its raw error against the IFM (which carries the birdbath error e).
    setParams(f, 0.0f, 0.0f, 0.0f, 0.0f);
    f.control().setTargetPosition(30000.0, 0.0, 0.0);
    const REALTIME_INFO far = f.live();
    // The IFM reads e too much, so e drops out of the ADM error: with scale 40e-6 and offset -0.25
    // the ADM is 1.2 - 0.25 = 0.95 mm long at 30000 mm, and the difference seen is 0.95 - e.
    const double e = far.distance - 30000.0;
    QVERIFY(std::fabs((far.admDistance - far.distance) - (scale * 30000.0 + offset - e)) < 2e-3);

    // y = adm - ifm against x = adm: A = s / (1 + s), B = (o - e (1 + s)) / (1 + s).
    const float a = float(scale / (1.0 + scale));
    // From adm = d (1 + s) + o and ifm = d + e, replacing d by (adm - o) / (1 + s) gives a slope
    // of s / (1 + s) and this constant. The slope is fitted against the ADM reading and not the
    // true distance, hence the division by 1 + s.
    const float b = float((offset - e * (1.0 + scale)) / (1.0 + scale));
    setParams(f, b, a, 0.0f, 0.0f);
    // Uncorrected, the ADM error would run from -0.15 mm at 2500 to 1.55 mm at 45000, so one
    // constant could not bring all three points within 0.01.
    for (double x : {2500.0, 15000.0, 45000.0}) {
        f.control().setTargetPosition(x, 0.0, 0.0);
        const REALTIME_INFO info = f.live();
        QVERIFY2(std::fabs(info.admDistance - info.distance) < 0.01, qPrintable(QString::number(x)));
    }
}

void TestAdmModel::parametersRoundTripAndRefuseBadValues()
{
    DeviceFixture f;
    CDevController controller(&f.device());
    float read[4] = {};
    // Read before connecting, so the parameters are refused although the buffer is valid.
    QCOMPARE(controller.getAdmUserParam(read), int(ORV_ERR_NOT_CONNECTED));
    QVERIFY(f.connect());

    // Four different values, so that a swapped index shows up in the read-back.
    setParams(f, 0.125f, -3e-6f, 7.5f, 210.25f);
    QCOMPARE(controller.getAdmUserParam(read), int(ORV_OK));
    QCOMPARE(read[0], 0.125f);
    QCOMPARE(read[1], -3e-6f);
    QCOMPARE(read[2], 7.5f);
    QCOMPARE(read[3], 210.25f);

    // One NaN among valid numbers must refuse the whole set; the check of index 1 below shows that
    // the slope written earlier is still there.
    const float bad[4] = {0.0f, NAN, 0.0f, 0.0f};
    QCOMPARE(controller.updateAdmUserParam(bad), int(ORV_ERR_INVALID_ARGUMENT));
    QCOMPARE(controller.updateAdmUserParam(nullptr), int(ORV_ERR_INVALID_ARGUMENT));
    QCOMPARE(controller.getAdmUserParam(nullptr), int(ORV_ERR_INVALID_ARGUMENT));
    QCOMPARE(param(f, 1), -3e-6f);

    // The upload writes them with the rest of the parameter file.
    QCOMPARE(controller.uploadPRMFile(), int(ORV_OK));
    // The key's index counts from zero, so UserParam3 is the fourth value, 210.25.
    QFile prm(f.control().prmFilePath());
    QVERIFY(prm.open(QIODevice::ReadOnly));
    QVERIFY(prm.readAll().contains("ADM.UserParam3 = 210.25"));
}

void TestAdmModel::calibrationSwitchesAreKept()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    CDevController controller(&f.device());
    // The starting states matter: the birdbath switch is on and the calibration switch off, and
    // the calls below turn each the other way, so a call that did nothing would be noticed.
    QVERIFY(f.control().admBirdbathCalibSwitch());
    QVERIFY(!f.control().admCalibrationSwitch());
    QCOMPARE(controller.setADMCalibFlag(true), int(ORV_OK));
    QCOMPARE(controller.setADMCalibrationSwitch(true), int(ORV_OK));
    QCOMPARE(controller.AdmBirdbathCalibSwitch(false), int(ORV_OK));
    QCOMPARE(controller.skipABCalibration(true), int(ORV_OK));
    QVERIFY(f.control().admCalibrationFlag());
    QVERIFY(f.control().admCalibrationSwitch());
    QVERIFY(!f.control().admBirdbathCalibSwitch());
    QVERIFY(f.control().skipABCalibration());
    const float params[4] = {1, 2, 3, 4};
    QCOMPARE(controller.instanceABCfromPrm(params), int(ORV_OK));
    QCOMPARE(controller.instanceABCfromPrm(nullptr), int(ORV_ERR_INVALID_ARGUMENT));
    // The log line carries the arguments and the return code, so these checks also prove that the
    // values arrived unchanged.
    QVERIFY(f.control().callLog().contains(QStringLiteral("setADMCalibrationSwitch(true) -> 0")));
    QVERIFY(f.control().callLog().contains(QStringLiteral("instanceABCfromPrm(1, 2, 3, 4) -> 0")));
}

void TestAdmModel::birdbathOffsetAndInternalDistance()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home(1));
    f.control().setAdmError(10e-6, 0.1);
    // With all four parameters at zero the live ADM distance is the raw one, which is why it can
    // be compared with the offset below.
    setParams(f, 0.0f, 0.0f, 0.0f, 0.0f);
    CDevController controller(&f.device());

    // At the nest the internal (uncorrected) distance is the birdbath offset.
    float offset = 0.0f;
    REALTIMEINFOINTERNAL internal;
    QCOMPARE(controller.getABCOffset(offset), int(ORV_OK));
    QCOMPARE(controller.GetRTDataInternal(internal), int(ORV_OK));
    QVERIFY(std::fabs(internal.birdbathDistance - offset) < 1e-3);
    QVERIFY(std::fabs(f.live().admDistance - offset) < 1e-3);

    // The birdbath calibration gives the corrected nest distance.
    setParams(f, 0.05f, 5e-6f, 0.0f, 0.0f);
    // done, status and corrected start with values that differ from the expected ones, so the
    // checks below prove that the call wrote them.
    bool done = false;
    int status = -1;
    float corrected = 0.0f;
    QCOMPARE(controller.AdmBBCalibration(done, false, corrected, status, 1), int(ORV_OK));
    QVERIFY(done);
    QCOMPARE(status, 0);
    // The correction is taken off the raw offset: slope times offset plus the constant 0.05.
    QVERIFY(std::fabs(corrected - (offset - (5e-6f * offset + 0.05f))) < 1e-3);
    QCOMPARE(controller.AdmBBCalibration(done, false, corrected, status, 3), int(ORV_ERR_INVALID_ARGUMENT));

    // Away from the nest it follows the target; without a beam there is none.
    f.control().setTargetPosition(6000.0, 0.0, 0.0);
    QCOMPARE(controller.GetRTDataInternal(internal), int(ORV_OK));
    // The expected value is 6000 + 0.06 + 0.1 = 6000.16, the raw ADM reading. The user parameters
    // set above would take off another 0.08, far more than the tolerance, so this shows that the
    // internal distance ignores them.
    QVERIFY(std::fabs(internal.birdbathDistance - (6000.0 * (1 + 10e-6) + 0.1)) < 1e-3);
    f.control().breakBeam();
    // The marker value shows that a failed read leaves the caller's structure as it was.
    internal.birdbathDistance = -1.0f;
    QCOMPARE(controller.GetRTDataInternal(internal), int(ORV_ERR_BEAM_BROKEN));
    QCOMPARE(internal.birdbathDistance, -1.0f);
}

void TestAdmModel::opticalSwitchModeNeedsTheSwitch()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    CDevController controller(&f.device());
    QCOMPARE(controller.OpticalSwitchMode(3, 100), int(ORV_OK));
    QCOMPARE(f.control().opticalSwitchMode(), 3);
    f.control().setOpticalSwitch(false);
    QCOMPARE(controller.OpticalSwitchMode(4, 24), int(ORV_ERR_NOT_SUPPORTED));
    // The refused call must not change the mode, so 3 from the accepted call remains.
    QCOMPARE(f.control().opticalSwitchMode(), 3);
}

void TestAdmModel::currentTaskFollowsTheHome()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QCOMPARE(f.device().getCurrentTask(), 0);
    // Calls Home() directly because the fixture's home() runs the clock before it returns, and the
    // running task could no longer be seen.
    QCOMPARE(f.device().Home(0), int(ORV_OK));
    QCOMPARE(f.device().getCurrentTask(), int(ORV_TASK_HOME));
    f.advance(10000);
    QCOMPARE(f.device().getCurrentTask(), 0);
}

// Checks when the simulated operator carries the target along the scripted stations.
// scenarioStep() is -1 while he has not set out and then the zero-based index of the station.
void TestAdmModel::operatorWalksOutDuringAnAdmRun()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    // Three stations for a capture of two points: one station is left over at the end, so the
    // target staying in the nest comes from the full capture and not from a finished script.
    QVERIFY(f.control().loadScenario(QStringLiteral("polar 0 0 2500\npolar 0 0 5000\npolar 0 0 10000\n")));

    // No ADM run: the target stays in the nest after a home, even with a capture armed.
    AdmCapture plain(f.device(), 2);
    QCOMPARE(plain.result, int(ORV_OK));
    QVERIFY(f.home());
    f.advance(20000);
    QCOMPARE(f.control().scenarioStep(), -1);

    CDevController controller(&f.device());
    // This switch is what makes the run an ADM run; the same capture and home above, without it,
    // moved nothing.
    QCOMPARE(controller.setADMCalibrationSwitch(true), int(ORV_OK));
    AdmCapture capture(f.device(), 2);
    QCOMPARE(f.device().Home(0), int(ORV_OK));
    // The home is over within the first second. Counted from its start, the operator is still at
    // the nest after 5000 ms and at the first station after 7000 ms.
    f.advance(1000);
    QCOMPARE(f.device().getCurrentTask(), 0);
    f.advance(4000);
    QCOMPARE(f.control().scenarioStep(), -1);  // the beam has a few seconds at the nest first
    f.advance(2000);
    QCOMPARE(f.control().scenarioStep(), 0);
    QVERIFY(std::fabs(f.live().distance - 2500.0f) < 0.1f);
    QVERIFY(!f.live().pathError);

    // Each point moves the target on; once every point is in, a home leaves it in the nest.
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(2500);
    QCOMPARE(f.control().scenarioStep(), 1);
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(2500);
    // Each point takes three cells and the first holds the distance, so cell 0 belongs to the
    // first point and cell 3 to the second. The target moves only after a trigger, so each point
    // shows the station it was taken at.
    QVERIFY(std::fabs(capture.cells[0].f - 2500.0f) < 0.1f);
    QVERIFY(std::fabs(capture.cells[3].f - 5000.0f) < 0.1f);
    QVERIFY(f.home());
    f.advance(20000);
    QCOMPARE(f.control().scenarioStep(), -1);
}

// A broken beam must not cost a station: only one of the three points is in, so after the home the
// operator goes back to step 1 instead of on to step 2 or back to the start.
void TestAdmModel::operatorReturnsToTheStationAfterABeamBreak()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.control().loadScenario(QStringLiteral("polar 0 0 3000\npolar 0 0 6000 break\npolar 0 0 9000\n")));
    QCOMPARE(CDevController(&f.device()).setADMCalibrationSwitch(true), int(ORV_OK));
    AdmCapture capture(f.device(), 3);
    QVERIFY(f.home());
    // home() has already run 10 s of the clock, so the operator has had 18 s in all to reach the
    // first station.
    f.advance(8000);
    QCOMPARE(f.control().scenarioStep(), 0);
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(2500);
    // The beam breaks on arrival at the second station; a home and the operator brings the
    // target back there, this time without a break.
    QCOMPARE(f.control().scenarioStep(), 1);
    QVERIFY(f.live().pathError);
    QVERIFY(f.home());
    f.advance(8000);
    QCOMPARE(f.control().scenarioStep(), 1);
    const REALTIME_INFO info = f.live();
    QVERIFY(!info.pathError);
    QVERIFY(std::fabs(info.distance - 6000.0f) < 0.1f);
}

// In a verification the target is already in the nest and no home follows, so arming the capture
// is itself the signal to set out. The scenario has to be loaded and the switch set before that.
void TestAdmModel::verificationCaptureSendsTheOperatorOut()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    QVERIFY(f.control().loadScenario(QStringLiteral("polar 0 0 4000\n")));
    QCOMPARE(CDevController(&f.device()).setADMVerificationSwitch(true), int(ORV_OK));
    AdmCapture capture(f.device(), 5);
    QCOMPARE(capture.result, int(ORV_OK));
    f.advance(7000);
    QCOMPARE(f.control().scenarioStep(), 0);
}

void TestAdmModel::admDriftsWithItsTemperature()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home());
    f.control().setTargetPosition(800.0, 0.0, 0.0);
    const double warm = 0.5, settled = -0.2;
    // 20 minutes in milliseconds. Two samples lie before this point and two after it, so neither
    // slope is taken across the change.
    const std::int64_t knee = 20 * 60000;
    f.control().setAdmThermalDrift(warm, settled, knee);

    // ADM - IFM against the ADM temperature sensor: one slope while warming, the other after.
    const auto sample = [&](std::int64_t atMs, double &volts, double &difference) {
        // Times are absolute and the clock is moved by the difference, so the samples must be
        // taken in rising order.
        f.advance(int(atMs - f.control().clockMs()));
        const REALTIME_INFO info = f.live();
        volts = info.admTemperature1;
        difference = double(info.admDistance) - double(info.distance);
    };
    double v1, d1, v2, d2, v3, d3, v4, d4;
    sample(5 * 60000, v1, d1);
    sample(15 * 60000, v2, d2);
    sample(30 * 60000, v3, d3);
    sample(50 * 60000, v4, d4);
    QVERIFY(v2 - v1 > 0.05);   // the ADM warms up by degrees, 0.05 V per degree
    // The target stays at 800 mm, so fixed errors cancel when two samples are subtracted and only
    // the drift per volt is left: with a slope of 0.5, a rise of 0.1 V moves ADM - IFM by 0.05 mm.
    QVERIFY(std::fabs((d2 - d1) / (v2 - v1) - warm) < 0.01);
    QVERIFY(std::fabs((d4 - d3) / (v4 - v3) - settled) < 0.01);
    QVERIFY(std::fabs(v1 - orv::SimulatorControl::admSensorVolts(5 * 60000)) < 1e-6);
}

void TestAdmModel::thermalCoefficientsAreKeptWhereOffered()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    CDevController controller(&f.device());
    bool supported = false;
    float t0 = 0.0f, first[2] = {}, second[2] = {};
    QCOMPARE(controller.getNewThermalCompValues(supported, t0, first, second), int(ORV_OK));
    QVERIFY(supported);
    QCOMPARE(first[0], 20.0f);

    // The first pair is sent back as it was read, so only T0 and the slopes change.
    float newFirst[2] = {first[0], first[1]}, slopes[2] = {0.3f, -0.1f};
    QCOMPARE(controller.updateThermalCoef(4.5f, newFirst, slopes), int(ORV_OK));
    QCOMPARE(controller.getNewThermalCompValues(supported, t0, first, second), int(ORV_OK));
    QCOMPARE(t0, 4.5f);
    QCOMPARE(second[1], -0.1f);
    float bad[2] = {std::nanf(""), 0.0f};
    QCOMPARE(controller.resetThermalCoef(0.0f, newFirst, bad), int(ORV_ERR_INVALID_ARGUMENT));

    // Without support the query still succeeds and says so through its flag, while a reset is
    // refused with an error.
    f.control().setPrmValue(QStringLiteral("ATC.Supported"), 0.0);
    QCOMPARE(controller.getNewThermalCompValues(supported, t0, first, second), int(ORV_OK));
    QVERIFY(!supported);
    QCOMPARE(controller.resetThermalCoef(0.0f, newFirst, slopes), int(ORV_ERR_NOT_SUPPORTED));
    QCOMPARE(controller.uploadPRMFile(), int(ORV_OK));
    // The refused resets passed 0.0, so 4.5 shows that they left the stored value alone. 4.5 is
    // exact in binary, so == is fine here.
    QVERIFY(f.control().prmValue(QStringLiteral("ATC.T0")) == 4.5);
}

// The compensation dialog asks for the target between 500 and 1000 mm and takes its points there
// for an hour: the operator puts it there when the run starts and does not move it on triggers.
void TestAdmModel::thermalRunHoldsTheTargetWhereTheDialogAsks()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home());
    CDevController controller(&f.device());
    float first[2] = {20.0f, 0.0f}, neutral[2] = {0.0f, 0.0f};
    QCOMPARE(controller.resetThermalCoef(0.0f, first, neutral), int(ORV_OK));

    const std::uint32_t count = 6;
    // Three cells per point as in AdmCapture; the vector has to stay alive and unresized until the
    // last trigger has been delivered.
    std::vector<GDATCAP_TYPE> cells(count * 3);
    void *status = nullptr;
    QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED, cells.data(), kAdmMask, count, 1, status,
                                                  false),
             int(ORV_OK));
    f.advance(5000);
    // Six triggers 1.5 s apart leave time for a move after each one, so a target that followed the
    // triggers would show up as a changed distance below.
    for (std::uint32_t i = 0; i < count; ++i) {
        QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
        f.advance(1500);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const float ifm = cells[i * 3].f;
        QVERIFY2(ifm >= 500.0f && ifm <= 1000.0f, qPrintable(QString::number(ifm)));
        QVERIFY(std::fabs(ifm - cells[0].f) < 0.01f);
    }
    // No scenario is loaded, so the target was placed without stepping through stations.
    QCOMPARE(f.control().scenarioStep(), -1);
    QVERIFY(std::fabs(f.live().elevation) <= 1.0);
}

// An operator who follows the procedure carries the target himself: the run's start moves nothing.
void TestAdmModel::thermalRunLeavesTheTargetToAnOperatorWhoFollows()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // Must come before the reset, since the run starts there and the scripted operator would then
    // place the target himself.
    f.control().setScriptedOperator(false);
    const REALTIME_INFO inNest = f.live();
    CDevController controller(&f.device());
    float first[2] = {20.0f, 0.0f}, neutral[2] = {0.0f, 0.0f};
    QCOMPARE(controller.resetThermalCoef(0.0f, first, neutral), int(ORV_OK));
    f.advance(5000);
    const REALTIME_INFO after = f.live();
    // Distance and both angles are compared, because a move at the same distance would not show in
    // the ADM reading.
    QVERIFY(std::fabs(after.admDistance - inNest.admDistance) < 0.01f);
    QVERIFY(std::fabs(after.azimuth - inNest.azimuth) < 0.001f);
    QVERIFY(std::fabs(after.elevation - inNest.elevation) < 0.001f);
}

void TestAdmModel::splineFileCheck()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    CDevController controller(&f.device());
    bool present = false;
    QCOMPARE(controller.isADMSplineFilePresent(present), int(ORV_OK));
    QVERIFY(present);
    f.control().setAdmSplineFilePresent(false);
    // Here the output is written although the call fails: present was true from the call before
    // and must now be false.
    QCOMPARE(controller.isADMSplineFilePresent(present), int(ORV_ERR_NO_SPLINE_FILE));
    QVERIFY(!present);
    // A second device that is never connected gets the connection error and not the one for a
    // missing file.
    CORVDevice offline;
    QCOMPARE(CDevController(&offline).isADMSplineFilePresent(present), int(ORV_ERR_NOT_CONNECTED));
}

// Creates a QCoreApplication without a GUI, which the fixture needs for delivering its events. The
// moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAdmModel)
#include "tst_admmodel.moc"
