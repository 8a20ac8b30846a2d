// The simulated instrument's own errors last from one start of the tracker to the next in their
// file beside the parameter file: written whole at each change, read back, a damaged file set
// aside and told once, a new tracker's errors used then.
#include "DeviceFixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The errors a new tracker has.
void verifyNewTrackersErrors(orv::SimulatorControl& control)
{
    for (int i = 0; i < 6; ++i)
        QCOMPARE(control.geometricError(i), 0.0);
    QCOMPARE(control.admScaleError(), 25e-6);
    QCOMPARE(control.admOffsetErrorMm(), 0.040);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(control.birdbathNestShift(i), 0.0);
}

// The file a tracker with a few errors set wrote.
QByteArray fileWithErrors()
{
    DeviceFixture f;
    f.control().setGeometricError(2, 0.5);
    f.control().setAdmError(30e-6, 0.05);
    f.control().setBirdbathNestShift(1, 0.2);
    return readAll(f.control().trackerErrorsFilePath());
}

}  // namespace

class TestTrackerErrorsFile : public QObject {
    Q_OBJECT

private slots:
    void errorsSetInOneRunAreTheNextRunsErrors();
    void errorsSetBeforeTheConnectionAreKeptWithTheOthers();
    void damagedFileIsSetAsideAndToldOnce_data();
    void damagedFileIsSetAsideAndToldOnce();
    void anEarlierDamagedCopyIsNotReplaced();
    void askingForTheErrorsLeavesTheirFileAlone();
    void errorsThatCannotBeKeptSayWhy();
    void freshTrackerHasANewTrackersErrorsAndNoFile();
};

// The restart the tester made: the errors set in one run measure in the next, read back at its
// connection, and the file is whole (no temporary file left beside it).
void TestTrackerErrorsFile::errorsSetInOneRunAreTheNextRunsErrors()
{
    DeviceFixture first;
    QVERIFY(first.connect());
    first.control().setGeometricError(2, 0.5);
    first.control().setAdmError(30e-6, 0.05);
    first.control().setBirdbathNestShift(0, 0.025);
    QVERIFY(first.control().trackerErrorsNotKept().isEmpty());
    QCOMPARE(QDir(first.stateDirectory()).entryList(QDir::Files),
             QStringList{QStringLiteral("tracker-40123.errors")});
    QVERIFY(readAll(first.control().trackerErrorsFilePath()).endsWith('\n'));

    DeviceFixture next;
    next.control().setStateDirectory(first.stateDirectory());
    next.control().setNoiseEnabled(false);
    QVERIFY(next.connect());
    QVERIFY(next.home(0));
    // The nest truly stands 0.025 mm beyond its nominal distance: the homed target rests there.
    QVERIFY(std::fabs(next.control().shopFloorState().distanceMm - (orv::SimulatorControl::trueBirdbathDistance(0) + 0.025))
            < 1e-6);
    QCOMPARE(next.control().geometricError(2), 0.5);
    QCOMPARE(next.control().admScaleError(), 30e-6);
    QCOMPARE(next.control().admOffsetErrorMm(), 0.05);
    QCOMPARE(next.control().birdbathNestShift(0), 0.025);
    orv::DamagedErrorsFile found;
    QVERIFY(!next.control().takeDamagedErrorsFile(found));
}

// One error set before the tracker first read its file joins the errors that file holds.
void TestTrackerErrorsFile::errorsSetBeforeTheConnectionAreKeptWithTheOthers()
{
    const QByteArray earlier = fileWithErrors();
    QVERIFY(!earlier.isEmpty());
    DeviceFixture f;
    QVERIFY(writeFile(f.control().trackerErrorsFilePath(), earlier));
    f.control().setGeometricError(0, 0.01);
    QVERIFY(f.connect());
    QCOMPARE(f.control().geometricError(0), 0.01);
    QCOMPARE(f.control().geometricError(2), 0.5);
    QCOMPARE(f.control().birdbathNestShift(1), 0.2);

    DeviceFixture next;
    next.control().setStateDirectory(f.stateDirectory());
    QVERIFY(next.connect());
    QCOMPARE(next.control().geometricError(0), 0.01);
    QCOMPARE(next.control().admScaleError(), 30e-6);
}

void TestTrackerErrorsFile::damagedFileIsSetAsideAndToldOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("told");   // what the failure says after the file's path
    const QByteArray whole = fileWithErrors();
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("comments only") << QByteArray("# Own errors of simulated tracker 40123\n\n")
                                   << "the file holds no error";
    QTest::newRow("a NUL byte") << QByteArray(whole).replace("\nADM.ScaleError", QByteArray("\nADM.Scale\0Error", 16))
                                << "line 8 holds a NUL byte: no text file";
    QTest::newRow("cut off") << whole.left(whole.size() - 3) << "the last line is cut off";
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a file of errors\n") << "line 1";
    QTest::newRow("a key missing") << QByteArray(whole).replace("ADM.ScaleError", "# ADM.ScaleError")
                                   << "missing key ADM.ScaleError";
    QTest::newRow("a key twice") << whole + "Geometric.Error1 = 0\n" << "line 13 (Geometric.Error1 = 0): key given twice";
    QTest::newRow("an unknown key") << whole + "Geometric.Error9 = 0\n" << "unknown key Geometric.Error9";
    QTest::newRow("not a number") << QByteArray(whole).replace("ADM.OffsetErrorMm = 0.05", "ADM.OffsetErrorMm = nan")
                                  << "line 9 (ADM.OffsetErrorMm = nan): value not finite";
    QTest::newRow("infinite") << QByteArray(whole).replace("ADM.OffsetErrorMm = 0.05", "ADM.OffsetErrorMm = inf")
                              << "line 9 (ADM.OffsetErrorMm = inf): value not finite";
}

// A file that cannot be read whole gives the tracker a new tracker's errors, is renamed beside
// itself, told once, and the next error set starts a new file.
void TestTrackerErrorsFile::damagedFileIsSetAsideAndToldOnce()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    DeviceFixture f;
    const QString path = f.control().trackerErrorsFilePath();
    QVERIFY(writeFile(path, content));
    QVERIFY(f.connect());
    verifyNewTrackersErrors(f.control());
    orv::DamagedErrorsFile found;
    QVERIFY(f.control().takeDamagedErrorsFile(found));
    QCOMPARE(found.keptAs, QStringLiteral("tracker-40123.errors.damaged"));
    QVERIFY2(found.failure.startsWith(path + QStringLiteral(": ") + told), qPrintable(found.failure));
    QCOMPARE(readAll(path + QStringLiteral(".damaged")), content);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!f.control().takeDamagedErrorsFile(found));

    f.control().setGeometricError(1, 0.25);
    QVERIFY(f.control().trackerErrorsNotKept().isEmpty());
    DeviceFixture next;
    next.control().setStateDirectory(f.stateDirectory());
    QVERIFY(next.connect());
    QCOMPARE(next.control().geometricError(1), 0.25);
}

void TestTrackerErrorsFile::anEarlierDamagedCopyIsNotReplaced()
{
    DeviceFixture f;
    const QString path = f.control().trackerErrorsFilePath();
    QVERIFY(writeFile(path + QStringLiteral(".damaged"), "the first damaged file\n"));
    QVERIFY(writeFile(path, "the second\n"));
    QVERIFY(f.connect());
    orv::DamagedErrorsFile found;
    QVERIFY(f.control().takeDamagedErrorsFile(found));
    QCOMPARE(found.keptAs, QStringLiteral("tracker-40123.errors.damaged-2"));
    QCOMPARE(readAll(path + QStringLiteral(".damaged")), QByteArray("the first damaged file\n"));
    QCOMPARE(readAll(path + QStringLiteral(".damaged-2")), QByteArray("the second\n"));
}

// Only the tracker's connection (or a fresh tracker, or an error set) takes its file: asking what
// the errors are, as the Simulated tracker window does whenever it shows, reads what the tracker
// has and neither reads nor moves the file.
void TestTrackerErrorsFile::askingForTheErrorsLeavesTheirFileAlone()
{
    DeviceFixture f;
    const QString path = f.control().trackerErrorsFilePath();
    const QByteArray damaged("Geometric.Error0 = 0.5\nGeometric.Err");
    QVERIFY(writeFile(path, damaged));
    const orv::SimulatorControl& asked = f.control();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(asked.geometricError(i), 0.0);
    QCOMPARE(asked.admScaleError(), 25e-6);
    QCOMPARE(asked.admOffsetErrorMm(), 0.040);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(asked.birdbathNestShift(i), 0.0);
    orv::DamagedErrorsFile found;
    QVERIFY(!f.control().takeDamagedErrorsFile(found));
    QCOMPARE(readAll(path), damaged);
    QVERIFY(!QFile::exists(path + QStringLiteral(".damaged")));

    QVERIFY(f.connect());
    QVERIFY(f.control().takeDamagedErrorsFile(found));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(readAll(path + QStringLiteral(".damaged")), damaged);
}

// A state folder that cannot be made: the error is set for this run, and why it could not be
// kept is there to be told; a later write that succeeds clears it.
void TestTrackerErrorsFile::errorsThatCannotBeKeptSayWhy()
{
    DeviceFixture f;
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QVERIFY(writeFile(blocker, "a file where the folder should be\n"));
    f.control().setStateDirectory(blocker + QStringLiteral("/state"));
    f.control().setGeometricError(3, 0.004);
    QCOMPARE(f.control().geometricError(3), 0.004);
    QVERIFY(f.control().trackerErrorsNotKept().contains(blocker));

    f.control().setStateDirectory(f.stateDirectory());
    f.control().setGeometricError(3, 0.005);
    QVERIFY(f.control().trackerErrorsNotKept().isEmpty());
    QVERIFY(QFile::exists(f.control().trackerErrorsFilePath()));
}

void TestTrackerErrorsFile::freshTrackerHasANewTrackersErrorsAndNoFile()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    f.control().setGeometricError(5, 1.5);
    f.control().setAdmError(-40e-6, 0.1);
    QVERIFY(QFile::exists(f.control().trackerErrorsFilePath()));
    QString error;
    QVERIFY2(f.control().resetToFactory(&error), qPrintable(error));
    verifyNewTrackersErrors(f.control());
    QVERIFY(!QFile::exists(f.control().trackerErrorsFilePath()));

    DeviceFixture next;
    next.control().setStateDirectory(f.stateDirectory());
    QVERIFY(next.connect());
    verifyNewTrackersErrors(next.control());
}

QTEST_MAIN(TestTrackerErrorsFile)
#include "tst_trackererrorsfile.moc"
