// One press, one point, on the ADM calibration's measuring page: Pick double-clicked or pressed
// twice with Enter takes one point where the SMR stands.

#include "AdmRun.h"
#include "GlobalData.h"
#include "PressGestures.h"

#include <MessageBox.h>

#include <QtTest>

using pressGestures::Gesture;

class TestAdmOnePress : public QObject
{
    Q_OBJECT

private slots:
    void pickTakesOnePoint_data();
    void pickTakesOnePoint();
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

QTEST_MAIN(TestAdmOnePress)
#include "tst_admonepress.moc"
