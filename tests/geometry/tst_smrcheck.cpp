// The SMR check wizard driven as a user does, over the simulated tracker.

#include "GeoCheckRun.h"
#include "SMRCheckBB.h"
#include "SMRCheckBBAway.h"
#include "SMRCheckWzd.h"
#include "memFile.h"

#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Six rests in the 7/8" nest (the SMR turned in it), then one 3 m away.
const char *const kScenario = "polar -130 -24 207.45\n"
                              "polar -130 -24 207.46\n"
                              "polar -130 -24 207.44\n"
                              "polar -130 -24 207.45\n"
                              "polar -130 -24 207.47\n"
                              "polar -130 -24 207.45\n"
                              "polar 0 0 3000\n";

// Types the serial number, chooses the 7/8" SMR and goes on to the birdbath picks.
bool enterSmr(GeoCheckRun &run, SMRCheckWzd &wizard)
{
    // Shown first, because showing is what starts the wizard at its entry page.
    wizard.show();
    // The widgets are found by object name, so renaming one in the form breaks this helper.
    QTest::keyClicks(wizard.findChild<QTextEdit *>(QStringLiteral("inputSMRSerialNo")), QStringLiteral("SN 42"));
    wizard.findChild<QRadioButton *>(QStringLiteral("radioButton_sevenEightSmr"))->setChecked(true);
    if (!GeoCheckRun::enabled(wizard, QWizard::NextButton))
        return false;
    GeoCheckRun::click(wizard, QWizard::NextButton);
    // Entering the birdbath page homes the tracker for the chosen size. The wait lets that task
    // end, so that no pick falls into it.
    return wizard.currentId() == SMRCheckWzd::BirdbathPageId
           && run.runUntil([&] { return run.host.currentTaskValue == 0; });
}

// Each Pick counts once its record is in: Pick is offered again only then.
bool pickAll(GeoCheckRun &run, SMRCheckWzd &wizard, SmrCapturePage *page, int picks)
{
    // Counts from zero picks, so the page must be fresh. Each round waits for Pick to be offered,
    // presses it, and waits for the count to reach i + 1.
    for (int i = 0; i < picks; ++i) {
        if (!run.runUntil([&] { return GeoCheckRun::enabled(wizard, QWizard::CustomButton2); }))
            return false;
        GeoCheckRun::click(wizard, QWizard::CustomButton2);
        if (!run.runUntil([&] { return page->picksTaken() == i + 1; }))
            return false;
    }
    return true;
}

} // namespace

class TestSmrCheck : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, so each one starts with the log opened anew.
    void init() { openTestLog(); }
    void fullCheckReportsTheSixPositions();
    void nextWaitsUntilThePicksAreEvaluated();
    void beamLossSendsNoHomeWhileAHomeRuns();
};

void TestSmrCheck::fullCheckReportsTheSixPositions()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    // Loaded before the wizard starts: the first six positions serve the birdbath page and the
    // seventh the away page.
    QVERIFY(run.host.simulator().loadScenario(QString::fromLatin1(kScenario)));
    {
        // Kept in an inner scope, so that the report, the log and the SMR size are looked at after
        // the wizard is gone.
        SMRCheckWzd wizard(&run.host);
        QCOMPARE(wizard.windowTitle(), QStringLiteral("SMR Chacking Wizard"));
        QVERIFY(enterSmr(run, wizard));
        // Choosing the 7/8" button must give index 2, both in the home command sent and in the
        // size the host keeps.
        QCOMPARE(run.host.lastHomeSmrIndex, 2);
        QCOMPARE(run.host.homeSmrIndexValue, 2);

        QVERIFY(pickAll(run, wizard, wizard.birdbathPage, 6));
        // Six picks are all the page takes; a seventh is not offered.
        QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton2));
        // Next comes on only once the picks are evaluated, which may be later than the last
        // record, so it is waited for.
        QVERIFY(run.runUntil([&] { return GeoCheckRun::enabled(wizard, QWizard::NextButton); }));
        GeoCheckRun::click(wizard, QWizard::NextButton);
        QCOMPARE(wizard.currentId(), int(SMRCheckWzd::AwayPageId));
        QVERIFY(pickAll(run, wizard, wizard.awayPage, 1));
        QVERIFY(run.runUntil([&] { return GeoCheckRun::enabled(wizard, QWizard::NextButton); }));
        GeoCheckRun::click(wizard, QWizard::NextButton);
        QCOMPARE(wizard.currentId(), int(SMRCheckWzd::ResultPageId));
        GeoCheckRun::click(wizard, QWizard::FinishButton);
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
    }
    const QString report = run.host.reportBuffer()->text;
    // Finishing adds the report to the host's buffer once; a second copy would make this 2.
    QCOMPARE(report.count(QStringLiteral("SMR Quality Check.")), 1);
    QVERIFY(report.contains(QStringLiteral("<th>SMR SN/Size</th><td>SN 42, 7/8 Inch</td>")));
    QVERIFY(report.contains(QStringLiteral("<tr><th>0 degrees (x, y, z)</th><td>")));
    const QString log = testLogText();
    QVERIFY(log.contains(QStringLiteral("SMR Serial Number :  SN 42\r\nSMR Size : 7/8 Inch\r\n")));
    QCOMPARE(log.count(QStringLiteral("SMR Check at BirdBath X Position Measurement - RMS: ")) >= 2, true);
    QVERIFY(log.contains(QStringLiteral("at  20° (R):\tX = ")));
    // Closing put the main window's SMR size back and homed there.
    QCOMPARE(run.host.homeSmrIndexValue, 0);
    QCOMPARE(run.host.lastHomeSmrIndex, 0);
}

void TestSmrCheck::nextWaitsUntilThePicksAreEvaluated()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    QVERIFY(run.host.simulator().loadScenario(QString::fromLatin1(kScenario)));
    SMRCheckWzd wizard(&run.host);
    QVERIFY(enterSmr(run, wizard));
    // Picks pressed faster than the records come in take one point, not one per press.
    for (int i = 0; i < 3; ++i)
        GeoCheckRun::click(wizard, QWizard::CustomButton2);
    // The first press starts a record and the other two find Pick unavailable, so three presses
    // give a count of 1.
    QVERIFY(run.runUntil([&] { return wizard.birdbathPage->picksTaken() == 1; }));
    // Starts at 1 because one pick is already in, and stops at five picks, one short of the six
    // needed for the evaluation.
    for (int i = 1; i < 5; ++i) {
        QVERIFY(run.runUntil([&] { return GeoCheckRun::enabled(wizard, QWizard::CustomButton2); }));
        GeoCheckRun::click(wizard, QWizard::CustomButton2);
        QVERIFY(run.runUntil([&] { return wizard.birdbathPage->picksTaken() == i + 1; }));
    }
    // Pressed before every pick is in, Next does nothing.
    QVERIFY(!wizard.birdbathPage->evaluated());
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::NextButton));
    // The press must be without effect: the page stays the same, and the sixth pick can still be
    // taken.
    GeoCheckRun::click(wizard, QWizard::NextButton);
    QCOMPARE(wizard.currentId(), int(SMRCheckWzd::BirdbathPageId));
    QVERIFY(run.runUntil([&] { return GeoCheckRun::enabled(wizard, QWizard::CustomButton2); }));
    // The sixth pick completes the set; the evaluation follows by itself and switches Next on.
    GeoCheckRun::click(wizard, QWizard::CustomButton2);
    QVERIFY(run.runUntil([&] { return wizard.birdbathPage->evaluated(); }));
    QCOMPARE(wizard.birdbathPage->picksTaken(), 6);
    QVERIFY(GeoCheckRun::enabled(wizard, QWizard::NextButton));
    // The kept positions are the captured ones, in the nest.
    for (const SmrCheckReport::Record &pick : wizard.birdbathPage->picks)
        QVERIFY(std::fabs(std::sqrt(pick.x * pick.x + pick.y * pick.y + pick.z * pick.z) - 207.45f) < 0.1f);
}

void TestSmrCheck::beamLossSendsNoHomeWhileAHomeRuns()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    SMRCheckWzd wizard(&run.host);
    QVERIFY(enterSmr(run, wizard));
    // Entering the page has already homed, so only the difference from this count tells what the
    // beam loss caused.
    const int before = run.calls(QStringLiteral("Home"));
    // Set before the beam breaks, because it applies to the next task, the home sent for the loss.
    // At 3000 ms that home outlasts the 2000 ms watched below.
    run.host.simulator().setNextTaskDelay(3000);
    run.host.simulator().breakBeam();
    const std::int64_t from = run.host.simulator().clockMs();
    // Measured on the simulator's clock, so the result does not depend on how fast the test runs.
    QVERIFY(run.runUntil([&] { return run.host.simulator().clockMs() - from >= 2000; }));
    // One home for the loss; every tick of the 2 s found it running.
    QCOMPARE(run.calls(QStringLiteral("Home")) - before, 1);
}

QTEST_MAIN(TestSmrCheck)
#include "tst_smrcheck.moc"
