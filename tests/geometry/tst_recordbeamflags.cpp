// Every reader of capture records counts a record as holding a distance only when neither beam
// flag is set: the distance error alone, or the path error alone, spoils the record as both do.

#include "BeamCheckedRecords.h"
#include "FakeProcedureHost.h"
#include "GlobalData.h"
#include "RealtimeRecord.h"
#include "TriggeredCapture.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr quint64 bit(int field)
{
    return quint64(1) << field;
}

// The cells of one record of the mask distance | distance error | path error.
void fillRecord(GDATCAP_TYPE *cells, bool distanceError, bool pathError)
{
    cells[0].f = 2500.0f;
    cells[1].i = distanceError ? 1 : 0;
    cells[2].i = pathError ? 1 : 0;
}

} // namespace

class TestRecordBeamFlags : public QObject
{
    Q_OBJECT

private slots:
    void onlyARecordWithoutFlagsHoldsADistance_data();
    void onlyARecordWithoutFlagsHoldsADistance();
    void aDistanceThatIsNoNumberIsNone();
};

void TestRecordBeamFlags::onlyARecordWithoutFlagsHoldsADistance_data()
{
    QTest::addColumn<bool>("distanceError");
    QTest::addColumn<bool>("pathError");
    QTest::addColumn<bool>("valid");
    QTest::newRow("no flag") << false << false << true;
    QTest::newRow("distance error only") << true << false << false;
    QTest::newRow("path error only") << false << true << false;
    QTest::newRow("both flags") << true << true << false;
}

void TestRecordBeamFlags::onlyARecordWithoutFlagsHoldsADistance()
{
    QFETCH(bool, distanceError);
    QFETCH(bool, pathError);
    QFETCH(bool, valid);

    // The records of a data file whose fields lack the flags.
    BeamCheckedRecords checked(bit(TCK_FIELD_DISTANCE));
    QCOMPARE(checked.captureMask(), bit(TCK_FIELD_DISTANCE) | bit(TCK_FIELD_DISTANCE_ERROR) | bit(TCK_FIELD_PATH_ERROR));
    GDATCAP_TYPE cells[3];
    fillRecord(cells, distanceError, pathError);
    checked.scan(cells, 1);
    QCOMPARE(checked.valid(), valid ? 1u : 0u);
    QCOMPARE(checked.invalid(), valid ? 0u : 1u);

    // The record of a measuring page's Pick.
    REALTIME_INFO picked;
    TriggeredCapture::unpack(cells, TCKDATAMASK(checked.captureMask()), picked);
    QCOMPARE(picked.distanceError, distanceError);
    QCOMPARE(picked.pathError, pathError);
    QCOMPARE(RealtimeRecord::validDistance(picked), valid);

    // A point of the ADM procedures: IFM distance, the two flags, ADM distance, ADM intensity.
    FakeProcedureHost host;
    QVERIFY(host.connectAndHome());
    AdmCaptureSet &set = GlobalData::calibrationSet;
    QVERIFY(set.begin(host.device(), false));
    QCOMPARE(host.device()->TrackerCommandTrigger(), int(ORV_OK));
    host.advance(3000);   // longer than the averaging period
    GDATCAP_TYPE *record = set.buffer;
    QCOMPARE(record[1].i, 0);
    QCOMPARE(record[2].i, 0);
    record[1].i = distanceError ? 1 : 0;
    record[2].i = pathError ? 1 : 0;
    QVERIFY(set.poll(host.device()));
    QCOMPARE(set.collectedCount, valid ? 1u : 0u);
    QCOMPARE(set.withoutDistance, valid ? 0u : 1u);
    set.release(host.device());
}

// A Pick's record without a beam flag whose distance is no number takes no point.
void TestRecordBeamFlags::aDistanceThatIsNoNumberIsNone()
{
    GDATCAP_TYPE cells[3];
    fillRecord(cells, false, false);
    cells[0].f = std::numeric_limits<float>::quiet_NaN();
    REALTIME_INFO picked;
    TriggeredCapture::unpack(cells, TCKDATAMASK(BeamCheckedRecords(bit(TCK_FIELD_DISTANCE)).captureMask()), picked);
    QVERIFY(std::isnan(picked.distance));
    QVERIFY(!RealtimeRecord::validDistance(picked));
}

QTEST_MAIN(TestRecordBeamFlags)
#include "tst_recordbeamflags.moc"
