// The ADM calibration from the main window's menu to the tracker's parameter file, on the
// simulated tracker whose ADM has a known linear error.

#include "ALCIntroPage.h"
#include "ALCProcPage.h"
#include "ALCResultPage.h"
#include "AdmRun.h"
#include "AdmVrfWzd.h"
#include "GlobalData.h"
#include "ProcedureClock.h"
#include "SimulatedOperator.h"
#include "TextWidget.h"
#include "memFile.h"

#include <MessageBox.h>
#include <orvinterface/CDevController.h>
#include <SoundCue.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

namespace {

// What a perfect fit of the simulated error gives: y = adm - ifm against x = adm, where the IFM
// carries the error e of the birdbath distance the tracker believes.
struct ExpectedFit {
    double slope;
    double intercept;
};

ExpectedFit expectedFit(AdmRun &run)
{
    const double believed = run.h.simulator().prmValue(QStringLiteral("BirdBath.Distance0"));
    const double e = believed - 210.0;
    const double s = AdmRun::kScaleError;
    return {s / (1.0 + s), (AdmRun::kOffsetErrorMm - e * (1.0 + s)) / (1.0 + s)};
}

int uploads(AdmRun &run)
{
    return run.h.callCount(QStringLiteral("uploadPRMFile"));
}

// A reason put into a message ends its sentence once: no "tracker., so" or "in time.. Nothing".
bool punctuatedOnce(const QString &text)
{
    static const QRegularExpression doubled(QStringLiteral("(?<!\\.)[.!?,;:] ?[.,;:](?!\\.)"));
    return !doubled.match(text).hasMatch();
}

QByteArray prmFileBytes(AdmRun &run)
{
    QFile file(run.h.simulator().prmFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void expectParams(AdmRun &run, const float expected[4])
{
    for (int i = 0; i < 4; ++i)
        QCOMPARE(run.param(i), expected[i]);
}

// A new run zeroes the ADM correction of the connected tracker, and Cancel puts back these.
void expectNewRunRestores(AdmRun &run, const float expected[4])
{
    QVERIFY(run.openWizard());
    QCOMPARE(run.param(1), 0.0f);
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    expectParams(run, expected);
}

} // namespace

class TestAdmCalibration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void automaticRunRecoversTheAdmError();
    void beamBreakMidRunRehomesAndGoesOn();
    void manualPicksAndAPickWithoutBeam();
    void aSecondRunCountsItsPointsFromZero();
    void cancelAfterBackRestoresTheOriginalParameters();
    void theDistanceWindowGoesWithItsPage();
    void finishWithoutAValidFitWritesNothing_data();
    void finishWithoutAValidFitWritesNothing();
    void finishGivesUpWaitingForAHomeThatNeverEnds();
    void cancelWhoseHomeHasEndedBeforeTheWizardLooksCloses();
    void beamLostAsTheResultPageHomesWaitsForTheSmrInItsNest();
    void finishStopsAtAFailedDeviceCall_data();
    void finishStopsAtAFailedDeviceCall();
    void signalWarnings();
    void closingTheProgramInCalibrationModeRestores();
    void savedParametersNeverGoToAnotherTracker_data();
    void savedParametersNeverGoToAnotherTracker();
    void aTrackerChangeMidRunEndsTheWizard_data();
    void aTrackerChangeMidRunEndsTheWizard();
    void parametersThatCannotBeSavedAreNotChanged();
    void aRefusedCalibrationModeIsTakenBack();
    void refusedOnAZandorTracker();
    void bothAdmWizardsOpenAtOneSizeEveryTime_data();
    void bothAdmWizardsOpenAtOneSizeEveryTime();
    void nextWithoutAPickOptionSaysToChooseOne_data();
    void nextWithoutAPickOptionSaysToChooseOne();
};

void TestAdmCalibration::init()
{
    GlobalData::calibrationSet.targetCount = 5;
}

void TestAdmCalibration::automaticRunRecoversTheAdmError()
{
    AdmRun run;
    const float original[4] = {run.param(0), run.param(1), run.param(2), run.param(3)};
    QVERIFY(run.openWizard());
    auto *count = run.wizard()->findChild<QSpinBox *>(QStringLiteral("measurePt"));
    QCOMPARE(count->value(), 5);
    // The two picking methods stand side by side, each label whole.
    auto *stable = run.wizard()->findChild<QRadioButton *>(QStringLiteral("stablePt"));
    auto *manual = run.wizard()->findChild<QRadioButton *>(QStringLiteral("manualPick"));
    QVERIFY(stable->width() >= stable->sizeHint().width() && manual->width() >= manual->sizeHint().width());
    QVERIFY(stable->geometry().right() < manual->geometry().left());
    // In calibration mode the ADM measures without its correction.
    QCOMPARE(run.param(0), 0.0f);
    QCOMPARE(run.param(1), 0.0f);
    QVERIFY(run.h.simulator().admCalibrationSwitch());
    QVERIFY(!run.h.simulator().admBirdbathCalibSwitch());

    run.startMeasuring(10, true);
    QCOMPARE(run.wizard()->currentId(), int(ALCWizard::StablePageId));
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QCOMPARE(GlobalData::calibrationSet.collectedCount, 10u);
    // The table's columns hold the widest point whole.
    auto *table = run.wizard()->page(ALCWizard::StablePageId)->findChild<QTableWidget *>(QStringLiteral("table"));
    for (int column = 0; column < 4; ++column)
        QVERIFY(table->columnWidth(column) > table->fontMetrics().horizontalAdvance(table->item(9, column)->text()));
    QVERIFY(run.runUntilFitted());

    // The points were taken at the ten stations, one each.
    for (int i = 0; i < 10; ++i) {
        const double station[] = {2500, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000};
        QVERIFY2(std::fabs(GlobalData::calibrationSet.ifm[i] - station[i]) < 0.1, qPrintable(QString::number(i)));
    }
    const ExpectedFit expected = expectedFit(run);
    ALCResultPage *result = run.wizard()->resultPage();
    QVERIFY(std::fabs(result->slopeA - expected.slope) < 1e-6);
    QVERIFY(std::fabs(result->interceptB - expected.intercept) < 0.01);
    auto *coefficientA = result->findChild<QWidget *>(QStringLiteral("coefA"));
    QVERIFY(coefficientA);
    QVERIFY(result->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText().contains(
        QStringLiteral("Click 'Finish' button to update the PRM file")));
    result->findChild<QTextEdit *>(QStringLiteral("addNotes"))->setPlainText(QStringLiteral("Rail <B> 2"));

    SoundCue::clearRequested();
    run.clickWizardButton(QWizard::FinishButton);
    QVERIFY2(!run.wizard()->isVisible(), qPrintable(MessageBox::lastText()));
    QCOMPARE(run.wizard()->result(), int(QDialog::Accepted));
    QVERIFY(SoundCue::requested().contains(QStringLiteral("ORV_Sound/Connected.wav")));

    // The tracker's ADM parameters carry the fit, and the PRM file was uploaded with them.
    QVERIFY2(std::fabs(run.param(1) - expected.slope) < 1e-6, qPrintable(QString::number(run.param(1))));
    QVERIFY(std::fabs(run.param(0) - expected.intercept) < 0.01);
    QCOMPARE(run.param(2), original[2]);
    const double believed = run.h.simulator().prmValue(QStringLiteral("BirdBath.Distance0"));
    QVERIFY2(std::fabs(run.param(3) - believed) < 0.01, qPrintable(QString::number(run.param(3))));
    QCOMPARE(uploads(run), 1);
    QFile prm(run.h.simulator().prmFilePath());
    QVERIFY(prm.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpression uploadedSlope(QStringLiteral("^ADM\\.UserParam1 = (\\S+)$"),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch slopeLine = uploadedSlope.match(QString::fromUtf8(prm.readAll()));
    QVERIFY(slopeLine.hasMatch());
    QVERIFY(std::fabs(slopeLine.captured(1).toDouble() - expected.slope) < 1e-6);
    QVERIFY(!run.h.simulator().admCalibrationSwitch());
    QVERIFY(!run.h.simulator().admCalibrationFlag());
    QVERIFY(run.h.simulator().admBirdbathCalibSwitch());
    QVERIFY(!run.h.simulator().skipABCalibration());

    // The ADM now agrees with the IFM along the whole rail.
    for (double x : {2500.0, 17500.0, 44000.0}) {
        run.h.simulator().setTargetPosition(x, 0.0, 0.0);
        const double mean = run.meanAdmMinusIfm();
        QVERIFY2(std::fabs(mean) < 0.01, qPrintable(QStringLiteral("%1: %2").arg(x).arg(mean)));
    }

    // The report holds the result table and the notes as typed; the log the points and coefficients.
    const QString report = run.h.window()->reportBuffer()->text;
    QVERIFY(report.contains(QStringLiteral("<b>Operation : ADM Calibration</b>")));
    QVERIFY(report.contains(QStringLiteral("<tr><td>") + QString::asprintf("%12.6f", result->slopeA)));
    QVERIFY(report.contains(QStringLiteral("<html><b>Notes:</b> Rail &lt;B&gt; 2</html>")));
    const QString log = run.trackerLog();
    QVERIFY(log.contains(QStringLiteral("ADM Calibration at: ")));
    QVERIFY(log.contains(QStringLiteral("IFM(mm)\tNon-calibrated ADM(mm)\tADM_Intensity(V)\tIFM-ADM(mm)")));
    QVERIFY(log.contains(QStringLiteral("Coefficient A = %1  and   Coefficient B = %2  ")
                             .arg(QString::number(result->slopeA, 'g', 6), QString::number(result->interceptB, 'g', 6))));
    QVERIFY(log.contains(QStringLiteral("Birdbath Referencing : Init BB Offset = ")));
    // A write that went through at once is told by these lines alone, as ever.
    QVERIFY2(!log.contains(QStringLiteral("in the PRM file")), qPrintable(log));
    QCOMPARE(log.count(QRegularExpression(QStringLiteral("\n +\\d+\\.\\d{4}\t +\\d+\\.\\d{4}\t\\d\\.\\d{4}\t"))), 10);

    // The next run starts from the new parameters and offers the count chosen last.
    const float calibrated = run.param(1);
    QVERIFY(run.openWizard());
    QCOMPARE(run.wizard()->findChild<QSpinBox *>(QStringLiteral("measurePt"))->value(), 10);
    QCOMPARE(run.param(1), 0.0f);
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    QCOMPARE(run.param(1), calibrated);
}

void TestAdmCalibration::beamBreakMidRunRehomesAndGoesOn()
{
    AdmRun run(AdmRun::railScenario(QStringLiteral("break")));
    QVERIFY(run.openWizard());
    run.startMeasuring(10, true);
    const int homesBefore = run.h.callCount(QStringLiteral("Home"));
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    // Page start, the re-home after the break, the return to the birdbath: more than two homes.
    QVERIFY(run.h.callCount(QStringLiteral("Home")) - homesBefore >= 3);
    // The operator carried the target on from 20 m while that record was averaged, and the beam
    // broke on arrival at 25 m: the 20 m record holds no distance and gives no point. The point at
    // 25 m is taken once the beam is back, and the run goes round to 2.5 m for its tenth.
    const AdmCaptureSet &set = GlobalData::calibrationSet;
    QCOMPARE(set.collectedCount, 10u);
    QCOMPARE(set.withoutDistance, 1u);
    for (quint32 i = 0; i < set.collectedCount; ++i)
        QVERIFY2(std::fabs(set.ifm[i] - 20000.0f) > 1000.0f, qPrintable(QString::number(i)));
    QVERIFY(std::fabs(set.ifm[4] - 25000.0f) < 0.1f);
    QVERIFY(run.runUntilFitted());
    QVERIFY(std::fabs(run.wizard()->resultPage()->slopeA - expectedFit(run).slope) < 1e-6);
}

void TestAdmCalibration::manualPicksAndAPickWithoutBeam()
{
    AdmRun run;
    QVERIFY(run.openWizard());
    run.startMeasuring(3, false);
    ALCWizard *wizard = run.wizard();
    QCOMPARE(wizard->currentId(), int(ALCWizard::ManualPageId));
    auto *page = qobject_cast<ALCProcPage *>(wizard->currentPage());
    QVERIFY(page);
    QCOMPARE(page->title(), QStringLiteral("Picked Points 0"));
    QCOMPARE(wizard->buttonText(QWizard::CustomButton2), QStringLiteral("Pick"));
    auto *table = page->findChild<QTableWidget *>(QStringLiteral("table"));
    QCOMPARE(table->rowCount(), 5000);

    // "View Distance" opens the IFM distance window within a tick.
    auto *view = page->findChild<QCheckBox *>(QStringLiteral("checkBox"));
    view->click();
    QVERIFY(run.runUntil([&] { return wizard->distanceWindow.isVisible(); }));

    // The operator carries the target to the first station; then each Pick takes one point.
    const auto tracking = [&] {
        REALTIME_INFO info;
        run.h.window()->device()->getRTData(info);
        return !info.pathError && info.operationMode == ORV_MODE_TRACK && run.h.simulator().scenarioStep() >= 0;
    };
    QVERIFY(run.runUntil(tracking));
    for (int point = 1; point <= 2; ++point) {
        run.clickWizardButton(QWizard::CustomButton2);
        QVERIFY(page->isTriggerPending());
        run.clickWizardButton(QWizard::CustomButton2);  // ignored while the record is on its way
        QVERIFY(run.runUntil([&] { return GlobalData::calibrationSet.collectedCount == quint32(point); }));
        QVERIFY(run.runUntil(tracking));
    }
    QCOMPARE(page->title(), QStringLiteral("Picked Points 2"));
    QCOMPARE(run.h.callCount(QStringLiteral("TrackerCommandTrigger")), 2);
    QVERIFY(table->item(1, 0)->text().trimmed().startsWith(QStringLiteral("5000.")));
    QCOMPARE(table->item(1, 0)->text().size(), 15);
    QVERIFY(run.runUntil([&] { return wizard->distanceWindow.topLine->text() == QStringLiteral("2 Point out of 3"); }));

    // With the beam lost a Pick takes no point, and says why.
    run.h.simulator().breakBeam();
    MessageBox::clearShown();
    run.clickWizardButton(QWizard::CustomButton2);
    QVERIFY(!page->isTriggerPending());
    QCOMPARE(run.h.callCount(QStringLiteral("TrackerCommandTrigger")), 2);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("No point was taken")));

    // The page re-homes, the operator returns to the station, the third Pick completes the run.
    QVERIFY(run.runUntil(tracking));
    run.clickWizardButton(QWizard::CustomButton2);
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QVERIFY(!wizard->distanceWindow.isVisible());
    QVERIFY(!view->isChecked());
    QVERIFY(run.runUntilFitted());
    QVERIFY(wizard->resultPage()->fit().isValid());
    run.clickWizardButton(QWizard::FinishButton);
    QCOMPARE(uploads(run), 1);
    QVERIFY(std::fabs(run.param(1) - expectedFit(run).slope) < 2e-6);
}

// The page counts the records that arrive. A run left by Back while its record was on its way
// (a record that never comes: the next run arms a capture of its own) leaves nothing counted in
// the next run, whose first pick walks the operator on and whose last keeps the target still.
void TestAdmCalibration::aSecondRunCountsItsPointsFromZero()
{
    AdmRun run;
    QVERIFY(run.openWizard());
    run.startMeasuring(2, false);
    const auto tracking = [&] {
        REALTIME_INFO info;
        run.h.window()->device()->getRTData(info);
        return !info.pathError && info.operationMode == ORV_MODE_TRACK && run.h.simulator().scenarioStep() >= 0;
    };
    QVERIFY(run.runUntil(tracking));
    run.clickWizardButton(QWizard::CustomButton2);
    run.clickWizardButton(QWizard::BackButton);
    QCOMPARE(run.wizard()->currentId(), int(ALCWizard::IntroPageId));

    QStringList asked;
    const QMetaObject::Connection watch = QObject::connect(run.h.window()->simulatedOperator(),
                                                           &SimulatedOperator::stepAsked,
                                                           [&](const QString &text) { asked << text; });
    const auto unwatch = qScopeGuard([&] { QObject::disconnect(watch); });
    const QString walk = QStringLiteral("SMR on to the next station of the ADM line");
    run.startMeasuring(2, false);
    auto *page = qobject_cast<ALCProcPage *>(run.wizard()->currentPage());
    QVERIFY(page);
    QVERIFY(run.runUntil(tracking));
    asked.clear();
    run.clickWizardButton(QWizard::CustomButton2);
    QCOMPARE(asked, QStringList{walk});
    QVERIFY(run.runUntil([&] { return GlobalData::calibrationSet.collectedCount == 1; }));
    QCOMPARE(page->title(), QStringLiteral("Picked Points 1"));

    QVERIFY(run.runUntil([&] { return tracking() && !page->isTriggerPending(); }));
    asked.clear();
    run.clickWizardButton(QWizard::CustomButton2);
    QVERIFY(asked.isEmpty());   // the operator holds the target for the last point
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QCOMPARE(GlobalData::calibrationSet.collectedCount, 2u);
    QVERIFY(!asked.isEmpty());
    QVERIFY(!asked.contains(walk));
    QCOMPARE(asked.first(), QString());   // nothing more is asked
}

void TestAdmCalibration::cancelAfterBackRestoresTheOriginalParameters()
{
    AdmRun run;
    const float original[4] = {run.param(0), run.param(1), run.param(2), run.param(3)};
    QVERIFY(original[1] != 0.0f);
    QVERIFY(run.openWizard());

    // Next without a picking method stays on the introduction.
    run.clickWizardButton(QWizard::NextButton);
    QCOMPARE(run.wizard()->currentId(), int(ALCWizard::IntroPageId));

    run.startMeasuring(4, false);
    QCOMPARE(run.wizard()->currentId(), int(ALCWizard::ManualPageId));
    run.clickWizardButton(QWizard::BackButton);
    QCOMPARE(run.wizard()->currentId(), int(ALCWizard::IntroPageId));
    QCOMPARE(run.wizard()->findChild<QSpinBox *>(QStringLiteral("measurePt"))->value(), 4);
    QCOMPARE(run.param(1), 0.0f);

    const int homesBefore = run.h.callCount(QStringLiteral("Home"));
    SoundCue::clearRequested();
    run.clickWizardButton(QWizard::CancelButton);
    // The wizard stays until the home started by Cancel has reported.
    QVERIFY(run.wizard()->isVisible());
    QCOMPARE(run.h.callCount(QStringLiteral("Home")), homesBefore + 1);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    QVERIFY(SoundCue::requested().contains(QStringLiteral("ORV_Sound/Connected.wav")));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(run.param(i), original[i]);
    QVERIFY(!run.h.simulator().admCalibrationSwitch());
    QVERIFY(run.h.simulator().admBirdbathCalibSwitch());
    QCOMPARE(uploads(run), 0);
}

void TestAdmCalibration::theDistanceWindowGoesWithItsPage()
{
    AdmRun run;
    QVERIFY(run.openWizard());
    ALCWizard *wizard = run.wizard();
    const auto openDistanceWindow = [&] {
        auto *view = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox"));
        view->click();
        return run.runUntil([&] { return wizard->distanceWindow.isVisible(); });
    };

    // Back to the introduction: nothing feeds the window any more, so it goes.
    run.startMeasuring(4, false);
    QVERIFY(openDistanceWindow());
    run.clickWizardButton(QWizard::BackButton);
    QVERIFY(!wizard->distanceWindow.isVisible());
    QVERIFY(!wizard->page(ALCWizard::ManualPageId)->findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked());

    // Cancel: the window goes at once, not only when the wizard closes after its home.
    run.startMeasuring(4, true);
    QVERIFY(openDistanceWindow());
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(!wizard->distanceWindow.isVisible());
    QVERIFY(run.advanceUntil([&] { return !wizard->isVisible(); }));
    QVERIFY(!wizard->distanceWindow.isVisible());
}

void TestAdmCalibration::finishWithoutAValidFitWritesNothing_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("why");
    QTest::newRow("two points") << AdmRun::railScenario() << 2 << QStringLiteral("at least 3 points; 2 were taken");
    // The target moves between the points, but only by millimetres: nothing to fit a line to.
    QTest::newRow("one distance") << QStringLiteral("polar 0 0 8000\npolar 0 0 8002\npolar 0 0 8000\n") << 3
                                  << QStringLiteral("lie at one distance");
}

void TestAdmCalibration::finishWithoutAValidFitWritesNothing()
{
    QFETCH(QString, scenario);
    QFETCH(int, points);
    QFETCH(QString, why);
    AdmRun run(scenario);
    const float original[4] = {run.param(0), run.param(1), run.param(2), run.param(3)};
    QVERIFY(run.openWizard());
    run.startMeasuring(points, true);
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QVERIFY(run.runUntilFitted());
    QVERIFY(!run.wizard()->resultPage()->fit().isValid());

    MessageBox::clearShown();
    run.clickWizardButton(QWizard::FinishButton);
    QVERIFY2(MessageBox::lastText().contains(why), qPrintable(MessageBox::lastText()));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("Nothing was written to the tracker")));
    QVERIFY(!run.wizard()->isVisible());
    QVERIFY(run.advanceUntil([&] { return run.h.simulator().runningTask() == 0; }));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(run.param(i), original[i]);
    QCOMPARE(uploads(run), 0);
    QVERIFY(!run.h.window()->reportBuffer()->text.contains(QStringLiteral("ADM Calibration")));
}

void TestAdmCalibration::finishGivesUpWaitingForAHomeThatNeverEnds()
{
    AdmRun run;
    QVERIFY(run.openWizard());
    run.startMeasuring(3, true);
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QVERIFY(run.runUntilFitted());

    // The home of Finish takes an hour; the wait gives up after its limit.
    run.h.simulator().setNextTaskDelay(3600 * 1000);
    MessageBox::clearShown();
    run.clickWizardButton(QWizard::FinishButton);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("did not finish homing")));
    QVERIFY2(punctuatedOnce(MessageBox::lastText()), qPrintable(MessageBox::lastText()));
    QVERIFY(run.wizard()->isVisible());
    QCOMPARE(run.h.callCount(QStringLiteral("AbortTask")), 1);
    QCOMPARE(uploads(run), 0);
    // Still in calibration mode with the correction zeroed.
    QCOMPARE(run.param(1), 0.0f);
    QVERIFY(run.h.simulator().admCalibrationSwitch());
    // The home it aborted reports so: that failure has been told, in the one box.
    QVERIFY(run.advanceUntil([&] { return run.h.simulator().runningTask() == 0; }));
    run.h.advance();
    QCOMPARE(MessageBox::shown().size(), 1);

    // Cancel's home ends aborted as well: the wizard says so and what it waits for.
    MessageBox::clearShown();
    run.h.simulator().forceNextTaskResult(false, ORV_ERR_TASK_ABORTED);
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !MessageBox::shown().isEmpty(); }));
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("closes once the tracker has homed")),
             qPrintable(MessageBox::lastText()));
    QVERIFY(run.wizard()->isVisible());
    // Cancel again restores as always.
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    QVERIFY(run.param(1) != 0.0f);
}

// A fast tracker clock on a busy machine: the tracker has ended Cancel's home by the time the
// wizard looks whether it started. Its report still closes the wizard.
void TestAdmCalibration::cancelWhoseHomeHasEndedBeforeTheWizardLooksCloses()
{
    AdmRun run;
    const float slope = run.param(1);
    QVERIFY(run.openWizard());
    run.h.simulator().setNextTaskDelay(0);
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    QCOMPARE(run.param(1), slope);
}

// The result page's own home brings the SMR back to the birdbath, but the beam breaks as it
// ends, before the page has seen the SMR there. The page then waits for the SMR in its nest and
// says so, with its Home; that home brings it back and the points are fitted.
void TestAdmCalibration::beamLostAsTheResultPageHomesWaitsForTheSmrInItsNest()
{
    AdmRun run;
    QVERIFY(run.openWizard());
    ALCWizard *wizard = run.wizard();
    // Every task takes taskMs: the break comes right after the home's end, on the same tick.
    const QMetaObject::Connection breakAtTheHomesEnd = connect(wizard, &QWizard::currentIdChanged, [&](int id) {
        if (id == ALCWizard::ResultPageId)
            run.h.simulator().scheduleBeamBreak(MainWindowHarness::taskMs);
    });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(breakAtTheHomesEnd); });
    run.startMeasuring(3, true);
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    auto *note = wizard->currentPage()->findChild<QWidget *>(QStringLiteral("nestWaitNote"));
    QVERIFY(note);
    QVERIFY(run.runUntil([&] { return note->isVisible(); }));
    QVERIFY(!wizard->resultPage()->fitHasRun());
    const QString said = note->findChild<QLabel *>(QStringLiteral("nestWaitText"))->text();
    QVERIFY2(said.contains(QStringLiteral("birdbath nest")), qPrintable(said));
    QVERIFY(!run.h.waitWindow()->isVisible());

    auto *home = note->findChild<QAbstractButton *>(QStringLiteral("homeAgainButton"));
    QVERIFY(home->isVisible() && home->isEnabled());
    QTest::mouseClick(home, Qt::LeftButton);
    QVERIFY(run.runUntilFitted());
    QVERIFY(!note->isVisible());
    QVERIFY(std::fabs(wizard->resultPage()->slopeA - expectedFit(run).slope) < 1e-6);
}

void TestAdmCalibration::finishStopsAtAFailedDeviceCall_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    const QString beam = QStringLiteral("The laser beam is broken");
    QTest::newRow("the home of Finish fails") << "home" << beam;
    QTest::newRow("the beam breaks after the home") << "beam" << beam;
    QTest::newRow("the tracker refuses the PRM file") << "upload"
                                                       << "The parameter file could not be written to the tracker";
}

void TestAdmCalibration::finishStopsAtAFailedDeviceCall()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    AdmRun run;
    QVERIFY(run.openWizard());
    run.startMeasuring(3, true);
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QVERIFY(run.runUntilFitted());
    const float inCalibrationMode[4] = {run.param(0), run.param(1), run.param(2), run.param(3)};
    const QString reportBefore = run.h.window()->reportBuffer()->text;
    const int logBefore = run.trackerLog().size();

    if (failure == QLatin1String("home"))
        run.h.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
    else if (failure == QLatin1String("beam"))
        run.h.simulator().scheduleBeamBreak(MainWindowHarness::taskMs + 5);
    else
        run.h.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
    const int refusedUploads = failure == QLatin1String("upload") ? 1 : 0;
    MessageBox::clearShown();
    SoundCue::clearRequested();
    run.clickWizardButton(QWizard::FinishButton);

    // The wizard says once why nothing was written; the parameters in force are those of before
    // Finish, no report is made, and the result stays.
    int told = 0;
    for (const MessageBox::Shown &shown : MessageBox::shown())
        told += shown.text.contains(
            QStringLiteral("The result was not written. Press Finish/Update to try again, or Cancel to discard it."));
    QCOMPARE(told, 1);
    QVERIFY2(MessageBox::lastText().contains(reason), qPrintable(MessageBox::lastText()));
    QVERIFY2(punctuatedOnce(MessageBox::lastText()), qPrintable(MessageBox::lastText()));
    QVERIFY(run.wizard()->isVisible());
    QCOMPARE(run.wizard()->currentId(), int(ALCWizard::ResultPageId));
    QCOMPARE(uploads(run), refusedUploads);
    expectParams(run, inCalibrationMode);
    QVERIFY(run.h.simulator().admCalibrationSwitch());
    QCOMPARE(run.h.window()->reportBuffer()->text, reportBefore);
    // The tracker log keeps what Finish wrote on its way and then says, once, that it was not
    // stored and why.
    const QString notStored = QStringLiteral("ADM Calibration: not stored in the PRM file: ");
    const QString refusedLog = run.trackerLog().mid(logBefore);
    QCOMPARE(refusedLog.count(notStored), 1);
    const QString failureLine = refusedLog.mid(refusedLog.indexOf(notStored)).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(failureLine.contains(reason), qPrintable(failureLine));
    QVERIFY2(refusedLog.trimmed().endsWith(failureLine.trimmed()), qPrintable(refusedLog));
    if (failure == QLatin1String("upload"))
        QVERIFY2(refusedLog.contains(QStringLiteral("Real time offset 1 : ")), qPrintable(refusedLog));
    // No cue of a written calibration. The live display's beam cue ("BeamBreak.wav") may sound on
    // a busy machine: a display tick that falls while the home of Finish has the beam off the
    // target plays it, as it does for every home.
    QVERIFY2(!SoundCue::requested().contains(QStringLiteral("ORV_Sound/Connected.wav")),
             qPrintable(SoundCue::requested().join(QLatin1String(", "))));

    // Once the tracker is fit again, Finish goes through.
    QVERIFY(run.advanceUntil([&] { return run.h.simulator().runningTask() == 0; }));
    run.clickWizardButton(QWizard::FinishButton);
    QVERIFY2(!run.wizard()->isVisible(), qPrintable(MessageBox::lastText()));
    QCOMPARE(uploads(run), refusedUploads + 1);
    QVERIFY(run.param(1) != 0.0f);
    QVERIFY(!run.h.simulator().admCalibrationSwitch());
    QVERIFY(run.h.window()->reportBuffer()->text.contains(QStringLiteral("Operation : ADM Calibration")));
    // After it, the lines of the Finish that stored the calibration, and that it is stored now.
    const QString retryLog = run.trackerLog().mid(logBefore + refusedLog.size());
    QVERIFY2(!retryLog.contains(notStored), qPrintable(retryLog));
    for (const char *line : {"Case 1:  new_coef[3]: ", "rtInfoInternal.fDistance2De = ", "Real time offset 1 : ",
                             "ADM Calibration: stored in the PRM file.", "Birdbath Referencing : Init BB Offset = "})
        QVERIFY2(retryLog.contains(QLatin1String(line)), line);
}

void TestAdmCalibration::signalWarnings()
{
    AdmRun run;
    QVERIFY(run.openWizard());
    run.startMeasuring(3, true);
    // As the measuring page marks a weak point and a weak signal at the birdbath.
    run.wizard()->introPage()->lowIntensityPoint = true;
    run.wizard()->introPage()->lowIntensityAtBirdbath = true;
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QVERIFY(run.runUntilFitted());
    const QString text = run.wizard()->resultPage()->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
    QVERIFY(text.contains(QStringLiteral("WARNING: ADM Calibration was done at low ADM Intensity.")));
    QVERIFY(text.contains(QStringLiteral("WARNING: Low ADM Intensity at Birbbath was recorded.")));
    const auto pictureIs = [&](const char *picture) {
        return run.wizard()->resultPage()->pixmap(QWizard::WatermarkPixmap).toImage()
               == QPixmap(QString::fromLatin1(picture)).toImage();
    };
    QVERIFY(pictureIs(":/rsc/image/Intensity_Warning.PNG"));

    // The next run, with a strong signal throughout, shows no warning, in words or picture.
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible() && run.h.simulator().runningTask() == 0; }));
    QVERIFY(run.openWizard());
    run.startMeasuring(3, true);
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QVERIFY(run.runUntilFitted());
    QVERIFY(!run.wizard()->resultPage()->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText().contains(
        QStringLiteral("WARNING")));
    QVERIFY(pictureIs(":/rsc/image/watermark1.png"));
}

void TestAdmCalibration::closingTheProgramInCalibrationModeRestores()
{
    AdmRun run;
    const float slope = run.param(1);
    const QByteArray fileBefore = prmFileBytes(run);
    QVERIFY(run.openWizard());
    QCOMPARE(run.param(1), 0.0f);
    const int homesBefore = run.h.callCount(QStringLiteral("Home"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(run.h.window()->close());
    QCOMPARE(run.param(1), slope);
    QCOMPARE(prmFileBytes(run), fileBefore);
    QVERIFY(!run.h.simulator().admCalibrationSwitch());
    QCOMPARE(run.h.callCount(QStringLiteral("Home")), homesBefore);
    QVERIFY(run.wizard() == nullptr);
}

void TestAdmCalibration::savedParametersNeverGoToAnotherTracker_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("window closed") << "close";
    QTest::newRow("program closed") << "program";
}

void TestAdmCalibration::savedParametersNeverGoToAnotherTracker()
{
    QFETCH(QString, ending);
    AdmRun run;
    QVERIFY(run.openWizard());
    QCOMPARE(run.param(1), 0.0f);

    // The wizard stays open while the user connects to another tracker.
    run.h.pressDisconnect();
    run.h.simulator().setTrackerId(AdmRun::kTrackerId + 1);
    QVERIFY(run.h.connectAndHome());
    float secondTracker[4] = {0.25f, 2e-5f, 1.5f, 209.5f};
    QCOMPARE(CDevController(run.h.window()->device()).updateAdmUserParam(secondTracker), int(ORV_OK));
    run.h.simulator().clearCallLog();

    if (ending == QLatin1String("cancel")) {
        run.clickWizardButton(QWizard::CancelButton);
    } else if (ending == QLatin1String("close")) {
        run.wizard()->close();
    } else {
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(run.h.window()->close());
    }
    run.advanceUntil([&] { return !run.wizard() || !run.wizard()->isVisible(); });
    QCOMPARE(run.h.callCount(QStringLiteral("updateAdmUserParam")), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(run.param(i), secondTracker[i]);
}

void TestAdmCalibration::aTrackerChangeMidRunEndsTheWizard_data()
{
    QTest::addColumn<bool>("measuring");   // else still on the introduction
    QTest::newRow("measuring page, then Back") << true;
    QTest::newRow("introduction, then Next") << false;
}

void TestAdmCalibration::aTrackerChangeMidRunEndsTheWizard()
{
    QFETCH(bool, measuring);
    AdmRun run;
    QVERIFY(run.openWizard());
    if (measuring) {
        run.startMeasuring(4, false);
        QCOMPARE(run.wizard()->currentId(), int(ALCWizard::ManualPageId));
    }

    MessageBox::clearShown();
    run.h.simulator().clearCallLog();
    run.h.pressDisconnect();
    run.h.simulator().setTrackerId(AdmRun::kTrackerId + 1);
    QVERIFY(run.h.connectAndHome());
    float secondTracker[4] = {0.25f, 2e-5f, 1.5f, 209.5f};
    CDevController second(run.h.window()->device());
    QCOMPARE(second.updateAdmUserParam(secondTracker), int(ORV_OK));
    QCOMPARE(second.setADMCalibrationSwitch(false), int(ORV_OK));
    QCOMPARE(second.AdmBirdbathCalibSwitch(true), int(ORV_OK));

    if (run.wizard()->isVisible()) {
        if (measuring)
            run.clickWizardButton(QWizard::BackButton);
        else
            run.startMeasuring(4, false);
    }
    run.runUntil([&] { return !MessageBox::shown().isEmpty() && !run.wizard()->isVisible(); });

    // The wizard ends, says why, and leaves the new tracker as it found it.
    QVERIFY(!run.wizard()->isVisible());
    int told = 0;
    for (const MessageBox::Shown &shown : MessageBox::shown())
        told += shown.text.contains(QStringLiteral("tracker 4711")) && shown.text.contains(QStringLiteral("4712"));
    QCOMPARE(told, 1);
    QCOMPARE(run.h.callCount(QStringLiteral("updateAdmUserParam")), 1);   // the test's own
    QCOMPARE(run.h.callCount(QStringLiteral("setADMCalibFlag")), 0);
    expectParams(run, secondTracker);
    QVERIFY(!run.h.simulator().admCalibrationSwitch());
    QVERIFY(run.h.simulator().admBirdbathCalibSwitch());

    // The next run on this tracker starts from its own parameters and puts them back on Cancel.
    expectNewRunRestores(run, secondTracker);
}

void TestAdmCalibration::parametersThatCannotBeSavedAreNotChanged()
{
    AdmRun run;
    const float original[4] = {run.param(0), run.param(1), run.param(2), run.param(3)};
    run.h.simulator().failNextCall(QStringLiteral("getAdmUserParam"), ORV_ERR_BEAM_BROKEN);
    run.h.simulator().clearCallLog();
    MessageBox::clearShown();
    run.h.child<QAction>("action_ADMLinear")->trigger();
    QVERIFY(run.advanceUntil([&] { return run.wizard() && !MessageBox::shown().isEmpty(); }));
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));

    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("could not be read")), qPrintable(MessageBox::lastText()));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("The laser beam is broken")));
    QVERIFY2(punctuatedOnce(MessageBox::lastText()), qPrintable(MessageBox::lastText()));
    QCOMPARE(run.h.callCount(QStringLiteral("updateAdmUserParam")), 0);
    QCOMPARE(run.h.callCount(QStringLiteral("setADMCalibFlag")), 0);
    expectParams(run, original);
    QVERIFY(!run.h.simulator().admCalibrationSwitch());

    // Once the tracker answers, the next run saves and zeroes as usual.
    expectNewRunRestores(run, original);
}

// A tracker that refuses the calibration mode gets its parameters back at once: no run goes on
// with a correction half zeroed, and nothing holds other writes back afterwards.
void TestAdmCalibration::aRefusedCalibrationModeIsTakenBack()
{
    AdmRun run;
    const float original[4] = {run.param(0), run.param(1), run.param(2), run.param(3)};
    run.h.simulator().failNextCall(QStringLiteral("setADMCalibrationSwitch"), ORV_ERR_BEAM_BROKEN);
    MessageBox::clearShown();
    run.h.child<QAction>("action_ADMLinear")->trigger();
    QVERIFY(run.advanceUntil([&] { return run.wizard() && !MessageBox::shown().isEmpty(); }));
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));

    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("could not be put into ADM calibration mode")),
             qPrintable(MessageBox::lastText()));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("The laser beam is broken")));
    expectParams(run, original);
    QVERIFY(!run.h.simulator().admCalibrationSwitch());
    QVERIFY(!run.wizard()->provisionalValues().held());
    QVERIFY(run.h.child<QAction>("actionBirdbath")->isEnabled());
}

void TestAdmCalibration::refusedOnAZandorTracker()
{
    AdmRun run;
    run.h.simulator().setTrackerTypeName(QStringLiteral("ZandorTracker"));
    const int homesBefore = run.h.callCount(QStringLiteral("Home"));
    MessageBox::clearShown();
    run.h.child<QAction>("action_ADMLinear")->trigger();
    QVERIFY(run.advanceUntil([&] { return !MessageBox::shown().isEmpty(); }));
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Cannot perform ADM Calibration for an Zandor-Tracker."));
    QCOMPARE(run.h.callCount(QStringLiteral("Home")), homesBefore + 1);
    QVERIFY(run.wizard() == nullptr);
}

// A run grows the wizard to fit its measuring pages; the next opening still starts at the size of
// the first, however often the user comes back.
void TestAdmCalibration::bothAdmWizardsOpenAtOneSizeEveryTime_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("ADM calibration") << QByteArray("action_ADMLinear");
    QTest::newRow("ADM verification") << QByteArray("actionADM_Verification");
}

void TestAdmCalibration::bothAdmWizardsOpenAtOneSizeEveryTime()
{
    QFETCH(QByteArray, action);
    AdmRun run;
    const auto wizard = [&]() -> QWizard * {
        MainWindow *w = run.h.window();
        return action == "action_ADMLinear" ? static_cast<QWizard *>(w->findChild<ALCWizard *>())
                                             : static_cast<QWizard *>(w->findChild<AdmVrfWzd *>());
    };
    QSize first;
    for (int opening = 0; opening < 3; ++opening) {
        run.h.child<QAction>(action.constData())->trigger();
        QVERIFY(run.advanceUntil([&] { return wizard() && wizard()->isVisible() && run.h.simulator().runningTask() == 0; }));
        if (opening == 0)
            first = wizard()->size();
        QCOMPARE(wizard()->size(), first);
        wizard()->findChild<QRadioButton *>(QStringLiteral("stablePt"))->click();
        wizard()->button(QWizard::NextButton)->click();
        QVERIFY(wizard()->currentId() != 0);
        wizard()->button(QWizard::CancelButton)->click();
        QVERIFY(run.advanceUntil([&] { return !wizard()->isVisible(); }));
    }
}

// Next on the introduction before a way of picking is chosen: the page stays and says what to do.
void TestAdmCalibration::nextWithoutAPickOptionSaysToChooseOne_data()
{
    bothAdmWizardsOpenAtOneSizeEveryTime_data();
}

void TestAdmCalibration::nextWithoutAPickOptionSaysToChooseOne()
{
    QFETCH(QByteArray, action);
    AdmRun run;
    run.h.child<QAction>(action.constData())->trigger();
    MainWindow *w = run.h.window();
    QWizard *wizard = nullptr;
    QVERIFY(run.advanceUntil([&] {
        wizard = action == "action_ADMLinear" ? static_cast<QWizard *>(w->findChild<ALCWizard *>())
                                              : static_cast<QWizard *>(w->findChild<AdmVrfWzd *>());
        return wizard && wizard->isVisible() && run.h.simulator().runningTask() == 0;
    }));
    auto *stable = wizard->findChild<QRadioButton *>(QStringLiteral("stablePt"));
    auto *manual = wizard->findChild<QRadioButton *>(QStringLiteral("manualPick"));
    QVERIFY(!stable->isChecked() && !manual->isChecked());
    MessageBox::clearShown();
    QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
    QCOMPARE(wizard->currentId(), 0);
    QCOMPARE(MessageBox::shown().size(), 1);
    const QString said = MessageBox::lastText();
    QVERIFY2(said.contains(QStringLiteral("\"Pick Stable Point\" or \"Pick Manually\"")), qPrintable(said));
    QVERIFY(MessageBox::shown().first().overVisibleWindow);

    manual->click();
    QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
    QVERIFY(wizard->currentId() != 0);
    QCOMPARE(MessageBox::shown().size(), 1);
    wizard->button(QWizard::CancelButton)->click();
    QVERIFY(run.advanceUntil([&] { return !wizard->isVisible(); }));
}

QTEST_MAIN(TestAdmCalibration)
#include "tst_admcalibration.moc"
