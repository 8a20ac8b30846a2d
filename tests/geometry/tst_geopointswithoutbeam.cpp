// Every geometry page that takes a point, with the beam holding and without it: with the beam a
// Pick (or Measure) takes its point; with the beam broken at the Pick, or lost while the tracker
// measures the point, the page says why and counts, logs and keeps nothing.

#include "BirdbathAlignPage.h"
#include "BirdbathRun.h"
#include "FbCheck.h"
#include "GeoCheckRun.h"
#include "OnePtQvcWzd.h"
#include "SMRCheckBB.h"
#include "SMRCheckWzd.h"
#include "bbMeasOut.h"
#include "bbscalebar.h"

#include <MessageBox.h>

#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <functional>

namespace {

enum Mode { BeamOn, BrokenAtPick, LostWhileMeasured };

// What a page under test offers the table: its Pick, whether the pick was counted, and the
// tracker log lines a taken point writes.
struct PageHold
{
    QWizard::WizardButton pick = QWizard::CustomButton1;
    std::function<bool()> counted;
    std::function<int()> loggedPoints;
    QString refusal = QStringLiteral("No point was taken");
};

int pointLines(const QString &log)
{
    return log.count(QStringLiteral("X = ")) + log.count(QStringLiteral("Az = "));
}

// The wizard opened on its measuring page with the target where its first point is taken.
void openBirdbathPage(BirdbathRun &run, const QString &page, PageHold &hold)
{
    run.open();
    if (page == QLatin1String("outside alignment")) {
        run.choose(false, {0});
        QVERIFY(run.homed());
        run.place(BirdbathRun::outside1, BirdbathRun::outside2);
        run.letPagesTick(20);
        auto *align = qobject_cast<BirdbathAlignPage *>(run.wizard->currentPage());
        QVERIFY(align);
        hold.counted = [align] { return align->pickCount == 1; };
        return;
    }
    BirdbathRun::Sighting first = BirdbathRun::outside1;
    BirdbathRun::Sighting second = BirdbathRun::outside2;
    if (page == QLatin1String("outside distance")) {
        run.conventionalToOutsideMeasure({0});
        auto *table = run.wizard->outsidePage()->findChild<QTableWidget *>(QStringLiteral("rtValue"));
        hold.counted = [table] { return table->item(0, 0) != nullptr; };
        hold.pick = QWizard::CustomButton2;
    } else {
        run.scaleBarToMeasure({0});
        bbscalebar *bar = run.wizard->scaleBarPage();
        hold.counted = [bar] { return bar->target1Picks == 1; };
        hold.pick = QWizard::CustomButton3;
        first = BirdbathRun::bar1;
        second = BirdbathRun::bar2;
    }
    QVERIFY(run.homed());
    QVERIFY(run.runUntil([&] { return run.wizard->button(hold.pick)->isEnabled(); }));
    run.place(first, second);
    run.letPagesTick(20);
}

bool enterSmr(GeoCheckRun &run, SMRCheckWzd &wizard)
{
    wizard.show();
    QTest::keyClicks(wizard.findChild<QTextEdit *>(QStringLiteral("inputSMRSerialNo")), QStringLiteral("SN 7"));
    wizard.findChild<QRadioButton *>(QStringLiteral("radioButton_oneHalfSmr"))->setChecked(true);
    GeoCheckRun::click(wizard, QWizard::NextButton);
    return wizard.currentId() == SMRCheckWzd::BirdbathPageId
           && run.runUntil([&] { return run.host.currentTaskValue == 0; });
}

} // namespace

class TestPointsWithoutBeam : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        openTestLog();
        MessageBox::clearShown();
    }

    void onePointPerPickAndNoneWithoutBeam_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("mode");
        const struct
        {
            const char *page;
            bool captured;   // a triggered capture, whose record may lose the beam
        } pages[] = {
            {"outside alignment", false}, {"outside distance", true}, {"scale bar", true},
            {"SMR check", true},          {"front-back check", false}, {"one-point QVC", false},
        };
        for (const auto &page : pages) {
            QTest::newRow(QByteArray(page.page).append(", beam on").constData()) << QString::fromLatin1(page.page) << int(BeamOn);
            QTest::newRow(QByteArray(page.page).append(", beam broken at the pick").constData())
                << QString::fromLatin1(page.page) << int(BrokenAtPick);
            if (page.captured)
                QTest::newRow(QByteArray(page.page).append(", beam lost while measured").constData())
                    << QString::fromLatin1(page.page) << int(LostWhileMeasured);
        }
    }

    void onePointPerPickAndNoneWithoutBeam()
    {
        QFETCH(QString, page);
        QFETCH(int, mode);
        if (page == QLatin1String("outside alignment") || page == QLatin1String("outside distance")
            || page == QLatin1String("scale bar"))
            birdbathPage(page, Mode(mode));
        else if (page == QLatin1String("SMR check"))
            smrCheckPage(Mode(mode));
        else
            backSightPage(page, Mode(mode));
    }

private:
    // After the Pick: with the beam, the point counts; without, a refusal says why and the
    // page neither counts nor logs the point, even once the record has had time to come.
    static void judgePick(const std::function<bool(const std::function<bool()> &)> &runUntil,
                          const std::function<void()> &letRecordCome, Mode mode, const PageHold &hold,
                          int loggedBefore)
    {
        if (mode == BeamOn) {
            QVERIFY(runUntil(hold.counted));
            QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
            QCOMPARE(hold.loggedPoints(), loggedBefore + 1);
            return;
        }
        QVERIFY(runUntil([] { return !MessageBox::shown().isEmpty(); }));
        QVERIFY2(MessageBox::lastText().contains(hold.refusal), qPrintable(MessageBox::lastText()));
        letRecordCome();
        QVERIFY(!hold.counted());
        QCOMPARE(hold.loggedPoints(), loggedBefore);
    }

    static void birdbathPage(const QString &page, Mode mode)
    {
        BirdbathRun run;
        PageHold hold;
        openBirdbathPage(run, page, hold);
        if (QTest::currentTestFailed())
            return;
        hold.loggedPoints = [&run] { return pointLines(run.trackerLog()); };
        const int logged = hold.loggedPoints();
        MessageBox::clearShown();
        if (mode == BrokenAtPick)
            run.host.simulator().breakBeam();   // and Pick at once, before the page's next poll
        run.click(hold.pick);
        if (mode == LostWhileMeasured)
            run.host.simulator().scheduleBeamBreak(300);
        // The record of an averaged point comes within a second; three are let pass.
        judgePick([&run](const std::function<bool()> &done) { return run.runUntil(done); },
                  [&run] { run.letPagesTick(60); }, mode, hold, logged);
    }

    static void smrCheckPage(Mode mode)
    {
        GeoCheckRun run;
        QVERIFY(run.host.connectAndHome());
        SMRCheckWzd wizard(&run.host);
        QVERIFY(enterSmr(run, wizard));
        QVERIFY(run.runUntil([&] { return GeoCheckRun::enabled(wizard, QWizard::CustomButton2); }));
        SmrCapturePage *page = wizard.birdbathPage;
        PageHold hold;
        hold.pick = QWizard::CustomButton2;
        hold.counted = [page] { return page->picksTaken() == 1; };
        hold.loggedPoints = [] { return pointLines(testLogText()); };
        const int logged = hold.loggedPoints();
        MessageBox::clearShown();
        if (mode == BrokenAtPick)
            run.host.simulator().breakBeam();
        GeoCheckRun::click(wizard, hold.pick);
        if (mode == LostWhileMeasured)
            run.host.simulator().scheduleBeamBreak(300);
        const auto letRecordCome = [&run] {
            const std::int64_t from = run.host.simulator().clockMs();
            QVERIFY(run.runUntil([&] { return run.host.simulator().clockMs() - from >= 3000; }));
        };
        judgePick([&run](const std::function<bool()> &done) { return run.runUntil(done); }, letRecordCome, mode, hold,
                  logged);
        QVERIFY(!wizard.birdbathPage->evaluated());
    }

    // Measure starts the tracker's back-sight check only with a valid distance.
    static void backSightPage(const QString &page, Mode mode)
    {
        GeoCheckRun run;
        QVERIFY(run.host.connectAndHome());
        run.placeTarget(0.0, 0.0, 3000.0);
        std::unique_ptr<QWizard> wizard;
        if (page == QLatin1String("front-back check"))
            wizard = std::make_unique<FbCheck>(&run.host);
        else
            wizard = std::make_unique<OnePtQvcWzd>(&run.host);
        wizard->show();
        GeoCheckRun::click(*wizard, QWizard::NextButton);
        QVERIFY(run.runUntil([&] { return GeoCheckRun::enabled(*wizard, QWizard::CustomButton2); }));
        MessageBox::clearShown();
        if (mode == BrokenAtPick)
            run.host.simulator().breakBeam();
        GeoCheckRun::click(*wizard, QWizard::CustomButton2);
        if (mode == BeamOn) {
            QCOMPARE(run.calls(QStringLiteral("BKSightChecking")), 1);
            QVERIFY(MessageBox::shown().isEmpty());
            QVERIFY(run.runUntil([&] { return wizard->currentId() == FbCheck::ResultPageId; }));
            return;
        }
        QCOMPARE(run.calls(QStringLiteral("BKSightChecking")), 0);
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("The check was not started")),
                 qPrintable(MessageBox::lastText()));
        QCOMPARE(wizard->currentId(), int(FbCheck::MeasurePageId));
    }
};

QTEST_MAIN(TestPointsWithoutBeam)
#include "tst_geopointswithoutbeam.moc"
