// The ADM verification from the main window to the report, on the simulated tracker whose ADM
// error the tests choose: before a calibration it fails where that error exceeds the tolerance,
// after one it passes.

#include "ALCMeasurePage.h"
#include "ALCProcPage.h"
#include "ALCResultPage.h"
#include "AdmRun.h"
#include "AdmVrfMeasurePage.h"
#include "AdmVrfProc.h"
#include "AdmVrfResult.h"
#include "AdmVrfStablePt.h"
#include "AdmVrfWzd.h"
#include "CaptureBuffer.h"
#include "GlobalData.h"
#include "PlotWidget.h"
#include "SimulatedOperator.h"
#include "SimulatorWindow.h"
#include "TextWidget.h"
#include "TriggeredCapture.h"
#include "admvfrintro.h"
#include "memFile.h"
#include "trkDialog.h"

#include <MessageBox.h>
#include <orvinterface/CDevController.h>
#include <SoundCue.h>

#include <qwt_abstract_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// With the factory ADM parameters (B 0.030 mm, A 20 ppm) and the IFM's birdbath error of
// 0.012 mm, this raw error leaves IFM - ADM = -5 ppm of the distance: out of tolerance from
// 2 m to 10 m (over 0.01 mm), inside it below 2 m and beyond 10 m (10 ppm allowed there).
constexpr double kScaleError = 25e-6;
constexpr double kOffsetErrorMm = 0.042;

struct Station {
    double distanceMm;
    bool fails;
};
const Station kStations[] = {{1000, false}, {2500, true}, {5000, true}, {15000, false}, {30000, false}};

QString stationScenario()
{
    QString text;
    for (const Station &station : kStations)
        text += QStringLiteral("polar 0 0 %1\n").arg(station.distanceMm);
    return text;
}

class Verification
{
public:
    explicit Verification(AdmRun &r) : run(r) {}

    AdmVrfWzd *wizard() const { return run.h.window()->findChild<AdmVrfWzd *>(); }

    // Triggers "ADM Verification" and lets the introduction's home end.
    bool open()
    {
        run.h.child<QAction>("actionADM_Verify")->trigger();
        return wizard() && wizard()->isVisible() && wizard()->currentId() == AdmVrfWzd::IntroPageId
               && run.advanceUntil([this] { return run.h.simulator().runningTask() == 0; });
    }

    void choose(bool automatic)
    {
        wizard()->findChild<QRadioButton *>(automatic ? QStringLiteral("stablePt") : QStringLiteral("manualPick"))
            ->click();
        click(QWizard::NextButton);
    }

    void click(QWizard::WizardButton which)
    {
        QAbstractButton *button = wizard()->button(which);
        QVERIFY(button && button->isVisible() && button->isEnabled());
        button->click();
    }

    bool collect(quint32 points)
    {
        return run.runUntil([points] { return GlobalData::verificationSet.collectedCount >= points; });
    }

    QTableWidget *table(int pageId) const
    {
        return wizard()->page(pageId)->findChild<QTableWidget *>(QStringLiteral("table"));
    }

    static bool isRed(QTableWidgetItem *item) { return item && item->foreground().color() == QColor(Qt::red); }

    AdmRun &run;
};

QString reportOf(AdmRun &run)
{
    return run.h.window()->reportBuffer()->text;
}

// The error plot marks each point with a yellow symbol, a colour nothing else of the plot has:
// the symbols seen in a picture, as groups of neighbouring columns holding yellow.
int yellowSymbolsIn(const QImage &picture)
{
    int symbols = 0;
    bool inSymbol = false;
    for (int x = 0; x < picture.width(); ++x) {
        bool yellow = false;
        for (int y = 0; y < picture.height() && !yellow; ++y) {
            const QColor colour = picture.pixelColor(x, y);
            yellow = colour.red() > 200 && colour.green() > 200 && colour.blue() < 80;
        }
        symbols += yellow && !inSymbol ? 1 : 0;
        inSymbol = yellow;
    }
    return symbols;
}

} // namespace

class TestAdmVerification : public QObject
{
    Q_OBJECT

private slots:
    void failsBeforeCalibrationAndPassesAfter();
    void passOrFailIsJudgedInMillimetres();
    void manualPicksAndTheLogBlock();
    void cancelEndsTheMeasurement();
    void everyBeamLossIsFollowedByOneHome();
    void homesFindTheTargetWhereTheUserLeftIt_data();
    void homesFindTheTargetWhereTheUserLeftIt();
    void beamLossHomeWithTheOperatorOffLeavesTheTarget();
    void missingSplineFileIsShownOncePerShowing();
    void noPointTakenLeavesNothingToReport_data();
    void noPointTakenLeavesNothingToReport();
    void reportLeavesOutAPlotThatCouldNotBeSaved();
    void theErrorPlotShowsEveryPoint_data();
    void theErrorPlotShowsEveryPoint();
    void refusedOnAZandorTracker();
    void theOtherAdmWizardWaitsForTheOpenOne_data();
    void theOtherAdmWizardWaitsForTheOpenOne();
    void aCaptureArmedByAnyOtherOwnerIsNeverPolled_data();
    void aCaptureArmedByAnyOtherOwnerIsNeverPolled();
    void theMeasuringPagesAskForNothingOnceTheirLastPointIsTaken_data();
    void theMeasuringPagesAskForNothingOnceTheirLastPointIsTaken();
    void theMeasuringPagesCountOnlyPointsTakenWithTheBeam_data();
    void theMeasuringPagesCountOnlyPointsTakenWithTheBeam();
};

void TestAdmVerification::failsBeforeCalibrationAndPassesAfter()
{
    AdmRun run(AdmRun::railScenario(), true);   // in service mode
    run.h.simulator().setAdmError(kScaleError, kOffsetErrorMm);
    QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    Verification v(run);
    QVERIFY(v.open());
    QCOMPARE(v.wizard()->windowTitle(), QStringLiteral("ADM Verification Wizard"));
    QCOMPARE(v.wizard()->buttonText(QWizard::FinishButton), QStringLiteral("Finish/Report"));

    v.choose(true);
    QCOMPARE(v.wizard()->currentId(), int(AdmVrfWzd::StablePageId));
    QVERIFY(run.h.simulator().admVerification());
    QVERIFY(v.collect(5));
    QTableWidget *table = v.table(AdmVrfWzd::StablePageId);
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(std::fabs(GlobalData::verificationSet.ifm[i] - kStations[i].distanceMm) < 0.1, qPrintable(QString::number(i)));
        QVERIFY2(Verification::isRed(table->item(i, 3)) == kStations[i].fails, qPrintable(QString::number(i)));
        QVERIFY(!Verification::isRed(table->item(i, 0)));
    }
    for (int column = 0; column < 4; ++column)
        QVERIFY(table->columnWidth(column) > table->fontMetrics().horizontalAdvance(table->item(4, column)->text()));
    QCOMPARE(v.wizard()->currentPage()->title(), QStringLiteral("Measured Points 5"));

    v.click(QWizard::NextButton);
    QCOMPARE(v.wizard()->currentId(), int(AdmVrfWzd::ResultPageId));
    QVERIFY(!run.h.simulator().admVerification());
    AdmVrfResult *result = v.wizard()->resultPage();
    QVERIFY(result->findChild<QTextEdit *>(QStringLiteral("resultMsg"))->toPlainText().contains(
        QStringLiteral("ADM Verification Procedure is stopped. Total of 5 points are collected in the process.")));

    // Service mode: the error plot is saved as a picture that the report shows.
    QVERIFY(result->plotSaved);
    const QFileInfo picture(result->plotFile);
    QCOMPARE(picture.absolutePath(), QDir::current().absoluteFilePath(QStringLiteral("ADMVeriPlots")));
    QVERIFY(picture.fileName().startsWith(QStringLiteral("ADMVerification_")));
    QVERIFY(picture.size() > 0);
    QVERIFY(!QImage(result->plotFile).isNull());
    // On screen: room enough to read, and a legend whose entries paint although they were made
    // while the wizard held back its updates to switch pages.
    QVERIFY(result->plot->width() >= 460 && result->plot->height() >= 220);
    const QList<QwtLegendLabel *> entries = result->plot->legend()->findChildren<QwtLegendLabel *>();
    QCOMPARE(entries.size(), 3);
    for (QwtLegendLabel *entry : entries)
        QVERIFY2(entry->isVisible() && entry->updatesEnabled(), qPrintable(entry->text().text()));

    result->findChild<QTextEdit *>(QStringLiteral("addNotes"))->setPlainText(QStringLiteral("Rail <A>"));
    SoundCue::clearRequested();
    v.click(QWizard::FinishButton);
    QVERIFY(!v.wizard()->isVisible());
    QVERIFY(SoundCue::requested().contains(QStringLiteral("ORV_Sound/Connected.wav")));
    QVERIFY(v.wizard()->report.isEmpty());

    // The report section lists every point, the failing ones with a red difference.
    const QString report = reportOf(run);
    QVERIFY(report.contains(QStringLiteral("<b>Tracker System Check : ADM Verification</b>")));
    QVERIFY(report.contains(QStringLiteral("<b>SMR type used : 1.5 inch</b>")));
    QVERIFY(report.contains(QStringLiteral("<th>ADM Distance(mm)</th><th>IFM Distance(mm)</th><th>ADM Intensity(V)</th>"
                                           "<th>IFM-ADM(mm)</th>")));
    QCOMPARE(report.count(QStringLiteral("<tr><td>")), 5);
    QCOMPARE(report.count(QStringLiteral("<font color = red>")), 2);
    QVERIFY(report.contains(QStringLiteral("<img src = '") + result->plotFile + QStringLiteral("' height='450' width='680'/>")));
    QVERIFY(report.contains(QStringLiteral("<html><b>Notes:</b> Rail &lt;A&gt;</html><html><br><br></br></br></html>\r\n")));

    // Calibrate, then verify again: every point passes.
    QVERIFY(run.h.simulator().loadScenario(AdmRun::railScenario()));
    QVERIFY(run.openWizard());
    run.startMeasuring(10, true);
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QVERIFY(run.runUntilFitted());
    run.clickWizardButton(QWizard::FinishButton);
    QVERIFY(!run.wizard()->isVisible());

    QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    QVERIFY(v.open());
    v.choose(true);
    QVERIFY(v.collect(5));
    for (int i = 0; i < 5; ++i)
        QVERIFY2(!Verification::isRed(v.table(AdmVrfWzd::StablePageId)->item(i, 3)), qPrintable(QString::number(i)));
    const QString firstPlot = result->plotFile;
    v.click(QWizard::NextButton);
    v.click(QWizard::FinishButton);
    const QString all = reportOf(run);
    const QString second = all.mid(all.lastIndexOf(QStringLiteral("Tracker System Check : ADM Verification")));
    QVERIFY(all.indexOf(QStringLiteral("Operation : ADM Calibration")) > report.size() - 10);
    QCOMPARE(second.count(QStringLiteral("<tr><td>")), 5);
    QVERIFY(!second.contains(QStringLiteral("<font color = red>")));
    // Each showing of the result page draws three new curves and writes a picture of its own.
    QCOMPARE(result->plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 3);
    QVERIFY(QFileInfo(result->plotFile).size() > 0);
    Q_UNUSED(firstPlot)
}

void TestAdmVerification::passOrFailIsJudgedInMillimetres()
{
    AdmRun run;
    run.h.simulator().setAdmError(kScaleError, kOffsetErrorMm);
    QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    run.h.chooseUnit("comboBox", QStringLiteral("Inch"));
    Verification v(run);
    QVERIFY(v.open());
    v.choose(true);
    QVERIFY(v.collect(5));
    QTableWidget *table = v.table(AdmVrfWzd::StablePageId);
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("IFM-ADM (inch)"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("ADM Intensity (V)"));
    // 0.0125 mm at 2.5 m is about 0.0005 inch, yet still out of tolerance.
    for (int i = 0; i < 5; ++i)
        QVERIFY2(Verification::isRed(table->item(i, 3)) == kStations[i].fails, qPrintable(QString::number(i)));
    QVERIFY(table->item(1, 0)->text().trimmed().startsWith(QStringLiteral("98.4")));
    v.click(QWizard::NextButton);
    v.click(QWizard::FinishButton);
    const QString report = reportOf(run);
    QVERIFY(report.contains(QStringLiteral("<th>IFM-ADM(inch)</th>")));
    QCOMPARE(report.count(QStringLiteral("<font color = red>")), 2);
    // Not in service mode: no plot and no picture.
    QVERIFY(!report.contains(QStringLiteral("<img")));
    QVERIFY(v.wizard()->resultPage()->plot == nullptr);
}

void TestAdmVerification::manualPicksAndTheLogBlock()
{
    AdmRun run;
    QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    Verification v(run);
    QVERIFY(v.open());
    // Next without an option stays on the introduction.
    v.click(QWizard::NextButton);
    QCOMPARE(v.wizard()->currentId(), int(AdmVrfWzd::IntroPageId));
    v.choose(false);
    QCOMPARE(v.wizard()->currentId(), int(AdmVrfWzd::ManualPageId));
    auto *page = v.wizard()->manualPage();
    QCOMPARE(page->title(), QStringLiteral("Picked Points 0"));
    QCOMPARE(v.wizard()->buttonText(QWizard::CustomButton2), QStringLiteral("Pick"));
    QCOMPARE(v.table(AdmVrfWzd::ManualPageId)->rowCount(), 5000);

    auto *view = page->findChild<QCheckBox *>(QStringLiteral("checkBox"));
    view->click();
    QVERIFY(run.runUntil([&] { return v.wizard()->distanceWindow.isVisible(); }));

    const auto atStation = [&] { return run.h.simulator().scenarioStep() >= 0; };
    QVERIFY(run.runUntil(atStation));
    for (quint32 point = 1; point <= 2; ++point) {
        v.click(QWizard::CustomButton2);
        QVERIFY(page->isTriggerPending());
        v.click(QWizard::CustomButton2);   // ignored until the record has arrived
        QVERIFY(v.collect(point));
        QVERIFY(run.runUntil([&] { return !page->isTriggerPending(); }));
    }
    QCOMPARE(run.h.callCount(QStringLiteral("TrackerCommandTrigger")), 2);
    QCOMPARE(page->title(), QStringLiteral("Picked Points 2"));
    QVERIFY(run.runUntil([&] { return v.wizard()->distanceWindow.topLine->text() == QStringLiteral("Collected Points: 2"); }));
    QCOMPARE(v.table(AdmVrfWzd::ManualPageId)->item(0, 0)->text().size(), 15);
    QVERIFY(v.table(AdmVrfWzd::ManualPageId)->item(0, 0)->text().contains(QRegularExpression(QStringLiteral("^ +\\d+\\.\\d{5}$"))));

    // Back homes again and keeps nothing of the run; then two points and Next.
    const int homes = run.h.callCount(QStringLiteral("Home"));
    v.click(QWizard::BackButton);
    QCOMPARE(run.h.callCount(QStringLiteral("Home")), homes + 1);
    QVERIFY(!v.wizard()->introPage()->pointPicked);
    QVERIFY(!page->isPolling());
    // Nothing feeds the distance window on the introduction: it goes with the page.
    QVERIFY(!v.wizard()->distanceWindow.isVisible());
    QVERIFY(!view->isChecked());
    QVERIFY(run.advanceUntil([&] { return run.h.simulator().runningTask() == 0; }));
    v.click(QWizard::NextButton);
    view->click();
    QVERIFY(run.runUntil([&] { return v.wizard()->distanceWindow.isVisible(); }));
    QVERIFY(run.runUntil(atStation));
    v.click(QWizard::CustomButton2);
    QVERIFY(v.collect(1));
    QVERIFY(run.runUntil([&] { return !page->isTriggerPending(); }));
    v.click(QWizard::CustomButton2);
    QVERIFY(v.collect(2));
    QVERIFY(run.runUntil([&] { return page->points() == 2; }));
    v.click(QWizard::NextButton);
    QVERIFY(!v.wizard()->distanceWindow.isVisible());
    QVERIFY(!view->isChecked());
    QCOMPARE(v.wizard()->pointCount, 2);

    // The log block: eight lines and two empty ones.
    const QString log = run.trackerLog();
    const int start = log.lastIndexOf(QStringLiteral("ADM Verification at: "));
    QVERIFY(start >= 0);
    const QStringList lines = log.mid(start).split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 10);
    QVERIFY(lines[1].startsWith(QStringLiteral("Firmware version used : 5.12")));
    QVERIFY(lines[3].startsWith(QStringLiteral("Air Temperature-Centigrade : 20")));
    QCOMPARE(lines[5], QStringLiteral("IFM(mm)\t\tADM(mm)\t\tIFM-ADM(mm)\tADM_Intensity(V)"));
    QVERIFY(lines[6].contains(QRegularExpression(QStringLiteral("^ +\\d+\\.\\d{4}\t +\\d+\\.\\d{4}\t +-?\\d+\\.\\d{4}\t\\d\\.\\d{4}$"))));
    QCOMPARE(lines[8], QString());
    QCOMPARE(lines[9], QString());

    v.click(QWizard::FinishButton);
    QCOMPARE(reportOf(run).count(QStringLiteral("<tr><td>")), 2);
}

void TestAdmVerification::cancelEndsTheMeasurement()
{
    AdmRun run;
    QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    Verification v(run);
    QVERIFY(v.open());
    v.choose(true);
    QVERIFY(v.collect(1));
    const QString reportBefore = reportOf(run);
    const int aborts = run.h.callCount(QStringLiteral("AbortTask"));
    v.click(QWizard::CancelButton);
    QVERIFY(!v.wizard()->isVisible());
    QVERIFY(!v.wizard()->stablePage()->isPolling());
    QVERIFY(!run.h.simulator().admVerification());
    QCOMPARE(run.h.callCount(QStringLiteral("AbortTask")), aborts + 1);
    QCOMPARE(reportOf(run), reportBefore);

    // The hidden wizard leaves the tracker alone: no further calls while the clock runs.
    const QStringList callsBefore = run.h.simulator().callLog();
    run.h.simulator().clearCallLog();
    QTest::qWait(30);
    run.h.advance(2000);
    for (const QString &call : run.h.simulator().callLog())
        QVERIFY2(call.startsWith(QStringLiteral("getRTData")), qPrintable(call));   // the main window's display only
    QVERIFY(!callsBefore.isEmpty());

    // The next run starts afresh.
    QVERIFY(v.open());
    QCOMPARE(v.wizard()->pointCount, 0);
    QVERIFY(!v.wizard()->introPage()->pointPicked);
    QVERIFY(v.wizard()->findChild<QRadioButton *>(QStringLiteral("stablePt"))->isChecked());
}

void TestAdmVerification::everyBeamLossIsFollowedByOneHome()
{
    AdmRun run;
    // The beam breaks as the target arrives at the second and at the fourth station.
    QVERIFY(run.h.simulator().loadScenario(
        QStringLiteral("polar 0 0 1000\npolar 0 0 2500 break\npolar 0 0 5000\npolar 0 0 15000 break\npolar 0 0 30000\n")));
    Verification v(run);
    QVERIFY(v.open());
    const int homes = run.h.callCount(QStringLiteral("Home"));
    v.choose(true);
    // Each loss is re-homed once; the operator then brings the target back to its station. The
    // operator carried the target on while the record of the station before was averaged: the
    // loss leaves that record without a distance, and it gives no point.
    QVERIFY(v.collect(5));
    const AdmCaptureSet &set = GlobalData::verificationSet;
    QVERIFY(set.withoutDistance >= 2);
    QCOMPARE(run.h.callCount(QStringLiteral("Home")) - homes, int(set.withoutDistance));
    QVERIFY(std::fabs(set.ifm[1] - 15000.0f) < 0.1f);
    for (int i = 0; i < 5; ++i) {
        const float ifm = set.ifm[i];
        QVERIFY2(std::fabs(ifm - 1000.0f) > 1.0f && std::fabs(ifm - 5000.0f) > 1.0f, qPrintable(QString::number(ifm)));
    }
}

void TestAdmVerification::homesFindTheTargetWhereTheUserLeftIt_data()
{
    QTest::addColumn<bool>("operatorOn");
    QTest::addColumn<bool>("leftInNest");
    QTest::newRow("operator on, target 3 m in front") << true << false;
    QTest::newRow("operator off, target in the nest") << false << true;
    QTest::newRow("operator off, target 3 m in front") << false << false;
}

// The introduction homes the tracker. The operator puts the target into the nest for it; with
// the operator off the home finds the target where the user left it: in the nest it locks on,
// elsewhere it fails, the tracker's error is shown and the target stays. Opened again once the
// user has put the target into the nest, the verification homes.
void TestAdmVerification::homesFindTheTargetWhereTheUserLeftIt()
{
    QFETCH(bool, operatorOn);
    QFETCH(bool, leftInNest);
    AdmRun run;
    orv::SimulatorControl &simulator = run.h.simulator();
    QVERIFY(simulator.loadScenario(stationScenario()));
    simulator.setScriptedOperator(operatorOn);
    if (leftInNest)
        simulator.placeTargetInNest(0);
    else
        simulator.placeTargetAt(0.0, 0.0, 3000.0);
    MessageBox::clearShown();
    Verification v(run);
    QVERIFY(v.open());

    const bool homes = operatorOn || leftInNest;
    const QString noTarget = QStringLiteral("The home found no target in the birdbath nest.");
    QCOMPARE(simulator.shopFloorState().nest, homes ? 0 : -1);
    QCOMPARE(simulator.shopFloorState().beamOnTarget, homes);
    QCOMPARE(MessageBox::lastText().startsWith(noTarget), !homes);
    if (homes)
        return;
    QVERIFY(std::fabs(simulator.shopFloorState().distanceMm - 3000.0) < 1e-6);

    simulator.placeTargetInNest(0);
    v.click(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !v.wizard()->isVisible() && simulator.runningTask() == 0; }));
    QVERIFY(v.open());
    QCOMPARE(simulator.shopFloorState().nest, 0);
    QVERIFY(simulator.shopFloorState().beamOnTarget);
}

// With the operator off, the home after a beam loss finds no target in the nest: it fails and
// leaves the target where the user held it.
void TestAdmVerification::beamLossHomeWithTheOperatorOffLeavesTheTarget()
{
    AdmRun run;
    orv::SimulatorControl &simulator = run.h.simulator();
    QVERIFY(simulator.loadScenario(stationScenario()));
    simulator.setScriptedOperator(false);
    Verification v(run);
    QVERIFY(v.open());
    v.choose(false);
    simulator.placeTargetAt(0.0, 0.0, 3000.0);   // the beam follows it
    QVERIFY(simulator.shopFloorState().beamOnTarget);
    const int homes = run.h.callCount(QStringLiteral("Home"));
    MessageBox::clearShown();

    simulator.breakBeam();
    QVERIFY(run.runUntil([&] {
        return run.h.callCount(QStringLiteral("Home")) > homes && simulator.runningTask() == 0
               && !MessageBox::shown().isEmpty();
    }));
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("The home found no target in the birdbath nest.")),
             qPrintable(MessageBox::lastText()));
    const orv::ShopFloorState state = simulator.shopFloorState();
    QCOMPARE(state.nest, -1);
    QVERIFY(!state.beamOnTarget);
    QVERIFY(std::fabs(state.distanceMm - 3000.0) < 1e-6);
    QVERIFY(std::fabs(state.azimuthDeg) < 1e-9);
}

void TestAdmVerification::missingSplineFileIsShownOncePerShowing()
{
    AdmRun run;
    QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    run.h.simulator().setAdmSplineFilePresent(false);
    Verification v(run);
    QVERIFY(v.open());
    MessageBox::clearShown();
    v.choose(true);
    QVERIFY(run.runUntil([&] { return run.h.callCount(QStringLiteral("isADMSplineFilePresent")) >= 20; }));
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("spline file")));
    QCOMPARE(GlobalData::verificationSet.collectedCount, 0u);

    // The result page checks once more and then leaves its section out of the report.
    v.click(QWizard::NextButton);
    QCOMPARE(MessageBox::shown().size(), 2);
    QVERIFY(v.wizard()->report.isEmpty());
    QVERIFY(v.wizard()->resultPage()->findChild<QTextEdit *>(QStringLiteral("resultMsg"))->toPlainText().contains(
        QStringLiteral("No point was taken")));
    v.click(QWizard::CancelButton);
    QVERIFY(!reportOf(run).contains(QStringLiteral("ADM Verification")));
}

// Next before any point: the result page says so and offers nothing to report, no Finish/Report
// button at all; no picture is saved and the tracker log gets no block. Cancel closes with the
// report as it was, and the next run that takes a point offers Finish/Report again.
void TestAdmVerification::noPointTakenLeavesNothingToReport_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::newRow("pick manually") << false;
    QTest::newRow("pick stable points") << true;
}

void TestAdmVerification::noPointTakenLeavesNothingToReport()
{
    QFETCH(bool, automatic);
    AdmRun run(AdmRun::railScenario(), true);   // in service mode
    Verification v(run);
    QVERIFY(v.open());
    const QString reportBefore = reportOf(run);
    v.choose(automatic);
    v.click(QWizard::NextButton);
    QCOMPARE(v.wizard()->currentId(), int(AdmVrfWzd::ResultPageId));
    const QString shown = v.wizard()->resultPage()->findChild<QTextEdit *>(QStringLiteral("resultMsg"))->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("No point was taken")), qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("Canceled")));
    // No tick over a run without a point.
    const auto pictureIs = [&](const char *picture) {
        return v.wizard()->resultPage()->pixmap(QWizard::WatermarkPixmap).toImage()
               == QPixmap(QString::fromLatin1(picture)).toImage();
    };
    QVERIFY(pictureIs(":/rsc/image/ADMVerify_NoPoint.PNG"));
    QAbstractButton *finish = v.wizard()->button(QWizard::FinishButton);
    QVERIFY(!finish->isVisible());
    QVERIFY(v.wizard()->button(QWizard::CancelButton)->isVisible());
    QVERIFY(QDir(QStringLiteral("ADMVeriPlots")).entryList(QDir::Files).isEmpty());
    QVERIFY(!run.trackerLog().contains(QStringLiteral("ADM Verification at: ")));
    v.click(QWizard::CancelButton);
    QVERIFY(!v.wizard()->isVisible());
    QCOMPARE(reportOf(run), reportBefore);

    QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    QVERIFY(v.open());
    v.choose(true);
    QVERIFY(v.collect(1));
    v.click(QWizard::NextButton);
    QCOMPARE(v.wizard()->currentId(), int(AdmVrfWzd::ResultPageId));
    QVERIFY(finish->isVisible() && finish->isEnabled());
    QVERIFY(pictureIs(":/rsc/image/watermark2.PNG"));
    v.click(QWizard::FinishButton);
    QVERIFY(!v.wizard()->isVisible());
    QVERIFY(reportOf(run).contains(QStringLiteral("Tracker System Check : ADM Verification")));
}

void TestAdmVerification::reportLeavesOutAPlotThatCouldNotBeSaved()
{
    AdmRun run(AdmRun::railScenario(), true);   // in service mode
    QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    // A file where the picture folder should be: the folder cannot be made, the picture not saved.
    QFile blocker(QDir::current().absoluteFilePath(QStringLiteral("ADMVeriPlots")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Verification v(run);
    QVERIFY(v.open());
    v.choose(true);
    QVERIFY(v.collect(2));
    v.click(QWizard::NextButton);
    QVERIFY(!v.wizard()->resultPage()->plotSaved);
    v.click(QWizard::FinishButton);
    QCOMPARE(reportOf(run).count(QStringLiteral("<tr><td>")), 2);
    QVERIFY(!reportOf(run).contains(QStringLiteral("<img")));
}

void TestAdmVerification::theErrorPlotShowsEveryPoint_data()
{
    QTest::addColumn<double>("scaleError");
    QTest::addColumn<double>("offsetErrorMm");
    QTest::addColumn<bool>("withinTheFixedRange");
    // The factory ADM parameters (with the IFM's birdbath error) take out 20 ppm and 0.042 mm.
    QTest::newRow("no error left") << 20e-6 << 0.042 << true;
    QTest::newRow("120 ppm and 0.13 mm: every point out") << 120e-6 << 0.13 << false;
}

// The plot on the page and its saved picture (the report's) show every point: the error axis
// keeps its +-0.04 mm while the points fit and takes them all in when they do not.
void TestAdmVerification::theErrorPlotShowsEveryPoint()
{
    QFETCH(double, scaleError);
    QFETCH(double, offsetErrorMm);
    QFETCH(bool, withinTheFixedRange);
    AdmRun run(AdmRun::railScenario(), true);   // in service mode
    run.h.simulator().setAdmError(scaleError, offsetErrorMm);
    QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    Verification v(run);
    QVERIFY(v.open());
    v.choose(true);
    const int points = int(std::size(kStations));
    QVERIFY(v.collect(quint32(points)));
    QVector<double> errors;
    for (int i = 0; i < points; ++i)
        errors << v.table(AdmVrfWzd::StablePageId)->item(i, 3)->text().toDouble();
    const auto [least, most] = std::minmax_element(errors.cbegin(), errors.cend());
    QCOMPARE(*least > -0.04 && *most < 0.04, withinTheFixedRange);
    v.click(QWizard::NextButton);

    auto *plot = v.wizard()->currentPage()->findChild<QwtPlot *>();
    QVERIFY(plot && plot->isVisible());
    const QwtScaleDiv &axis = plot->axisScaleDiv(QwtPlot::yLeft);
    if (withinTheFixedRange) {
        QCOMPARE(axis.lowerBound(), -0.04);
        QCOMPARE(axis.upperBound(), 0.04);
    } else {
        QVERIFY2(axis.lowerBound() < *least && axis.upperBound() > *most,
                 qPrintable(QStringLiteral("%1 .. %2 for %3 .. %4")
                                .arg(axis.lowerBound()).arg(axis.upperBound()).arg(*least).arg(*most)));
    }
    const QFileInfoList pictures = QDir(QStringLiteral("ADMVeriPlots")).entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(yellowSymbolsIn(QImage(pictures.first().filePath())), points);
    v.click(QWizard::FinishButton);
}

void TestAdmVerification::refusedOnAZandorTracker()
{
    AdmRun run;
    run.h.simulator().setTrackerTypeName(QStringLiteral("ZandorTracker"));
    const int homes = run.h.callCount(QStringLiteral("Home"));
    MessageBox::clearShown();
    run.h.child<QAction>("actionADM_Verification")->trigger();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Cannot perform ADM Verification for an Zandor-Tracker."));
    QCOMPARE(run.h.callCount(QStringLiteral("Home")), homes);
    QVERIFY(run.h.window()->findChild<AdmVrfWzd *>() == nullptr);
}

void TestAdmVerification::theOtherAdmWizardWaitsForTheOpenOne_data()
{
    QTest::addColumn<bool>("calibrationFirst");
    QTest::newRow("verification asked for during a calibration") << true;
    QTest::newRow("calibration asked for during a verification") << false;
}

// Each ADM wizard runs with the ADM correction as its run needs it: the other one does not open
// beside it (its actions are disabled, and its launcher says why), and the open one's capture
// goes on untouched.
void TestAdmVerification::theOtherAdmWizardWaitsForTheOpenOne()
{
    QFETCH(bool, calibrationFirst);
    AdmRun run;
    Verification v(run);
    AdmCaptureSet &first = calibrationFirst ? GlobalData::calibrationSet : GlobalData::verificationSet;
    if (calibrationFirst) {
        QVERIFY(run.openWizard());
        run.startMeasuring(10, true);
    } else {
        QVERIFY(v.open());
        v.choose(true);
    }
    QVERIFY(run.runUntil([&] { return first.collectedCount >= 2; }));
    MessageBox::clearShown();

    const char *other = calibrationFirst ? "actionADM_Verify" : "action_ADMLinear";
    QVERIFY(!run.h.child<QAction>(other)->isEnabled());
    run.h.child<QAction>(other)->trigger();   // the launcher called all the same
    run.advanceUntil([&] { return !MessageBox::shown().isEmpty(); });
    const QString open = calibrationFirst ? QStringLiteral("ADM Calibration") : QStringLiteral("ADM Verification");
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("The %1 is open. Finish or cancel it before you start another procedure.").arg(open));
    QWizard *second = calibrationFirst ? static_cast<QWizard *>(run.h.window()->findChild<AdmVrfWzd *>())
                                       : static_cast<QWizard *>(run.wizard());
    QVERIFY(!second || !second->isVisible());

    const quint32 before = first.collectedCount;
    QVERIFY(run.runUntil([&] { return first.collectedCount > before; }));
    QVERIFY(!first.takenOver());
}

void TestAdmVerification::aCaptureArmedByAnyOtherOwnerIsNeverPolled_data()
{
    QTest::addColumn<QString>("owner");
    QTest::newRow("data collection or service tool") << "buffer";
    QTest::newRow("birdbath or scale-bar page") << "triggered";
}

void TestAdmVerification::aCaptureArmedByAnyOtherOwnerIsNeverPolled()
{
    QFETCH(QString, owner);
    AdmRun run;
    QVERIFY(run.openWizard());
    run.startMeasuring(10, true);
    AdmCaptureSet &set = GlobalData::calibrationSet;
    QVERIFY(run.runUntil([&] { return set.collectedCount >= 2; }));
    auto *page = qobject_cast<ALCMeasurePage *>(run.wizard()->currentPage());
    QVERIFY(page && page->isPolling());
    const quint32 kept = set.collectedCount;
    const std::vector<float> keptIfm(set.ifm, set.ifm + kept);

    // Another window arms a triggered capture of its own straight on the device and records.
    CORVDevice *device = run.h.window()->device();
    CaptureBuffer buffer(device);
    TriggeredCapture triggered;
    const TCKDATAMASK mask(0x600010);
    MessageBox::clearShown();
    if (owner == QLatin1String("buffer")) {
        QString error;
        QVERIFY2(buffer.allocate(3, 20, &error), qPrintable(error));
        void *status = nullptr;
        QCOMPARE(CDevController(device).TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED, buffer.data(), mask, 20, 1,
                                                                  status, false),
                 int(ORV_OK));
        buffer.setArmed();
    } else {
        QVERIFY(triggered.arm(device, mask, 20));
    }
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(device->TrackerCommandTrigger(), int(ORV_OK));
        run.h.advance(MainWindowHarness::taskMs);
    }

    // The ADM set copies none of the other capture's records and says its own has ended.
    QVERIFY(run.runUntil([&] { return !page->isPolling(); }));
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("has started a capture of its own")),
             qPrintable(MessageBox::lastText()));
    QVERIFY(set.takenOver());
    QCOMPARE(set.collectedCount, kept);
    for (quint32 i = 0; i < kept; ++i)
        QCOMPARE(set.ifm[i], keptIfm[i]);
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
}

void TestAdmVerification::theMeasuringPagesAskForNothingOnceTheirLastPointIsTaken_data()
{
    QTest::addColumn<bool>("calibration");   // else the verification
    QTest::addColumn<bool>("automatic");     // stable points, else picks
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("refused");   // the trigger the tracker refuses (1: the first), 0: none
    QTest::newRow("verification, stable, one point") << false << true << 1 << 0;
    QTest::newRow("verification, stable, three points") << false << true << 3 << 0;
    QTest::newRow("verification, picks, one point") << false << false << 1 << 0;
    QTest::newRow("verification, picks, first refused") << false << false << 2 << 1;
    QTest::newRow("calibration, stable, three points") << true << true << 3 << 0;
    QTest::newRow("calibration, stable, last refused") << true << true << 3 << 3;
    QTest::newRow("calibration, picks, three points") << true << false << 3 << 0;
    QTest::newRow("calibration, picks, second refused") << true << false << 3 << 2;
}

// A measuring page walks the operator on along the ADM line to each station where it takes a
// point, and to none beyond: its last point taken, it asks for nothing, and the "Simulated
// tracker" window says so while the page still shows. A trigger the tracker refuses is no point
// taken: the stable-point page walks on to try again, a pick is tried again where the SMR stands.
void TestAdmVerification::theMeasuringPagesAskForNothingOnceTheirLastPointIsTaken()
{
    QFETCH(bool, calibration);
    QFETCH(bool, automatic);
    QFETCH(int, points);
    QFETCH(int, refused);
    AdmRun run;   // its rail serves the calibration
    Verification v(run);
    if (!calibration)
        QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    // The SMR goes only where the page asks: the operator who follows the procedure carries it,
    // not the tracker's scripted one.
    run.h.simulator().setScriptedOperator(false);
    run.h.window()->simulatedOperator()->setFollowsProcedure(true);
    const auto wizard = [&]() -> QWizard * {
        return calibration ? static_cast<QWizard *>(run.wizard()) : static_cast<QWizard *>(v.wizard());
    };
    auto *line = run.h.window()->simulatorWindow()->findChild<QLabel *>(QStringLiteral("askedStepLabel"));
    QVERIFY(line);
    struct Shown
    {
        int page;
        QString text;
    };
    QList<Shown> shown;   // the window's line each time the page's step changes, and the page then
    const QMetaObject::Connection watch = QObject::connect(
        run.h.window()->simulatedOperator(), &SimulatedOperator::stepAsked, line,
        [&] { shown.append({wizard() ? wizard()->currentId() : -1, line->text()}); });
    const auto unwatch = qScopeGuard([&] { QObject::disconnect(watch); });

    const AdmCaptureSet &set = calibration ? GlobalData::calibrationSet : GlobalData::verificationSet;
    int measuringId = 0;
    int resultId = 0;
    if (calibration) {
        QVERIFY(run.openWizard());
        run.startMeasuring(points, automatic);
        measuringId = automatic ? ALCWizard::StablePageId : ALCWizard::ManualPageId;
        resultId = ALCWizard::ResultPageId;
    } else {
        QVERIFY(v.open());
        v.choose(automatic);
        // The verification's capture holds 5000 points; a smaller one brings its last point in seconds.
        GlobalData::verificationSet.targetCount = quint32(points);
        measuringId = automatic ? AdmVrfWzd::StablePageId : AdmVrfWzd::ManualPageId;
        resultId = AdmVrfWzd::ResultPageId;
    }
    QCOMPARE(wizard()->currentId(), measuringId);
    if (refused > 0)
        run.h.simulator().failNextCall(QStringLiteral("TrackerCommandTrigger"), ORV_ERR_BEAM_BROKEN, 1, refused - 1);
    const auto onResult = [&] { return wizard()->currentId() == resultId; };
    if (!automatic) {
        // A Pick at each station the operator has walked to, once the point before is in; a refused
        // Pick is pressed again where the SMR stands.
        const auto pickPending = [&] {
            QWizardPage *page = wizard()->page(measuringId);
            return calibration ? qobject_cast<ALCProcPage *>(page)->isTriggerPending()
                               : qobject_cast<AdmVrfProc *>(page)->isTriggerPending();
        };
        const auto readyToPick = [&] {
            REALTIME_INFO info;
            run.h.window()->device()->getRTData(info);
            return !info.pathError && info.operationMode == ORV_MODE_TRACK && !pickPending()
                   && run.h.simulator().scenarioStep() == int(set.collectedCount);
        };
        const int picks = points + (refused > 0 ? 1 : 0);
        for (int pick = 0; pick < picks; ++pick) {
            QVERIFY(run.runUntil(readyToPick));
            wizard()->button(QWizard::CustomButton2)->click();
        }
    }
    QVERIFY(run.runUntil(onResult));
    QCOMPARE(set.collectedCount, quint32(points));

    // A page that takes its points by itself says that it waits for the SMR to rest, and for what.
    const QString walk = automatic ? QStringLiteral("The page asks: SMR on to the next station of the ADM line, then "
                                                    "hold it still until its distance scatters less than the error "
                                                    "band, 0.005 mm")
                                   : QStringLiteral("The page asks: SMR on to the next station of the ADM line");
    const QString nothing = QStringLiteral("The page asks for nothing.");
    const auto walks = std::count_if(shown.begin(), shown.end(), [&](const Shown &s) { return s.text == walk; });
    QCOMPARE(int(walks), points + (automatic && refused > 0 ? 1 : 0));
    const auto afterLastWalk = std::find_if(shown.rbegin(), shown.rend(), [&](const Shown &s) { return s.text == walk; }).base();
    QVERIFY(afterLastWalk != shown.end());
    QCOMPARE(afterLastWalk->page, measuringId);
    QVERIFY(std::all_of(afterLastWalk, shown.end(), [&](const Shown &s) { return s.text == nothing; }));
}

void TestAdmVerification::theMeasuringPagesCountOnlyPointsTakenWithTheBeam_data()
{
    QTest::addColumn<bool>("calibration");   // else the verification
    QTest::addColumn<bool>("automatic");     // stable points, else picks
    QTest::addColumn<QString>("beam");       // "held", "broken" at the trigger, "lost" while averaged
    QTest::addColumn<QString>("told");       // what the refusal says; empty: no refusal
    const QString deviceMessage = QStringLiteral("The laser beam is broken");
    const QString lostWhileAveraged = QStringLiteral("gave no distance for it: no point was taken");
    const struct {
        bool calibration;
        const char *name;
    } wizards[] = {{true, "calibration"}, {false, "verification"}};
    for (const auto &wizard : wizards) {
        for (bool automatic : {false, true}) {
            const QByteArray page = QByteArray(wizard.name) + (automatic ? ", stable" : ", picks");
            // The calibration's Pick looks at the beam itself before it asks the tracker.
            const QString broken = wizard.calibration && !automatic ? QStringLiteral("No point was taken")
                                                                    : deviceMessage;
            QTest::newRow(page + ", beam held") << wizard.calibration << automatic << "held" << QString();
            QTest::newRow(page + ", beam broken") << wizard.calibration << automatic << "broken" << broken;
            QTest::newRow(page + ", beam lost while averaged")
                << wizard.calibration << automatic << "lost" << lostWhileAveraged;
        }
    }
}

// A point is counted, shown and kept only when the tracker measured it with the beam on the
// target all through its averaging. A trigger refused for want of a beam, or a record whose
// averaging saw the beam leave, says so and leaves nothing: no point, no row, no log block.
void TestAdmVerification::theMeasuringPagesCountOnlyPointsTakenWithTheBeam()
{
    QFETCH(bool, calibration);
    QFETCH(bool, automatic);
    QFETCH(QString, beam);
    QFETCH(QString, told);
    AdmRun run;
    Verification v(run);
    if (!calibration)
        QVERIFY(run.h.simulator().loadScenario(stationScenario()));
    QWizard *wizard = nullptr;
    if (calibration) {
        QVERIFY(run.openWizard());
        run.startMeasuring(3, automatic);
        wizard = run.wizard();
    } else {
        QVERIFY(v.open());
        v.choose(automatic);
        wizard = v.wizard();
    }
    QWizardPage *page = wizard->currentPage();
    auto *table = page->findChild<QTableWidget *>(QStringLiteral("table"));
    const AdmCaptureSet &set = calibration ? GlobalData::calibrationSet : GlobalData::verificationSet;
    const auto triggers = [&] { return run.h.callCount(QStringLiteral("TrackerCommandTrigger")); };
    const auto atStation = [&] {
        REALTIME_INFO info;
        run.h.window()->device()->getRTData(info);
        return !info.pathError && !info.distanceError && info.operationMode == ORV_MODE_TRACK
               && run.h.simulator().scenarioStep() >= 0;
    };
    MessageBox::clearShown();

    if (!automatic) {
        QVERIFY(run.runUntil(atStation));
        if (beam == QLatin1String("broken"))
            run.h.simulator().breakBeam();
        wizard->button(QWizard::CustomButton2)->click();
    } else {
        if (beam == QLatin1String("broken"))
            run.h.simulator().failNextCall(QStringLiteral("TrackerCommandTrigger"), ORV_ERR_BEAM_BROKEN);
        QVERIFY(run.runUntil([&] { return triggers() == 1; }));
    }
    if (beam == QLatin1String("lost")) {
        QCOMPARE(triggers(), 1);
        run.h.simulator().scheduleBeamBreak(100);   // while the record is averaged
        QVERIFY(run.runUntil([&] { return set.withoutDistance == 1; }));
    }

    if (told.isEmpty()) {
        QVERIFY(run.runUntil([&] { return set.collectedCount == 1; }));
        QCOMPARE(set.withoutDistance, 0u);
        QVERIFY(table->item(0, 0) && !table->item(0, 0)->text().trimmed().isEmpty());
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
        return;
    }
    const QList<MessageBox::Shown> shown = MessageBox::shown();
    QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const MessageBox::Shown &box) { return box.text.contains(told); }),
             qPrintable(MessageBox::lastText()));
    QCOMPARE(set.collectedCount, 0u);
    QVERIFY(!table->item(0, 0) || table->item(0, 0)->text().trimmed().isEmpty());
    QVERIFY2(page->title().endsWith(QStringLiteral(" 0")), qPrintable(page->title()));
    if (!automatic) {
        // The page waits for no record: the next Pick is taken.
        const bool pending = calibration ? qobject_cast<ALCProcPage *>(page)->isTriggerPending()
                                         : qobject_cast<AdmVrfProc *>(page)->isTriggerPending();
        QVERIFY(!pending);
    }
    if (!calibration) {
        v.click(QWizard::NextButton);
        QVERIFY(v.wizard()->resultPage()->findChild<QTextEdit *>(QStringLiteral("resultMsg"))->toPlainText().contains(
            QStringLiteral("No point was taken")));
        QVERIFY(!run.trackerLog().contains(QStringLiteral("ADM Verification at: ")));
    }
}

QTEST_MAIN(TestAdmVerification)
#include "tst_admverification.moc"
