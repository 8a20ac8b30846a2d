/*
 * Tests the device interface against the simulated tracker. Each test builds a DeviceFixture,
 * connects and usually homes, since live distances and triggers need the beam on a target. Calls
 * go through the device or a CDevController wrapped around it, while the fixture's control sets up
 * faults and inspects the simulation. Tasks start with a call and end later with a report:
 * advance() moves the simulated clock and delivers reports, deliver() only delivers them. Apart
 * from the real-time and thread tests, outcomes follow exactly from the milliseconds advanced.
 */
#include "DeviceFixture.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

QString text(const unsigned short* utf16)
{
    // No length is passed, so the library's text must end with a zero. The cast only changes the
    // name of the 16-bit type.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16));
}

// Arms a triggered capture of count records with the mask; the buffer gets guard cells.
struct Capture {
    // The device keeps writing into cells after this constructor returns, so the object must
    // outlive the capture and the vector must not be resized. fields is declared before cells
    // because it sizes them: mask 0x600010 with 2 records gives 3 * 2 + 32 = 38 cells.
    Capture(CORVDevice& device, TCKDATAMASK mask, std::uint32_t count, std::uint32_t period = 0,
            TCK_CAPTUREMODE mode = TCK_CAPTURE_TRIGGERED_AVERAGED)
        : fields(std::size_t(mask.fieldCount())), cells(fields * count + guardCells)
    {
        for (GDATCAP_TYPE& c : cells)
            c.i = guard;
        void* status = nullptr;
        CDevController controller(&device);
        // The result is stored rather than checked here, so a test can also arm a capture and
        // judge the outcome itself.
        armResult = controller.TrackerCapturingOperation(mode, cells.data(), mask, count, period, status, false);
        records = count;
    }
    // Takes a record index and converts it to cells: with two fields per record, record 10 starts
    // at cell 20.
    bool untouchedFrom(std::size_t record) const
    {
        for (std::size_t i = record * fields; i < cells.size(); ++i)
            if (cells[i].i != guard)
                return false;
        return true;
    }
    static constexpr std::int32_t guard = 0x5A5A5A5A;
    static constexpr std::size_t guardCells = 32;
    std::size_t fields;
    std::vector<GDATCAP_TYPE> cells;
    std::uint32_t records = 0;
    int armResult = -1;
};

// Translates every text of the device library's context into a marked form, as a catalogue
// would into a language.
class MarkingTranslator : public QTranslator {
public:
    // Other contexts get a null string, which Qt treats as "no translation here", so only the
    // library's own texts are marked.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == QLatin1String("ORVInterface")
                   ? QStringLiteral("[zh] ") + QString::fromUtf8(source)
                   : QString();
    }
    // A QTranslator without loaded data calls itself empty, and installTranslator() then returns
    // false.
    bool isEmpty() const override { return false; }
};

// The temporary controller is enough because the capture belongs to the device, not to the
// controller that armed it.
std::uint32_t recordsCaptured(CORVDevice& device)
{
    FIFO_INFO info;
    CDevController(&device).TrackerFIFOinformation(info);
    return info.recordsCaptured;
}

}  // namespace

// Slots share no state. A slot ending in _data supplies the rows for the slot of the same name,
// which then runs once for each row.
class TestOrvInterface : public QObject {
    Q_OBJECT

private slots:
    void recordLayoutsAndDefaults();
    void taskReportsLaterOnTheConnectThread();
    void realTimeClockDrivesTasksFromTheEventLoop();
    void connectAddresses_data();
    void connectAddresses();
    void abortGivesAFailedReport();
    void secondTaskIsRefused();
    void destroyedDeviceReportsNothing();
    void forcedResultAndScenarioFailure();
    void operationsNeedAConnection();
    void liveDataIsGeometricallyConsistent();
    void admParametersCorrectTheAdmDistance();
    void homeRestsTargetInTheNestOfTheSize();
    void triggersWalkThroughTheScenario();
    void scenarioBeamBreakAndFileErrors();
    void scheduledBeamBreak();
    void captureNeverWritesPastItsCount();
    void aTriggerWithoutBeamIsRefusedAndRecordsNothing();
    void aRecordWhoseAveragingSawTheBeamBreakIsFlagged();
    void captureCellOrderAdmDistanceBeforeIntensity();
    void averagedCaptureWaitsForItsPeriod();
    void continuousCaptureStopsAtStopAndAtNewArm();
    void twoThreadsReadLiveData();
    void prmUploadWritesTheWholeFile();
    void prmUploadFailureIsReported();
    void errorTexts();
    void callCountsOutlastTheBoundedLog();
    void shownTextsGoThroughTheTranslators();
    void deviceInformation();
    void wirelessLoopbackPattern();
    void virtualLevelFrame();
    void probeOperationsNeedAProbe();
    void probeScanEndsAsAnyTaskEnds_data();
    void probeScanEndsAsAnyTaskEnds();
};

void TestOrvInterface::recordLayoutsAndDefaults()
{
    alignas(REALTIME_INFO) unsigned char storage[sizeof(REALTIME_INFO)];
    // The fill pattern makes any byte the constructor leaves alone visible, padding included.
    std::memset(storage, 0xCD, sizeof storage);
    // Written without parentheses or braces, since those could zero the memory before the
    // constructor runs and hide a member it forgot.
    auto* info = new (storage) REALTIME_INFO;
    for (std::size_t i = 0; i < sizeof storage; ++i) {
        // Bytes 0xf8 to 0xff are left out because they hold the double whose default is 3.0 and
        // not zero.
        if (i < 0xf8 || i >= 0x100)
            QVERIFY2(storage[i] == 0, qPrintable(QStringLiteral("byte 0x%1 not zeroed").arg(i, 0, 16)));
    }
    double at;
    std::memcpy(&at, storage + 0xf8, sizeof at);
    QCOMPARE(at, 3.0);
    // Placement new has no matching delete, so the destructor is called by hand.
    info->~REALTIME_INFO();

    TCKDIAGDATA diag;
    float f;
    // Values are read by byte offset and not by member name. Moving a member breaks the test even
    // if all code still compiles, which protects programs that rely on the layout.
    std::memcpy(&f, reinterpret_cast<unsigned char*>(&diag) + 0x14, 4);
    QCOMPARE(f, 3.0f);
    std::memcpy(&f, reinterpret_cast<unsigned char*>(&diag) + 0x8c, 4);
    QCOMPARE(f, 3.0f);

    DTCKESSENTIALDATA essential;
    for (std::size_t offset : {0x10, 0x30, 0x50}) {
        std::memcpy(&at, reinterpret_cast<unsigned char*>(&essential) + offset, 8);
        QCOMPARE(at, 3.0);
    }

    REALTIMEINFOINTERNAL internal;
    std::int32_t word;
    std::memcpy(&word, reinterpret_cast<unsigned char*>(&internal) + 0x1c4, 4);
    QCOMPARE(word, -1);

    // A copied report keeps every byte of the words.
    TASK_RESULT report;
    // A negative number and a code that uses the high and low bytes would both change if a word
    // were narrowed or rounded on the way.
    report.sequence = -123456789;
    report.errorCode = 0x7F00FF01;
    report.success = true;
    const TASK_RESULT copy = report;
    QCOMPARE(std::memcmp(&copy, &report, sizeof report), 0);

    // The 64-bit mask splits into a low and a high word: bits 4, 21 and 22 in the low one and bit
    // 32 in the high one, four fields in all.
    const TCKDATAMASK mask(0x0000000100600010ull);
    QCOMPARE(mask.low, 0x00600010u);
    QCOMPARE(mask.high, 1u);
    QCOMPARE(mask.fieldCount(), 4);
}

void TestOrvInterface::taskReportsLaterOnTheConnectThread()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QCOMPARE(f.reports().size(), std::size_t(1));
    QCOMPARE(f.reports()[0].result.taskCode, int(ORV_TASK_CONNECT));
    QCOMPARE(f.reports()[0].thread, QThread::currentThread());

    // With no delay the task is due at once, which makes a report from inside Home() as likely as
    // it can be. enterCall() and leaveCall() mark that span for the duringLibraryCall check.
    f.control().setTaskDelay(0);
    f.clearReports();
    f.enterCall();
    QCOMPARE(f.device().Home(1), int(ORV_OK));
    f.leaveCall();
    QVERIFY(f.reports().empty());

    // A worker thread's call brings the task to its end; the report still comes here.
    std::thread worker([&] {
        REALTIME_INFO info;
        f.device().getRTData(info);
    });
    worker.join();
    // The worker's call completed the home, but its report is only queued. It must wait for
    // deliver() on the thread that connected.
    QVERIFY(f.reports().empty());
    f.deliver();
    QCOMPARE(f.reports().size(), std::size_t(1));
    QCOMPARE(f.reports()[0].result.taskCode, int(ORV_TASK_HOME));
    QVERIFY(f.reports()[0].result.success);
    QCOMPARE(f.reports()[0].thread, QThread::currentThread());
    QVERIFY(!f.reports()[0].duringLibraryCall);
}

void TestOrvInterface::realTimeClockDrivesTasksFromTheEventLoop()
{
    DeviceFixture f;
    // A fast clock: the connect task (1.5 simulated seconds) takes about a millisecond.
    f.control().setClockMode(orv::ClockMode::RealTime);
    // The speed is a factor on real time: 1500 simulated ms / 2000 = 0.75 ms.
    f.control().setClockSpeed(2000.0);
    // Connects directly and passes the fixture as context, so the report lands in f.reports()
    // without the fixture advancing a simulated clock.
    QCOMPARE(f.device().Connect(QStringLiteral("/work").utf16(), 0, &DeviceFixture::taskDone, &f, nullptr), int(ORV_OK));
    QVERIFY(f.reports().empty());
    // The macro runs the event loop while it waits. Nothing here advances the clock, so the loop
    // alone must bring the report.
    QTRY_COMPARE_WITH_TIMEOUT(f.reports().size(), std::size_t(1), TestWait::kMs);
    QVERIFY(f.reports()[0].result.success);
    QCOMPARE(f.device().Home(0), int(ORV_OK));
    QTRY_COMPARE_WITH_TIMEOUT(f.reports().size(), std::size_t(2), TestWait::kMs);
    QCOMPARE(f.reports()[1].result.taskCode, int(ORV_TASK_HOME));
    QVERIFY(f.live().trueIFM);
}

void TestOrvInterface::connectAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reported");
    // A null and an empty address both mean the default one and are no error.
    QTest::newRow("none") << QString() << true << 0 << "192.168.0.170";
    QTest::newRow("empty") << QString("") << true << 0 << "192.168.0.170";
    // Blanks around an address are dropped before it is checked.
    QTest::newRow("valid") << QString(" 10.1.2.254 ") << true << 0 << "10.1.2.254";
    QTest::newRow("octet too big") << QString("10.1.2.256") << false << int(ORV_ERR_INVALID_ADDRESS) << "";
    QTest::newRow("three parts") << QString("10.1.2") << false << int(ORV_ERR_INVALID_ADDRESS) << "";
    QTest::newRow("name") << QString("tracker.local") << false << int(ORV_ERR_INVALID_ADDRESS) << "";
    // Well formed, so it passes the address check and fails later, with a different error, because
    // the test marks it as unreachable.
    QTest::newRow("unreachable") << QString("10.9.9.9") << false << int(ORV_ERR_UNREACHABLE) << "";
}

void TestOrvInterface::connectAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, success);
    QFETCH(int, error);
    QFETCH(QString, reported);
    DeviceFixture f;
    f.control().setUnreachable(QStringLiteral("10.9.9.9"));
    QCOMPARE(f.connect(address), success);
    // A failed connection still gives exactly one report; a caller waiting for the task to end is
    // not left hanging.
    QCOMPARE(f.reports().size(), std::size_t(1));
    QCOMPARE(f.reports()[0].result.errorCode, error);
    QCOMPARE(f.control().isConnected(), success);
    // The four bytes come in reading order, first octet first.
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (success) {
        QCOMPARE(f.device().getTrackerIP(bytes), int(ORV_OK));
        QCOMPARE(QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]), reported);
    } else {
        QCOMPARE(f.device().getTrackerIP(bytes), int(ORV_ERR_NOT_CONNECTED));
    }
}

void TestOrvInterface::abortGivesAFailedReport()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    f.clearReports();
    QCOMPARE(f.device().Home(0), int(ORV_OK));
    f.advance(100);
    QCOMPARE(f.control().runningTask(), int(ORV_TASK_HOME));
    QCOMPARE(f.device().AbortTask(), int(ORV_OK));
    // The abort returns before the failed report is delivered, as with any other end of a task.
    QVERIFY(f.reports().empty());
    f.deliver();
    QCOMPARE(f.reports().size(), std::size_t(1));
    QVERIFY(!f.reports()[0].result.success);
    QCOMPARE(f.reports()[0].result.errorCode, int(ORV_ERR_TASK_ABORTED));
    QCOMPARE(f.control().runningTask(), 0);
    // The aborted home never reports again, and the tracker is not at home.
    f.advance(20000);
    QCOMPARE(f.reports().size(), std::size_t(1));
    // The interrupted home never put the beam on the target, so live data still shows an error.
    QVERIFY(f.live().distanceError);
    // Aborting with nothing running is no error.
    QCOMPARE(f.device().AbortTask(), int(ORV_OK));
    f.deliver();
    QCOMPARE(f.reports().size(), std::size_t(1));
}

void TestOrvInterface::secondTaskIsRefused()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    f.clearReports();
    QCOMPARE(f.device().Home(2), int(ORV_OK));
    TARGET_EXTENDED to;
    to.angular = 1;
    // The same request succeeds at the end of the test, which shows that the running home and not
    // the argument caused this refusal.
    QCOMPARE(f.device().JogTo(to), int(ORV_ERR_TASK_RUNNING));
    QCOMPARE(f.device().TargetSearch(5.0f, 200.0f, 40.0f), int(ORV_ERR_TASK_RUNNING));
    QCOMPARE(f.device().VirtualLevel(true), int(ORV_ERR_TASK_RUNNING));
    QCOMPARE(f.device().AccSearch(), int(ORV_ERR_TASK_RUNNING));
    f.advance(10000);
    // Refused calls leave no report behind: the only one is the home's.
    QCOMPARE(f.reports().size(), std::size_t(1));
    QCOMPARE(f.reports()[0].result.taskCode, int(ORV_TASK_HOME));
    QVERIFY(f.reports()[0].result.success);
    QCOMPARE(f.device().JogTo(to), int(ORV_OK));
}

void TestOrvInterface::destroyedDeviceReportsNothing()
{
    {
        DeviceFixture f;
        QVERIFY(f.connect());
        f.clearReports();
        QCOMPARE(f.device().Home(0), int(ORV_OK));
        // The home has not finished. Destroying the device must drop it without a callback, since
        // the context may be going away as well.
        f.destroyDevice();
        f.deliver();
        QVERIFY(f.reports().empty());
    }
    {
        // The report is already on its way when the device goes.
        DeviceFixture f;
        QVERIFY(f.connect());
        f.clearReports();
        f.control().setTaskDelay(0);
        QCOMPARE(f.device().Home(0), int(ORV_OK));
        // Advances the control's clock directly, because the fixture's advance() would deliver the
        // report. Here it has to be queued but undelivered when the device is destroyed.
        f.control().advanceClock(1);
        f.destroyDevice();
        f.deliver();
        QVERIFY(f.reports().empty());
    }
}

void TestOrvInterface::forcedResultAndScenarioFailure()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    f.clearReports();
    f.control().forceNextTaskResult(false, ORV_ERR_TIMEOUT);
    // Both settings apply to the next task only. The 50 ms limit is exact: nothing at 49 ms, the
    // report at 50.
    f.control().setNextTaskDelay(50);
    QCOMPARE(f.device().Home(0), int(ORV_OK));
    f.advance(49);
    QVERIFY(f.reports().empty());
    f.advance(1);
    QCOMPARE(f.reports().size(), std::size_t(1));
    QCOMPARE(f.reports()[0].result.errorCode, int(ORV_ERR_TIMEOUT));
    // A home that is forced to fail has no effect on the beam either.
    QVERIFY(f.live().distanceError);
    // The forced outcome was for one task only.
    QVERIFY(f.home());

    // The scenario makes the next task fail at its second rest position.
    QVERIFY(f.control().loadScenario(QStringLiteral("xyz 2000 0 0\nxyz 3000 0 0 fail=1234\n")));
    // Triggers are refused unless a capture is armed, and each accepted trigger moves the operator
    // one step. Two of them lead from the nest (-1) to step 0 and then to step 1, whose fail code
    // the next task takes.
    Capture capture(f.device(), TCKDATAMASK(1ull << 4), 2);
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(1);
    QCOMPARE(f.control().scenarioStep(), 1);
    f.clearReports();
    QCOMPARE(f.device().AccSearch(), int(ORV_OK));
    f.advance(5000);
    QCOMPARE(f.reports().size(), std::size_t(1));
    QCOMPARE(f.reports()[0].result.errorCode, 1234);
}

void TestOrvInterface::operationsNeedAConnection()
{
    DeviceFixture f;
    REALTIME_INFO info;
    // A value to recognise: a refused read must leave the caller's record as it was.
    info.distance = 42.0f;
    QCOMPARE(f.device().getRTData(info), int(ORV_ERR_NOT_CONNECTED));
    QCOMPARE(info.distance, 42.0f);
    QCOMPARE(f.device().Home(0), int(ORV_ERR_NOT_CONNECTED));
    QCOMPARE(f.device().DisConnect(), int(ORV_ERR_NOT_CONNECTED));
    QCOMPARE(CDevController(&f.device()).uploadPRMFile(), int(ORV_ERR_NOT_CONNECTED));
    // A controller without a device answers with the same error and does not touch the null
    // pointer.
    QCOMPARE(CDevController(nullptr).setSIUnit(true), int(ORV_ERR_NOT_CONNECTED));
    int id = 0;
    QCOMPARE(f.device().getTrackerID(id), int(ORV_ERR_NOT_CONNECTED));

    QVERIFY(f.connect());
    QCOMPARE(f.device().DisConnect(), int(ORV_OK));
    QCOMPARE(f.device().getRTData(info), int(ORV_ERR_NOT_CONNECTED));
    // The log name after a disconnect still needs the ID.
    QCOMPARE(f.device().getTrackerID(id), int(ORV_OK));
    QCOMPARE(id, 40123);
}

void TestOrvInterface::liveDataIsGeometricallyConsistent()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    // Connected but not homed, the tracker delivers records whose flags say that the distance
    // cannot be used.
    REALTIME_INFO before = f.live();
    QVERIFY(before.distanceError);
    QVERIFY(!before.trueIFM);
    QVERIFY(f.home());
    f.control().setTargetPosition(1500.0, -2000.0, 700.0);
    f.advance(1);
    const REALTIME_INFO info = f.live();
    QVERIFY(!info.distanceError);
    QVERIFY(!info.pathError);
    QVERIFY(info.trueIFM);
    QCOMPARE(info.operationMode, std::uint32_t(ORV_MODE_TRACK));
    QVERIFY(info.frontSight);
    // The angles are in degrees.
    const double az = info.azimuth * pi / 180.0, el = info.elevation * pi / 180.0;
    // Polar and Cartesian values belong to one record and must agree within 0.01. The comparison
    // with the true position allows 0.05 because noise stays on in this test.
    QVERIFY(std::fabs(info.distance * std::cos(el) * std::cos(az) - info.x) < 0.01);
    QVERIFY(std::fabs(info.distance * std::cos(el) * std::sin(az) - info.y) < 0.01);
    QVERIFY(std::fabs(info.distance * std::sin(el) - info.z) < 0.01);
    // The true distance is about 2596.15.
    const double trueDistance = std::sqrt(1500.0 * 1500.0 + 2000.0 * 2000.0 + 700.0 * 700.0);
    QVERIFY(std::fabs(info.distance - trueDistance) < 0.05);
    QVERIFY(std::fabs(info.x - 1500.0) < 0.05 && std::fabs(info.y + 2000.0) < 0.05 && std::fabs(info.z - 700.0) < 0.05);
    QVERIFY(info.weatherStation);
    QVERIFY(info.airTemperature > 15.0f && info.airTemperature < 25.0f);
    QVERIFY(info.airPressure > 700.0f && info.airPressure < 800.0f);
    QVERIFY(info.laserIntensity > 1.0f);
    QCOMPARE(info.reserved04, true);
    QCOMPARE(int(info.reserved165), 1);

    f.advance(1);
    // One simulated millisecond must be enough to change the time stamp, or successive samples
    // could not be told apart.
    QVERIFY(f.live().timeStamp != info.timeStamp);
}

void TestOrvInterface::admParametersCorrectTheAdmDistance()
{
    DeviceFixture f;
    // The checks below go down to 0.001 mm, which measurement noise would drown.
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home());
    f.control().setTargetPosition(8000.0, 0.0, 0.0);
    const QString intercept = QStringLiteral("ADM.UserParam0"), slope = QStringLiteral("ADM.UserParam1");

    // Both parameters must be zero before the readings for the fit are taken; otherwise the line
    // would be fitted to values already corrected.
    f.control().setPrmValue(slope, 0.0);
    f.control().setPrmValue(intercept, 0.0);
    const double uncorrected = f.live().admDistance - 8000.0;
    QVERIFY2(uncorrected > 0.1, qPrintable(QString::number(uncorrected)));

    // Fit ADM - true against ADM at two distances, as a calibration does, and write it back.
    f.control().setTargetPosition(2000.0, 0.0, 0.0);
    const double adm1 = f.live().admDistance;
    f.control().setTargetPosition(8000.0, 0.0, 0.0);
    const double adm2 = f.live().admDistance;
    // The error is taken as a line over the reading, a * adm + b. Readings of 2000.2 and 8000.5
    // would give errors of 0.2 and 0.5, so a = 0.3 / 6000.3, about 0.00005, and b = 0.2 - 0.1 =
    // 0.1.
    const double a = ((adm2 - 8000.0) - (adm1 - 2000.0)) / (adm2 - adm1);
    const double b = (adm1 - 2000.0) - a * adm1;
    f.control().setPrmValue(slope, a);
    f.control().setPrmValue(intercept, b);
    // The stored line is subtracted from the raw reading, so the signs of the fit matter: the
    // error is measured minus true.
    QVERIFY(std::fabs(f.live().admDistance - 8000.0) < 0.001);

    // The SMR ADM offset adds to the reading.
    QCOMPARE(f.device().setSMRADMOffset(0.25f), int(ORV_OK));
    // The offset comes on top of the corrected reading: 8000 + 0.25.
    QVERIFY(std::fabs(f.live().admDistance - 8000.25) < 0.001);
}

void TestOrvInterface::homeRestsTargetInTheNestOfTheSize()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    float distances[3];
    for (int size = 0; size < 3; ++size) {
        QVERIFY(f.home(size));
        const REALTIME_INFO info = f.live();
        QVERIFY(info.trueIFM);
        // At home the target is in the nest and not at a scenario position, hence step -1.
        QCOMPARE(f.control().scenarioStep(), -1);
        // The tracker believes the birdbath distance of its parameters.
        QVERIFY(std::fabs(info.distance - f.control().prmValue(QStringLiteral("BirdBath.Distance%1").arg(size))) < 1e-3);
        distances[size] = info.distance;
    }
    // The nests differ in distance, so a home with the wrong size would set a wrong distance
    // without any error.
    QVERIFY(distances[0] != distances[1] && distances[1] != distances[2]);
    // Valid sizes are 0 to 2; the values just outside both ends are refused before a task starts.
    QCOMPARE(f.device().Home(3), int(ORV_ERR_INVALID_ARGUMENT));
    QCOMPARE(f.device().Home(-1), int(ORV_ERR_INVALID_ARGUMENT));
}

void TestOrvInterface::triggersWalkThroughTheScenario()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // Two positions and three triggers, so the last move has to wrap: -1, 0, 1, 0.
    QVERIFY(f.control().loadScenario(QStringLiteral("polar 0 0 2000\npolar 90 10 3000\n")));
    Capture capture(f.device(), TCKDATAMASK(1ull << 4), 3);
    QCOMPARE(capture.armResult, int(ORV_OK));
    // No time passes between the triggers. Each record must therefore hold the position at its own
    // trigger and not where the target ends up.
    for (int pick = 0; pick < 3; ++pick)
        QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(1);
    QCOMPARE(recordsCaptured(f.device()), 3u);
    // Each record is taken where the target rests, then the operator moves on.
    QVERIFY(std::fabs(capture.cells[0].f - 210.0f) < 0.1f);
    QVERIFY(std::fabs(capture.cells[1].f - 2000.0f) < 0.1f);
    QVERIFY(std::fabs(capture.cells[2].f - 3000.0f) < 0.1f);
    QCOMPARE(f.control().scenarioStep(), 0);  // round the list
    const REALTIME_INFO info = f.live();
    QVERIFY(!info.distanceError);
    QVERIFY(std::fabs(info.azimuth) < 1e-3);
    QVERIFY(std::fabs(info.distance - 2000.0f) < 0.1f);
}

void TestOrvInterface::scenarioBeamBreakAndFileErrors()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("walk.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("xyz 2500 0 0 break\n");
    // Closing writes the buffered text to disk; the loader opens the file on its own.
    file.close();
    QString error;
    QVERIFY(f.control().loadScenarioFile(path, &error));
    QVERIFY(!f.control().loadScenarioFile(dir.filePath(QStringLiteral("missing.txt")), &error));
    QVERIFY(!error.isEmpty());
    // Neither failed load replaces the scenario loaded before: the trigger below still leads to
    // its break position.
    QVERIFY(!f.control().loadScenario(QStringLiteral("xyz 1 2\n"), &error));
    QVERIFY(error.startsWith(QStringLiteral("line 1")));

    Capture capture(f.device(), TCKDATAMASK(1ull << 4), 2);
    // The point is taken in the nest while the beam holds; the beam breaks only with the
    // operator's move afterwards.
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(1);
    const REALTIME_INFO info = f.live();
    QVERIFY(info.distanceError);
    QVERIFY(info.pathError);
    QVERIFY(!info.trueIFM);
    QCOMPARE(info.operationMode, std::uint32_t(ORV_MODE_TRACK_IDLE));
    // A home brings the target back to the nest and the IFM back.
    QVERIFY(f.home());
    QVERIFY(f.live().trueIFM);
}

void TestOrvInterface::scheduledBeamBreak()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    f.control().scheduleBeamBreak(500);
    // The break is exact to the millisecond: still measuring at 499, broken at 500.
    f.advance(499);
    QVERIFY(!f.live().distanceError);
    f.advance(1);
    QVERIFY(f.live().distanceError);
    QVERIFY(f.home());
    f.control().breakBeam();
    // breakBeam() acts at once, without any time passing.
    QVERIFY(f.live().pathError);
}

void TestOrvInterface::captureNeverWritesPastItsCount()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // 0xE01C selects six fields, so two records fill 12 cells and the guards start at cell 12.
    Capture capture(f.device(), TCKDATAMASK(0xE01C), 2);
    QCOMPARE(capture.armResult, int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_ERR_CAPTURE_FULL));
    f.advance(10);
    QCOMPARE(recordsCaptured(f.device()), 2u);
    QVERIFY(capture.untouchedFrom(2));

    // Stopping disarms the capture, so the error changes from "full" to "not armed".
    QCOMPARE(f.device().stopMeasure(), int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_ERR_CAPTURE_NOT_ARMED));

    void* status = nullptr;
    CDevController controller(&f.device());
    // One cell is enough, since none of the following calls may accept the buffer.
    GDATCAP_TYPE cell;
    // The device refuses TTL captures here with a mode error, although the fifo class itself can
    // take them.
    QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_TTL, &cell, TCKDATAMASK(1), 1, 0, status, false),
             int(ORV_ERR_CAPTURE_MODE));
    QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED, &cell, TCKDATAMASK(1), 1, 0, status, true),
             int(ORV_ERR_INVALID_ARGUMENT));
    QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED, nullptr, TCKDATAMASK(1), 1, 0, status, false),
             int(ORV_ERR_INVALID_ARGUMENT));
    // None of the refused calls writes the status pointer.
    QVERIFY(status == nullptr);
}

void TestOrvInterface::aTriggerWithoutBeamIsRefusedAndRecordsNothing()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    Capture capture(f.device(), TCKDATAMASK(0xE01C), 2);
    QCOMPARE(capture.armResult, int(ORV_OK));
    f.control().breakBeam();
    // Refused at the trigger, so the caller can repeat the point. Accepting it would fill one of
    // the two places with a useless record.
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_ERR_BEAM_BROKEN));
    // Two seconds pass to show that nothing arrives late either.
    f.advance(2000);
    QCOMPARE(recordsCaptured(f.device()), 0u);
    QVERIFY(capture.untouchedFrom(0));

    // Once the beam holds the target again, the same capture takes its point.
    QVERIFY(f.home());
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(10);
    QCOMPARE(recordsCaptured(f.device()), 1u);
}

void TestOrvInterface::aRecordWhoseAveragingSawTheBeamBreakIsFlagged()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // Distance error (bit 11) and path error (bit 12), averaged over 1 s.
    Capture capture(f.device(), TCKDATAMASK((1ull << 11) | (1ull << 12)), 1, 1);
    QCOMPARE(capture.armResult, int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    // 300 ms into the 1000 ms of averaging, so the break falls well inside the period.
    f.advance(300);
    f.control().breakBeam();
    QVERIFY(f.home());  // the beam is back before the period ends; the record saw it broken
    f.advance(2000);
    QCOMPARE(recordsCaptured(f.device()), 1u);
    // The beam was good at the trigger and is good again at the end. Flags taken from either
    // moment alone would read 0, so the whole period must be examined.
    QCOMPARE(capture.cells[0].i, 1);
    QCOMPARE(capture.cells[1].i, 1);
}

void TestOrvInterface::captureCellOrderAdmDistanceBeforeIntensity()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // Time stamp, mode, distance, both error flags, ADM intensity and distance.
    const TCKDATAMASK mask((1ull << 0) | (1ull << 1) | (1ull << 4) | (1ull << 11) | (1ull << 12) | (1ull << 21) | (1ull << 22));
    Capture capture(f.device(), mask, 1);
    // The clock stands still between this read and the trigger and noise is off, so the captured
    // cells can be compared exactly.
    const REALTIME_INFO live = f.live();
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    // With a period of 0 the record can be read straight after the trigger, without advancing the
    // clock.
    QCOMPARE(recordsCaptured(f.device()), 1u);
    QCOMPARE(capture.cells[0].i, live.timeStamp);
    QCOMPARE(capture.cells[1].i, int(ORV_MODE_TRACK));
    QCOMPARE(capture.cells[2].f, live.distance);
    QCOMPARE(capture.cells[3].i, 0);
    QCOMPARE(capture.cells[4].i, 0);
    // Cell 5 is the ADM distance (bit 22) and cell 6 the intensity (bit 21), against the order of
    // their bits.
    QCOMPARE(capture.cells[5].f, live.admDistance);
    QCOMPARE(capture.cells[6].f, live.admIntensity);
    QVERIFY(capture.untouchedFrom(1));
}

void TestOrvInterface::averagedCaptureWaitsForItsPeriod()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // Set before arming, and checked through the controller, since the capture below runs in the
    // plain triggered mode with a period.
    f.control().setNewHomingTechnique(true);
    QVERIFY(CDevController(&f.device()).isVeltarWithNewHomingTechnic());
    Capture capture(f.device(), TCKDATAMASK(0x600010), 2, 2, TCK_CAPTURE_TRIGGERED);
    QCOMPARE(capture.armResult, int(ORV_OK));
    // Two triggers at the same moment are averaged one after the other and not side by side: the
    // first record is due at 2000 ms, the second at 4000.
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    f.advance(1999);
    // The count includes finished records only, so a program polling it sees 0 until the full
    // period has passed.
    QCOMPARE(recordsCaptured(f.device()), 0u);
    f.advance(1);
    QCOMPARE(recordsCaptured(f.device()), 1u);
    f.advance(2000);
    QCOMPARE(recordsCaptured(f.device()), 2u);
    QVERIFY(capture.untouchedFrom(2));
}

void TestOrvInterface::continuousCaptureStopsAtStopAndAtNewArm()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    Capture first(f.device(), TCKDATAMASK(0x11), 100, 9, TCK_CAPTURE_CONTINUOUS);  // every 10 ms
    QCOMPARE(first.armResult, int(ORV_OK));
    // Arming alone records nothing; the command trigger starts the series.
    QCOMPARE(recordsCaptured(f.device()), 0u);
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    // Records fall at 0, 10 and so on up to 90 ms: ten by 95 ms, because the first comes with the
    // trigger itself.
    f.advance(95);
    QCOMPARE(recordsCaptured(f.device()), 10u);
    // There are two fields per record, so cell 2 is the second record's time stamp.
    QCOMPARE(first.cells[2].i - first.cells[0].i, 10);  // time stamps 10 ms apart
    QCOMPARE(f.device().stopMeasure(), int(ORV_OK));
    f.advance(1000);
    QCOMPARE(recordsCaptured(f.device()), 10u);
    QVERIFY(first.untouchedFrom(10));

    Capture second(f.device(), TCKDATAMASK(0x11), 50, 1, TCK_CAPTURE_CONTINUOUS);
    QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
    // At code 1 a record comes every millisecond, so times 0 to 9 give ten.
    f.advance(9);
    QCOMPARE(recordsCaptured(f.device()), 10u);
    // A new arm ends the running capture at once.
    Capture third(f.device(), TCKDATAMASK(0x11), 5, 0, TCK_CAPTURE_TRIGGERED_AVERAGED);
    f.advance(1000);
    // The count now belongs to the third capture, which has had no trigger. The second buffer must
    // keep its ten records and gain none, since its owner could free it after the new arm.
    QCOMPARE(recordsCaptured(f.device()), 0u);
    QVERIFY(second.untouchedFrom(10));
    QVERIFY(third.untouchedFrom(0));
}

void TestOrvInterface::twoThreadsReadLiveData()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    // Short tasks make homes start and finish many times during the loop, so the reader meets
    // every stage of them.
    f.control().setTaskDelay(5);
    std::atomic<bool> stop(false);
    std::atomic<int> bad(0), reads(0);
    auto reader = [&] {
        while (!stop) {
            REALTIME_INFO info;
            // Any successful read must be whole: a finite distance and a plausible pressure. A
            // record mixed from two states would be likely to fail here.
            if (f.device().getRTData(info) != ORV_OK || !std::isfinite(info.distance) || info.airPressure < 700.0f)
                ++bad;
            ++reads;
        }
    };
    std::thread sampler(reader);
    // Waits for the first read, so the loop cannot finish before the second thread has started.
    while (reads.load() == 0)
        std::this_thread::yield();
    Capture capture(f.device(), TCKDATAMASK(0xE01C), 200);
    // Both threads at work together for a good while, until the capture is full: a trigger while
    // a home has the beam off the target is refused.
    for (int i = 0; i < 100000 && (i < 200 || recordsCaptured(f.device()) < 200u || reads.load() < 5000); ++i) {
        REALTIME_INFO info;
        f.device().getRTData(info);
        // The result is ignored because a refusal is expected while a home is running; the loop
        // goes on until 200 records are in. No check macro is used while the thread runs: a
        // failing one returns from the test, and destroying a std::thread that was not joined ends
        // the program.
        f.device().TrackerCommandTrigger();
        // Every fiftieth pass starts a home, cycling through the three sizes.
        if (i % 50 == 0)
            f.device().Home(i % 3);
        f.advance(3);
    }
    // The reader is stopped and joined before the counters are compared and before the fixture
    // goes away, as it uses both.
    stop = true;
    sampler.join();
    QCOMPARE(bad.load(), 0);
    QVERIFY(reads.load() >= 5000);
    QCOMPARE(recordsCaptured(f.device()), 200u);
}

void TestOrvInterface::prmUploadWritesTheWholeFile()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    f.control().setPrmValue(QStringLiteral("ADM.UserParam0"), 1.25e-5);
    QCOMPARE(CDevController(&f.device()).uploadPRMFile(), int(ORV_OK));
    const QString path = f.control().prmFilePath();
    // The name contains the tracker's ID, so several trackers can share one state directory.
    QCOMPARE(path, f.stateDirectory() + QStringLiteral("/tracker-40123.prm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The exact text matters: name, spaces around the equals sign, and a short exponent form of
    // the number.
    QVERIFY(content.contains("ADM.UserParam0 = 1.25e-05\n"));
    QVERIFY(content.contains("BirdBath.Distance2 = "));
    // The final newline shows that the last line was written out in full.
    QVERIFY(content.endsWith('\n'));

    // A new run of the tracker reads the uploaded parameters at its connection.
    DeviceFixture next;
    next.control().setStateDirectory(f.stateDirectory());
    // Zero is set before connecting, so 1.25e-5 can only come from the file that connecting reads.
    next.control().setPrmValue(QStringLiteral("ADM.UserParam0"), 0.0);
    QVERIFY(next.connect());
    QCOMPARE(next.control().prmValue(QStringLiteral("ADM.UserParam0")), 1.25e-5);
}

void TestOrvInterface::prmUploadFailureIsReported()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(blocker).open(QIODevice::WriteOnly);
    // A path below a regular file can never become a directory, so the write fails whatever rights
    // the user running the test has.
    f.control().setStateDirectory(blocker + QStringLiteral("/state"));
    QCOMPARE(CDevController(&f.device()).uploadPRMFile(), int(ORV_ERR_PRM_WRITE));
    // A log line has the form name(arguments) -> result, and failed calls are logged as well.
    QVERIFY(f.control().callLog().last().startsWith(QStringLiteral("uploadPRMFile(")));
    QVERIFY(f.control().callLog().last().endsWith(QStringLiteral("-> %1").arg(int(ORV_ERR_PRM_WRITE))));
}

void TestOrvInterface::errorTexts()
{
    DeviceFixture f;
    unsigned short buffer[CORVDevice::ORV_TEXT_BUFFER_SIZE];
    // The buffer is filled with non-zero units, so a text without its closing zero would not read
    // back correctly.
    std::fill(std::begin(buffer), std::end(buffer), 0xFFFF);
    QVERIFY(f.device().getORVErrorMessage(buffer, ORV_ERR_TASK_RUNNING));
    QVERIFY(text(buffer).contains(QStringLiteral("busy")));
    // An unknown code returns false but still yields a text with the number in it; callers can
    // show the buffer in both cases.
    QVERIFY(!f.device().getORVErrorMessage(buffer, 424242));
    QVERIFY(text(buffer).contains(QStringLiteral("424242")));

    f.device().DisplayORVErrorMessage(ORV_ERR_BEAM_BROKEN);
    f.device().DisplayORVErrorMessage(ORV_OK);
    QCOMPARE(f.messages().size(), std::size_t(2));
    // The code decides the severity: an error code gives an error box, ORV_OK an information box.
    // The fixture collects them in order.
    QCOMPARE(f.messages()[0].severity, orv::MessageSeverity::Error);
    QVERIFY(f.messages()[0].text.contains(QStringLiteral("beam is broken")));
    QCOMPARE(f.messages()[1].severity, orv::MessageSeverity::Information);
    QVERIFY(f.control().callLog().contains(QStringLiteral("DisplayORVErrorMessage(%1) -> 0").arg(int(ORV_ERR_BEAM_BROKEN))));
}

// A long run lets the oldest lines of the call log go; the count of an operation's calls stays
// true, so a test comparing counts before and after a step never sees a call vanish.
void TestOrvInterface::callCountsOutlastTheBoundedLog()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    f.control().clearCallLog();
    f.device().DisplayORVErrorMessage(ORV_OK);
    REALTIME_INFO info;
    // Enough reads to push the single earlier call out of the log, while its count must stay at 1.
    for (int read = 0; read < 12000; ++read)
        f.device().getRTData(info);
    QVERIFY(!f.control().callLog().join(QLatin1Char('\n')).contains(QStringLiteral("DisplayORVErrorMessage(")));
    QCOMPARE(f.control().callCount(QStringLiteral("DisplayORVErrorMessage")), 1);
    QCOMPARE(f.control().callCount(QStringLiteral("getRTData")), 12000);
    f.control().clearCallLog();
    // Clearing the log also resets the counts, so a test must not clear it between two counts it
    // wants to compare.
    QCOMPARE(f.control().callCount(QStringLiteral("getRTData")), 0);
}

// What the library shows in the program's boxes, caption and text, and the error texts it hands
// out, come in the program's language.
void TestOrvInterface::shownTextsGoThroughTheTranslators()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    DeviceFixture f;
    const int codes[] = {ORV_ERR_TASK_ABORTED, ORV_ERR_PRM_WRITE, ORV_OK};
    // No connection is made: error texts are available without a tracker.
    for (const int code : codes)
        f.device().DisplayORVErrorMessage(code);
    unsigned short buffer[CORVDevice::ORV_TEXT_BUFFER_SIZE] = {0};
    const bool known = f.device().getORVErrorMessage(buffer, ORV_ERR_BEAM_BROKEN);
    // Taken out before the first check. The texts are already stored by then, so the checks below
    // look at what was produced while the translator was in force.
    QCoreApplication::removeTranslator(&translator);

    QVERIFY(known);
    // Only the start is compared, since more text may follow the sentence in the buffer.
    QVERIFY2(text(buffer).startsWith(QStringLiteral("[zh] The laser beam is broken.")), qPrintable(text(buffer)));
    const QString expected[] = {QStringLiteral("[zh] The task was aborted."),
                                QStringLiteral("[zh] The parameter file could not be written to the tracker."),
                                QStringLiteral("[zh] The operation completed successfully.")};
    // The sizes are compared first, or the loop could index past the end of the messages.
    QCOMPARE(f.messages().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        QCOMPARE(f.messages()[i].title, QStringLiteral("[zh] ORV Tracker"));
        QCOMPARE(f.messages()[i].text, expected[i]);
    }
}

void TestOrvInterface::deviceInformation()
{
    DeviceFixture f;
    // The identity is set before connecting, as with a real tracker that has it from the start.
    f.control().setTrackerId(1234);
    f.control().setTrackerTypeName(QStringLiteral("Morvik Plus"));
    f.control().setAccessoryModel(ORV_MODEL_KV360);
    QVERIFY(f.connect());
    int id = 0, serial = -1, uptime = 0;
    QCOMPARE(f.device().getTrackerID(id), int(ORV_OK));
    QCOMPARE(id, 1234);
    unsigned short name[CORVDevice::ORV_TEXT_BUFFER_SIZE] = {0};
    TRACKER_TYPE type = TRACKER_UNKNOWN;
    QCOMPARE(f.device().getTrackerType(name, type), int(ORV_OK));
    QCOMPARE(text(name), QStringLiteral("Morvik Plus"));
    QCOMPARE(type, TRACKER_MORVIK_PLUS);
    ORVDEVICE_MODEL model = ORV_MODEL_NONE;
    QCOMPARE(f.device().getModel(model), int(ORV_OK));
    QCOMPARE(model, ORV_MODEL_KV360);
    QCOMPARE(f.device().getAccSerialNumber(serial), int(ORV_OK));
    QVERIFY(serial > 0);
    std::uint32_t major = 0, minor = 0;
    QCOMPARE(f.device().getFirmwareVersion(major, minor), int(ORV_OK));
    QVERIFY(major > 0);
    QCOMPARE(f.device().getLicenseOwner(name), int(ORV_OK));
    QVERIFY(!text(name).isEmpty());
    QCOMPARE(f.device().getSystemUptime(uptime), int(ORV_OK));
    f.advance(120000);
    int later = 0;
    f.device().getSystemUptime(later);
    // Uptime counts in minutes: 120000 ms adds 2.
    QCOMPARE(later, uptime + 2);
    QVERIFY(!CDevController(&f.device()).isVeltarWithOpticalSwitch());  // not a Veltar

    CDevController controller(&f.device());
    QCOMPARE(controller.setSIUnit(true), int(ORV_OK));
    QCOMPARE(controller.setIFMOnly(true), int(ORV_OK));
    QCOMPARE(controller.setHomingOverride(true), int(ORV_OK));
    QCOMPARE(controller.setADMVerificationSwitch(true), int(ORV_OK));
    // Each switch is read back from the simulation, because a return of ORV_OK alone would not
    // show that the value arrived.
    QVERIFY(f.control().siUnit() && f.control().ifmOnly() && f.control().homingOverride() && f.control().admVerification());
    QCOMPARE(f.device().PowerDisable(), int(ORV_OK));
    QVERIFY(!f.control().powerEnabled());
    // Without power, movements and mode changes are refused although the connection stands.
    // PowerEnable() lifts the refusal without a new connection.
    QCOMPARE(f.device().Home(0), int(ORV_ERR_POWER_DISABLED));
    QCOMPARE(f.device().SwitchToTrack(), int(ORV_ERR_POWER_DISABLED));
    QCOMPARE(f.device().PowerEnable(), int(ORV_OK));
    QCOMPARE(f.device().SwitchToTrack(), int(ORV_OK));
    QCOMPARE(f.live().operationMode, std::uint32_t(ORV_MODE_TRACK_IDLE));  // no target in the beam
}

void TestOrvInterface::wirelessLoopbackPattern()
{
    DeviceFixture f;
    f.control().setWirelessAccessoryPresent(true);
    QVERIFY(f.connect());
    // The pattern travels in the bits of a float field, so they are copied out with memcpy;
    // converting the value to an integer would lose them.
    auto word = [&] {
        const float v = f.live().admTemperature2;
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return bits;
    };
    // The pattern must be absent first, or finding it during the loopback would prove nothing.
    // Only the upper 16 bits are compared.
    QVERIFY((word() >> 16) != 0x3E48u);
    CDevController controller(&f.device());
    QCOMPARE(controller.GetWirelessLoopBack(), int(ORV_OK));
    QCOMPARE(word() >> 16, 0x3E48u);
    QCOMPARE(controller.StopWirelessLoopBack(), int(ORV_OK));
    QVERIFY((word() >> 16) != 0x3E48u);
}

void TestOrvInterface::virtualLevelFrame()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    double a[3], b[3], level[3];
    // The frame exists only after the level task has finished; before that the read is refused
    // with an error of its own.
    QCOMPARE(f.device().getMVVirtualLevelFrame(a, b, level), int(ORV_ERR_NO_LEVEL_FRAME));
    f.clearReports();
    QCOMPARE(f.device().VirtualLevel(true), int(ORV_OK));
    f.advance(10000);
    QCOMPARE(f.reports().size(), std::size_t(1));
    QCOMPARE(f.reports()[0].result.taskCode, int(ORV_TASK_VIRTUAL_LEVEL));
    QCOMPARE(f.device().getMVVirtualLevelFrame(a, b, level), int(ORV_OK));
    QVERIFY(level[0] != 0.0 && level[1] != 0.0);
    QCOMPARE(f.device().applyVirtualLevel(true, true, level[0], level[1], level[2]), int(ORV_OK));
    // A value that is not a number is refused even though a valid frame exists.
    QCOMPARE(f.device().applyVirtualLevel(true, true, std::nan(""), 0.0, 0.0), int(ORV_ERR_INVALID_ARGUMENT));
}

void TestOrvInterface::probeOperationsNeedAProbe()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    D_VECTOR3 tip;
    // Every probe operation gives the same error without a probe, including those that only open a
    // display.
    QCOMPARE(f.device().AccMeasure(750, false), int(ORV_ERR_NO_ACCESSORY));
    QCOMPARE(f.device().getTipPos(tip), int(ORV_ERR_NO_ACCESSORY));
    QCOMPARE(f.device().displayAttitudes(), int(ORV_ERR_NO_ACCESSORY));
    QCOMPARE(f.device().openAccOffsetDlg(), int(ORV_ERR_NO_ACCESSORY));
    QCOMPARE(f.device().AccScan(750, false, nullptr, nullptr), int(ORV_ERR_NO_ACCESSORY));

    f.control().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    // The probe is now present but nothing has been measured, so the error changes from "no
    // accessory" to "no measurement".
    QCOMPARE(f.device().getTipPos(tip), int(ORV_ERR_NO_MEASUREMENT));
    f.clearReports();
    // 750 is the measuring time in milliseconds; the task ends exactly when that time has been
    // advanced.
    QCOMPARE(f.device().AccMeasure(750, false), int(ORV_OK));
    f.advance(750);
    QCOMPARE(f.reports().size(), std::size_t(1));
    QCOMPARE(f.reports()[0].result.taskCode, int(ORV_TASK_PROBE_MEASURE));
    QVERIFY(f.reports()[0].result.success);
    QCOMPARE(f.device().getTipPos(tip), int(ORV_OK));
    const REALTIME_INFO info = f.live();
    // The probe's tip, measured through the probe library, lies its tip length from the reflector.
    QVERIFY(std::fabs(std::hypot(tip.x - info.x, tip.y - info.y, tip.z - info.z) - 151.7245) < 0.05);
    QCOMPARE(f.device().displayAttitudes(), int(ORV_OK));
    // Display calls show up as messages in the fixture, one for each call, and need no window.
    QCOMPARE(f.messages().size(), std::size_t(1));
    QCOMPARE(f.device().openAccOffsetDlg(), int(ORV_OK));
    QCOMPARE(f.messages().size(), std::size_t(2));
    // Null callback and context are accepted: the scan starts and can be stopped without anyone
    // receiving its points.
    QCOMPARE(f.device().AccScan(750, false, nullptr, nullptr), int(ORV_OK));
    QCOMPARE(f.device().stopMeasure(), int(ORV_OK));
}

void TestOrvInterface::probeScanEndsAsAnyTaskEnds_data()
{
    QTest::addColumn<QString>("ending");
    // The second column value is the name of the operation that ends the scan; the test chooses
    // the call by comparing it.
    QTest::newRow("Abort Task") << QStringLiteral("AbortTask");
    QTest::newRow("stop of the measurement") << QStringLiteral("stopMeasure");
    QTest::newRow("disconnection") << QStringLiteral("DisConnect");
}

// A scan delivers a point every interval until something ends it.
void TestOrvInterface::probeScanEndsAsAnyTaskEnds()
{
    QFETCH(QString, ending);
    DeviceFixture f;
    QVERIFY(f.connect());
    QVERIFY(f.home());
    f.control().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    int points = 0;
    // A lambda without captures converts to the plain function pointer the library expects. The
    // counter goes through the context pointer, so points must live as long as the scan.
    const ORVTaskCallback countPoint = [](void *, void *context) { ++*static_cast<int *>(context); };
    QCOMPARE(f.device().AccScan(100, false, countPoint, &points), int(ORV_OK));
    f.advance(1000);
    // 1000 ms at one point per 100 ms gives about ten; nine are required, so the test does not
    // depend on whether the points at the edges are counted.
    QVERIFY2(points >= 9, qPrintable(QString::number(points)));

    if (ending == QLatin1String("AbortTask"))
        QCOMPARE(f.device().AbortTask(), int(ORV_OK));
    else if (ending == QLatin1String("stopMeasure"))
        QCOMPARE(f.device().stopMeasure(), int(ORV_OK));
    else
        QCOMPARE(f.device().DisConnect(), int(ORV_OK));
    // The count is taken after the ending call has returned. From then on no callback may arrive,
    // because a caller may free its context at this point.
    const int scanned = points;
    f.advance(1000);
    QCOMPARE(points, scanned);
}

// Uses a core application, whose event loop the real-time test needs; the message boxes go to the
// fixture, so no display is required.
QTEST_GUILESS_MAIN(TestOrvInterface)
#include "tst_orvinterface.moc"
