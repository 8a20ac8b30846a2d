/*
 * Drives the TTL measurement wizard against a simulated tracker and checks what the user is told,
 * which calls reach the device and what the saved file holds. Each test builds a DataRun first and
 * the wizard on its host second, so the wizard is destroyed before the host it points to. Most
 * then go through openMeasuringPage or captureSome, send pulses to the simulator and run ticks
 * until the page has counted them. Answers for message boxes and file dialogs are set before the
 * click that needs them, because the click returns only when the whole exchange is over.
 */
#include "CaptureBuffer.h"
#include "DataRun.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "SoundCue.h"
#include "WizardDriver.h"
#include "ttlMeasure.h"
#include "ttlWzd.h"

#include <orvinterface/CDevController.h>

#include <QAbstractButton>
#include <QFile>
#include <QTextEdit>
#include <QtTest>

#ifndef GOLDEN_DIR
#define GOLDEN_DIR "."
#endif

namespace {

// Presses Next without checking that the page changes: points the introduction refuses leave the
// wizard on page 0, and the refusal tests rely on that.
void openMeasuringPage(ttlWzd &wizard, const QString &points)
{
    wizard.show();
    QTest::keyClicks(wizard.findChild<QTextEdit *>(QStringLiteral("inputPoints")), points);
    wizard.button(QWizard::NextButton)->click();
}

// Starts a capture of 25 points and lets some pulses arrive; the call log is cleared after.
void captureSome(DataRun &run, ttlWzd &wizard, int pulses)
{
    run.host.simulator().setLazyCaptureWrites(true);
    openMeasuringPage(wizard, QStringLiteral("25"));
    wizard.button(QWizard::CustomButton1)->click();
    run.host.simulator().ttlPulses(pulses);
    // The pulses become records only when ticks let the page poll, so callers that expect a number
    // of unsaved records depend on these two.
    run.runTicks(2);
    // With the first Start still in the log, the exact counts of the callers would be off; the
    // restart test, for one, would find a second TrackerCapturingOperation.
    run.host.simulator().clearCallLog();
}

} // namespace

// QtTest runs the private slots in the order declared. They share no members, but the state of
// MessageBox, FileDialog, SoundCue and CaptureBuffer is static and outlives a test, which is why
// several tests clear it before the click they check.
class tst_TtlData : public QObject
{
    Q_OBJECT

private slots:
    void introHoldsTheUserWithoutPoints_data();
    void introHoldsTheUserWithoutPoints();
    void captureCountsPulsesUntilComplete();
    void saveAfterSomeRecordsExportsThem();
    void saveWithoutStartWarns();
    void saveBeforeThePulsesKeepsCounting();
    void enterOnTheEmptyMeasuringPageSavesNothing();
    void restartMidCaptureStopsBeforeRearming();
    void cancelMidCaptureLeavesTtlMode();
    void aCaptureTheMemoryRefusesLeavesThePageReady();
    void pointsTheMemoryRefusesKeepTheIntroduction();
};

// QtTest calls this before the function of the same name without the suffix, and runs that
// function once for each row. The page column is the page id expected after Next: 0 for the
// introduction, 1 for the measuring page.
void tst_TtlData::introHoldsTheUserWithoutPoints_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("page");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // The control row: without it the test would also pass if Next never moved on.
    QTest::newRow("25") << "25" << 1;
}

void tst_TtlData::introHoldsTheUserWithoutPoints()
{
    QFETCH(QString, points);
    QFETCH(int, page);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    ttlWzd wizard(&run.host);
    openMeasuringPage(wizard, points);
    QCOMPARE(wizard.currentId(), page);
    wizard.reject();
}

// Follows one capture of 25 points from Start to the full count, then closes the wizard with the
// records unsaved.
void tst_TtlData::captureCountsPulsesUntilComplete()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    ttlWzd wizard(&run.host);
    openMeasuringPage(wizard, QStringLiteral("25"));
    run.host.simulator().clearCallLog();
    wizard.button(QWizard::CustomButton1)->click();
    QStringList log = run.host.simulator().callLog();
    // Keeps the three calls that arm a capture, so that other calls made by the click do not
    // matter while the order of these does: the buffer is handed over first, then TTL mode starts,
    // then the trigger is given.
    log = log.filter(QRegularExpression(QStringLiteral("^(TrackerCapturingOperation|startTTL|TrackerCommandTrigger)")));
    QCOMPARE(log.size(), 3);
    // The 25 at the end is the number typed on the introduction, carried through to the device
    // call.
    QCOMPARE(log.at(0), QStringLiteral("TrackerCapturingOperation(13, buffer, 0xf81f, 25) -> 0"));
    QVERIFY(log.at(1).startsWith(QLatin1String("startTTL()")));
    QVERIFY(log.at(2).startsWith(QLatin1String("TrackerCommandTrigger()")));
    QVERIFY(wizard.measurePage()->running());

    QCOMPARE(run.host.simulator().ttlPulses(7), 7);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 7; }, 10));
    auto *count = wizard.findChild<QTextEdit *>(QStringLiteral("lineEdit"));
    // The plain text carries no colour, so the red of an unfinished count is looked for in the
    // HTML.
    QVERIFY(count->toHtml().contains(QLatin1String("#ff0000")));
    QCOMPARE(count->toPlainText(), QStringLiteral("7"));
    // The capture has room for 25 - 7 = 18 more, so 12 of these 30 pulses are not taken.
    QCOMPARE(run.host.simulator().ttlPulses(30), 18);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 25; }, 10));
    const int ticksAtEnd = run.ticks();
    // A fixed wait in real time is needed because the check is that nothing happens: no predicate
    // could be waited for.
    QTest::qWait(20);
    QCOMPARE(run.ticks(), ticksAtEnd);   // the count is no longer polled
    // Reaching the full count ends the polling but not TTL mode, which lasts until the wizard is
    // closed.
    QVERIFY(run.host.device()->isTTLMode());
    MessageBox::setNextAnswer(QMessageBox::Ok);   // the 25 records go unsaved
    wizard.reject();
    QVERIFY(!run.host.device()->isTTLMode());
}

// Saves a capture stopped at 10 of its 25 points: Finish has to end TTL mode, write the records so
// far and leave the file's path with the host.
void tst_TtlData::saveAfterSomeRecordsExportsThem()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    ttlWzd wizard(&run.host);
    openMeasuringPage(wizard, QStringLiteral("25"));
    // One pulse at each of the first ten ticks, so that the records do not depend on real time.
    int pulses = 0;
    // The counter grows by what the simulator took, not by what was sent, so a tick that comes
    // while no capture takes pulses adds 0 and the ten still arrive later.
    run.onTick = [&](int) {
        if (pulses < 10)
            pulses += run.host.simulator().ttlPulses(1);
    };
    wizard.button(QWizard::CustomButton1)->click();
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 10; }, 20));
    run.onTick = nullptr;
    // Both records are emptied here so that the checks below see just what Finish causes: one
    // stopTTL and no sound.
    SoundCue::clearRequested();
    run.host.simulator().clearCallLog();
    const QString file = run.host.workingFolder() + QStringLiteral("/ttl.csv");
    FileDialog::setNextAnswer(file);
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(run.callCount(QStringLiteral("stopTTL")), 1);
    QVERIFY(!run.host.device()->isTTLMode());
    QVERIFY(SoundCue::requested().isEmpty());
    QCOMPARE(run.host.lastPath(), file);
    const QByteArray text = WizardDriver::readFile(file);
    // The whole text is compared, so a change of header, separator or number format fails as well
    // as a wrong record.
    QCOMPARE(text, DataRun::golden(QStringLiteral(GOLDEN_DIR "/ttl_10_records.csv"), text));
}

void tst_TtlData::saveWithoutStartWarns()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    ttlWzd wizard(&run.host);
    openMeasuringPage(wizard, QStringLiteral("5"));
    MessageBox::clearShown();
    // A marker that no dialog would give, so that finding it unchanged means something even if the
    // path was empty before.
    run.host.lastPathValue = QStringLiteral("untouched");
    wizard.button(QWizard::FinishButton)->click();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No TTL Measurement Data Collected."));
    QCOMPARE(run.host.lastPath(), QStringLiteral("untouched"));   // no save dialog was shown
    QVERIFY(wizard.isVisible());
    QVERIFY(wizard.button(QWizard::CustomButton1)->isVisible());
    wizard.reject();
}

// Finish on an armed but empty capture must warn and leave the capture running: the four pulses
// sent afterwards are still recorded, and a second Finish saves them.
void tst_TtlData::saveBeforeThePulsesKeepsCounting()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    ttlWzd wizard(&run.host);
    captureSome(run, wizard, 0);
    MessageBox::clearShown();
    wizard.button(QWizard::FinishButton)->click();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No TTL Measurement Data Collected."));
    QVERIFY(wizard.isVisible());
    QVERIFY(run.host.device()->isTTLMode());
    QCOMPARE(run.host.simulator().ttlPulses(4), 4);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 4; }, 10));
    const QString file = run.host.workingFolder() + QStringLiteral("/ttl.csv");
    FileDialog::setNextAnswer(file);
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(WizardDriver::readFile(file).count('\n'), 5);   // the header and four records
}

void tst_TtlData::enterOnTheEmptyMeasuringPageSavesNothing()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    ttlWzd wizard(&run.host);
    wizard.show();
    // Typed here and not through openMeasuringPage, which would press Next itself; that press is
    // left to nextThenEnter.
    QTest::keyClicks(wizard.findChild<QTextEdit *>(QStringLiteral("inputPoints")), QStringLiteral("25"));
    WizardDriver::nextThenEnter(wizard);
    // Once a pulse is counted, Save is the default again.
    wizard.button(QWizard::CustomButton1)->click();
    QCOMPARE(run.host.simulator().ttlPulses(1), 1);
    QVERIFY(run.ticksUntil([&] { return WizardDriver::saveIsDefault(wizard); }, 10));
    wizard.reject();
}

// Start pressed during a capture must take the device out of TTL mode and stop the measurement
// before a new capture is set up; the log positions check that order.
void tst_TtlData::restartMidCaptureStopsBeforeRearming()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    ttlWzd wizard(&run.host);
    captureSome(run, wizard, 5);
    MessageBox::setNextAnswer(QMessageBox::Ok);   // the five records not saved go
    wizard.button(QWizard::CustomButton1)->click();
    const QStringList log = run.host.simulator().callLog().filter(
        QRegularExpression(QStringLiteral("^(stopTTL|stopMeasure|TrackerCapturingOperation)")));
    QCOMPARE(log.size(), 3);
    QVERIFY2(log.at(0).startsWith(QLatin1String("stopTTL(")), qPrintable(log.join('\n')));
    QVERIFY(log.at(1).startsWith(QLatin1String("stopMeasure(")));
    QVERIFY(log.at(2).startsWith(QLatin1String("TrackerCapturingOperation(13")));
    // The new capture counts from zero: 3 records are expected, not 5 + 3 = 8.
    QCOMPARE(run.host.simulator().ttlPulses(3), 3);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 3; }, 10));
    wizard.reject();
}

void tst_TtlData::cancelMidCaptureLeavesTtlMode()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    {
        // The inner scope destroys the wizard, so that the checks after it see the device with the
        // page already gone.
        ttlWzd wizard(&run.host);
        captureSome(run, wizard, 4);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        wizard.button(QWizard::CancelButton)->click();
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Records collected and not saved: 4. Closing the wizard discards them.\n"
                                "Close anyway?"));
        // Counted while the wizard still exists, so these calls come from Cancel and not from the
        // destructor.
        QCOMPARE(run.callCount(QStringLiteral("stopTTL")), 1);
        QCOMPARE(run.callCount(QStringLiteral("stopMeasure")), 1);
    }
    QVERIFY(!run.host.device()->isTTLMode());
    // Pulses after the close find no capture; the device writes into no freed buffer.
    QCOMPARE(run.host.simulator().ttlPulses(3), 0);
    FIFO_INFO info;
    QCOMPARE(CDevController(run.host.device()).TrackerFIFOinformation(info), 0);
}

// Next with more points than a capture can hold: said so, and the introduction stays with the
// number typed, to be made smaller.
void tst_TtlData::pointsTheMemoryRefusesKeepTheIntroduction()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    ttlWzd wizard(&run.host);
    MessageBox::clearShown();
    // This is 2^32 - 1, the largest unsigned 32-bit number; with records of more than one byte,
    // that many need more than the 4 GiB named in the message.
    openMeasuringPage(wizard, QStringLiteral("4294967295"));
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("Cannot allocate memory: ")), qPrintable(MessageBox::lastText()));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("more than 4 GiB")));
    QCOMPARE(wizard.currentId(), 0);
    auto *points = wizard.findChild<QTextEdit *>(QStringLiteral("inputPoints"));
    QCOMPARE(points->toPlainText(), QStringLiteral("4294967295"));

    // Key clicks add to the text already there, so without this the 3 would only lengthen the
    // refused number.
    points->clear();
    QTest::keyClicks(points, QStringLiteral("3"));
    wizard.button(QWizard::NextButton)->click();
    QCOMPARE(wizard.currentId(), 1);
    wizard.button(QWizard::CustomButton1)->click();
    // The one call belongs to the Start just pressed: the refused Next set up no capture.
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 1);
    QCOMPARE(MessageBox::shown().size(), 1);
    wizard.reject();
}

// Start again with the memory refused: said so, and the page is ready for another Start, neither
// showing a run going on nor counting the records of the run before, which are gone.
void tst_TtlData::aCaptureTheMemoryRefusesLeavesThePageReady()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    ttlWzd wizard(&run.host);
    captureSome(run, wizard, 5);
    // Lowered only now, so that the first capture got its memory and the second Start is the one
    // refused.
    CaptureBuffer::setSystemLimitForTest(64);
    // The limit is static and a failed check returns from the function at once; the guard lifts it
    // on that path too, so that later tests can allocate. On the normal path it sets 0 a second
    // time, which changes nothing.
    const auto lift = qScopeGuard([] { CaptureBuffer::setSystemLimitForTest(0); });
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Ok);   // the five records not saved go
    wizard.button(QWizard::CustomButton1)->click();
    // The first box asks about the five unsaved records, the second reports the refusal.
    QCOMPARE(MessageBox::shown().size(), 2);
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("Cannot allocate memory: ")), qPrintable(MessageBox::lastText()));
    // The log was cleared by captureSome, so 0 means that the refusal came before the device was
    // given a new capture.
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 0);
    QCOMPARE(wizard.currentPage()->pixmap(QWizard::WatermarkPixmap).toImage(),
             QPixmap(QStringLiteral(":/rsc/image/TTL_Measurement.png")).toImage());
    QCOMPARE(wizard.measurePage()->recordsCaptured(), 0u);
    QVERIFY(wizard.button(QWizard::CustomButton1)->isEnabled());

    CaptureBuffer::setSystemLimitForTest(0);
    wizard.button(QWizard::CustomButton1)->click();
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 1);
    QCOMPARE(run.host.simulator().ttlPulses(2), 2);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 2; }, 10));
    wizard.reject();
}

// The macro creates the QApplication that widgets need. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_TtlData)
#include "tst_ttldata.moc"
