// One press, one point, on the ADM calibration's measuring page: Pick double-clicked or pressed
// twice with Enter takes one point where the SMR stands. The result page that comes by itself
// after the last point takes no press of Finish/Update before the user can have seen it: a
// click or Enter meant for the measuring page writes nothing; one a moment later writes.

#include "AdmRun.h"
#include "GlobalData.h"
#include "PressGestures.h"
#include "WindowSystemInput.h"

#include <MessageBox.h>

#include <QtTest>

using pressGestures::Gesture;

class TestAdmOnePress : public QObject
{
    Q_OBJECT

private slots:
    void pickTakesOnePoint_data();
    void pickTakesOnePoint();
    void finishAsTheResultCameByItselfWritesNothing_data();
    void finishAsTheResultCameByItselfWritesNothing();
};

void TestAdmOnePress::pickTakesOnePoint_data()
{
    pressGestures::addRows({Gesture::DoubleClick, Gesture::EnterTwice});
}

void TestAdmOnePress::pickTakesOnePoint()
{
    QFETCH(Gesture, gesture);
    AdmRun run;
    QVERIFY(run.openWizard());
    run.startMeasuring(3, false);
    ALCWizard *wizard = run.wizard();
    QCOMPARE(wizard->currentId(), int(ALCWizard::ManualPageId));
    const int step = run.h.simulator().scenarioStep();
    const auto atAStation = [&] {
        REALTIME_INFO info;
        run.h.window()->device()->getRTData(info);
        return !info.pathError && info.operationMode == ORV_MODE_TRACK && run.h.simulator().scenarioStep() > step;
    };
    QVERIFY(run.runUntil(atAStation));
    QVERIFY(QTest::qWaitForWindowActive(wizard, TestWait::kMs));
    MessageBox::clearShown();
    const int triggers = run.h.callCount(QStringLiteral("TrackerCommandTrigger"));
    const quint32 before = GlobalData::calibrationSet.collectedCount;

    pressGestures::perform(gesture, wizard->button(QWizard::CustomButton2));
    QVERIFY(run.runUntil([&] { return GlobalData::calibrationSet.collectedCount > before; }));
    const bool more = run.runUntil([&] { return GlobalData::calibrationSet.collectedCount > before + 1; }, 300);
    Q_UNUSED(more)   // what a second press would have taken is in by now

    QCOMPARE(run.h.callCount(QStringLiteral("TrackerCommandTrigger")) - triggers, 1);
    QCOMPARE(GlobalData::calibrationSet.collectedCount, before + 1);
    QCOMPARE(wizard->currentId(), int(ALCWizard::ManualPageId));
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
}

void TestAdmOnePress::finishAsTheResultCameByItselfWritesNothing_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("click") << false;
    QTest::newRow("Enter") << true;
}

void TestAdmOnePress::finishAsTheResultCameByItselfWritesNothing()
{
    QFETCH(bool, byEnter);
    AdmRun run;
    QVERIFY(run.openWizard());
    ALCWizard *wizard = run.wizard();
    QAbstractButton *finish = wizard->button(QWizard::FinishButton);
    // The press comes as the result page shows, at the place of Next, with the keyboard on the
    // button the user pressed for the measuring page.
    bool pressed = false;
    QObject::connect(wizard, &QWizard::currentIdChanged, wizard, [&](int id) {
        if (id != ALCWizard::ResultPageId || pressed)
            return;
        pressed = true;
        QTimer::singleShot(0, wizard, [&] {
            if (byEnter)
                windowSystem::key(wizard, Qt::Key_Return);
            else
                windowSystem::click(finish);
        });
    });
    run.startMeasuring(5, true);
    MessageBox::clearShown();
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QVERIFY(run.runUntil([&] { return pressed; }));
    QVERIFY(run.runUntilFitted());
    const int writes = run.h.callCount(QStringLiteral("updateAdmUserParam"));

    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->currentId(), int(ALCWizard::ResultPageId));
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));

    pressGestures::pauseBeforeTheNextPress();
    windowSystem::click(finish);
    QVERIFY(run.runUntil([&] { return !wizard->isVisible(); }));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QVERIFY(run.h.callCount(QStringLiteral("updateAdmUserParam")) > writes);
}

QTEST_MAIN(TestAdmOnePress)
#include "tst_admonepress.moc"
