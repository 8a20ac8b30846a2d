// The one-point QVC wizard driven as a user does, over the simulated tracker, and its hand-over
// to the front-back sight check.

#include "FbCheck.h"
#include "FbMeasure.h"
#include "GeoCheckRun.h"
#include "LogFile.h"
#include "MessageBox.h"
#include "PressGestures.h"
#include "WindowSystemInput.h"
#include "OnePtQvcWzd.h"
#include "conclude1PQVC.h"
#include "measure1PQVC.h"
#include "memFile.h"

#include <QFile>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

namespace {

QString field(QWizard &wizard, const char *name)
{
    auto *edit = wizard.findChild<QLineEdit *>(QLatin1String(name));
    return edit ? edit->text().trimmed() : QString();
}

// Opens the wizard and measures once; true when the result page is shown.
bool measure(GeoCheckRun &run, OnePtQvcWzd &wizard)
{
    wizard.show();
    GeoCheckRun::click(wizard, QWizard::NextButton);
    if (!run.runUntil([&] { return GeoCheckRun::enabled(wizard, QWizard::CustomButton2); }))
        return false;
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    return run.runUntil([&] { return wizard.currentId() == OnePtQvcWzd::ResultPageId; });
}

} // namespace

class TestOnePointQvc : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void updateCorrectsTheBeamDeviationAndTheFrontBackCheckPasses();
    void measureIsOfferedFromTwoMetres();
    void failedUpdateLeavesTheWizardOpenAndReportsNoCalibration_data();
    void failedUpdateLeavesTheWizardOpenAndReportsNoCalibration();
    void failedCheckGivesAnInvalidResultThatCannotBeWritten();
    void cancelLeavesNoHandOver();
    void measureIsNeverOfferedInTheNest();
    void unreadableResultIsInvalid();
    void enterOnTheResultPageNeverDiscardsIt_data();
    void enterOnTheResultPageNeverDiscardsIt();
};

void TestOnePointQvc::init()
{
    openTestLog();
}

void TestOnePointQvc::updateCorrectsTheBeamDeviationAndTheFrontBackCheckPasses()
{
    GeoCheckRun run;
    run.host.simulator().setBeamDeviation(0.25, -0.002);
    QVERIFY(run.host.connectAndHome());
    run.placeTarget(20.0, 2.0, 5000.0);

    MessageBox::clearShown();
    OnePtQvcWzd wizard(&run.host);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("beyond 2m")));
    QVERIFY(measure(run, wizard));
    QCOMPARE(field(wizard, "diffAZ"), QStringLiteral("0.500000"));
    QCOMPARE(field(wizard, "diffEL"), QStringLiteral("-0.004000"));
    // The text names the button the page shows.
    const QString prompt = wizard.findChild<QTextEdit *>(QStringLiteral("prompt"))->toPlainText();
    QVERIFY(prompt.contains(QStringLiteral("'Finish/Update'")));
    QVERIFY(!prompt.contains(QStringLiteral("Finish/Report")));
    QVERIFY(testLogText().contains(QStringLiteral("T-axis Beam Deviation(deg) : \t0.25\n")));

    wizard.findChild<QTextEdit *>(QStringLiteral("addNotes"))->setPlainText(QStringLiteral("nest 3"));
    GeoCheckRun::click(wizard, QWizard::CustomButton1);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(run.host.onePointQvcUpdatedValue);
    QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param3")) - 0.25) < 1e-6);
    QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param4")) + 0.002) < 1e-6);
    const QString report = run.host.reportBuffer()->text;
    QVERIFY(report.contains(QStringLiteral("<tr><th>T-axis Beam Deviation(deg)</th><td>       0.250000</td></tr>")));
    QVERIFY(report.contains(QStringLiteral("<b>Notes:</b> nest 3")));
    QFile prm(run.host.simulator().prmFilePath());
    QVERIFY(prm.open(QIODevice::ReadOnly));
    QVERIFY(prm.readAll().contains("QVC.Param3"));

    // The front-back check that follows finds the deviation gone.
    FbCheck check(&run.host);
    check.show();
    GeoCheckRun::click(check, QWizard::NextButton);
    GeoCheckRun::click(check, QWizard::CustomButton2);
    QVERIFY(run.runUntil([&] { return check.currentId() == FbCheck::ResultPageId; }));
    QVERIFY(check.reportText().contains(QStringLiteral("The front-back check result is good.")));
}

void TestOnePointQvc::measureIsOfferedFromTwoMetres()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    run.placeTarget(0.0, 0.0, 1999.0);
    OnePtQvcWzd wizard(&run.host);
    wizard.show();
    GeoCheckRun::click(wizard, QWizard::NextButton);
    const std::int64_t start = run.host.simulator().clockMs();
    QVERIFY(run.runUntil([&] { return run.host.simulator().clockMs() - start >= 300; }));
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton2));
    run.placeTarget(0.0, 0.0, 2000.5);
    QVERIFY(run.runUntil([&] { return GeoCheckRun::enabled(wizard, QWizard::CustomButton2); }));

    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    QVERIFY(wizard.measurePage->checkRunning());
    QVERIFY(!GeoCheckRun::shown(wizard, QWizard::CustomButton2));
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::NextButton));
    QVERIFY(run.runUntil([&] { return wizard.currentId() == OnePtQvcWzd::ResultPageId; }));
    QCOMPARE(run.calls(QStringLiteral("BKSightChecking")), 1);
}

void TestOnePointQvc::failedUpdateLeavesTheWizardOpenAndReportsNoCalibration_data()
{
    QTest::addColumn<bool>("tryAgain");
    QTest::newRow("then cancelled") << false;
    QTest::newRow("then tried again") << true;
}

void TestOnePointQvc::failedUpdateLeavesTheWizardOpenAndReportsNoCalibration()
{
    QFETCH(bool, tryAgain);
    GeoCheckRun run;
    run.host.simulator().setBeamDeviation(0.001, 0.0);
    QVERIFY(run.host.connectAndHome());
    run.placeTarget(0.0, 0.0, 3000.0);
    OnePtQvcWzd wizard(&run.host);
    QVERIFY(measure(run, wizard));
    run.host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
    GeoCheckRun::click(wizard, QWizard::CustomButton1);
    QVERIFY(wizard.isVisible());
    QVERIFY(!run.host.reportBuffer()->text.contains(QStringLiteral("Calibration Result")));
    // The update that went through before the upload failed was taken back.
    QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param3"))) < 1e-9);
    QVERIFY(GeoCheckRun::enabled(wizard, QWizard::CustomButton1));
    if (!tryAgain) {
        wizard.reject();
        QVERIFY(!run.host.onePointQvcUpdatedValue);
        QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param3"))) < 1e-9);
        return;
    }
    GeoCheckRun::click(wizard, QWizard::CustomButton1);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(run.host.onePointQvcUpdatedValue);
    // Written once: the failed attempt left nothing that the second one added to.
    QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param3")) - 0.001) < 1e-7);
    QCOMPARE(run.host.reportBuffer()->text.count(QStringLiteral("Calibration Result")), 1);
}

void TestOnePointQvc::failedCheckGivesAnInvalidResultThatCannotBeWritten()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.homeSmrIndexValue = 1;
    run.placeTarget(0.0, 0.0, 3000.0);
    OnePtQvcWzd wizard(&run.host);
    run.host.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
    const int logged = testLogText().size();
    QVERIFY(measure(run, wizard));
    // A check without a result leaves no result in the tracker log.
    QVERIFY2(!testLogText().mid(logged).contains(QStringLiteral("Result of One Point QVC")), qPrintable(testLogText().mid(logged)));
    QVERIFY(run.host.simulator().clockMs() < 60000);   // not the 120 s of the time-out
    QVERIFY(run.host.simulator().callLog().filter(QStringLiteral("Home(1)")).size() >= 1);
    QCOMPARE(field(wizard, "frontAZ"), QStringLiteral("Invalid value"));
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton1));
    // It says what happened: the beam was lost, not that no SMR was there.
    const QString said = wizard.findChild<QTextEdit *>(QStringLiteral("prompt"))->toPlainText();
    QVERIFY2(said.contains(QStringLiteral("lost the beam during the check")) && !said.contains(QStringLiteral("no SMR")),
             qPrintable(said));
    wizard.resultPage->setVisible(true);   // however often it is shown, the button stays off
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton1));
    QCOMPARE(run.calls(QStringLiteral("updateOnePointQVC")), 0);
}

void TestOnePointQvc::cancelLeavesNoHandOver()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    run.placeTarget(0.0, 0.0, 3000.0);
    run.host.onePointQvcUpdatedValue = true;
    OnePtQvcWzd wizard(&run.host);
    QVERIFY(measure(run, wizard));
    GeoCheckRun::click(wizard, QWizard::FinishButton);   // labelled "Cancel" on this page
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(!run.host.onePointQvcUpdatedValue);
    QCOMPARE(run.calls(QStringLiteral("updateOnePointQVC")), 0);
    QVERIFY(run.host.reportBuffer()->text.isEmpty());
}

void TestOnePointQvc::measureIsNeverOfferedInTheNest()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());   // the target rests in the nest, about 210 mm away
    OnePtQvcWzd wizard(&run.host);
    wizard.show();
    GeoCheckRun::click(wizard, QWizard::NextButton);
    QVERIFY(GeoCheckRun::shown(wizard, QWizard::CustomButton2));
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton2));
    const std::int64_t start = run.host.simulator().clockMs();
    QVERIFY(run.runUntil([&] { return run.host.simulator().clockMs() - start >= 300; }));
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton2));

    // Back to the introduction and forward again: the page is shown anew, still in the nest.
    GeoCheckRun::click(wizard, QWizard::BackButton);
    GeoCheckRun::click(wizard, QWizard::NextButton);
    QCOMPARE(wizard.currentId(), int(OnePtQvcWzd::MeasurePageId));
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton2));
}

void TestOnePointQvc::unreadableResultIsInvalid()
{
    GeoCheckRun run;
    run.host.simulator().setBeamDeviation(0.01, 0.0);
    QVERIFY(run.host.connectAndHome());
    run.placeTarget(0.0, 0.0, 3000.0);
    OnePtQvcWzd wizard(&run.host);
    run.host.simulator().failNextCall(QStringLiteral("getBKCheckingResult"), ORV_ERR_NO_MEASUREMENT);
    const int logged = testLogText().size();
    QVERIFY(measure(run, wizard));
    QVERIFY2(!testLogText().mid(logged).contains(QStringLiteral("Beam Deviation")), qPrintable(testLogText().mid(logged)));
    QCOMPARE(field(wizard, "diffAZ"), QStringLiteral("Invalid value"));
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton1));
    QVERIFY(!wizard.resultPage->resultValid());
}

// Enter where the focus is when the result shows: it writes a result; without one it does
// nothing, and the wizard waits for a deliberate Cancel.
void TestOnePointQvc::enterOnTheResultPageNeverDiscardsIt_data()
{
    QTest::addColumn<bool>("beamBroken");
    QTest::newRow("measured") << false;
    QTest::newRow("beam lost during the check") << true;
}

void TestOnePointQvc::enterOnTheResultPageNeverDiscardsIt()
{
    QFETCH(bool, beamBroken);
    GeoCheckRun run;
    run.host.simulator().setBeamDeviation(0.25, -0.002);
    QVERIFY(run.host.connectAndHome());
    run.placeTarget(20.0, 2.0, 5000.0);
    OnePtQvcWzd wizard(&run.host);
    if (beamBroken)
        run.host.simulator().forceNextTaskResult(false, ORV_ERR_BEAM_BROKEN);
    QVERIFY(measure(run, wizard));
    QCOMPARE(wizard.button(QWizard::FinishButton)->text(), QStringLiteral("Cancel"));
    QCOMPARE(wizard.button(QWizard::CustomButton1)->text(), QStringLiteral("Finish/Update"));

    pressGestures::pauseBeforeTheNextPress();
    windowSystem::key(&wizard, Qt::Key_Return);
    if (beamBroken) {
        QVERIFY(wizard.isVisible());
        QCOMPARE(run.calls(QStringLiteral("updateOnePointQVC")), 0);
        GeoCheckRun::click(wizard, QWizard::FinishButton);   // the deliberate Cancel still closes it
        QVERIFY(!wizard.isVisible());
        QVERIFY(!run.host.onePointQvcUpdatedValue);
        return;
    }
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(run.host.onePointQvcUpdatedValue);
    QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param3")) - 0.25) < 1e-6);
    QVERIFY(run.host.reportBuffer()->text.contains(QStringLiteral("T-axis Beam Deviation(deg)")));
}

QTEST_MAIN(TestOnePointQvc)
#include "tst_onepointqvc.moc"
