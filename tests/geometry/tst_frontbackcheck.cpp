// The front-back sight check wizard driven as a user does, over the simulated tracker.

#include "FbCheck.h"
#include "FbMeasure.h"
#include "FbResult.h"
#include "GeoCheckRun.h"
#include "LogFile.h"
#include "memFile.h"

#include <orvinterface/CDevController.h>

#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

namespace {

// Finds the box by its object name and returns its text without the padding. A box that does not
// exist gives an empty string, so a wrong name fails the comparison instead of crashing. The last
// test reads the front and back boxes with it too, not only the differences.
QString difference(QWizard &wizard, const char *box)
{
    auto *edit = wizard.findChild<QLineEdit *>(QLatin1String(box));
    return edit ? edit->text().trimmed() : QString();
}

// Compares the field's background with pure red exactly; another shade does not count. A box that
// is not found reads as not red, so a negative check says something only where the same box is
// also shown to exist.
bool boxIsRed(QWizard &wizard, const char *box)
{
    auto *edit = wizard.findChild<QLineEdit *>(QLatin1String(box));
    return edit && edit->palette().color(QPalette::Base) == QColor(Qt::red);
}

// The plain text leaves out any formatting, so the tests can match phrases that run across
// differently styled words.
QString prompt(QWizard &wizard)
{
    auto *edit = wizard.findChild<QTextEdit *>(QStringLiteral("prompt"));
    return edit ? edit->toPlainText() : QString();
}

// The target 3 m ahead, the wizard open on its measuring page.
bool openAtThreeMetres(GeoCheckRun &run, FbCheck &wizard)
{
    // The arguments are azimuth, elevation and distance in millimetres. The target stands there
    // before Next opens the measuring page, so a press of Measure right afterwards finds it.
    run.placeTarget(0.0, 0.0, 3000.0);
    wizard.show();
    GeoCheckRun::click(wizard, QWizard::NextButton);
    return wizard.currentId() == FbCheck::MeasurePageId;
}

// Presses Measure; true once the result page shows.
bool measureOnce(GeoCheckRun &run, FbCheck &wizard)
{
    // The press only starts the check; the result page appears as runUntil() lets simulated time
    // pass. That page also opens for a check that failed or could not be read, so true here does
    // not mean that values were measured.
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    return run.runUntil([&] { return wizard.currentId() == FbCheck::ResultPageId; });
}

// The log lines of the last front-back block: FrontSight, BackSight, Difference.
QStringList lastSightLines()
{
    const QString log = testLogText();
    const QStringList lines = log.mid(log.lastIndexOf(QStringLiteral("F/B Check\t"))).split(QLatin1Char('\n'));
    return lines.size() > 3 ? lines.mid(1, 3) : QStringList();
}

double distanceOf(const QString &line)
{
    bool ok = false;
    // The name is field 0, the angles are fields 1 and 2, and the distance is field 3. A line
    // ending in "not measured" therefore fails the conversion.
    const double value = line.section(QLatin1Char('\t'), 3).trimmed().toDouble(&ok);
    // NaN makes each comparison such as fabs(value - 3000.0) < 1.0 false, so a missing distance
    // fails a test instead of passing as 0.
    return ok ? value : std::nan("");
}

} // namespace

// Qt Test runs each private slot as a test of its own, apart from init() and the _data slots,
// which supply rows. Each test makes its own GeoCheckRun first and the wizard after it: the wizard
// is given &run.host, and the reverse order of destruction ends it before the host goes.
class TestFrontBackCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void injectedDeviationFailsAndACorrectionMakesTheRepeatPass();
    void failedCheckEndsTheWaitAtOnce_data();
    void failedCheckEndsTheWaitAtOnce();
    void checkWithoutReportTimesOut();
    void nextStaysDisabledWhileARepeatCheckRuns();
    void cancelKeepsTheReportUntouched();
    void measureRefusedWhileNotTracking();
    void refusedRepeatCheckHoldsThePageAndLogsNothing();
    void unreadableResultIsNoResult();
    void backSightIsLoggedWhateverThePollSaw_data();
    void backSightIsLoggedWhateverThePollSaw();
    void backSightTheTrackerDidNotReadIsNotMeasured();
    void everyPageShowsTheCheckPicture();
    void repeatWithoutAResultShowsNoEarlierValues();
};

// Qt Test calls this before each test function and again before each data row. The tests still
// compare log counts with a count taken earlier, so they do not depend on the log being empty at
// this point.
void TestFrontBackCheck::init()
{
    openTestLog();
}

void TestFrontBackCheck::injectedDeviationFailsAndACorrectionMakesTheRepeatPass()
{
    GeoCheckRun run;
    // The back sight sees the deviation with the opposite sign, so the difference between the two
    // sights is twice the injected value: 2 x 0.002 = 0.0040 in azimuth and 0 in elevation. That
    // is why only the azimuth box may turn red below.
    run.host.simulator().setBeamDeviation(0.002, 0.0);
    QVERIFY(run.host.connectAndHome());
    run.placeTarget(15.0, 1.0, 4000.0);

    const int titlesBefore = testLogText().count(QStringLiteral("FrontBack Sight Check at: "));
    FbCheck wizard(&run.host);
    wizard.show();
    GeoCheckRun::click(wizard, QWizard::NextButton);
    QCOMPARE(wizard.currentId(), int(FbCheck::MeasurePageId));
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::NextButton));
    QVERIFY(GeoCheckRun::shown(wizard, QWizard::CustomButton2));

    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    // While the check runs, the wait dialog is up and Measure is disabled, so a second press
    // cannot start another check on top of this one.
    QVERIFY(run.host.waitDialogVisible);
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton2));
    QVERIFY(run.runUntil([&] { return wizard.currentId() == FbCheck::ResultPageId; }));
    QCOMPARE(difference(wizard, "diffAZ"), QStringLiteral("0.0040"));
    QVERIFY(boxIsRed(wizard, "diffAZ"));
    QVERIFY(!boxIsRed(wizard, "diffEL"));
    QVERIFY(prompt(wizard).contains(QStringLiteral("out of spec")));
    QVERIFY(wizard.reportText().contains(QStringLiteral("Azimuth is out of specification. Do Full QVC.")));

    // "Home" does nothing once a result section is written.
    const int homes = run.calls(QStringLiteral("Home"));
    // Calls the slot directly, so the test covers the slot's own refusal and not just the state of
    // the button. The count is compared with the one taken just before, because homing at the
    // start may already have added to it.
    wizard.customBtnClicked(QWizard::CustomButton1);
    QCOMPARE(run.calls(QStringLiteral("Home")), homes);

    // The service engineer corrects the beam deviation, notes it and checks again.
    const float half[2] = {0.002f, 0.0f};
    // The correction is half of the measured difference, 0.0040 / 2 = 0.002, because the deviation
    // enters both sights. Passing the full 0.0040 would overcorrect and leave a difference of the
    // same size with the other sign.
    QCOMPARE(CDevController(run.host.device()).updateOnePointQVC(half), 0);
    // The notes have to be typed before Measure, since that press closes the notes block of the
    // section above. The angle brackets are there to show that the report escapes them: it must
    // hold &lt;T&gt;, not a tag.
    wizard.findChild<QTextEdit *>(QStringLiteral("addNotes"))->setPlainText(QStringLiteral("corrected <T>"));
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    QCOMPARE(wizard.currentId(), int(FbCheck::MeasurePageId));
    QVERIFY(run.runUntil([&] { return wizard.currentId() == FbCheck::ResultPageId; }));
    // Compared with a tolerance, as the correction went in as float. A box without a number would
    // also read as 0 here, so the "within spec" prompt two lines down is what shows that the
    // repeat gave a result.
    QVERIFY(std::fabs(difference(wizard, "diffAZ").toDouble()) < 1e-4);
    QVERIFY(!boxIsRed(wizard, "diffAZ"));
    QVERIFY(prompt(wizard).contains(QStringLiteral("within spec")));

    GeoCheckRun::click(wizard, QWizard::FinishButton);
    // Each check logged its own block; only the first carries the title.
    const QString log = testLogText();
    QCOMPARE(log.count(QStringLiteral("FrontBack Sight Check at: ")), titlesBefore + 1);
    QVERIFY(log.contains(QStringLiteral("Count\t1\n")) && log.contains(QStringLiteral("Count\t2\n")));
    // Azimuth is the first value after the name, right-aligned to 12 characters: six spaces and
    // then 0.0040.
    QVERIFY(log.contains(QStringLiteral("Difference\t      0.0040\t")));
    const QString report = run.host.reportBuffer()->text;
    QCOMPARE(report.count(QStringLiteral("Front-Back Sight Check.")), 2);
    const int firstSection = report.indexOf(QStringLiteral("Azimuth is out of specification"));
    const int notes = report.indexOf(QStringLiteral("<b>Notes:</b> corrected &lt;T&gt;"));
    const int secondSection = report.indexOf(QStringLiteral("The front-back check result is good."));
    // indexOf() gives -1 for a missing text, so the chain proves both that all three texts are
    // present and that the notes stand between the check they belong to and the repeat.
    QVERIFY(firstSection > 0 && notes > firstSection && secondSection > notes);
    QVERIFY(report.endsWith(QStringLiteral("<html><br><br></br></br></html>\r\n")));
}

// The result page names the failure the tracker reported, never a missing SMR that was there.
void TestFrontBackCheck::failedCheckEndsTheWaitAtOnce_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("named");
    QTest::newRow("task failed") << int(ORV_ERR_TASK_FAILED)
                                 << QStringLiteral("could not complete the check: The tracker could not complete the task.");
    QTest::newRow("task aborted") << int(ORV_ERR_TASK_ABORTED)
                                  << QStringLiteral("could not complete the check: The task was aborted.");
    QTest::newRow("beam broken") << int(ORV_ERR_BEAM_BROKEN) << QStringLiteral("lost the beam during the check");
}

void TestFrontBackCheck::failedCheckEndsTheWaitAtOnce()
{
    QFETCH(int, error);
    QFETCH(QString, named);
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.homeSmrIndexValue = 2;
    FbCheck wizard(&run.host);
    QVERIFY(openAtThreeMetres(run, wizard));
    // Set after homing and just before Measure, so that the check, and not the homing, is the task
    // that ends with this error.
    run.host.simulator().forceNextTaskResult(false, error);
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    // A handful of ticks, not the 1200 of the time-out.
    QVERIFY(run.runUntil([&] { return wizard.currentId() == FbCheck::ResultPageId; }));
    // The time-out takes more than 120000 ms of simulated time, as checkWithoutReportTimesOut()
    // shows, so staying under 60000 ms proves that the reported failure ended the wait.
    QVERIFY(run.host.simulator().clockMs() < 60000);
    QVERIFY2(prompt(wizard).contains(named), qPrintable(prompt(wizard)));
    QVERIFY(!prompt(wizard).contains(QStringLiteral("no SMR")));
    QVERIFY(prompt(wizard).contains(QStringLiteral("Redo Front-Back Sight Check.")));
    QVERIFY(run.host.simulator().callLog().last().startsWith(QStringLiteral("Home(0)"))
            || run.host.simulator().callLog().filter(QStringLiteral("Home(0)")).size() >= 1);
    QVERIFY(wizard.reportText().isEmpty() || !wizard.reportText().contains(QStringLiteral("Front-Back Sight Check.")));
}

void TestFrontBackCheck::checkWithoutReportTimesOut()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    FbCheck wizard(&run.host);
    QVERIFY(openAtThreeMetres(run, wizard));
    // The task would need 600000 ms, far beyond the wait of a little over 120000 ms, so the wizard
    // has to give up first and abort the task itself.
    run.host.simulator().setNextTaskDelay(600000);
    const std::int64_t started = run.host.simulator().clockMs();
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    QVERIFY(run.runUntil([&] { return wizard.currentId() == FbCheck::ResultPageId; }));
    QVERIFY(run.host.simulator().clockMs() - started > 120000);
    QVERIFY(run.calls(QStringLiteral("AbortTask")) >= 1);
    QVERIFY2(prompt(wizard).contains(QStringLiteral("did not end the check in time: there was no SMR at the position")),
             qPrintable(prompt(wizard)));
    // checkCount goes up only for a check whose result was read, so a time-out leaves it at 0.
    QCOMPARE(wizard.measurePage->checkCount, 0);
}

void TestFrontBackCheck::nextStaysDisabledWhileARepeatCheckRuns()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    FbCheck wizard(&run.host);
    QVERIFY(openAtThreeMetres(run, wizard));
    QVERIFY(measureOnce(run, wizard));

    // The delay keeps the repeat running while the state of the page is examined. The first check
    // has already given a result, so this shows that an earlier result does not keep Next enabled
    // during a new check.
    run.host.simulator().setNextTaskDelay(5000);
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    QCOMPARE(wizard.currentId(), int(FbCheck::MeasurePageId));
    QVERIFY(wizard.measurePage->checkRunning());
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::NextButton));
    GeoCheckRun::click(wizard, QWizard::NextButton);
    QCOMPARE(wizard.currentId(), int(FbCheck::MeasurePageId));
    QVERIFY(run.runUntil([&] { return wizard.currentId() == FbCheck::ResultPageId; }));
    QCOMPARE(wizard.measurePage->checkCount, 2);
    QCOMPARE(wizard.reportText().count(QStringLiteral("Front-Back Sight Check.")), 2);
}

void TestFrontBackCheck::cancelKeepsTheReportUntouched()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    FbCheck wizard(&run.host);
    QVERIFY(openAtThreeMetres(run, wizard));
    QVERIFY(measureOnce(run, wizard));
    // Makes sure there is a section to lose; otherwise the empty texts after reject() would prove
    // nothing.
    QVERIFY(!wizard.reportText().isEmpty());
    wizard.reject();
    QVERIFY(run.host.reportBuffer()->text.isEmpty());
    QVERIFY(wizard.reportText().isEmpty());
}

void TestFrontBackCheck::measureRefusedWhileNotTracking()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    FbCheck wizard(&run.host);
    wizard.show();
    GeoCheckRun::click(wizard, QWizard::NextButton);
    // The beam breaks only after the measuring page is open, so the refusal has to come from the
    // press of Measure. No BKSightChecking call may reach the tracker.
    run.host.simulator().breakBeam();
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    QCOMPARE(run.calls(QStringLiteral("BKSightChecking")), 0);
    QVERIFY(!wizard.measurePage->checkRunning());
    // The refused press still closed the (empty) notes block.
    QCOMPARE(wizard.reportText(), QStringLiteral("<html><br><br></br></br></html>"));
}

void TestFrontBackCheck::refusedRepeatCheckHoldsThePageAndLogsNothing()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    FbCheck wizard(&run.host);
    QVERIFY(openAtThreeMetres(run, wizard));
    QVERIFY(measureOnce(run, wizard));
    const int blocks = testLogText().count(QStringLiteral("F/B Check\t"));

    // Measure on the result page while the tracker does not track: back on the measuring
    // page, no check runs, so the page of the last check must not pass for a new one.
    run.host.simulator().breakBeam();
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    QCOMPARE(wizard.currentId(), int(FbCheck::MeasurePageId));
    // The single call is the one of the first check; the refused repeat sent none.
    QCOMPARE(run.calls(QStringLiteral("BKSightChecking")), 1);
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::NextButton));
    GeoCheckRun::click(wizard, QWizard::NextButton);
    QCOMPARE(wizard.currentId(), int(FbCheck::MeasurePageId));
    QCOMPARE(testLogText().count(QStringLiteral("F/B Check\t")), blocks);
    QCOMPARE(wizard.measurePage->checkCount, 1);
}

void TestFrontBackCheck::unreadableResultIsNoResult()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    FbCheck wizard(&run.host);
    QVERIFY(openAtThreeMetres(run, wizard));
    const int blocks = testLogText().count(QStringLiteral("F/B Check\t"));
    // The check itself runs to its end and only the reading of its result fails. The wizard still
    // opens the result page, so measureOnce() returns true although nothing is counted or logged.
    run.host.simulator().failNextCall(QStringLiteral("getBKCheckingResult"), ORV_ERR_NO_MEASUREMENT);
    QVERIFY(measureOnce(run, wizard));
    QVERIFY2(prompt(wizard).contains(QStringLiteral("its result could not be read: No accessory measurement")),
             qPrintable(prompt(wizard)));
    QCOMPARE(wizard.measurePage->checkCount, 0);
    QCOMPARE(testLogText().count(QStringLiteral("F/B Check\t")), blocks);
    QVERIFY(!wizard.reportText().contains(QStringLiteral("Front-Back Sight Check.")));
}

// However busy the computer, the back sight is logged with the distance the tracker read there:
// when each page tick moves the tracker's clock on by more than the whole back sight, and when
// the GUI thread is held for the whole check, so that no read of the page falls inside it.
void TestFrontBackCheck::backSightIsLoggedWhateverThePollSaw_data()
{
    QTest::addColumn<bool>("threadHeld");
    QTest::newRow("each tick longer than the back sight") << false;
    QTest::newRow("thread held for the whole check") << true;
}

void TestFrontBackCheck::backSightIsLoggedWhateverThePollSaw()
{
    QFETCH(bool, threadHeld);
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    FbCheck wizard(&run.host);
    QVERIFY(openAtThreeMetres(run, wizard));
    const int blocks = testLogText().count(QStringLiteral("F/B Check\t"));
    // The delay must be set before the press, as it applies to the next task, and the clock jumps
    // after it. Of the 20000 ms, 8000 go to the delay and 12000 remain for the check, so it is
    // over before the page gets its first tick.
    if (threadHeld)
        run.host.simulator().setNextTaskDelay(8000);
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    if (threadHeld)
        run.host.simulator().advanceClock(20000);
    QVERIFY(run.runUntil([&] { return wizard.currentId() == FbCheck::ResultPageId; }));
    // One more block than before guarantees that lastSightLines() reads this check and not one
    // left in the log by an earlier row.
    QCOMPARE(testLogText().count(QStringLiteral("F/B Check\t")), blocks + 1);
    const QStringList lines = lastSightLines();
    QCOMPARE(lines.size(), 3);
    QVERIFY2(std::fabs(distanceOf(lines.at(0)) - 3000.0) < 1.0, qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("BackSight\t")) && std::fabs(distanceOf(lines.at(1)) - 3000.0) < 1.0,
             qPrintable(lines.at(1)));
    QVERIFY2(std::fabs(distanceOf(lines.at(2))) < 1.0, qPrintable(lines.at(2)));
}

// Only a back sight the tracker read no distance in is logged as not measured.
void TestFrontBackCheck::backSightTheTrackerDidNotReadIsNotMeasured()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    FbCheck wizard(&run.host);
    QVERIFY(openAtThreeMetres(run, wizard));
    // Only the distance read fails; the angles still arrive, so the check counts as done. The
    // difference needs both distances and therefore must say "not measured" as well.
    run.host.simulator().failNextCall(QStringLiteral("getBKCheckingDistance"), ORV_ERR_NO_MEASUREMENT);
    QVERIFY(measureOnce(run, wizard));
    QCOMPARE(wizard.measurePage->checkCount, 1);
    const QStringList lines = lastSightLines();
    QCOMPARE(lines.size(), 3);
    QVERIFY2(std::fabs(distanceOf(lines.at(0)) - 3000.0) < 1.0, qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("BackSight\t")) && lines.at(1).endsWith(QStringLiteral("\tnot measured")),
             qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith(QStringLiteral("Difference\t")) && lines.at(2).endsWith(QStringLiteral("\tnot measured")),
             qPrintable(lines.at(2)));
}

// The intro, measuring and result pages all show the check's side picture.
void TestFrontBackCheck::everyPageShowsTheCheckPicture()
{
    GeoCheckRun run;
    FbCheck wizard(&run.host);
    // Both sides are converted to one format because QImage compares formats too, and the trip
    // through a pixmap can change it.
    const QImage picture = QImage(QStringLiteral(":/rsc/image/fbcheck.PNG")).convertToFormat(QImage::Format_ARGB32);
    // A missing resource loads as a null image, and two null images compare equal, so without this
    // line the loop could pass with no picture at all.
    QVERIFY(!picture.isNull());
    for (const int id : {FbCheck::IntroPageId, FbCheck::MeasurePageId, FbCheck::ResultPageId}) {
        const QImage shown = wizard.page(id)->pixmap(QWizard::WatermarkPixmap).toImage();
        QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32) == picture, qPrintable(QString::number(id)));
    }
}

// A check out of spec, then Measure again and the beam broken while the tracker turns over: the
// page says the check has no result, and its boxes show no value of the check before.
void TestFrontBackCheck::repeatWithoutAResultShowsNoEarlierValues()
{
    GeoCheckRun run;
    // A deviation on both axes turns both difference boxes red in the first check, so red left
    // over from it would show up after the repeat.
    run.host.simulator().setBeamDeviation(0.002, 0.002);
    QVERIFY(run.host.connectAndHome());
    FbCheck wizard(&run.host);
    QVERIFY(openAtThreeMetres(run, wizard));
    QVERIFY(measureOnce(run, wizard));
    QVERIFY(boxIsRed(wizard, "diffAZ") && boxIsRed(wizard, "diffEL"));

    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    // The check must be running before the beam breaks. If the beam were gone earlier, the press
    // would be refused and the result page would not open.
    QVERIFY(wizard.measurePage->checkRunning());
    run.host.simulator().breakBeam();
    QVERIFY(run.runUntil([&] { return wizard.currentId() == FbCheck::ResultPageId; }));
    QVERIFY2(prompt(wizard).contains(QStringLiteral("lost the beam during the check")), qPrintable(prompt(wizard)));
    for (const char *box : {"frontAZ", "frontEL", "backAZ", "backEL", "diffAZ", "diffEL"}) {
        // The comparison also proves that the box exists, since difference() gives an empty string
        // for a missing one; only then does the check for "not red" mean something.
        QCOMPARE(difference(wizard, box), QStringLiteral("Not measured"));
        QVERIFY2(!boxIsRed(wizard, box), box);
    }
    QCOMPARE(wizard.measurePage->checkCount, 1);
}

// Supplies main() with a QApplication, which the widgets need. The include below brings in the
// meta-object code, necessary because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestFrontBackCheck)
#include "tst_frontbackcheck.moc"
