// One press, one point, on the geometric checks: Pick or Measure double-clicked or pressed twice
// with Enter takes one point or starts one measurement, and the next page never takes its point
// where the last one was taken. A result page that comes by itself takes no press of its
// Finish/Update before the user can have seen it: a press meant for the page before writes
// nothing; one a moment later writes.

#include "FbCheck.h"
#include "GeoCheckRun.h"
#include "MessageBox.h"
#include "OnePtQvcWzd.h"
#include "PressGestures.h"
#include "QvcWizard.h"
#include "SMRCheckWzd.h"
#include "SMRCheckBB.h"
#include "WindowSystemInput.h"

#include <orvinterface/CDevController.h>

#include <QRadioButton>
#include <QStyleHints>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using pressGestures::Gesture;

namespace {

// A wizard opened on the page whose button is pressed, the target where the page takes its
// point; what one press makes the tracker do, and when the page has done with it.
struct CheckPage
{
    std::unique_ptr<QWizard> wizard;
    QWizard::WizardButton button = QWizard::CustomButton1;
    QString call;
    std::function<bool()> done;
};

CheckPage openCheck(const QString &name, GeoCheckRun &run)
{
    CheckPage page;
    if (name == QLatin1String("full QVC")) {
        CDevController(run.host.device()).startQVC(2);
        auto *wizard = new QvcWizard(&run.host);
        page.wizard.reset(wizard);
        run.placeTarget(10.0, 0.0, 800.0);   // at position A
        page.call = QStringLiteral("QVCPick");
        page.done = [wizard] { return wizard->currentId() == QvcWizard::PosBPageId; };
    } else if (name == QLatin1String("one-point QVC")) {
        page.wizard.reset(new OnePtQvcWzd(&run.host));
        run.placeTarget(0.0, 0.0, 2500.0);
        page.button = QWizard::CustomButton2;
        page.call = QStringLiteral("BKSightChecking");
        QWizard *wizard = page.wizard.get();
        page.done = [wizard] { return wizard->currentId() == OnePtQvcWzd::ResultPageId; };
    } else if (name == QLatin1String("front-back")) {
        page.wizard.reset(new FbCheck(&run.host));
        run.placeTarget(15.0, 1.0, 4000.0);
        page.button = QWizard::CustomButton2;
        page.call = QStringLiteral("BKSightChecking");
        QWizard *wizard = page.wizard.get();
        page.done = [wizard] { return wizard->currentId() == FbCheck::ResultPageId; };
    } else {
        run.host.simulator().loadScenario(QStringLiteral("polar -130 -24 207.45\npolar -130 -24 207.46\n"));
        auto *wizard = new SMRCheckWzd(&run.host);
        page.wizard.reset(wizard);
        QTest::keyClicks(wizard->findChild<QTextEdit *>(QStringLiteral("inputSMRSerialNo")), QStringLiteral("SN 42"));
        wizard->findChild<QRadioButton *>(QStringLiteral("radioButton_sevenEightSmr"))->setChecked(true);
        page.button = QWizard::CustomButton2;
        page.call = QStringLiteral("TrackerCommandTrigger");
        page.done = [wizard] { return wizard->birdbathPage->picksTaken() > 0; };
    }
    page.wizard->show();
    GeoCheckRun::click(*page.wizard, QWizard::NextButton);
    return page;
}

} // namespace

class TestGeoChecksOnePress : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        openTestLog();
        MessageBox::setRecording(true);
    }
    void cleanup() { MessageBox::setRecording(false); }

    void onePressTakesOnePoint_data();
    void onePressTakesOnePoint();
    void updateAsTheResultCameByItselfWritesNothing_data();
    void updateAsTheResultCameByItselfWritesNothing();
};

void TestGeoChecksOnePress::onePressTakesOnePoint_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<Gesture>("gesture");
    for (const char *check : {"full QVC", "one-point QVC", "front-back", "SMR check"}) {
        QTest::addRow("%s, double-click", check) << check << Gesture::DoubleClick;
        QTest::addRow("%s, Enter twice", check) << check << Gesture::EnterTwice;
    }
}

void TestGeoChecksOnePress::onePressTakesOnePoint()
{
    QFETCH(QString, check);
    QFETCH(Gesture, gesture);
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    CheckPage page = openCheck(check, run);
    QWizard &wizard = *page.wizard;
    QVERIFY(run.runUntil([&] { return run.host.currentTaskValue == 0 && GeoCheckRun::enabled(wizard, page.button); }));
    QVERIFY(QTest::qWaitForWindowActive(&wizard, TestWait::kMs));
    run.host.simulator().clearCallLog();
    MessageBox::clearShown();

    pressGestures::perform(gesture, wizard.button(page.button));
    QVERIFY(run.runUntil(page.done));
    QTest::qWait(200);   // what a second press would have started shows by now

    QCOMPARE(run.calls(page.call), 1);
    QVERIFY(wizard.isVisible());
    QVERIFY(page.done());
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
}

void TestGeoChecksOnePress::updateAsTheResultCameByItselfWritesNothing_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("click") << false;
    QTest::newRow("Enter") << true;
}

void TestGeoChecksOnePress::updateAsTheResultCameByItselfWritesNothing()
{
    QFETCH(bool, byEnter);
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    CheckPage page = openCheck(QStringLiteral("one-point QVC"), run);
    QWizard &wizard = *page.wizard;
    QVERIFY(run.runUntil([&] { return run.host.currentTaskValue == 0 && GeoCheckRun::enabled(wizard, page.button); }));
    QVERIFY(QTest::qWaitForWindowActive(&wizard, TestWait::kMs));
    QAbstractButton *update = wizard.button(QWizard::CustomButton1);
    // The press comes as the result page shows: Finish/Update sits where Measure was.
    bool pressed = false;
    QObject::connect(&wizard, &QWizard::currentIdChanged, &wizard, [&](int id) {
        if (id != OnePtQvcWzd::ResultPageId || pressed)
            return;
        pressed = true;
        QTimer::singleShot(0, &wizard, [&] {
            if (byEnter)
                windowSystem::key(&wizard, Qt::Key_Return);
            else
                windowSystem::click(update);
        });
    });
    run.host.simulator().clearCallLog();
    MessageBox::clearShown();
    windowSystem::click(wizard.button(page.button));   // Measure
    // The measurement takes longer than a double-click: the tail of that press is over.
    QTest::qSleep(QApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QVERIFY(run.runUntil(page.done));
    QVERIFY(run.runUntil([&] { return pressed; }));
    QTest::qWait(50);   // what the press would have written is written by now

    QCOMPARE(run.calls(QStringLiteral("updateOnePointQVC")), 0);
    QVERIFY(wizard.isVisible());
    QVERIFY(update->isVisible() && update->isEnabled());

    pressGestures::pauseBeforeTheNextPress();
    windowSystem::click(update);
    QVERIFY(run.runUntil([&] { return !wizard.isVisible(); }));
    QCOMPARE(run.calls(QStringLiteral("updateOnePointQVC")), 1);
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
}

QTEST_MAIN(TestGeoChecksOnePress)
#include "tst_geochecksonepress.moc"
