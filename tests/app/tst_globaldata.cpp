// The ADM capture sets of the application record against the simulated tracker.
#include "GlobalData.h"
#include "MainWindowHarness.h"

#include <QRegularExpression>
#include <QTest>

namespace {


// Sends one trigger at a time and lets the simulated clock run on, so each averaging ends before
// the next trigger. Nothing is polled here: with count 3, three records are waiting at the
// caller's next poll.
void triggerRecords(MainWindowHarness &h, int count)
{
    for (int n = 0; n < count; ++n) {
        h.window()->device()->TrackerCommandTrigger();
        h.advance(3000);   // longer than the 2 s averaging period
    }
}

} // namespace

// Qt Test runs each private slot as a test, with init() before every one. Each tracker test builds
// its own harness, but the capture sets are static members of GlobalData and carry their contents
// from one test to the next.
class tst_GlobalData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startValues();
    void pollCopiesEveryNewRecord();
    void pollWithoutNewRecordsChangesNothing();
    void aRecordWithoutDistanceGivesNoPoint();
    void rearmingStopsTheCaptureFirst();
    void targetAboveCapacityIsBounded();
    void verificationSwitchesTheLibrary();
};

void tst_GlobalData::init()
{
    // Undoes what an earlier test left in the shared sets, such as the 6000 that
    // targetAboveCapacityIsBounded() writes.
    GlobalData::calibrationSet.targetCount = 5;
    GlobalData::verificationSet.targetCount = 5000;
}

void tst_GlobalData::startValues()
{
    QCOMPARE(GlobalData::calibrationSet.recordSize, 5u);
    QCOMPARE(GlobalData::calibrationSet.mask.bits(), quint64(0x601810));
    QCOMPARE(GlobalData::verificationSet.mask.bits(), quint64(0x601810));
    QCOMPARE(GlobalData::verificationSet.targetCount, 5000u);
}

void tst_GlobalData::pollCopiesEveryNewRecord()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    AdmCaptureSet &set = GlobalData::calibrationSet;
    // Marks every slot, so that values left by an earlier test can't pass for new ones. After
    // three records, slots 0 to 2 must be positive and slot 3 must still hold -1.
    std::fill(std::begin(set.ifm), std::end(set.ifm), -1.0f);
    QVERIFY(GlobalData::beginCalibrationCapture(h.window()->device()));
    QCOMPARE(set.collectedCount, 0u);

    triggerRecords(h, 3);   // three records arrive between two polls
    QVERIFY(GlobalData::pollCalibrationPoint(h.window()->device()));
    QCOMPARE(set.collectedCount, 3u);
    for (int k = 0; k < 3; ++k) {
        QVERIFY2(set.ifm[k] > 0.0f, qPrintable(QString::number(k)));
        // The buffer is flat, five values to a record: for k = 2 the three values compared are at
        // 10, 13 and 14.
        QCOMPARE(set.ifm[k], set.buffer[5 * k].f);
        QCOMPARE(set.adm[k], set.buffer[5 * k + 3].f);
        QCOMPARE(set.intensity[k], set.buffer[5 * k + 4].f);
    }
    QCOMPARE(set.ifm[3], -1.0f);
}

void tst_GlobalData::pollWithoutNewRecordsChangesNothing()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    QVERIFY(GlobalData::beginCalibrationCapture(h.window()->device()));
    QVERIFY(!GlobalData::pollCalibrationPoint(h.window()->device()));
    triggerRecords(h, 1);
    QVERIFY(GlobalData::pollCalibrationPoint(h.window()->device()));
    // The one record was consumed by the poll before, so this poll must return false and leave the
    // count at 1.
    QVERIFY(!GlobalData::pollCalibrationPoint(h.window()->device()));
    QCOMPARE(GlobalData::calibrationSet.collectedCount, 1u);
}

// A record whose averaging saw the beam leave the target carries the distance and path errors:
// it is counted apart, and the next record with a distance becomes the next point.
void tst_GlobalData::aRecordWithoutDistanceGivesNoPoint()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    CORVDevice *device = h.window()->device();
    AdmCaptureSet &set = GlobalData::calibrationSet;
    QVERIFY(GlobalData::beginCalibrationCapture(device));
    triggerRecords(h, 1);

    QCOMPARE(device->TrackerCommandTrigger(), int(ORV_OK));
    // Only 300 ms into the 2 s averaging, so the beam breaks while the record is still being
    // formed.
    h.advance(300);
    h.simulator().breakBeam();
    h.advance(3000);
    // True although no point is added: the result tells that a record was taken, not that it gave
    // a distance.
    QVERIFY(GlobalData::pollCalibrationPoint(device));
    QCOMPARE(set.collectedCount, 1u);
    QCOMPARE(set.withoutDistance, 1u);

    // The home brings the beam back onto the target: the same capture takes its next point.
    QCOMPARE(device->Home(0), int(ORV_OK));
    // Steps the clock until the beam is back, at most 200 times, so a home that fails can't hang
    // the test.
    for (int step = 0; step < 200 && !h.simulator().shopFloorState().beamOnTarget; ++step)
        h.advance();
    QCOMPARE(device->TrackerCommandTrigger(), int(ORV_OK));
    h.advance(3000);
    QVERIFY(GlobalData::pollCalibrationPoint(device));
    QCOMPARE(set.collectedCount, 2u);
    QCOMPARE(set.withoutDistance, 1u);
    // Points and records are numbered apart: record 1 had no distance, so point 1 comes from
    // record 2, at buffer offset 10.
    QCOMPARE(set.ifm[1], set.buffer[5 * 2].f);
    QVERIFY(set.ifm[1] > 0.0f);

    // A new run counts from zero.
    QVERIFY(GlobalData::beginCalibrationCapture(device));
    QCOMPARE(set.collectedCount, 0u);
    QCOMPARE(set.withoutDistance, 0u);
}

void tst_GlobalData::rearmingStopsTheCaptureFirst()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    QVERIFY(GlobalData::beginCalibrationCapture(h.window()->device()));
    triggerRecords(h, 1);
    QVERIFY(GlobalData::pollCalibrationPoint(h.window()->device()));
    // Drops the first arming from the log; otherwise the search below would find that call, which
    // precedes the stop.
    h.simulator().clearCallLog();

    QVERIFY(GlobalData::beginCalibrationCapture(h.window()->device()));
    QCOMPARE(GlobalData::calibrationSet.collectedCount, 0u);
    const QStringList log = h.simulator().callLog();
    const int stop = log.indexOf(QRegularExpression(QStringLiteral("^stopMeasure\\(.*")));
    const int arm = log.indexOf(QRegularExpression(QStringLiteral("^TrackerCapturingOperation\\(.*")));
    // indexOf() gives -1 for a call that was not made. With stop known to be 0 or more, the next
    // check also fails if the arming is missing.
    QVERIFY(stop >= 0);
    QVERIFY(arm > stop);
}

void tst_GlobalData::targetAboveCapacityIsBounded()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    GlobalData::verificationSet.targetCount = 6000;
    QVERIFY(GlobalData::beginVerificationCapture(h.window()->device()));
    // The request for 6000 must be cut to the capacity in the set's own count and, below, in the
    // arguments the library receives.
    QCOMPARE(GlobalData::verificationSet.armedCount, AdmCaptureSet::capacity);
    QVERIFY(h.calls(QStringLiteral("TrackerCapturingOperation")).last().contains(QStringLiteral("5000")));
}

void tst_GlobalData::verificationSwitchesTheLibrary()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    QVERIFY(GlobalData::beginVerificationCapture(h.window()->device()));
    // Read from the simulator, so the switch must have reached the library and not just the
    // capture set.
    QVERIFY(h.simulator().admVerification());
}

// The Q_OBJECT class is defined in this .cpp, so its moc file has to be included after it, or the
// meta-object code would be missing at link time.
QTEST_MAIN(tst_GlobalData)
#include "tst_globaldata.moc"
