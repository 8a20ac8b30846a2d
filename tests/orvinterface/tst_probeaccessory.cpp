// The probe accessory of the simulated tracker measures through the probe compensation library.
#include "DeviceFixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>

class TestProbeAccessory : public QObject {
    Q_OBJECT

private slots:
    void singleMeasurementReportsTheGeneratedTip();
    void attitudeTurnsTheTipAboutTheReflector();
    void unreadableProbeFileFailsTheMeasurement();

private:
    // Returns false as soon as one step fails, so a caller sees which measurement failed but not
    // why. The value in tip may be used only after true.
    static bool measure(DeviceFixture& f, D_VECTOR3& tip);
};

namespace {

// The length of this offset is sqrt(10.5² + 20.25² + 150²), about 151.72, which no rotation
// changes; the attitude test relies on that.
const double tipOffset[3] = {10.5, -20.25, 150.0}; // the simulated probe's, in its own frame

}  // namespace

bool TestProbeAccessory::measure(DeviceFixture& f, D_VECTOR3& tip)
{
    // Earlier reports have to go first, because the check below accepts exactly one report and
    // reads it at index 0.
    f.clearReports();
    if (f.device().AccMeasure(750, false) != ORV_OK)
        return false;
    // AccMeasure only starts the task. Its report is looked for after the simulated clock has
    // moved on by the same 750 ms.
    f.advance(750);
    if (f.reports().size() != 1 || f.reports()[0].result.taskCode != ORV_TASK_PROBE_MEASURE || !f.reports()[0].result.success)
        return false;
    return f.device().getTipPos(tip) == ORV_OK;
}

// Held level and facing the tracker, the probe's axes are the beam's: x along it, y level.
// The tip is the reflector plus the tip offset in that frame.
void TestProbeAccessory::singleMeasurementReportsTheGeneratedTip()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // The comparison below allows 2e-3 per coordinate and uses a live reading taken apart from the
    // measurement, so noise would make the two disagree.
    f.control().setNoiseEnabled(false);
    f.control().setTargetPosition(2400.0, -900.0, 350.0);
    f.control().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    f.control().setAccessoryAttitude(0.0, 0.0, 0.0);
    D_VECTOR3 tip;
    QVERIFY(measure(f, tip));

    const REALTIME_INFO info = f.live();
    // The angles come from the displayed position, not from the one set above. For (2400, -900,
    // 350) they are about -20.6 and 7.8 degrees.
    const double az = std::atan2(double(info.y), double(info.x));
    const double el = std::atan2(double(info.z), std::hypot(double(info.x), double(info.y)));
    const double c = std::cos(az), s = std::sin(az), ce = std::cos(el), se = std::sin(el);
    // The columns are the probe's axes in tracker coordinates: the beam direction, the horizontal
    // axis across it (its z part is 0) and the axis square to both. Row r times the offset
    // therefore gives coordinate r of the tip relative to the reflector.
    const double frame[3][3] = {{c * ce, -s, -c * se}, {s * ce, c, -s * se}, {se, 0.0, ce}};
    const double reflector[3] = {info.x, info.y, info.z};
    const double measured[3] = {tip.x, tip.y, tip.z};
    for (int r = 0; r < 3; ++r) {
        const double expected =
            reflector[r] + frame[r][0] * tipOffset[0] + frame[r][1] * tipOffset[1] + frame[r][2] * tipOffset[2];
        QVERIFY2(std::fabs(measured[r] - expected) < 2e-3, qPrintable(QStringLiteral("%1: %2 against %3").arg(r).arg(measured[r]).arg(expected)));
    }
    // This test does not write the file itself; it has to be there once a measurement has
    // succeeded.
    QVERIFY(QFile::exists(f.stateDirectory() + QStringLiteral("/Probe/70330-KivoProbe.prm")));
}

void TestProbeAccessory::attitudeTurnsTheTipAboutTheReflector()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    f.control().setNoiseEnabled(false);
    f.control().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    f.control().setAccessoryAttitude(0.0, 0.0, 0.0);
    D_VECTOR3 level, tilted;
    // The target stays where it is between the two measurements, so only the attitude can move the
    // tip, and the one live reading below serves as the reflector position.
    QVERIFY(measure(f, level));
    f.control().setAccessoryAttitude(6.0, -4.0, 25.0);
    QVERIFY(measure(f, tilted));
    const REALTIME_INFO info = f.live();
    const double length = std::hypot(tipOffset[0], tipOffset[1], tipOffset[2]);
    // A turn keeps the tip at its distance of about 151.72 from the reflector. That would also
    // hold if the attitude were ignored, so the next check asks for a move of more than 20.
    QVERIFY(std::fabs(std::hypot(tilted.x - info.x, tilted.y - info.y, tilted.z - info.z) - length) < 2e-3);
    QVERIFY(std::hypot(tilted.x - level.x, tilted.y - level.y, tilted.z - level.z) > 20.0);
}

// A probe file the library refuses: the measurement fails with the library's error and no
// tip is reported.
void TestProbeAccessory::unreadableProbeFileFailsTheMeasurement()
{
    DeviceFixture f;
    // QFile does not create missing folders, so the open below would fail without this.
    QVERIFY(QDir(f.stateDirectory()).mkpath(QStringLiteral("Probe")));
    QFile broken(f.stateDirectory() + QStringLiteral("/Probe/70330-KivoProbe.prm"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("[System Info]\n70330\n[Compensation Table]\nnot a table\n");
    broken.close();
    QVERIFY(f.connect());
    QVERIFY(f.home());
    f.control().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    f.clearReports();
    // Has to be announced before the call that logs it. Qt also fails the test if the warning
    // never comes, so this line checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("probe library is not usable")));
    // The start itself succeeds; the broken file shows up only in the report after 750 ms.
    // measure() would hide that difference behind a single false, so its steps are written out
    // here.
    QCOMPARE(f.device().AccMeasure(750, false), int(ORV_OK));
    f.advance(750);
    QCOMPARE(f.reports().size(), std::size_t(1));
    QVERIFY(!f.reports()[0].result.success);
    QCOMPARE(f.reports()[0].result.errorCode, int(ORV_ERR_PROBE_LIBRARY));
    D_VECTOR3 tip;
    QCOMPARE(f.device().getTipPos(tip), int(ORV_ERR_NO_MEASUREMENT));
}

QTEST_GUILESS_MAIN(TestProbeAccessory)
#include "tst_probeaccessory.moc"
