// The simulated tracker's diagnostic mode and record, TTL capture, target model and capture rates.
#include "DeviceFixture.h"

#include <orvinterface/CDevController.h>

#include <QtTest>

#include <cmath>
#include <vector>
#include <utility>

namespace {

// Wraps the device in a short-lived controller and ignores the return code, so it suits only tests
// that have already armed a capture successfully.
std::uint32_t recordsCaptured(CORVDevice &device)
{
    FIFO_INFO info;
    CDevController(&device).TrackerFIFOinformation(info);
    return info.recordsCaptured;
}

// Written into cells before a capture; a cell that still holds it afterwards was not touched.
constexpr std::int32_t guard = 0x5A5A5A5A;

} // namespace

class TestSimDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void diagnosticRecordNeedsTheDiagnosticMode();
    void diagnosticRecordFollowsTheTracker();
    void ttlCaptureTakesOneRecordPerPulse();
    void ttlOverloadArmsOnlyTtlCaptures();
    void targetModelNumber();
    void continuousRateCodes_data();
    void continuousRateCodes();
};

void TestSimDiagnostics::diagnosticRecordNeedsTheDiagnosticMode()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    CDevController controller(&f.device());
    TCKDIAGDATA record;
    QVERIFY(controller.GetRTDiagData(record) != 0);
    // The refused read must leave the record's heartBeat at 0.
    QCOMPARE(record.heartBeat, 0);
    QCOMPARE(controller.SetDiagnostic(true), int(ORV_OK));
    QVERIFY(f.control().diagnosticMode());
    QCOMPARE(controller.GetRTDiagData(record), int(ORV_OK));
    QCOMPARE(controller.SetDiagnostic(false), int(ORV_OK));
    QVERIFY(!f.control().diagnosticMode());
    QVERIFY(controller.GetRTDiagData(record) != 0);
}

void TestSimDiagnostics::diagnosticRecordFollowsTheTracker()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // The diagnostic record and the live reading are fetched by separate calls and compared for
    // equality, which noise would upset.
    f.control().setNoiseEnabled(false);
    CDevController controller(&f.device());
    QCOMPARE(controller.SetDiagnostic(true), int(ORV_OK));
    TCKDIAGDATA first;
    TCKDIAGDATA second;
    QCOMPARE(controller.GetRTDiagData(first), int(ORV_OK));
    QCOMPARE(controller.GetRTDiagData(second), int(ORV_OK));
    // The simulated clock is not advanced between the two reads, so the count goes up with the
    // reading and not with time.
    QCOMPARE(second.heartBeat, first.heartBeat + 1);
    const REALTIME_INFO live = f.live();
    QCOMPARE(second.mode, std::int32_t(live.operationMode));
    QCOMPARE(second.laserDistance, double(live.distance));
    QCOMPARE(second.admDistance, double(live.admDistance));
    QCOMPARE(second.airPressure, live.airPressure);
    QCOMPARE(second.materialTemperature, live.materialTemperature);
    QCOMPARE(second.laserFlag1, std::uint8_t(0));
    // Each encoder read head gives a signed sine/cosine pair (bytes of 128 and more are negative):
    // a point near the circle of 100 counts.
    const auto value = [](std::uint8_t b) { return b < 128 ? int(b) : int(b) - 255; };
    for (const auto &pair : {std::make_pair(second.elR1Sin, second.elR1Cos), std::make_pair(second.azR2Sin, second.azR2Cos)}) {
        const double radius = std::hypot(value(pair.first), value(pair.second));
        QVERIFY2(radius > 80.0 && radius < 120.0, qPrintable(QString::number(radius)));
    }

    // Diagnostic mode is still on, so the same call that gave laserFlag1 as 0 with the beam on the
    // target now has to give 1.
    f.control().breakBeam();
    TCKDIAGDATA broken;
    QCOMPARE(controller.GetRTDiagData(broken), int(ORV_OK));
    QCOMPARE(broken.laserFlag1, std::uint8_t(1));
}

void TestSimDiagnostics::ttlCaptureTakesOneRecordPerPulse()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    const TCKDATAMASK mask(0xE01F);
    // The mask 0xE01F has eight bits set, and each takes one cell per record. Three records fill
    // 24 cells, and the eight behind them are guards against a write past the end.
    std::vector<GDATCAP_TYPE> cells(8 * 3 + 8);
    for (GDATCAP_TYPE &c : cells)
        c.i = guard;
    void *status = nullptr;
    QCOMPARE(f.device().TrackerCapturingOperation(TCK_CAPTURE_TTL, cells.data(), mask, 0.0f, 0.0f, 3, 0, 0, status),
             int(ORV_OK));
    QVERIFY(status != nullptr);
    // Arming alone is not enough: until startTTL the pulses are ignored and use up none of the
    // three records.
    QCOMPARE(f.control().ttlPulses(2), 0);   // no TTL mode yet
    QVERIFY(!f.device().isTTLMode());
    QCOMPARE(f.device().startTTL(), int(ORV_OK));
    QVERIFY(f.device().isTTLMode());
    QCOMPARE(f.control().ttlPulses(2), 2);
    QCOMPARE(recordsCaptured(f.device()), 2u);
    // ttlPulses returns the pulses that gave a record. Two of the three armed records are taken,
    // so five more pulses yield just one.
    QCOMPARE(f.control().ttlPulses(5), 1);   // never more than armed
    QCOMPARE(recordsCaptured(f.device()), 3u);
    for (std::size_t i = 8 * 3; i < cells.size(); ++i)
        QCOMPARE(cells[i].i, guard);
    QCOMPARE(cells[1].i, 2);   // operation mode Track
    QCOMPARE(f.device().stopTTL(), int(ORV_OK));
    QVERIFY(!f.device().isTTLMode());
}

void TestSimDiagnostics::ttlOverloadArmsOnlyTtlCaptures()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    std::vector<GDATCAP_TYPE> cells(16);
    void *status = nullptr;
    // The buffer is large enough for 8 records of 2 cells, so the refusal can only concern the
    // capture mode. The next call has the right mode and no buffer, and gets a different error.
    QCOMPARE(f.device().TrackerCapturingOperation(TCK_CAPTURE_CONTINUOUS, cells.data(), TCKDATAMASK(0x3), 0.0f, 0.0f,
                                                  8, 0, 0, status),
             int(ORV_ERR_CAPTURE_MODE));
    QCOMPARE(f.device().TrackerCapturingOperation(TCK_CAPTURE_TTL, nullptr, TCKDATAMASK(0x3), 0.0f, 0.0f, 8, 0, 0,
                                                  status),
             int(ORV_ERR_INVALID_ARGUMENT));
    // A trigger without an armed capture is refused.
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_ERR_CAPTURE_NOT_ARMED));
}

void TestSimDiagnostics::targetModelNumber()
{
    DeviceFixture f;
    // Set before connecting; the model reported for this accessory is the number 380.
    f.control().setAccessoryModel(ORV_MODEL_DRX2);
    QVERIFY(f.connect());
    unsigned long model = 0;
    CDevController controller(&f.device());
    QCOMPARE(controller.getTckTargetModelNum(model), int(ORV_OK));
    QCOMPARE(model, 380ul);
    // A target model of 0 is a valid answer, returned with ORV_OK, and replaces the number that
    // came from the accessory.
    f.control().setTargetModel(0);
    QCOMPARE(controller.getTckTargetModelNum(model), int(ORV_OK));
    QCOMPARE(model, 0ul);
}

// No single formula links the two columns. Codes 999, 99 and 9 mean one millisecond more than the
// code, while 6, 3, 2 and 1 are the interval itself. The rates in the names are rounded: 6 ms is
// 166.7 per second.
void TestSimDiagnostics::continuousRateCodes_data()
{
    QTest::addColumn<unsigned>("rateCode");
    QTest::addColumn<int>("intervalMs");
    QTest::newRow("1 per second") << 999u << 1000;
    QTest::newRow("10 per second") << 99u << 100;
    QTest::newRow("100 per second") << 9u << 10;
    QTest::newRow("167 per second") << 6u << 6;
    QTest::newRow("333 per second") << 3u << 3;
    QTest::newRow("500 per second") << 2u << 2;
    QTest::newRow("1000 per second") << 1u << 1;
}

void TestSimDiagnostics::continuousRateCodes()
{
    QFETCH(unsigned, rateCode);
    QFETCH(int, intervalMs);
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // The mask 0x3 selects two cells per record, and there is room for all ten armed records
    // although only five are taken.
    std::vector<GDATCAP_TYPE> cells(2 * 10);
    void *status = nullptr;
    QCOMPARE(CDevController(&f.device()).TrackerCapturingOperation(TCK_CAPTURE_CONTINUOUS, cells.data(),
                                                                   TCKDATAMASK(0x3), 10, rateCode, status, false),
             int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    // The first record falls at the trigger itself, so four and a half intervals give five. With 3
    // ms the clock moves 13 ms and the records fall at 0, 3, 6, 9 and 12; with 1 ms the half
    // rounds to 0 and the fifth falls exactly at the end.
    f.advance(4 * intervalMs + intervalMs / 2);
    QCOMPARE(recordsCaptured(f.device()), 5u);
    // Cells 0 and 2 are the first cells of two successive records, and their difference is the
    // interval in milliseconds.
    QCOMPARE(cells[2].i - cells[0].i, intervalMs);
}

QTEST_GUILESS_MAIN(TestSimDiagnostics)
#include "tst_simdiagnostics.moc"
