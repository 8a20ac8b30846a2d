// The dynamic data wizard over the simulated tracker: its inputs, the capture, the file it writes
// (byte for byte against a golden file), and what happens when memory, files or the device fail.

#include "CaptureBuffer.h"
#include "DynamicDataFile.h"
#include "DataRun.h"
#include "WizardDriver.h"
#include "dynamicIntro.h"
#include "dynamicMeasure.h"
#include "dynamicWzd.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Sets the float member of a capture cell. A record in these tests is six cells in a row: the time
// stamp, x, y, z, air temperature and air pressure.
GDATCAP_TYPE cell(float value)
{
    GDATCAP_TYPE c;
    c.f = value;
    return c;
}

// The time stamp is the one cell that goes in through the integer member, so 100 comes out in the
// file as "100" and not as a number with decimals.
GDATCAP_TYPE stamp(qint32 value)
{
    GDATCAP_TYPE c;
    c.i = value;
    return c;
}

} // namespace

// Each test function, and each row of a data-driven one, runs between its own init() and
// cleanup(), so it gets a new simulated tracker. The wizard is built later, by openAndEnter(),
// because some tests have to set up the host or the allocation limit first.
class TestDynamicWzd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void inputs_data();
    void inputs();
    void fileOfAScriptedRunMatchesTheGoldenFile();
    void headLinesStayInsideTheRecords_data();
    void headLinesStayInsideTheRecords();
    void saveBeforeStartWritesNothing();
    void cancelledDialogKeepsTheRecordsAndClearsTheLastPath();
    void failedWriteKeepsTheRecordsForAnotherTry();
    void refusedAllocationIsAMessage_data();
    void refusedAllocationIsAMessage();
    void failedArmingLetsTheUserStartAgain();
    void secondStartCountsAnew();
    void failedStopAtCancelIsShown();
    void pictureOfAnEndedRun_data();
    void pictureOfAnEndedRun();

private:
    // Leaves the wizard wherever Next took it and does not check the page, so tests with refused
    // input can use it as well.
    void openAndEnter(const QString &points, const QString &frequency);
    void runUntilComplete();

    // Owns the host. The raw pointer below only borrows it, and the wizard keeps working with that
    // host, so the wizard has to be destroyed before the run.
    std::unique_ptr<DataRun> run;
    FakeProcedureHost *host = nullptr;
    std::unique_ptr<dynamicWzd> wizard;
};

void TestDynamicWzd::init()
{
    run = std::make_unique<DataRun>();
    host = &run->host;
    // Every device call touches an armed buffer: the sanitizer build sees one freed too early.
    host->simulator().setLazyCaptureWrites(true);
    // The tests start from a tracker that is connected and homed. Lazy writes are switched on
    // before this, so they hold for the whole session.
    QVERIFY(host->connectAndHome());
    // The list of requested cues is static and outlives the fixture. It is emptied here because
    // saveBeforeStartWritesNothing() compares the whole list.
    SoundCue::clearRequested();
}

void TestDynamicWzd::cleanup()
{
    // The wizard goes first, as it was built on the host that lives inside the run.
    wizard.reset();
    run.reset();
    host = nullptr;
    // The limit is static too. A test that stops at a failed check would otherwise pass its limit
    // on to the next one; 0 removes it.
    CaptureBuffer::setSystemLimitForTest(0);
}

void TestDynamicWzd::openAndEnter(const QString &points, const QString &frequency)
{
    wizard = std::make_unique<dynamicWzd>(host);
    wizard->show();
    QVERIFY(!wizard->button(QWizard::CustomButton1)->isVisible());
    WizardDriver::type(*wizard, "inputPoints", points);
    WizardDriver::type(*wizard, "inputPoints_2", frequency);
    WizardDriver::press(*wizard, QWizard::NextButton);
}

// Takes the Start button becoming enabled as the end of the run, so Start must have been pressed
// and have disabled it. A failed arming enables the button as well, which is why callers also
// compare collectedCount() where the number of records matters.
void TestDynamicWzd::runUntilComplete()
{
    QVERIFY(run->ticksUntil([this] { return wizard->button(QWizard::CustomButton1)->isEnabled(); }, 400));
}

// The expected code is 1000 divided by the frequency in whole numbers: 1000 / 3 gives 333 and 1000
// / 600 gives 1. At 1001 the quotient would be 0, and that input is refused, just like frequency
// 0.
void TestDynamicWzd::inputs_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("rateCode");   // 0: Next stays on the intro page
    QTest::newRow("1 per second") << "10" << "1" << 1000;
    QTest::newRow("3 per second") << "10" << "3" << 333;
    QTest::newRow("100 per second") << "10" << "100" << 10;
    QTest::newRow("600 per second") << "10" << "600" << 1;
    // The smallest accepted number of points together with the highest accepted frequency.
    QTest::newRow("1000 per second") << "1" << "1000" << 1;
    QTest::newRow("1001 per second") << "10" << "1001" << 0;
    QTest::newRow("no points") << "0" << "10" << 0;
    QTest::newRow("empty points") << "" << "10" << 0;
    // A small letter o in place of the zero; the frequency row below has a capital O. Text that is
    // only partly a number must be refused as a whole.
    QTest::newRow("letter in points") << "1o" << "10" << 0;
    QTest::newRow("letter in frequency") << "10" << "1O" << 0;
    QTest::newRow("frequency 0") << "10" << "0" << 0;
}

void TestDynamicWzd::inputs()
{
    QFETCH(QString, points);
    QFETCH(QString, frequency);
    QFETCH(int, rateCode);
    // Shown messages are collected statically, so those of earlier tests are dropped before the
    // check for an empty list.
    MessageBox::clearShown();
    openAndEnter(points, frequency);
    QCOMPARE(wizard->currentId(), rateCode ? 1 : 0);
    // Holds for refused input too: the wizard stays on the introduction without a message box.
    QVERIFY(MessageBox::shown().isEmpty());
    if (!rateCode)
        return;
    QCOMPARE(wizard->measurePage()->rateCode(), unsigned(rateCode));
    QAbstractButton *start = wizard->button(QWizard::CustomButton1);
    QVERIFY(start->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Start"));
    // From the measuring page there is no way back to the inputs, so the rate code checked above
    // stays in force.
    QVERIFY(!wizard->button(QWizard::BackButton)->isVisible());
}

// Takes one run from input to file: 5 points at 10 per second, Start, the wait for the last
// record, then Finish, which asks for a name, writes the file and closes the wizard.
void TestDynamicWzd::fileOfAScriptedRunMatchesTheGoldenFile()
{
    openAndEnter(QStringLiteral("5"), QStringLiteral("10"));
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    host->simulator().clearCallLog();
    runUntilComplete();
    QCOMPARE(wizard->measurePage()->collectedCount(), 5u);
    QVERIFY(SoundCue::requested().contains(QStringLiteral("ORV_Sound/MeasureDone")));

    const QString path = host->workingFolder() + QStringLiteral("/dynamic.csv");
    // The answer has to be waiting before Finish is pressed, because the dialog is opened and
    // answered inside that press.
    FileDialog::setNextAnswer(path);
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(!wizard->isVisible());
    QCOMPARE(host->lastPath(), path);
    QCOMPARE(SoundCue::requested().last(), QStringLiteral("ORV_Sound/Connected.wav"));

    // The page can still be asked after the wizard has closed: closing only hides it, and the
    // object lives until cleanup().
    const QString started = wizard->measurePage()->startTime();
    const QRegularExpression timeFormat(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3}$"));
    QVERIFY(timeFormat.match(started).hasMatch());
    QByteArray written = WizardDriver::readFile(path);
    // The start time differs from run to run, so a fixed mark takes its place before the bytes are
    // compared. Its format is checked separately above.
    written.replace(started.toUtf8(), "<start time>");
    QCOMPARE(written, DataRun::golden(QFINDTESTDATA("golden/dynamic_5_records.csv"), written));
}

// The air values in the head come from the second record if there is one, otherwise from the
// first, and are left out when there is none. Record r holds 20 + r and 760 + r, so 21 and 761
// point to the second record.
void TestDynamicWzd::headLinesStayInsideTheRecords_data()
{
    QTest::addColumn<unsigned>("count");
    QTest::addColumn<QByteArray>("airLines");
    QTest::newRow("two records: the second")
        << 2u << QByteArray("Air_Temp(C),       21.00000\nAir_Pressure(mmHg),      761.00000\n");
    QTest::newRow("one record: the first")
        << 1u << QByteArray("Air_Temp(C),       20.00000\nAir_Pressure(mmHg),      760.00000\n");
    QTest::newRow("no record: no values") << 0u << QByteArray("Air_Temp(C),\nAir_Pressure(mmHg),\n");
}

void TestDynamicWzd::headLinesStayInsideTheRecords()
{
    QFETCH(unsigned, count);
    QFETCH(QByteArray, airLines);
    // Exactly count records: the sanitizer build sees any read past them.
    std::vector<GDATCAP_TYPE> records;
    for (unsigned r = 0; r < count; ++r) {
        const float k = float(r);
        // The values are exact in binary floating point, so the expected text does not depend on
        // rounding. Only y and z are the same in both records; the other cells tell the two apart.
        for (GDATCAP_TYPE c : {stamp(qint32(100 + r)), cell(1.5f + k), cell(-2.25f), cell(3.0f), cell(20.0f + k),
                               cell(760.0f + k)})
            records.push_back(c);
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    // With count 0 the vector is empty and data() may be null, so write() must get by without
    // reading a cell. It takes any QIODevice, hence the buffer in memory instead of a file.
    QVERIFY(DynamicDataFile::write(out, QStringLiteral("01-02-2026 03:04:05:006"), records.data(), count, 5, &error));
    // airLines already ends with a line end, so the one added here produces the empty line between
    // head and column header.
    QByteArray expected = "Data collection started time,01-02-2026 03:04:05:006 \n" + airLines
                          + "\nTime_Stamp,X-axis(mm),Y-axis(mm),Z-axis(mm),\n";
    if (count >= 1)
        expected += "100,        1.50000,       -2.25000,        3.00000,\n";
    if (count >= 2)
        expected += "101,        2.50000,       -2.25000,        3.00000,\n";
    QCOMPARE(out.data(), expected);
}

void TestDynamicWzd::saveBeforeStartWritesNothing()
{
    // A save dialog would change this value either way: a chosen name is stored and a cancelled
    // dialog clears it.
    host->lastPathValue = QStringLiteral("untouched");
    openAndEnter(QStringLiteral("5"), QStringLiteral("10"));
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(!wizard->isVisible());
    QCOMPARE(host->lastPath(), QStringLiteral("untouched"));   // no save dialog was shown
    // Comparing the whole list also shows that the cue for a finished measurement was not
    // requested.
    QCOMPARE(SoundCue::requested(), QStringList{QStringLiteral("ORV_Sound/Connected.wav")});
    QVERIFY(run->deviceMessages.isEmpty());
}

// A cancelled save dialog writes nothing and, unless the user lets them go, keeps the records;
// Cancel then asks before it drops them.
void TestDynamicWzd::cancelledDialogKeepsTheRecordsAndClearsTheLastPath()
{
    // Starts out non-empty, so that the clearing checked below can be seen.
    host->lastPathValue = host->workingFolder();
    openAndEnter(QStringLiteral("3"), QStringLiteral("10"));
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    runUntilComplete();
    FileDialog::setNextAnswer(QString());
    MessageBox::clearShown();
    // Finish opens two dialogs in one press, first for the file name and then for discarding. Both
    // answers are therefore set beforehand; Cancel in the second keeps the records.
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(wizard->isVisible());
    QCOMPARE(FileDialog::lastCaption(), QStringLiteral("Save File"));
    QCOMPARE(host->lastPath(), QString());
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Records captured and not saved: 3. Without a file name they are discarded.\n"
                            "Discard them anyway?"));
    QCOMPARE(QDir(host->workingFolder()).entryList(QStringList{"*.csv"}), QStringList());

    MessageBox::setNextAnswer(QMessageBox::Cancel);
    WizardDriver::press(*wizard, QWizard::CancelButton);
    QVERIFY(wizard->isVisible());
    // Cancel has its own question, worded differently from the one Finish asks, so the text shows
    // which path was taken.
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Records collected and not saved: 3. Closing the wizard discards them.\nClose anyway?"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    WizardDriver::press(*wizard, QWizard::CancelButton);
    QVERIFY(!wizard->isVisible());
    // One question from Finish and two from Cancel, the first of them declined.
    QCOMPARE(MessageBox::shown().size(), 3);
}

void TestDynamicWzd::failedWriteKeepsTheRecordsForAnotherTry()
{
    openAndEnter(QStringLiteral("3"), QStringLiteral("10"));
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    runUntilComplete();
    MessageBox::clearShown();
    // The folder does not exist, so the file cannot be created there.
    FileDialog::setNextAnswer(host->workingFolder() + QStringLiteral("/no such folder/first.csv"));
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(wizard->isVisible());
    // The failure, then (the name asked again is not given) whether the records may go.
    QCOMPARE(MessageBox::shown().size(), 2);
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("could not be saved as")));
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("first.csv")));

    const QString good = host->workingFolder() + QStringLiteral("/second.csv");
    // Finish is pressed again without a new Start, so the three records in the second file can
    // only be those kept from the failed attempt.
    FileDialog::setNextAnswer(good);
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(!wizard->isVisible());
    const QList<QByteArray> lines = WizardDriver::readFile(good).split('\n');
    QCOMPARE(lines.size(), 4 + 1 + 3 + 1);   // head, column header, three records, after the last line end
    QCOMPARE(host->lastPath(), good);
}

// Two refusals with different reasons. The first is by size: 999999999 records of six cells, each
// with room for a four-byte float, need about 24 billion bytes, far over 4 GiB. The second asks
// for much less but meets the test limit of 1000, and the message carries the name of the
// exception.
void TestDynamicWzd::refusedAllocationIsAMessage_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<quint64>("systemLimit");
    QTest::addColumn<QString>("reason");
    QTest::newRow("beyond 4 GiB") << "999999999" << quint64(0) << "more than 4 GiB";
    QTest::newRow("refused by the system") << "100000" << quint64(1000) << "std::bad_alloc";
}

void TestDynamicWzd::refusedAllocationIsAMessage()
{
    QFETCH(QString, points);
    QFETCH(quint64, systemLimit);
    QFETCH(QString, reason);
    // Must be set before openAndEnter(), since the memory is requested when Next is pressed.
    CaptureBuffer::setSystemLimitForTest(systemLimit);
    host->lastPathValue = QStringLiteral("untouched");
    MessageBox::clearShown();
    openAndEnter(points, QStringLiteral("10"));
    // Refused at Next: the introduction stays, with the number typed, to be made smaller.
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("Cannot  allocate memory: ")));
    QVERIFY(MessageBox::lastText().contains(reason));
    QVERIFY(MessageBox::lastText().endsWith(QStringLiteral(", Please enter less number of points")));
    QCOMPARE(wizard->currentId(), 0);
    QCOMPARE(wizard->findChild<QTextEdit *>(QStringLiteral("inputPoints"))->toPlainText(), points);
    // Without a buffer the tracker must not be told to capture, so the call may not appear in the
    // log at all.
    QVERIFY(!host->simulator().callLog().join('\n').contains(QStringLiteral("TrackerCapturingOperation")));

    // The same wizard goes on with a smaller number once the limit is lifted: a refusal must leave
    // nothing behind that blocks the next attempt.
    CaptureBuffer::setSystemLimitForTest(0);
    WizardDriver::type(*wizard, "inputPoints", QStringLiteral("3"));
    WizardDriver::press(*wizard, QWizard::NextButton);
    QCOMPARE(wizard->currentId(), 1);
    WizardDriver::press(*wizard, QWizard::FinishButton);   // Start never pressed: nothing to save, no dialog
    QVERIFY(!wizard->isVisible());
    QCOMPARE(host->lastPath(), QStringLiteral("untouched"));
    // Still the one message from the refusal; neither the second Next nor Finish added another.
    QCOMPARE(MessageBox::shown().size(), 1);
}

void TestDynamicWzd::failedArmingLetsTheUserStartAgain()
{
    openAndEnter(QStringLiteral("3"), QStringLiteral("10"));
    // Only the next such call fails, so the second press of Start finds a working tracker.
    host->simulator().failNextCall(QStringLiteral("TrackerCommandTrigger"), ORV_ERR_TIMEOUT);
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    QCOMPARE(run->deviceMessages.size(), 1);
    QVERIFY(wizard->button(QWizard::CustomButton1)->isEnabled());
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    runUntilComplete();
    // Exactly three: the failed attempt adds no records to the run that follows.
    QCOMPARE(wizard->measurePage()->collectedCount(), 3u);
}

void TestDynamicWzd::secondStartCountsAnew()
{
    openAndEnter(QStringLiteral("3"), QStringLiteral("10"));
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    runUntilComplete();
    const QString firstStart = wizard->measurePage()->startTime();
    host->advance(1000);
    MessageBox::setNextAnswer(QMessageBox::Ok);   // the three records not saved go
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    // The button must be disabled by now, or the runUntilComplete() below would return at once on
    // the state left by the first run.
    QVERIFY(!wizard->button(QWizard::CustomButton1)->isEnabled());
    QCOMPARE(wizard->measurePage()->collectedCount(), 0u);
    run->runTicks(1);
    // Three records after a single tick would mean that those of the first run were still being
    // counted.
    QVERIFY(wizard->measurePage()->collectedCount() < 3);
    runUntilComplete();
    QCOMPARE(wizard->measurePage()->collectedCount(), 3u);
    QVERIFY(!firstStart.isEmpty());
}

void TestDynamicWzd::failedStopAtCancelIsShown()
{
    // 30 points at 10 per second take about three seconds, so the capture is still going after one
    // tick and Cancel has to stop it.
    openAndEnter(QStringLiteral("30"), QStringLiteral("10"));
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    run->runTicks(1);
    host->simulator().failNextCall(QStringLiteral("stopMeasure"), ORV_ERR_TIMEOUT);
    MessageBox::setNextAnswer(QMessageBox::Ok);   // the records taken so far go
    WizardDriver::press(*wizard, QWizard::CancelButton);
    QVERIFY(!wizard->isVisible());
    QCOMPARE(run->deviceMessages.size(), 1);
    QVERIFY(run->deviceMessages.first().contains(QStringLiteral("did not answer")));
    // The device may still write: the buffer outlives the wizard, which goes without a crash.
    wizard.reset();
    // Lets the simulator run on with the wizard gone. With the lazy writes from init() a buffer
    // freed along with the wizard would show up here.
    host->advance(5000);
}

enum class RunEnd { Complete, BeamLostDuringTheRun, NoValidRecord, SavedAndKeptMidRun };
// Lets the enum be used as a column type by QTest::addColumn() and QFETCH.
Q_DECLARE_METATYPE(RunEnd)

void TestDynamicWzd::pictureOfAnEndedRun_data()
{
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<QString>("picture");
    const QString finished = QStringLiteral(":/rsc/image/Dyn_Data_Finished.png");
    const QString startAgain = QStringLiteral(":/rsc/image/Dyn_Measure.PNG");
    QTest::newRow("complete, every record with a distance") << RunEnd::Complete << finished;
    QTest::newRow("the beam lost during the run") << RunEnd::BeamLostDuringTheRun << startAgain;
    QTest::newRow("no record with a distance") << RunEnd::NoValidRecord << startAgain;
    QTest::newRow("saved mid-run, the records kept") << RunEnd::SavedAndKeptMidRun << startAgain;
}

// Once a run has ended the page shows no hourglass: the finished picture for a complete run whose
// every record holds a distance, otherwise the picture that asks for Start, which is enabled.
void TestDynamicWzd::pictureOfAnEndedRun()
{
    QFETCH(RunEnd, end);
    QFETCH(QString, picture);
    openAndEnter(QStringLiteral("20"), QStringLiteral("10"));
    // Broken before Start, the beam gives no record a distance. Broken after the five ticks below,
    // it spoils only the later records. Both runs still go on to their end.
    if (end == RunEnd::NoValidRecord)
        host->simulator().breakBeam();
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    run->runTicks(5);
    if (end == RunEnd::BeamLostDuringTheRun)
        host->simulator().breakBeam();
    // Finish during the capture ends the run by itself, so there is nothing to wait for: the
    // checks below expect Start to be enabled right after the declined discard.
    if (end == RunEnd::SavedAndKeptMidRun) {
        FileDialog::setNextAnswer(QString());
        MessageBox::setNextAnswer(QMessageBox::Cancel);   // the records are kept
        WizardDriver::press(*wizard, QWizard::FinishButton);
        QVERIFY(wizard->isVisible());
    } else {
        runUntilComplete();
    }
    // Finish has nothing worth saving here and leaves the wizard open, so the picture is checked
    // after this message.
    if (end == RunEnd::NoValidRecord) {
        MessageBox::clearShown();
        WizardDriver::press(*wizard, QWizard::FinishButton);
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("No record holds a valid distance: the beam was lost. Nothing is saved."));
    }
    QVERIFY(wizard->isVisible());
    QVERIFY(wizard->button(QWizard::CustomButton1)->isEnabled());
    const QImage shown = wizard->currentPage()->pixmap(QWizard::WatermarkPixmap).toImage();
    // Two null images compare equal, so without this check a missing picture could pass the
    // comparison below.
    QVERIFY(!shown.isNull());
    QVERIFY(shown == QPixmap(picture).toImage());
    // Answers the question about unsaved records, so that Cancel can close the wizard.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    WizardDriver::press(*wizard, QWizard::CancelButton);
}

QTEST_MAIN(TestDynamicWzd)
#include "tst_dynamicwzd.moc"
