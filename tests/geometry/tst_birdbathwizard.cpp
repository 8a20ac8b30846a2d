#include "BirdbathRun.h"

#include "BirdbathDistancePage.h"
#include "NamedChild.h"
#include "OperatorLink.h"
#include "SimulatedOperator.h"
#include "SimulatorWindow.h"
#include "TextWidget.h"
#include "bbMeasOut.h"
#include "bbinputdist.h"
#include "bbresultwzd.h"
#include "bbscalebar.h"
#include "memFile.h"

#include <orvinterface/CDevController.h>

#include <MessageBox.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

const QString kAsksNothing = QStringLiteral("The page asks for nothing.");

// A refused Finish is told in one box of the wizard's: the tracker's cause, that nothing was
// written and that Finish tries again.
void toldNotWritten(const BirdbathRun &run, const QString &cause)
{
    QVERIFY2(run.deviceMessages.isEmpty(), qPrintable(run.deviceMessages.join(QLatin1Char('|'))));
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(),
             cause + QStringLiteral(" The result was not written. Press Finish to try again, or Cancel to discard it."));
}

// The "Simulated tracker" window's line on what the page asks, fed as the main window feeds it:
// by the simulated operator, who hears every step the pages ask. The operator does not follow
// the procedure here: the run places the targets itself, through the tracker's scripted operator.
class AskedStepLine
{
public:
    explicit AskedStepLine(BirdbathRun &run) : link(run.host.device()), window(run.host.device())
    {
        link.simulatedOperator()->setFollowsProcedure(false);
        run.host.simulator().setScriptedOperator(true);
        QObject::connect(link.simulatedOperator(), &SimulatedOperator::stepAsked, &window,
                         &SimulatorWindow::showAskedStep);
    }

    QString text() { return namedChild<QLabel>(&window, "askedStepLabel")->text(); }

private:
    OperatorLink link;
    SimulatorWindow window;
};

// An alignment page: a pair of sightings it verifies, a second sighting that fails it, and the
// first target it asks the operator for, in the window's words.
struct AlignmentCase
{
    const char *name;
    int page;
    BirdbathRun::Sighting first, second, failingSecond;
    const char *firstTargetAsked;
};

const AlignmentCase &alignmentCase(int index)
{
    static const AlignmentCase cases[] = {
        {"outside alignment", birdbathwzd::OutsideAlignPage, BirdbathRun::outside1, BirdbathRun::outside2,
         {21.0, 2.0, 3000.0}, "The page asks: SMR onto outside target 1"},
        {"inside alignment", birdbathwzd::InsideAlignPage, BirdbathRun::inside1, BirdbathRun::inside2,
         {110.0, 0.0, 1200.0}, "The page asks: SMR onto inside target 1"},
        {"scale-bar alignment", birdbathwzd::ScaleBarAlignPage, BirdbathRun::bar1, BirdbathRun::bar2,
         {0.0, 0.0, 2200.0}, "The page asks: SMR onto scale-bar end 1 (bar 1000.000 mm)"},
    };
    return cases[index];
}

constexpr int kAlignmentCases = 3;

// Opens the wizard and goes the shortest route to the alignment page.
void openAt(BirdbathRun &run, int page)
{
    run.open();
    if (page == birdbathwzd::InsideAlignPage)
        run.conventionalToInsideAlign({0});
    else if (page == birdbathwzd::ScaleBarAlignPage)
        run.scaleBarToAlign({0});
    else
        run.choose(false, {0});
    QCOMPARE(run.wizard->currentId(), page);
}

} // namespace

// The birdbath calibration end to end on the simulated tracker, whose SMR sizes carry known
// birdbath distance errors (0.012, -0.008, 0.015 mm): a run measures the error, Finish writes
// it off, and a second run finds the sizes within tolerance.
class TestBirdbathWizard : public QObject
{
    Q_OBJECT

    static void backToTheMethodPage(BirdbathRun &run)
    {
        for (int i = 0; i < 6 && run.wizard->currentId() != birdbathwzd::MethodPage; ++i) {
            const int from = run.wizard->currentId();
            run.click(QWizard::BackButton);
            QVERIFY2(run.wizard->currentId() != from, qPrintable(QString::number(from)));
        }
        QCOMPARE(run.wizard->currentId(), int(birdbathwzd::MethodPage));
    }

    static QByteArray prmFile(BirdbathRun &run)
    {
        QFile file(run.host.simulator().prmFilePath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    void conventionalRouteCalibratesAndASecondRunIsWithinTolerance()
    {
        BirdbathRun run;
        run.open();
        run.conventionalToResult({0, 2});
        bbresultwzd *result = run.wizard->resultPage();
        QVERIFY(qAbs(result->correction[0] - 0.012f) < 0.001f);
        QVERIFY(qAbs(result->correction[2] - 0.015f) < 0.001f);
        QCOMPARE(result->correction[1], 0.0f);
        QVERIFY(run.wizard->resultPage()->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toHtml().contains(
            QStringLiteral("is not within tolerance")));
        // Out of tolerance, and what a calibration writes: Apply starts ticked for both sizes.
        for (const char *name : {"checkBox_oneHalfSMR", "checkBox_sevenEightSMR"}) {
            auto *apply = run.wizard->resultPage()->findChild<QCheckBox *>(QString::fromLatin1(name));
            QVERIFY2(apply->isEnabled() && apply->isChecked(), name);
        }
        QVERIFY(!run.wizard->resultPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_halfSMR"))->isEnabled());
        run.wizard->findChild<QTextEdit *>(QStringLiteral("addNotes"))->setPlainText(QStringLiteral("nest <B> & co"));
        QVERIFY(run.finish());
        QVERIFY(qAbs(run.host.simulator().birdbathOffset(0)) < 0.001);
        QVERIFY(qAbs(run.host.simulator().birdbathOffset(2)) < 0.001);
        QVERIFY(qAbs(run.host.simulator().birdbathOffset(1) + 0.008) < 1e-6);   // not chosen, untouched
        const QString report = run.host.reportBuffer()->text;
        QVERIFY(report.contains(QStringLiteral("Operation : Birdbath Calibration.")));
        QVERIFY(report.contains(QStringLiteral("Difference: (Outside Dist - Inside Dist)(mm) : ")));
        QVERIFY(report.contains(QStringLiteral("<b>Notes:</b> nest &lt;B&gt; &amp; co")));
        const QString log = run.trackerLog();
        QVERIFY(log.contains(QStringLiteral("Birdbath Calibration at: ")));
        QVERIFY(log.contains(QStringLiteral("Tracker Outside Alignment: divAZ = ")));
        QVERIFY(log.contains(QStringLiteral("Birdbath Calibration Complete")));
        QVERIFY(!run.trackerLog().isEmpty());
        run.close();

        run.open();
        run.conventionalToResult({0, 2});
        for (int size : {0, 2})
            QVERIFY2(bbresultwzd::withinTolerance(run.wizard->resultPage()->correction[size]), qPrintable(QString::number(size)));
        QVERIFY(run.wizard->resultPage()->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toHtml().contains(
            QStringLiteral("is within tolerance")));
    }

    void scaleBarRouteCalibratesAndASecondRunIsWithinTolerance()
    {
        BirdbathRun run;
        run.open();
        double length = 0.0;
        run.scaleBarToResult({1}, &length);
        bbscalebar *bar = run.wizard->scaleBarPage();
        QVERIFY(qAbs(bar->distError[1] + 0.008f) < 0.001f);
        QCOMPARE(bar->distError[0], 0.0f);
        QVERIFY(qAbs(run.wizard->resultPage()->correction[1] + 0.008f) < 0.001f);
        run.tickApply(1);
        QVERIFY(run.finish());
        QVERIFY(qAbs(run.host.simulator().birdbathOffset(1)) < 0.001);
        const QString report = run.host.reportBuffer()->text;
        // The report row of the size measured: the bar's length and the length measured.
        QVERIFY(report.contains(QStringLiteral("<td>(0.5\")</td><td>%1</td>").arg(length, 12, 'f', 3)));
        QVERIFY(report.contains(QStringLiteral("Difference(0.5\")(mm) : ")));
        run.close();

        run.open();
        run.scaleBarToResult({1});
        QVERIFY(bbresultwzd::withinTolerance(run.wizard->resultPage()->correction[1]));
    }

    void scaleBarBackKeepsResultsWithTheirSize()
    {
        BirdbathRun run;
        run.open();
        run.choose(true, {0, 2});
        QTest::keyClicks(run.wizard->findChild<QTextEdit *>(QStringLiteral("inputDist")), QStringLiteral("1000"));
        QVERIFY(run.next());
        run.align(BirdbathRun::bar1, BirdbathRun::bar2);
        QVERIFY(run.next());
        run.capturePicks(QWizard::CustomButton3, BirdbathRun::bar1, BirdbathRun::bar2, 2);
        bbscalebar *bar = run.wizard->scaleBarPage();
        QVERIFY(run.runUntil([&] { return !bar->remaining[0]; }));

        // Back to the alignment and forward again: every chosen size is measured anew.
        run.click(QWizard::BackButton);
        QCOMPARE(run.wizard->currentId(), int(birdbathwzd::ScaleBarAlignPage));
        run.align(BirdbathRun::bar1, BirdbathRun::bar2);
        QVERIFY(run.next());
        QVERIFY(bar->remaining[0] && bar->remaining[2]);
        for (int n = 0; n < 2; ++n) {
            run.capturePicks(QWizard::CustomButton3, BirdbathRun::bar1, BirdbathRun::bar2, 2);
            QVERIFY(run.runUntil([&] { return run.wizard->button(QWizard::NextButton)->isEnabled(); }));
            run.next();
        }
        QCOMPARE(run.wizard->currentId(), int(birdbathwzd::ResultPage));
        // The typed length is not the bar's: both sizes carry the same wrong error, each in
        // its own place, and the 0.5 inch results stay empty.
        QVERIFY(bar->measured[0] && bar->measured[2] && !bar->measured[1]);
        QVERIFY(qAbs(bar->currentDistance[2] - (orv::SimulatorControl::trueBirdbathDistance(2) + 0.015)) < 1e-3);
        QCOMPARE(bar->distError[1], 0.0f);
    }

    // Once a size has every pick of its series, Pick is offered no more, through the size's Done
    // and whether a size remains or not: the user's click does nothing, and a click that reaches
    // the wizard all the same (one queued before Pick went off) triggers nothing and shows no box.
    void pickIsOfferedNoMoreOnceASizeHasItsPicks_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("outside distance") << int(birdbathwzd::OutsideMeasurePage);
        QTest::newRow("inside distance") << int(birdbathwzd::InsideMeasurePage);
        QTest::newRow("scale bar") << int(birdbathwzd::ScaleBarMeasurePage);
    }

    void pickIsOfferedNoMoreOnceASizeHasItsPicks()
    {
        QFETCH(int, page);
        BirdbathRun run;
        run.open();
        QWizard::WizardButton pick = QWizard::CustomButton3;
        BirdbathRun::Sighting first = BirdbathRun::inside1;
        BirdbathRun::Sighting second = BirdbathRun::inside2;
        int picks = BirdbathDistancePage::kSeriesRecords;
        if (page == birdbathwzd::OutsideMeasurePage) {
            run.conventionalToOutsideMeasure({0, 2});
            pick = QWizard::CustomButton2;
            first = BirdbathRun::outside1;
            second = BirdbathRun::outside2;
        } else if (page == birdbathwzd::ScaleBarMeasurePage) {
            run.scaleBarToMeasure({0, 2});
            first = BirdbathRun::bar1;
            second = BirdbathRun::bar2;
            picks = bbscalebar::kPairRecords;
        } else {
            run.conventionalToInsideMeasure({0, 2});
        }
        QCOMPARE(run.wizard->currentId(), page);
        auto *measuring = qobject_cast<BirdbathCapturePage *>(run.wizard->currentPage());
        QVERIFY(measuring);
        QAbstractButton *pickButton = run.wizard->button(pick);
        const auto triggers = [&run] {
            return run.host.simulator().callLog().filter(QStringLiteral("TrackerCommandTrigger(")).size();
        };
        int sizesDone = 0;
        const auto pickAfterDone = [&] {
            QVERIFY(!pickButton->isEnabled());   // from the last pick on
            const int size = measuring->currentSize;
            QVERIFY(run.runUntil([&] { return !measuring->remaining[size]; }));
            const int triggered = triggers();
            QTest::mouseClick(pickButton, Qt::LeftButton);
            emit run.wizard->customButtonClicked(pick);
            QVERIFY(!pickButton->isEnabled());
            QCOMPARE(triggers(), triggered);
            QVERIFY2(run.deviceMessages.isEmpty(), qPrintable(run.deviceMessages.join(QLatin1Char('|'))));
            ++sizesDone;
        };
        run.measureEverySize(pick, first, second, picks, 2, pickAfterDone);
        QCOMPARE(sizesDone, 2);
    }

    void aFailedUploadLeavesThePrmStoreAndTheWizardOpen()
    {
        BirdbathRun run;
        run.open();
        run.scaleBarToResult({0});
        run.tickApply(0);
        CDevController(run.host.device()).uploadPRMFile();
        const QByteArray before = prmFile(run);
        const double offsetBefore = run.host.simulator().birdbathOffset(0);
        run.host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        run.deviceMessages.clear();
        MessageBox::clearShown();

        QVERIFY(!run.finish());
        QVERIFY(run.wizard->isVisible());
        toldNotWritten(run, QStringLiteral("The parameter file could not be written to the tracker."));
        QCOMPARE(prmFile(run), before);
        QCOMPARE(run.host.simulator().birdbathOffset(0), offsetBefore);
        QVERIFY(run.host.reportBuffer()->text.isEmpty());

        QVERIFY(run.finish());   // the second attempt writes the correction once
        QVERIFY(qAbs(run.host.simulator().birdbathOffset(0)) < 0.001);
        QVERIFY(prmFile(run) != before);
    }

    // The verdict never holds Finish back: Apply starts ticked for a chosen size within or out of
    // tolerance, so that Finish writes the correction as it stands. Only a correction that can
    // never be written starts unticked and cannot be ticked.
    void applyStartsTickedWhateverTheVerdict_data()
    {
        QTest::addColumn<double>("errorMm");   // the 1.5" birdbath distance error the tracker holds
        QTest::addColumn<bool>("writable");
        QTest::newRow("within tolerance") << 0.003 << true;
        QTest::newRow("out of tolerance") << 0.012 << true;
        QTest::newRow("beyond the largest correction") << 1.5 << false;
    }

    void applyStartsTickedWhateverTheVerdict()
    {
        QFETCH(double, errorMm);
        QFETCH(bool, writable);
        BirdbathRun run;
        run.host.simulator().setBirdbathOffset(0, errorMm);
        run.open();
        run.scaleBarToResult({0});
        QVERIFY2(qAbs(run.wizard->resultPage()->correction[0] - errorMm) < 0.002,
                 qPrintable(QString::number(double(run.wizard->resultPage()->correction[0]))));
        auto *apply = run.wizard->resultPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
        QCOMPARE(apply->isChecked(), writable);
        QCOMPARE(apply->isEnabled(), writable);
        run.host.simulator().clearCallLog();
        QVERIFY(run.finish());   // as the page came up, nothing clicked
        QCOMPARE(run.host.simulator().callLog().filter(QStringLiteral("updateBirdBathCalib(")).size(), writable ? 1 : 0);
        QCOMPARE(run.host.simulator().callLog().filter(QStringLiteral("updateBirdBathCalibTemp(")).size(), 1);
        QVERIFY(qAbs(run.host.simulator().birdbathOffset(0) - (writable ? 0.0 : errorMm)) < 0.002);
    }

    // The upload fails and the tracker refuses to take the correction back: it stays applied on
    // the tracker. The next Finish of the same wizard stores it instead of adding it again, and
    // the Apply boxes keep what that Finish writes.
    void aCorrectionLeftOnTheTrackerIsStoredNotAddedTwice()
    {
        BirdbathRun run;
        run.open();
        run.scaleBarToResult({0});
        QVERIFY(run.wizard->resultPage()->applies(0));
        run.host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        // The correction goes through; its undo is refused.
        run.host.simulator().failNextCall(QStringLiteral("updateBirdBathCalib"), ORV_ERR_TIMEOUT, 1, 1);
        MessageBox::clearShown();
        QVERIFY(!run.finish());
        QVERIFY(run.wizard->isVisible());
        QVERIFY(MessageBox::lastText().contains(QStringLiteral("could not be taken back")));
        QVERIFY(qAbs(run.host.simulator().birdbathOffset(0)) < 0.001);   // held, not stored
        auto *apply = run.wizard->resultPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
        QVERIFY(apply->isChecked() && !apply->isEnabled());

        run.host.simulator().clearCallLog();
        QVERIFY(run.finish());
        QVERIFY(run.host.simulator().callLog().filter(QStringLiteral("updateBirdBathCalib(")).isEmpty());
        QCOMPARE(run.host.simulator().callLog().filter(QStringLiteral("uploadPRMFile(")).size(), 1);
        QVERIFY2(qAbs(run.host.simulator().birdbathOffset(0)) < 0.001,
                 qPrintable(QString::number(run.host.simulator().birdbathOffset(0))));
        // The file holds the true nest distance, corrected once.
        const QRegularExpressionMatch stored = QRegularExpression(QStringLiteral("BirdBath\\.Distance0\\s*=\\s*(\\S+)"))
                                                   .match(QString::fromLatin1(prmFile(run)));
        QVERIFY(stored.hasMatch());
        QVERIFY2(qAbs(stored.captured(1).toDouble() - orv::SimulatorControl::trueBirdbathDistance(0)) < 0.001,
                 qPrintable(stored.captured(0)));
    }

    void aRefusedHomeAtFinishWritesNothing()
    {
        BirdbathRun run;
        run.open();
        run.scaleBarToResult({0});
        const double offsetBefore = run.host.simulator().birdbathOffset(0);
        run.host.device()->PowerDisable();
        run.host.simulator().clearCallLog();
        run.deviceMessages.clear();
        MessageBox::clearShown();
        QVERIFY(!run.finish());
        QVERIFY(run.wizard->isVisible());
        toldNotWritten(run, QStringLiteral("The motor power of the tracker is disabled."));
        QVERIFY(run.host.simulator().callLog().filter(QStringLiteral("updateBirdBathCalib")).isEmpty());
        QVERIFY(run.host.simulator().callLog().filter(QStringLiteral("uploadPRMFile")).isEmpty());
        QCOMPARE(run.host.simulator().birdbathOffset(0), offsetBefore);
        QVERIFY(run.host.reportBuffer()->text.isEmpty());
    }

    // Finish writes and uploads first, then homes; pressed again while it waits for a running
    // home, it writes nothing a second time.
    void finishWritesUploadsThenHomesOncePerFinish()
    {
        BirdbathRun run;
        run.open();
        run.scaleBarToResult({0});
        run.tickApply(0);
        QVERIFY(run.homed());
        QCOMPARE(run.host.device()->Home(0), int(ORV_OK));
        run.host.simulator().clearCallLog();
        int pressedDuringFinish = 0;
        bool buttonsLiveDuringFinish = true;
        QTimer::singleShot(0, run.wizard.get(), [&] {
            ++pressedDuringFinish;
            buttonsLiveDuringFinish = run.wizard->button(QWizard::FinishButton)->isEnabled()
                                      || run.wizard->button(QWizard::CancelButton)->isEnabled();
            run.wizard->accept();   // as a press that reached the wizard all the same
        });
        QVERIFY(run.finish());
        QCOMPARE(pressedDuringFinish, 1);
        QVERIFY(!buttonsLiveDuringFinish);
        const QStringList calls = run.host.simulator().callLog();
        const auto first = [&](const QString &name) {
            for (int i = 0; i < calls.size(); ++i) {
                if (calls.at(i).startsWith(name))
                    return i;
            }
            return -1;
        };
        QCOMPARE(calls.filter(QStringLiteral("updateBirdBathCalib(")).size(), 1);
        QCOMPARE(calls.filter(QStringLiteral("updateBirdBathCalibTemp(")).size(), 1);
        QCOMPARE(calls.filter(QStringLiteral("uploadPRMFile(")).size(), 1);
        const int temperature = first(QStringLiteral("updateBirdBathCalibTemp("));
        const int correction = first(QStringLiteral("updateBirdBathCalib("));
        const int upload = first(QStringLiteral("uploadPRMFile("));
        const int home = first(QStringLiteral("Home("));
        QVERIFY2(temperature >= 0 && temperature < correction && correction < upload && upload < home,
                 qPrintable(calls.join(QLatin1Char('|'))));
        QVERIFY(qAbs(run.host.simulator().birdbathOffset(0)) < 0.001);
    }

    // A length the two measured distances cannot allow is refused naming it; the size stays
    // unmeasured and nothing reaches the result page.
    void anImpossibleScaleBarLengthIsRefusedNamingIt()
    {
        for (const char *typed : {"10000", "100"}) {
            BirdbathRun run;
            run.open();
            run.choose(true, {0});
            QTest::keyClicks(run.wizard->findChild<QTextEdit *>(QStringLiteral("inputDist")), QString::fromLatin1(typed));
            QVERIFY(run.next());
            run.align(BirdbathRun::bar1, BirdbathRun::bar2);
            QVERIFY(run.next());
            MessageBox::clearShown();
            run.capturePicks(QWizard::CustomButton3, BirdbathRun::bar1, BirdbathRun::bar2, 2);
            QVERIFY2(run.runUntil([] { return !MessageBox::shown().isEmpty(); }), typed);
            const QString shown = MessageBox::shown().first().text;
            QVERIFY2(shown.contains(QStringLiteral("scale bar length %1 mm").arg(QLatin1String(typed))), qPrintable(shown));
            bbscalebar *bar = run.wizard->scaleBarPage();
            QVERIFY(!bar->measured[0] && bar->remaining[0]);
            QCOMPARE(bar->distError[0], 0.0f);
            QVERIFY(!run.wizard->button(QWizard::NextButton)->isEnabled());
        }
    }

    // The bar's true length typed, but end 1 picked with the SMR still in the birdbath nest: the
    // page says the ends measured do not fit the bar, not that the length is wrong, and measures
    // the pair again.
    void endsThatDoNotFitTheBarAreSaidNotToFit()
    {
        BirdbathRun run;
        run.open();
        double length = 0.0;
        run.scaleBarToMeasure({0}, &length);
        QVERIFY(run.homed());
        bbscalebar *bar = run.wizard->scaleBarPage();
        QVERIFY(run.runUntil([&] { return run.wizard->button(QWizard::CustomButton3)->isEnabled(); }));
        run.place(BirdbathRun::bar1, BirdbathRun::bar2);
        run.host.simulator().placeTargetInNest(0);
        run.letPagesTick(20);
        MessageBox::clearShown();
        for (int end = 0; end < 2; ++end) {
            QVERIFY(run.runUntil([&] { return run.wizard->button(QWizard::CustomButton3)->isEnabled(); }));
            run.click(QWizard::CustomButton3);
            QVERIFY(run.runUntil([&] { return bar->target1Picks + bar->target2Picks == end + 1 || !MessageBox::shown().isEmpty(); }));
        }
        QVERIFY(run.runUntil([] { return !MessageBox::shown().isEmpty(); }));
        const QString shown = MessageBox::shown().first().text;
        QVERIFY2(shown.contains(QStringLiteral("The two ends measured do not fit a scale bar of %1 mm")
                                    .arg(QString::number(length, 'f', 6))),
                 qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("pick both ends again")), qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("cannot be right")));
        QVERIFY(!bar->measured[0] && bar->remaining[0]);
        QCOMPARE(bar->target1Picks + bar->target2Picks, 0);   // a new pair of the same size
        QVERIFY(run.wizard->button(QWizard::CustomButton3)->isEnabled());
    }

    // Whatever the route, Finish never writes a correction beyond the bound, even when ticked.
    void aCorrectionBeyondTheBoundCannotBeApplied()
    {
        BirdbathRun run;
        run.open();
        run.scaleBarToResult({0});
        bbresultwzd *result = run.wizard->resultPage();
        result->correction[0] = -70708424.0f;   // as a wrong input would have made it
        result->applyOneHalf = true;
        QVERIFY(!result->applies(0));
        run.host.simulator().clearCallLog();
        QVERIFY(run.finish());
        QVERIFY(run.host.simulator().callLog().filter(QStringLiteral("updateBirdBathCalib(")).isEmpty());
    }

    // Measured, then abandoned: Back to the method page and another size chosen. The values of
    // that pass go with it; the result and the report know only the size measured now.
    void anAbandonedPassLeavesNoValues()
    {
        {
            BirdbathRun run;
            run.open();
            run.choose(false, {0});
            run.align(BirdbathRun::outside1, BirdbathRun::outside2);
            QVERIFY(run.next());
            run.capturePicks(QWizard::CustomButton2, BirdbathRun::outside1, BirdbathRun::outside2, 6);
            bbMeasOut *outside = run.wizard->outsidePage();
            QVERIFY(run.runUntil([&] { return !outside->remaining[0]; }));
            backToTheMethodPage(run);
            if (QTest::currentTestFailed())
                return;
            run.conventionalToResult({1});
            QCOMPARE(outside->targetDistance[0], 0.0f);
            QCOMPARE(run.wizard->resultPage()->correction[0], 0.0f);
            QVERIFY(qAbs(run.wizard->resultPage()->correction[1] + 0.008f) < 0.001f);
        }
        BirdbathRun run;
        run.open();
        run.choose(true, {0});
        auto *input = run.wizard->findChild<QTextEdit *>(QStringLiteral("inputDist"));
        QTest::keyClicks(input, QStringLiteral("3000"));
        QVERIFY(run.next());
        run.align(BirdbathRun::bar1, BirdbathRun::bar2);
        QVERIFY(run.next());
        run.capturePicks(QWizard::CustomButton3, BirdbathRun::bar1, BirdbathRun::bar2, 2);
        bbscalebar *bar = run.wizard->scaleBarPage();
        QVERIFY(run.runUntil([&] { return bar->measured[0]; }));
        backToTheMethodPage(run);
        if (QTest::currentTestFailed())
            return;
        input->clear();
        run.scaleBarToResult({1});
        QVERIFY(!bar->measured[0] && bar->measured[1]);
        QCOMPARE(bar->distError[0], 0.0f);
        QCOMPARE(run.wizard->resultPage()->correction[0], 0.0f);
        run.tickApply(1);
        QVERIFY(run.finish());
        const QString report = run.host.reportBuffer()->text;
        QVERIFY(!report.contains(QStringLiteral("<td>(1.5\")</td>")));
        QVERIFY(report.contains(QStringLiteral("<td>(0.5\")</td>")));
    }

    // The side panel and the text give the same verdict; the Error reads as large as the
    // distances beside it.
    void theResultPageGivesOneVerdict()
    {
        BirdbathRun run;
        run.open();
        run.wizard->resize(900, 700);
        run.scaleBarToResult({0});   // 0.012 mm: out of tolerance
        bbresultwzd *result = run.wizard->resultPage();
        const auto panelShows = [&](const char *picture) {
            return run.wizard->resultPage()->pixmap(QWizard::WatermarkPixmap).toImage()
                   == QPixmap(QString::fromLatin1(picture)).toImage();
        };
        QVERIFY(result->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText().contains(
            QStringLiteral("is not within tolerance")));
        QVERIFY(panelShows(":/rsc/image/BB_Result_Error.png"));
        QVERIFY(!panelShows(":/rsc/image/BB_SBar_Complete.png"));
        QCoreApplication::processEvents();
        auto *error = result->findChild<TextWidget *>(QStringLiteral("in_out_diff"));
        auto *current = result->findChild<TextWidget *>(QStringLiteral("out_dist"));
        QVERIFY(!error->text().trimmed().isEmpty());
        QVERIFY2(error->font().pointSize() >= current->font().pointSize(),
                 qPrintable(QStringLiteral("%1 < %2").arg(error->font().pointSize()).arg(current->font().pointSize())));
        QVERIFY(error->font().pointSize() >= run.wizard->font().pointSize());

        // Written off, the next run is within tolerance and the panel says so.
        run.tickApply(0);
        QVERIFY(run.finish());
        run.close();
        run.open();
        run.scaleBarToResult({0});
        QVERIFY(panelShows(":/rsc/image/BB_SBar_Complete.png"));
    }

    void reportInInchShowsTheInchUnitAndValues()
    {
        BirdbathRun run;
        run.host.lengthUnitValue = 1;
        run.host.lengthFactorValue = 1.0 / 25.4;
        run.open();
        run.scaleBarToResult({0});
        const double length = run.wizard->scaleBarPage()->referenceLength[0];
        QVERIFY(run.finish());
        const QString report = run.host.reportBuffer()->text;
        QVERIFY(report.contains(QStringLiteral("<th>Scalebar Length(inch)</th><th>Measured Length(inch)</th>")));
        QVERIFY(report.contains(QStringLiteral("<td>%1</td>").arg(float(length) / 25.4f, 12, 'f', 4)));
    }

    void withoutAWeatherStationFinishWritesNoAirTemperature()
    {
        BirdbathRun run;
        run.open();
        run.scaleBarToResult({0});
        run.tickApply(0);
        run.host.simulator().setWeatherStation(false);
        QVERIFY(run.finish());
        QVERIFY(run.host.simulator().callLog().filter(QStringLiteral("updateBirdBathCalibTemp")).isEmpty());
        QVERIFY(!run.host.simulator().callLog().filter(QStringLiteral("updateBirdBathCalib(")).isEmpty());
        QVERIFY(std::isnan(run.host.simulator().birdbathTemperature(0)));
    }

    void methodPageOffersTheScaleBarByRightAndNeedsASize()
    {
        struct Case
        {
            bool administrator;
            quint32 mask;
            bool scaleBarOffered;
        };
        for (const Case &c : {Case{true, 0, true}, Case{false, 0x100, true}, Case{false, 0xFF, false}}) {
            BirdbathRun run;
            run.host.administrator = c.administrator;
            run.host.customMaskValue = c.mask;
            run.open();
            QCOMPARE(run.wizard->findChild<QRadioButton *>(QStringLiteral("radScalebar"))->isEnabled(), c.scaleBarOffered);
        }
        BirdbathRun run;
        run.open();
        run.wizard->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"))->click();
        run.host.simulator().clearCallLog();
        QVERIFY(!run.next());
        QVERIFY(run.host.simulator().callLog().filter(QStringLiteral("Home(")).isEmpty());
        run.wizard->findChild<QCheckBox *>(QStringLiteral("checkBox_sevenEightSMR"))->click();
        QVERIFY(run.next());
        QCOMPARE(run.host.homeSmrIndex(), 2);
        QCOMPARE(run.host.simulator().callLog().filter(QStringLiteral("Home(")), QStringList({QStringLiteral("Home(2) -> 0")}));
    }

    void aFailedAlignmentAsksForTargetOneAgain()
    {
        BirdbathRun run;
        run.open();
        run.choose(false, {0});
        run.align(BirdbathRun::outside1, BirdbathRun::inside1);   // 10 degrees apart in azimuth, 2 in elevation
        QCOMPARE(run.wizard->currentId(), int(birdbathwzd::OutsideAlignPage));
        run.align(BirdbathRun::outside1, {21.0, 2.0, 3000.0});
        QVERIFY(!run.next());
        QVERIFY(run.trackerLog().contains(QStringLiteral("Tracker outside alignment: Divergence Verified ---> FALSE")));
        auto *page = run.wizard->currentPage();
        QCOMPARE(page->findChild<TextWidget *>(QStringLiteral("trk1Val"))->text(), QStringLiteral("Pick"));
        run.align(BirdbathRun::outside1, BirdbathRun::outside2);
        QVERIFY(run.next());
    }

    // Once the second pick has verified the pair (Done/Done) the page has what it needs: it asks
    // the operator for nothing more, and the window says so. A pair that fails asks for the first
    // target again.
    void alignmentAsksForNothingOnceThePairIsVerified_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("failedFirst");
        for (int index = 0; index < kAlignmentCases; ++index) {
            const QByteArray name = alignmentCase(index).name;
            QTest::newRow(name.constData()) << index << false;
            QTest::newRow((name + ", after a failed pair").constData()) << index << true;
        }
    }

    void alignmentAsksForNothingOnceThePairIsVerified()
    {
        QFETCH(int, index);
        QFETCH(bool, failedFirst);
        const AlignmentCase &page = alignmentCase(index);
        BirdbathRun run;
        AskedStepLine asked(run);
        openAt(run, page.page);
        const QString firstTarget = QString::fromLatin1(page.firstTargetAsked);
        QCOMPARE(asked.text(), firstTarget);
        const auto prompt = [&](const char *name) {
            return run.wizard->currentPage()->findChild<TextWidget *>(QString::fromLatin1(name))->text();
        };
        if (failedFirst) {
            run.align(page.first, page.failingSecond);
            QCOMPARE(prompt("trk1Val"), QStringLiteral("Pick"));
            QCOMPARE(asked.text(), firstTarget);
        }
        run.align(page.first, page.second);
        QCOMPARE(prompt("trk2Val"), QStringLiteral("Done"));
        QCOMPARE(asked.text(), kAsksNothing);
        QVERIFY(run.next());
    }

    void aSeriesWithTooMuchSpreadIsRepeatedForTheSameSize()
    {
        BirdbathRun run;
        run.open();
        run.choose(false, {0, 1});
        run.align(BirdbathRun::outside1, BirdbathRun::outside2);
        QVERIFY(run.next());
        QVERIFY(run.homed());
        QVERIFY(run.runUntil([&] { return run.wizard->button(QWizard::CustomButton2)->isEnabled(); }));
        run.place(BirdbathRun::outside1, BirdbathRun::outside2);
        QVERIFY(run.host.simulator().loadScenario(QStringLiteral("polar 10 2 3500 noise=2\npolar 10 2 1500 noise=2\n")));
        for (int i = 0; i < 6; ++i) {
            const int step = run.host.simulator().scenarioStep();
            run.click(QWizard::CustomButton2);
            QVERIFY(run.runUntil([&] { return run.host.simulator().scenarioStep() != step; }));
        }
        bbMeasOut *outside = run.wizard->outsidePage();
        QVERIFY(run.runUntil([&] { return outside->restartPending; }));
        QCOMPARE(outside->findChild<TextWidget *>(QStringLiteral("trk2Val"))->text(), QStringLiteral("Start Over 1.5\" SMR"));
        QVERIFY(outside->targetDistance[0] > 0.0f);
        QCOMPARE(outside->targetDistance[1], 0.0f);
        QVERIFY(!run.next());   // the same size again, without a home
        QCOMPARE(outside->currentSize, 0);
        QVERIFY(outside->remaining[0] && outside->remaining[1]);
        run.capturePicks(QWizard::CustomButton2, BirdbathRun::outside1, BirdbathRun::outside2, 6);
        QVERIFY(run.runUntil([&] { return !outside->remaining[0]; }));
        QVERIFY(outside->remaining[1]);
    }

    // Back from the measuring page shows the alignment page as new: no coordinates of the pair
    // picked before, and a Next pressed before both targets are picked again says why it stays.
    void backToTheAlignmentShowsItAsNewAndNextSaysWhyItStays_data()
    {
        QTest::addColumn<bool>("scaleBar");
        QTest::newRow("outside alignment") << false;
        QTest::newRow("scale-bar alignment") << true;
    }

    void backToTheAlignmentShowsItAsNewAndNextSaysWhyItStays()
    {
        QFETCH(bool, scaleBar);
        BirdbathRun run;
        run.open();
        run.choose(scaleBar, {0});
        if (scaleBar) {
            QTest::keyClicks(run.wizard->findChild<QTextEdit *>(QStringLiteral("inputDist")), QStringLiteral("1000"));
            QVERIFY(run.next());
        }
        const BirdbathRun::Sighting first = scaleBar ? BirdbathRun::bar1 : BirdbathRun::outside1;
        const BirdbathRun::Sighting second = scaleBar ? BirdbathRun::bar2 : BirdbathRun::outside2;
        const int alignPage = run.wizard->currentId();
        run.align(first, second);
        QVERIFY(run.next());
        const int measurePage = run.wizard->currentId();
        run.capturePicks(scaleBar ? QWizard::CustomButton3 : QWizard::CustomButton2, first, second, 1);
        auto *measureTable = run.wizard->currentPage()->findChild<QTableWidget *>(QStringLiteral("rtValue"));
        QVERIFY(measureTable && measureTable->item(0, 0) && !measureTable->item(0, 0)->text().isEmpty());

        run.click(QWizard::BackButton);
        QCOMPARE(run.wizard->currentId(), alignPage);
        auto *table = run.wizard->currentPage()->findChild<QTableWidget *>(QStringLiteral("textEdit"));
        QVERIFY(table);
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column)
                QVERIFY2(!table->item(row, column) || table->item(row, column)->text().isEmpty(),
                         qPrintable(QStringLiteral("%1, %2").arg(row).arg(column)));
        }
        QCOMPARE(run.wizard->currentPage()->findChild<TextWidget *>(QStringLiteral("trk1Val"))->text(), QStringLiteral("Pick"));

        MessageBox::clearShown();
        QVERIFY(!run.next());
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("Target 1")), qPrintable(MessageBox::lastText()));

        run.align(first, second);
        QVERIFY(run.next());
        QCOMPARE(run.wizard->currentId(), measurePage);
        // The measuring page too shows nothing of its earlier showing.
        QVERIFY(!measureTable->item(0, 0) || measureTable->item(0, 0)->text().isEmpty());
    }

    // The result text says what Finish does with the Apply boxes as they are, in the words of
    // the route taken.
    void theResultTextSaysWhatFinishWillDo_data()
    {
        QTest::addColumn<bool>("scaleBar");
        QTest::newRow("conventional") << false;
        QTest::newRow("scale bar") << true;
    }

    void theResultTextSaysWhatFinishWillDo()
    {
        QFETCH(bool, scaleBar);
        BirdbathRun run;
        run.open();
        if (scaleBar)
            run.scaleBarToResult({0});
        else
            run.conventionalToResult({0});
        auto *text = run.wizard->resultPage()->findChild<QTextEdit *>(QStringLiteral("textEdit"));
        // 0.012 mm: out of tolerance, Apply ticked all the same.
        QVERIFY(run.wizard->resultPage()->applies(0));
        QString shown = text->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("is not within tolerance")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("to apply the result")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("write the ticked corrections")), qPrintable(shown));
        QCOMPARE(shown.contains(QStringLiteral("inside"), Qt::CaseInsensitive), !scaleBar);
        QCOMPARE(shown.contains(QStringLiteral("outside"), Qt::CaseInsensitive), !scaleBar);
        if (scaleBar)
            QVERIFY2(shown.contains(QStringLiteral("scale bar")), qPrintable(shown));

        run.wizard->resultPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"))->click();
        shown = text->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("No correction is ticked")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("write the ticked corrections")), qPrintable(shown));
    }

    void aScaleBarLengthThatIsNoPositiveNumberKeepsThePage()
    {
        BirdbathRun run;
        run.open();
        run.choose(true, {0});
        auto *input = run.wizard->findChild<QTextEdit *>(QStringLiteral("inputDist"));
        for (const QString &typed : {QString(), QStringLiteral("1,000"), QStringLiteral("-5"), QStringLiteral("abc")}) {
            input->setPlainText(typed);
            MessageBox::clearShown();
            QVERIFY2(!run.next(), qPrintable(typed));
            QCOMPARE(MessageBox::shown().size(), 1);
        }
        // No bar is longer than the tracker's range: refused here, before its ends are measured.
        for (const QString &typed : {QStringLiteral("99999999"), QStringLiteral("1e308"), QStringLiteral("80000.5")}) {
            input->setPlainText(typed);
            MessageBox::clearShown();
            QVERIFY2(!run.next(), qPrintable(typed));
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY2(MessageBox::lastText().contains(QStringLiteral("80000")), qPrintable(MessageBox::lastText()));
        }
        input->setPlainText(QStringLiteral(" 1000.5 "));
        QVERIFY(run.next());
        QCOMPARE(run.wizard->lengthPage()->scaleBarLength, 1000.5);
    }
};

QTEST_MAIN(TestBirdbathWizard)
#include "tst_birdbathwizard.moc"
