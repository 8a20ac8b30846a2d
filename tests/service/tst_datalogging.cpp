/*
 * Drives the data logging dialog with mouse and keys against a simulated tracker and checks what
 * the user and the device get to see. Device calls are read from the simulator's call log, boxes
 * and file names go through the MessageBox and FileDialog seams, and saved files are read back
 * from the host's working folder. A test queues its answers before the click that leads to the
 * question, because a capture that completes saves by itself. Captures run on ServiceTestClock,
 * which speeds up the waits and moves the simulator's clock along.
 */
#include "DataLoggingClass.h"
#include "FakeProcedureHost.h"
#include "ServiceTestClock.h"
#include "TestWait.h"
#include "TextWidget.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Log entries hold the call with its arguments and its result, so the length of the prefix sets
// how strict a check is: "TrackerCommandTrigger() -> 0" finds accepted triggers alone,
// "TrackerCommandTrigger" finds refused ones as well.
QStringList deviceCalls(FakeProcedureHost &host, const QString &prefix)
{
    QStringList found;
    for (const QString &call : host.simulator().callLog())
        if (call.startsWith(prefix))
            found << call;
    return found;
}

// Null when no child has both this object name and the type T, so the names used here must follow
// those of the dialog.
template <typename T>
T *child(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// A click toggles: on a box that is already ticked it would take the tick away.
void clickBox(QDialog &dialog, const char *name)
{
    QTest::mouseClick(child<QCheckBox>(dialog, name), Qt::LeftButton);
}

// Clears first, as the keys would otherwise be added to the text the dialog put there.
void typeInto(QDialog &dialog, const char *name, const QString &text)
{
    auto *edit = child<QPlainTextEdit>(dialog, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Empty parts are skipped, so the newline at the end adds no line and a file of n records gives n
// + 1 lines with its header. A file that cannot be opened gives an empty list, which fails the
// line counts of the tests.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The Distance_Error word of each record of a saved file.
QStringList distanceErrorWords(const QStringList &lines)
{
    QStringList words;
    if (lines.isEmpty())
        return words;
    // The column is looked up by its heading, so the order of columns may change. With no such
    // heading the index is -1 and value() yields an empty word for each record, which matches
    // neither "True" nor "False".
    const int column = lines[0].split(QLatin1Char(',')).indexOf(QStringLiteral("Distance_Error"));
    for (int row = 1; row < lines.size(); ++row)
        words << lines[row].split(QLatin1Char(',')).value(column);
    return words;
}

// Ticks the averaged data box and fills in the period and the point count.
void chooseAveraged(QDialog &dialog, const QString &period, const QString &points)
{
    // Expects the box to be unticked, as it is in a dialog opened on a new host.
    clickBox(dialog, "chkRTAverageData");
    typeInto(dialog, "txtAveragePts", period);
    typeInto(dialog, "txtTotalPts", points);
}

// A connected host on the fast clock with the dialog shown.
struct Bench
{
    // The order of these members matters. The host connects before the clock speeds up, and the
    // dialog is built last. Destruction runs the other way: the dialog goes first, then the clock
    // removes its observer, which holds a reference to the host, and the host goes last. The
    // result of connecting is kept in a field because QVERIFY has to stand in the test function
    // itself.
    FakeProcedureHost host;
    bool connected = host.connectAndHome();
    ServiceTestClock clock{host};
    DataLoggingClass dialog{&host};

    Bench(const QString &period, const QString &points)
    {
        dialog.show();
        chooseAveraged(dialog, period, points);
    }

    // Presses START and waits until the dialog shows this many triggered records.
    bool startAndWaitForTriggers(const QString &triggered)
    {
        // The text has to match exactly, and false means that it did not within the time limit.
        // Callers wait for a count below the number of points asked for, such as 4 of 10, so that
        // the capture is still running when this returns.
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        return QTest::qWaitFor([&] { return child<TextWidget>(dialog, "pointWidget")->text() == triggered; },
                               TestWait::kMs);
    }
};

} // namespace

class DataLoggingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test function and each data row. The seams are shared by the whole
        // process, so an answer left over from one test would otherwise be given in the next.
        resetServiceSeams();
    }

    void streamsAreSentOnceAndRememberedForTheNextOpening()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        {
            // This dialog is destroyed at the end of the block, so the ticks found in the second
            // one must have been kept outside it.
            DataLoggingClass dialog(&host);
            dialog.show();
            clickBox(dialog, "chkADMModuleData");
            QVERIFY(child<QCheckBox>(dialog, "chkLogThermalFile")->isEnabled());
            clickBox(dialog, "chkLogThermalFile");
            child<QComboBox>(dialog, "comboBoxADMModule")->setCurrentIndex(2);   // 100 Hz
            clickBox(dialog, "chkUDPData");
            // Cleared right before the click, so that the log holds just what OK sends.
            host.simulator().clearCallLog();
            QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
            // The list is compared whole and in order: two streams are switched on, and the task
            // manager stream, which was not ticked, is still sent as off.
            QCOMPARE(deviceCalls(host, QStringLiteral("collect")),
                     (QStringList{QStringLiteral("collectTckRawData(true, 1000) -> 0"),
                                  QStringLiteral("collectADMModuleData(true, 10, true) -> 0"),
                                  QStringLiteral("collectTaskManagerData(false, 1) -> 0")}));
        }
        DataLoggingClass again(&host);
        again.show();
        QVERIFY(child<QCheckBox>(again, "chkADMModuleData")->isChecked());
        QVERIFY(child<QCheckBox>(again, "chkLogThermalFile")->isChecked());
        QVERIFY(child<QCheckBox>(again, "chkUDPData")->isChecked());
        // A new rate of a stream that is on already sends nothing for it.
        child<QComboBox>(again, "comboBoxUDPData")->setCurrentIndex(1);
        host.simulator().clearCallLog();
        QTest::mouseClick(child<QPushButton>(again, "okButton"), Qt::LeftButton);
        // The streams that are on already are left alone, while the off command for the task
        // manager goes out again.
        QCOMPARE(deviceCalls(host, QStringLiteral("collect")),
                 QStringList{QStringLiteral("collectTaskManagerData(false, 1) -> 0")});
    }

    void bothRealTimeStreamsAreRefusedWithoutADeviceCall()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        DataLoggingClass dialog(&host);
        dialog.show();
        clickBox(dialog, "chkRTInfo");
        clickBox(dialog, "chkRTAverageData");
        // Ticking a real-time box turns the OK button into START.
        QCOMPARE(child<QPushButton>(dialog, "okButton")->text(), QStringLiteral("START"));
        host.simulator().clearCallLog();
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        // The whole log must be empty here, not just the calls of one kind: the choice is refused
        // before the device is touched.
        QVERIFY(host.simulator().callLog().isEmpty());
        QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("You cannot choose both")));
        QVERIFY(dialog.isVisible());
    }

    void badPeriodOrPointCountStartsNothing_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QStringList>("warnings");
        const QString periodText = QStringLiteral("Enter sample period between 1 and 10.");
        const QString pointsText = QStringLiteral("Enter number of points to collect.");
        QTest::newRow("period 0") << "0" << "5" << QStringList{periodText};
        QTest::newRow("period 11") << "11" << "5" << QStringList{periodText};
        QTest::newRow("period text") << "abc" << "5" << QStringList{periodText};
        QTest::newRow("no points") << "10" << "0" << QStringList{pointsText};
        // Both entries are wrong, and both warnings are expected, the period first: the check of
        // the points still runs after the period has failed.
        QTest::newRow("both") << "" << "-3" << QStringList{periodText, pointsText};
    }
    void badPeriodOrPointCountStartsNothing()
    {
        QFETCH(QString, period);
        QFETCH(QString, points);
        QFETCH(QStringList, warnings);
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        DataLoggingClass dialog(&host);
        dialog.show();
        chooseAveraged(dialog, period, points);
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        // Collects the texts of all boxes in the order shown, so an additional box fails the
        // comparison just as a missing one does.
        QStringList shown;
        for (const auto &box : MessageBox::shown())
            shown << box.text;
        QCOMPARE(shown, warnings);
        QVERIFY(!dialog.capturing());
        QVERIFY(deviceCalls(host, QStringLiteral("TrackerCapturingOperation")).isEmpty());
        QVERIFY(dialog.isVisible());
    }

    void averagedCaptureTriggersEachRecordAndSavesThem()
    {
        Bench bench(QStringLiteral("5"), QStringLiteral("3"));
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        DataLoggingClass &dialog = bench.dialog;
        const QString file = host.workingFolder() + QStringLiteral("/averaged.csv");
        // Answered in advance, because the save dialog comes up by itself after the third record.
        FileDialog::setNextAnswer(file);
        host.simulator().clearCallLog();
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QVERIFY(dialog.capturing());
        QCOMPARE(child<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("STOP"));
        // The dialog closes itself once the records are saved; from here on the file is complete.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), TestWait::kMs);

        // Armed with room for as many records without a valid distance as points asked for.
        QVERIFY(deviceCalls(host, QStringLiteral("TrackerCapturingOperation(2, buffer, 0x7ffffff, 6, 5"))
                    .size() == 1);
        // One accepted trigger for each point asked for. With 3 points the capture above has room
        // for 6 records, of which 3 are used.
        QCOMPARE(deviceCalls(host, QStringLiteral("TrackerCommandTrigger() -> 0")).size(), 3);
        QCOMPARE(SoundCue::requested().count(QStringLiteral("ORV_Sound/Triggered.wav")), 2);
        const QStringList lines = fileLines(file);
        // The header and 3 records.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].endsWith(QStringLiteral("Tube_Temperature(C),")));
        QCOMPARE(lines[1].count(QLatin1Char(',')), 27);
        QCOMPARE(host.lastPathValue, file);
    }

    // Without a valid distance the tracker takes no record: its refusal is told once, not at each
    // poll, no record is counted, and the capture goes on once the beam holds the target again.
    void aRefusedTriggerIsToldOnceAndTheCaptureGoesOnWithTheBeam()
    {
        Bench bench(QStringLiteral("1"), QStringLiteral("3"));
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        DataLoggingClass &dialog = bench.dialog;
        const QString file = host.workingFolder() + QStringLiteral("/beam.csv");
        FileDialog::setNextAnswer(file);
        // Broken before START, so the capture is armed but its first trigger is already refused.
        host.simulator().breakBeam();
        host.simulator().clearCallLog();
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        // The log shows the result as a number, so the expected entry is built from the error
        // code.
        const QString refused = QStringLiteral("TrackerCommandTrigger() -> %1").arg(int(ORV_ERR_BEAM_BROKEN));
        // Three refusals prove that the dialog keeps trying at its polls; a single one would not
        // show that the message is held back the later times.
        QTRY_VERIFY_WITH_TIMEOUT(deviceCalls(host, refused).size() >= 3, TestWait::kMs);
        QCOMPARE(deviceCalls(host, QStringLiteral("DisplayORVErrorMessage(")).size(), 1);
        QCOMPARE(child<TextWidget>(dialog, "pointWidget")->text(), QStringLiteral("0"));
        QVERIFY(dialog.capturing());

        QVERIFY(host.simulator().restoreBeam());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), TestWait::kMs);
        // The header and 3 records: the refused triggers have left no lines behind.
        QCOMPARE(fileLines(file).size(), 4);
        QCOMPARE(deviceCalls(host, QStringLiteral("TrackerCommandTrigger() -> 0")).size(), 3);
        // Still the one message from before, so neither the return of the beam nor the rest of the
        // capture has added another.
        QCOMPARE(deviceCalls(host, QStringLiteral("DisplayORVErrorMessage(")).size(), 1);
    }

    // A record whose averaging lost the beam is kept in the file with its flags but is not one of
    // the points asked for: the capture goes on until they hold a distance or its room is used up.
    void aRecordWhoseAveragingLostTheBeamIsNotCounted_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("spoiled");
        QTest::addColumn<QString>("collected");
        QTest::addColumn<QStringList>("flags");
        const QString yes = QStringLiteral("True");
        const QString no = QStringLiteral("False");
        // 3 points give room for 6 records. The first is spoiled and the next three are good, so
        // the capture ends after 4 with 3 counted.
        QTest::newRow("one of three, one more taken") << "3" << 1 << "3" << QStringList{yes, no, no, no};
        // 1 point gives room for 2 records. Both are spoiled, so the capture ends because it is
        // full, with none counted.
        QTest::newRow("every record, the capture full") << "1" << 2 << "0" << QStringList{yes, yes};
    }
    void aRecordWhoseAveragingLostTheBeamIsNotCounted()
    {
        QFETCH(QString, points);
        QFETCH(int, spoiled);
        QFETCH(QString, collected);
        QFETCH(QStringList, flags);
        Bench bench(QStringLiteral("1"), points);
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        DataLoggingClass &dialog = bench.dialog;
        const QString file = host.workingFolder() + QStringLiteral("/spoiled.csv");
        FileDialog::setNextAnswer(file);
        // A refused trigger is the sign that the spoiled record is over and that the dialog is
        // asking for the next one without a beam.
        const QString refused = QStringLiteral("TrackerCommandTrigger() -> %1").arg(int(ORV_ERR_BEAM_BROKEN));
        // Each break comes half-way through the 1 s averaging of the record triggered next.
        host.simulator().scheduleBeamBreak(500);
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        // Each pass waits for the beam to be lost once and then restores it. For spoiled = 2 the
        // first pass plans a second break and the second pass plans none; for spoiled = 1 the
        // records after the first are left undisturbed.
        for (int k = 1; k <= spoiled; ++k) {
            // Counted anew in each pass, since the refusals of the pass before are still in the
            // log.
            const int refusedBefore = deviceCalls(host, refused).size();
            // When the last spoiled record fills the capture, no refusal need follow, and the
            // closing of the dialog ends the wait instead.
            QTRY_VERIFY_WITH_TIMEOUT(deviceCalls(host, refused).size() > refusedBefore || !dialog.isVisible(),
                                     TestWait::kMs);
            QVERIFY(host.simulator().restoreBeam());
            if (k < spoiled)
                host.simulator().scheduleBeamBreak(500);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), TestWait::kMs);

        QCOMPARE(distanceErrorWords(fileLines(file)), flags);
        // The dialog is hidden by now but lives as long as the bench, so its widgets can still be
        // read.
        QCOMPARE(child<TextWidget>(dialog, "pointWidget")->text(), collected);
        QCOMPARE(child<QLabel>(dialog, "pointLabel")->text(),
                 QStringLiteral("Collected points\n(records without a valid distance: %1)").arg(spoiled));
    }

    // A capture the tracker does not arm is not shown as running.
    void aCaptureTheTrackerRefusesIsToldAndNotStarted()
    {
        FakeProcedureHost host;   // not connected: the tracker arms nothing
        DataLoggingClass dialog(&host);
        dialog.show();
        chooseAveraged(dialog, QStringLiteral("1"), QStringLiteral("3"));
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QVERIFY(!dialog.capturing());
        // The refusal is told once, and no trigger may follow it.
        QCOMPARE(deviceCalls(host, QStringLiteral("DisplayORVErrorMessage(")).size(), 1);
        QVERIFY(deviceCalls(host, QStringLiteral("TrackerCommandTrigger")).isEmpty());
        QVERIFY(child<QPushButton>(dialog, "okButton")->isEnabled());
        // The caption must not have stayed at STOP, which is what a running capture shows.
        QCOMPARE(child<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("CANCEL"));
        // Nothing was captured: closing asks nothing.
        MessageBox::clearShown();
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void stopSavesTheRecordsSeenSoFar()
    {
        // Ten points are more than the test waits for, so STOP meets a capture that is still under
        // way.
        Bench bench(QStringLiteral("1"), QStringLiteral("10"));
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        DataLoggingClass &dialog = bench.dialog;
        QVERIFY(bench.startAndWaitForTriggers(QStringLiteral("4")));
        const QString file = host.workingFolder() + QStringLiteral("/stopped.csv");
        FileDialog::setNextAnswer(file);
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        const QStringList lines = fileLines(file);
        // Four triggered records and the header make 5 lines; a record finished after the wait
        // makes it 6.
        QVERIFY(lines.size() == 5 || lines.size() == 6);   // the records completed at the last poll
    }

    void aFailedWriteIsReportedAndKeepsTheRecords()
    {
        Bench bench(QStringLiteral("1"), QStringLiteral("1"));
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        DataLoggingClass &dialog = bench.dialog;
        // The folder does not exist, so the file cannot be created and the save fails.
        FileDialog::setNextAnswer(host.workingFolder() + QStringLiteral("/missing/folder/out.csv"));
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        // Waits for the end of the capture and not for the dialog to close, because after a failed
        // save it stays open.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.capturing(), TestWait::kMs);
        QVERIFY(dialog.isVisible());
        // The failure, then (the name asked again is not given) whether the records may go.
        QVERIFY(MessageBox::shown().first().text.startsWith(QStringLiteral("The records could not be saved")));
        // START is available again although the save has failed.
        QVERIFY(child<QPushButton>(dialog, "okButton")->isEnabled());
    }

    // STOP whose save fails keeps the records and the dialog, and the next STOP saves them.
    void stopAfterAFailedSaveOffersTheRecordsAgain()
    {
        Bench bench(QStringLiteral("1"), QStringLiteral("10"));
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        DataLoggingClass &dialog = bench.dialog;
        QVERIFY(bench.startAndWaitForTriggers(QStringLiteral("3")));
        // Holds for one question only; a further name has to be queued for the second STOP.
        FileDialog::setNextAnswer(host.workingFolder() + QStringLiteral("/missing/folder/out.csv"));
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(MessageBox::shown().first().text.startsWith(QStringLiteral("The records could not be saved")));

        const QString file = host.workingFolder() + QStringLiteral("/second.csv");
        FileDialog::setNextAnswer(file);
        // No capture is running any more; the same button now offers the kept records for saving
        // again.
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        const QStringList lines = fileLines(file);
        // The header and at least the 3 records waited for. More may have been completed before
        // STOP, so the count has no upper limit here.
        QVERIFY2(lines.size() >= 4, qPrintable(QString::number(lines.size())));
        QVERIFY(lines[0].endsWith(QStringLiteral("Tube_Temperature(C),")));
    }

    // A cancelled save dialog asks whether the records go; kept, the next STOP saves them.
    void cancelledSaveDialogWritesNothingAndKeepsTheDialogOpen()
    {
        Bench bench(QStringLiteral("1"), QStringLiteral("1"));
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        DataLoggingClass &dialog = bench.dialog;
        // An empty name stands for a save dialog that was cancelled.
        FileDialog::setNextAnswer(QString());
        // Cancel answers the question whether to discard, so it keeps the records.
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.capturing(), TestWait::kMs);
        QVERIFY(dialog.isVisible());
        // Just the question: cancelling the save dialog is not reported as a failed write.
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Records captured and not saved: 1. Without a file name they "
                                                        "are discarded.\nDiscard them anyway?"));
        QVERIFY(QDir(host.workingFolder()).entryList({QStringLiteral("*.csv")}).isEmpty());

        const QString file = host.workingFolder() + QStringLiteral("/kept.csv");
        FileDialog::setNextAnswer(file);
        // Saves what was kept, with no new capture in between.
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The header and the one record.
        QCOMPARE(fileLines(file).size(), 2);
    }

    void cancelledSaveDialogDiscardsWhenTheUserAgrees()
    {
        Bench bench(QStringLiteral("1"), QStringLiteral("1"));
        QVERIFY(bench.connected);
        DataLoggingClass &dialog = bench.dialog;
        FileDialog::setNextAnswer(QString());
        // Ok agrees to the loss, so the records are gone although the dialog stays open.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.capturing(), TestWait::kMs);
        QCOMPARE(MessageBox::shown().size(), 1);
        // Takes away the question just answered, so that the check at the end sees only what
        // Escape brings up.
        MessageBox::clearShown();
        QTest::keyClick(&dialog, Qt::Key_Escape);   // nothing left to lose: no question
        QVERIFY(!dialog.isVisible());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void closingAsksWhileRecordsWouldBeLost_data()
    {
        QTest::addColumn<bool>("afterFailedSave");
        QTest::addColumn<int>("answer");
        // Two situations in which records exist without a file, each with both answers: Cancel
        // must keep the window, Ok must close it.
        QTest::newRow("running capture, kept") << false << int(QMessageBox::Cancel);
        QTest::newRow("running capture, dropped") << false << int(QMessageBox::Ok);
        QTest::newRow("after a failed save, kept") << true << int(QMessageBox::Cancel);
        QTest::newRow("after a failed save, dropped") << true << int(QMessageBox::Ok);
    }
    void closingAsksWhileRecordsWouldBeLost()
    {
        QFETCH(bool, afterFailedSave);
        QFETCH(int, answer);
        Bench bench(QStringLiteral("1"), QStringLiteral("10"));
        QVERIFY(bench.connected);
        DataLoggingClass &dialog = bench.dialog;
        // Stops short of the 10 points, so there are records and the capture is still running.
        QVERIFY(bench.startAndWaitForTriggers(QStringLiteral("3")));
        if (afterFailedSave) {
            // The save fails for want of the folder. That ends the capture but leaves its records
            // unsaved, which is the second situation.
            FileDialog::setNextAnswer(bench.host.workingFolder() + QStringLiteral("/missing/folder/out.csv"));
            QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
            QVERIFY(!dialog.capturing());
        }
        // The failed save has shown boxes of its own, which would spoil the count of one below.
        MessageBox::clearShown();
        // Queued only now, after the failed save, so that no question asked there can use it up.
        MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(MessageBox::shown().size(), 1);
        // The number of records is left out of the comparison, since it depends on how far the
        // capture got before Escape.
        QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("Records captured and not saved: ")),
                 qPrintable(MessageBox::lastText()));
        QVERIFY(MessageBox::lastText().endsWith(QStringLiteral("Closing the window discards them.\nClose anyway?")));
        // Covers both answers in one line: visible after Cancel, closed after Ok.
        QCOMPARE(dialog.isVisible(), answer != QMessageBox::Ok);
    }
};

QTEST_MAIN(DataLoggingTest)
#include "tst_datalogging.moc"
