// The simulated tracker's sigma measurement, the accessory fields of its real-time record and the
// call failures a test injects.

#include "DeviceFixture.h"

#include <QtTest>

#include <cmath>

namespace {

// Holds the return code and the five outputs of one getSigmaMeasurement call, so a test can keep
// two polls apart. The figures start at -1.0, which no average, maximum or rms of distances can
// be, so a value the call left alone is told from a measured 0.0.
struct SigmaReading {
    int result = -1;
    D_VECTOR3 position;
    bool running = false;
    bool beamBroken = false;
    double average = -1.0;
    double maximum = -1.0;
    double rms = -1.0;
};

// Polls once and does not wait. A successful poll uses the result up (a second read right after it
// answers ORV_ERR_NO_SIGMA_RESULT), so call this once per expected result and check the returned
// copy.
SigmaReading readSigma(CORVDevice &device)
{
    SigmaReading r;
    r.result = device.getSigmaMeasurement(r.position, r.running, r.beamBroken, r.average, r.maximum, r.rms);
    return r;
}

// Homes only if the connection succeeded. It returns a bool because a QVERIFY in here would leave
// just this helper, not the test that called it.
bool connectedAndHomed(DeviceFixture &f)
{
    return f.connect() && f.home();
}

} // namespace

// Qt Test runs each private slot as a test of its own, once per row where a slot named with _data
// supplies rows. Each test builds its own DeviceFixture, so no measurement, scenario or injected
// failure carries over. Measurement periods pass through advance() on the simulated clock rather
// than by waiting.
class TestOrvSigma : public QObject
{
    Q_OBJECT

private slots:
    void startRefusesBadArguments_data();
    void startRefusesBadArguments();
    void eachTriggerYieldsOneResultAfterThePeriod();
    void resultsFollowTheModelsNoise();
    void triggerNeedsTheBeamAndAStartedMeasurement();
    void stopEndsTheMeasurementAndDropsResults();
    void operatorMovesOnAfterEachResult();
    void injectedFailuresAnswerTheirCodeAsOftenAsAsked();
    void accessoryFieldsFollowTheModel_data();
    void accessoryFieldsFollowTheModel();
    void drxModeAndProbeButtons();
    void manualClockStartsWhereAsked();
};

// Each refused row differs from the "valid" row (1000 ms, band 3, not synchronous) in one
// argument, so the error can only come from that argument. The accepted rows show that a period of
// 1 ms and bands 1 and 5 are still allowed.
void TestOrvSigma::startRefusesBadArguments_data()
{
    QTest::addColumn<qulonglong>("periodMs");
    QTest::addColumn<int>("band");
    QTest::addColumn<bool>("synchronous");
    QTest::addColumn<int>("expected");
    QTest::newRow("valid") << 1000ull << 3 << false << int(ORV_OK);
    QTest::newRow("band 1") << 10000ull << 1 << false << int(ORV_OK);
    QTest::newRow("band 5") << 1ull << 5 << false << int(ORV_OK);
    QTest::newRow("band 0") << 1000ull << 0 << false << int(ORV_ERR_INVALID_ARGUMENT);
    QTest::newRow("band 9") << 1000ull << 9 << false << int(ORV_ERR_INVALID_ARGUMENT);
    QTest::newRow("period 0") << 0ull << 3 << false << int(ORV_ERR_INVALID_ARGUMENT);
    QTest::newRow("period above a minute") << 60001ull << 3 << false << int(ORV_ERR_INVALID_ARGUMENT);
    QTest::newRow("synchronous") << 1000ull << 3 << true << int(ORV_ERR_INVALID_ARGUMENT);
}

void TestOrvSigma::startRefusesBadArguments()
{
    QFETCH(qulonglong, periodMs);
    QFETCH(int, band);
    QFETCH(bool, synchronous);
    QFETCH(int, expected);
    DeviceFixture f;
    void *handle = nullptr;
    // These arguments are the ones of the "valid" row, so the refusal can only be due to the
    // missing connection.
    QCOMPARE(f.device().startSigmaMeasure(1000, handle, 3, false), int(ORV_ERR_NOT_CONNECTED));
    QVERIFY(f.connect());
    QCOMPARE(f.device().startSigmaMeasure(periodMs, handle, band, synchronous), expected);
    // The handle is not reset between the two calls, so a refused row also proves that the call
    // before connecting left it null.
    QCOMPARE(handle != nullptr, expected == ORV_OK);
}

// Both triggers are given at time 0 with a period of 2000 ms. At 1990 there is nothing to read, at
// 2000 the first result is ready, and at 4000 the second, because the queued trigger starts its
// period only when the first has ended.
void TestOrvSigma::eachTriggerYieldsOneResultAfterThePeriod()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(connectedAndHomed(f));
    // Taken before the measurement as the reference position. It can be compared this closely only
    // because the noise is off and the target stays in the nest.
    const REALTIME_INFO live = f.live();
    void *handle = nullptr;
    QCOMPARE(f.device().startSigmaMeasure(2000, handle, 3, false), int(ORV_OK));
    QCOMPARE(readSigma(f.device()).result, int(ORV_ERR_NO_SIGMA_RESULT));

    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));   // queued behind the first
    f.advance(1990);
    QCOMPARE(readSigma(f.device()).result, int(ORV_ERR_NO_SIGMA_RESULT));
    f.advance(10);
    const SigmaReading first = readSigma(f.device());
    QCOMPARE(first.result, int(ORV_OK));
    // The flag tells whether a trigger is still being worked on, not whether this result is
    // complete: it is true here because of the queued trigger, and false once the second result is
    // read.
    QVERIFY(first.running);
    QVERIFY(!first.beamBroken);
    QVERIFY(std::fabs(first.position.x - live.x) < 1e-3);
    QVERIFY(std::fabs(first.position.y - live.y) < 1e-3);
    QVERIFY(std::fabs(first.position.z - live.z) < 1e-3);
    // Without noise all samples agree. QCOMPARE's tolerance is relative, so it gives no slack
    // around zero and the rms must be exactly 0.
    QCOMPARE(first.rms, 0.0);
    QCOMPARE(readSigma(f.device()).result, int(ORV_ERR_NO_SIGMA_RESULT));
    f.advance(2000);
    const SigmaReading second = readSigma(f.device());
    QCOMPARE(second.result, int(ORV_OK));
    QVERIFY(!second.running);
}

void TestOrvSigma::resultsFollowTheModelsNoise()
{
    // The IFM's noise (1.5 um) dominates at the nest; a scenario's extra noise of 0.05 mm
    // raises the figures by as much.
    auto rmsAt = [](const QString &scenario) {
        DeviceFixture f;
        // The fixed seed makes the noise repeatable; without it the limits checked below could be
        // missed by chance.
        f.control().setNoiseSeed(7);
        if (!scenario.isEmpty())
            f.control().loadScenario(scenario);
        // QVERIFY cannot stand in a lambda that returns a double, so failures come back as -1.0.
        // That lies below both lower limits, so the checks at the end fail and print it.
        if (!f.connect() || !f.home())
            return -1.0;
        void *handle = nullptr;
        f.device().startSigmaMeasure(1000, handle, 5, false);
        f.device().TrackerCommandTrigger();   // in the nest; then the operator moves on
        f.advance(1000);
        SigmaReading r = readSigma(f.device());
        // The first result still belongs to the nest. The scenario's point and its extra noise
        // count only from the second trigger on, so that reading replaces the first.
        if (!scenario.isEmpty()) {
            f.device().TrackerCommandTrigger();
            f.advance(1000);
            r = readSigma(f.device());
        }
        // This order holds for any set of distances: 1, 2 and 3 give an average of 2, an rms of
        // about 2.16 and a maximum of 3.
        if (r.result != ORV_OK || !(r.average <= r.rms && r.rms <= r.maximum))
            return -1.0;
        return r.rms;
    };
    // The limits are in mm and lie about a factor of three either side of 1.5 um, which is 0.0015
    // mm.
    const double quiet = rmsAt(QString());
    QVERIFY2(quiet > 0.0005 && quiet < 0.005, qPrintable(QString::number(quiet)));
    // The lower limit of 0.03 is six times the upper limit for the quiet run, so no single figure
    // could pass both checks.
    const double noisy = rmsAt(QStringLiteral("xyz 2000 100 -50 noise=0.05"));
    QVERIFY2(noisy > 0.03 && noisy < 0.15, qPrintable(QString::number(noisy)));
}

void TestOrvSigma::triggerNeedsTheBeamAndAStartedMeasurement()
{
    DeviceFixture f;
    QVERIFY(connectedAndHomed(f));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_ERR_CAPTURE_NOT_ARMED));
    QCOMPARE(readSigma(f.device()).result, int(ORV_ERR_SIGMA_NOT_STARTED));
    void *handle = nullptr;
    QCOMPARE(f.device().startSigmaMeasure(1000, handle, 3, false), int(ORV_OK));
    // The beam is broken only after a successful start, so the trigger is refused for the beam and
    // not for a missing measurement.
    f.control().breakBeam();
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_ERR_BEAM_BROKEN));
    // Twice the period passes, so a refused trigger that had been queued all the same would have
    // produced a result by now. The code read next also shows that the broken beam did not end the
    // measurement.
    f.advance(2000);
    QCOMPARE(readSigma(f.device()).result, int(ORV_ERR_NO_SIGMA_RESULT));
}

void TestOrvSigma::stopEndsTheMeasurementAndDropsResults()
{
    DeviceFixture f;
    QVERIFY(connectedAndHomed(f));
    void *handle = nullptr;
    QCOMPARE(f.device().startSigmaMeasure(1000, handle, 3, false), int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    // Completes the first result and leaves it unread. At the stop one result is waiting and a
    // second trigger is running, and both have to go.
    f.advance(1000);
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));   // still running at the stop
    QCOMPARE(f.device().stopMeasure(), int(ORV_OK));
    QCOMPARE(readSigma(f.device()).result, int(ORV_ERR_SIGMA_NOT_STARTED));
    // A new start does not see the old trigger's result.
    QCOMPARE(f.device().startSigmaMeasure(1000, handle, 3, false), int(ORV_OK));
    // Three periods are long enough for the old trigger to finish, had it survived the stop.
    f.advance(3000);
    QCOMPARE(readSigma(f.device()).result, int(ORV_ERR_NO_SIGMA_RESULT));
}

void TestOrvSigma::operatorMovesOnAfterEachResult()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    // Two points, counted from 0. The first result is measured in the nest and moves the target to
    // point 0 (x = 1500); the second is measured there and moves it on to point 1.
    QVERIFY(f.control().loadScenario(QStringLiteral("xyz 1500 0 0\nxyz 0 2500 0\n")));
    QVERIFY(connectedAndHomed(f));
    void *handle = nullptr;
    QCOMPARE(f.device().startSigmaMeasure(500, handle, 3, false), int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(500);
    QCOMPARE(readSigma(f.device()).result, int(ORV_OK));
    QCOMPARE(f.control().scenarioStep(), 0);
    const REALTIME_INFO moved = f.live();
    QVERIFY2(std::fabs(moved.x - 1500.0) < 0.05, qPrintable(QString::number(moved.x)));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(500);
    const SigmaReading r = readSigma(f.device());
    QCOMPARE(r.result, int(ORV_OK));
    QVERIFY(std::fabs(r.position.x - 1500.0) < 0.05);   // measured where it rested
    // The step has already advanced when this result is read, so the target's present place must
    // not be taken for the place of the measurement.
    QCOMPARE(f.control().scenarioStep(), 1);
}

void TestOrvSigma::injectedFailuresAnswerTheirCodeAsOftenAsAsked()
{
    DeviceFixture f;
    QVERIFY(connectedAndHomed(f));
    f.control().failNextCall(QStringLiteral("getRTData"), ORV_ERR_TIMEOUT, 2);
    REALTIME_INFO info;
    QCOMPARE(f.device().getRTData(info), int(ORV_ERR_TIMEOUT));
    QCOMPARE(f.device().getRTData(info), int(ORV_ERR_TIMEOUT));
    QCOMPARE(f.device().getRTData(info), int(ORV_OK));

    // Three failures wait at once, each for its own method, and they are used up in a different
    // order from the one they were set in. Without a count, a failure applies to one call: the
    // second start below succeeds.
    f.control().failNextCall(QStringLiteral("stopMeasure"), ORV_ERR_TIMEOUT);
    f.control().failNextCall(QStringLiteral("startSigmaMeasure"), ORV_ERR_NOT_SUPPORTED);
    f.control().failNextCall(QStringLiteral("getModel"), ORV_ERR_TIMEOUT);
    void *handle = nullptr;
    QCOMPARE(f.device().startSigmaMeasure(1000, handle, 3, false), int(ORV_ERR_NOT_SUPPORTED));
    QCOMPARE(f.device().startSigmaMeasure(1000, handle, 3, false), int(ORV_OK));
    // Given a value beforehand to show that a failed getModel leaves the caller's variable
    // untouched.
    ORVDEVICE_MODEL model = ORV_MODEL_DRX;
    QCOMPARE(f.device().getModel(model), int(ORV_ERR_TIMEOUT));
    QCOMPARE(model, ORV_MODEL_DRX);
    QCOMPARE(f.device().stopMeasure(), int(ORV_ERR_TIMEOUT));
    QCOMPARE(readSigma(f.device()).result, int(ORV_ERR_NO_SIGMA_RESULT));   // the failed stop did nothing

    f.control().failNextCall(QStringLiteral("TrackerCommandTrigger"), ORV_ERR_TIMEOUT, 5);
    // A code of 0 replaces the five pending timeouts. The trigger can then succeed because the
    // measurement started above is still on, its stop having failed.
    f.control().failNextCall(QStringLiteral("TrackerCommandTrigger"), 0);
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
}

// The models fall into three groups: no model and the scanner fill none of the fields, the probes
// fill attitude and probe optics, and the DRX models fill attitude and their own fields. No model
// fills both probe optics and DRX fields.
void TestOrvSigma::accessoryFieldsFollowTheModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("attitude");
    QTest::addColumn<bool>("probeOptics");
    QTest::addColumn<bool>("drx");
    QTest::newRow("none") << int(ORV_MODEL_NONE) << false << false << false;
    QTest::newRow("scanner") << int(ORV_MODEL_KIVOSCAN3D) << false << false << false;
    QTest::newRow("Kivo-Probe") << int(ORV_MODEL_KIVO_PROBE) << true << true << false;
    QTest::newRow("KV-360") << int(ORV_MODEL_KV360) << true << true << false;
    QTest::newRow("KS-360") << int(ORV_MODEL_KS360) << true << true << false;
    QTest::newRow("lumoProbe") << int(ORV_MODEL_LUMOPROBE) << true << true << false;
    QTest::newRow("lumoProbe2") << int(ORV_MODEL_LUMOPROBE2) << true << true << false;
    QTest::newRow("DRX") << int(ORV_MODEL_DRX) << true << false << true;
    QTest::newRow("second DRX") << int(ORV_MODEL_DRX2) << true << false << true;
}

void TestOrvSigma::accessoryFieldsFollowTheModel()
{
    QFETCH(int, model);
    QFETCH(bool, attitude);
    QFETCH(bool, probeOptics);
    QFETCH(bool, drx);
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    f.control().setAccessoryModel(ORVDEVICE_MODEL(model));
    // The three angles differ in size and sign, so a field filled from the wrong angle shows up.
    // They are set for every model, which proves that a model without attitude reports 0 despite
    // them.
    f.control().setAccessoryAttitude(4.0, -3.0, 20.0);
    f.control().setAccessoryIndicator(2);
    QVERIFY(connectedAndHomed(f));
    const REALTIME_INFO r = f.live();
    QCOMPARE(r.accPitch, attitude ? 4.0 : 0.0);
    QCOMPARE(r.accYaw, attitude ? -3.0 : 0.0);
    QCOMPARE(r.accRoll, attitude ? 20.0 : 0.0);
    QCOMPARE(r.accLevelX != 0.0f, attitude);
    QCOMPARE(r.accEncoderYaw, probeOptics ? -3.0f : 0.0f);
    QCOMPARE(r.accEncoderRoll, probeOptics ? 20.0f : 0.0f);
    QCOMPARE(r.centroidX != 0.0f, probeOptics);
    QCOMPARE(r.centroidY != 0.0f, probeOptics);
    QCOMPARE(int(r.accIndicator), probeOptics ? 2 : 0);
    QCOMPARE(r.drxLevelY != 0.0f, drx);
    // The expected numbers fit the angles set above: 177 is 180 plus the yaw of -3, and -4 is the
    // pitch of 4 with its sign turned.
    QCOMPARE(r.drxAzimuth, drx ? 177.0f : 0.0f);
    QCOMPARE(r.drxElevation, drx ? -4.0f : 0.0f);
    QCOMPARE(int(r.drxOperationMode), drx ? int(ORV_MODE_TRACK) : 0);
}

void TestOrvSigma::drxModeAndProbeButtons()
{
    DeviceFixture f;
    f.control().setAccessoryModel(ORV_MODEL_DRX);
    QVERIFY(connectedAndHomed(f));
    f.control().setDrxOperationMode(9);
    QCOMPARE(int(f.live().drxOperationMode), 9);
    // -1000 ends the fixed mode of 9. The reported mode then depends on the beam again, and so
    // becomes idle once the beam is broken.
    f.control().setDrxOperationMode(-1000);
    f.control().breakBeam();
    QCOMPARE(int(f.live().drxOperationMode), int(ORV_MODE_IDLE));

    DeviceFixture probe;
    probe.control().setAccessoryModel(ORV_MODEL_LUMOPROBE2);
    probe.control().setProbeButtons(true, 2);
    QVERIFY(connectedAndHomed(probe));
    const REALTIME_INFO r = probe.live();
    QCOMPARE(int(r.probeTrigger), 1);
    QCOMPARE(int(r.probeStylus), 2);
}

void TestOrvSigma::manualClockStartsWhereAsked()
{
    DeviceFixture f;   // its clock has run in real time since the device was made
    // Lets the real-time clock move off its start, so that the 0 read below must come from
    // startManualClockAt.
    QTest::qWait(3);
    f.control().startManualClockAt(0);
    QCOMPARE(f.control().clockMs(), std::int64_t(0));
    // Real time passes again, and the clock must now ignore it and move by advanceClock alone.
    QTest::qWait(3);
    QCOMPARE(f.control().clockMs(), std::int64_t(0));
    f.control().advanceClock(250);
    QCOMPARE(f.control().clockMs(), std::int64_t(250));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestOrvSigma)
#include "tst_orvsigma.moc"
