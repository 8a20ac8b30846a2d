// The main window's way into the "Simulated tracker" window: its status bar entry, and what the
// window does to the live display.
#include "DataSampler.h"
#include "MainWindowHarness.h"
#include "NamedChild.h"
#include "SimulatedOperator.h"
#include "SimulatorWindow.h"
#include "UserClicks.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QtTest>

#include <cmath>

class TestSimulatedTrackerLabel : public QObject
{
    Q_OBJECT

private slots:
    void statusBarLabelOpensTheWindow();
    void targetPlacedInTheWindowShowsInTheLiveDistance();
    void clockSpeedSetInTheWindowShowsInTheStatusBar();
    void followCheckBoxSteersTheMainWindowsOperator();
};

void TestSimulatedTrackerLabel::statusBarLabelOpensTheWindow()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    auto *label = h.child<QLabel>("simulatedTrackerLabel");
    QCOMPARE(label->text(), QStringLiteral("Simulated tracker"));
    QVERIFY(w->statusBar()->isAncestorOf(label));
    for (const QAction *action : w->findChildren<QAction *>())
        QVERIFY2(action->text() != QStringLiteral("Simulated tracker"), "the window is not in the menus");

    w->show();
    SimulatorWindow *simulator = w->simulatorWindow();
    QVERIFY(simulator);
    QVERIFY(!simulator->isVisible());   // tests and the harness start without it

    QTest::mouseClick(label, Qt::RightButton);
    QVERIFY(!simulator->isVisible());
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(simulator->isVisible());
    QVERIFY(simulator->isWindow());
    QCOMPARE(simulator->windowTitle(), QStringLiteral("Simulated tracker"));
}

void TestSimulatedTrackerLabel::targetPlacedInTheWindowShowsInTheLiveDistance()
{
    MainWindowHarness h;
    h.simulator().setNoiseEnabled(false);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    w->show();
    QTest::mouseClick(h.child<QLabel>("simulatedTrackerLabel"), Qt::LeftButton);
    SimulatorWindow *simulator = w->simulatorWindow();

    const struct
    {
        const char *field;
        const char *text;
    } typed[] = {{"azimuthEdit", "15"}, {"elevationEdit", "2"}, {"distanceEdit", "6000"}};
    for (const auto &field : typed) {
        auto *edit = namedChild<QLineEdit>(simulator, field.field);
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(field.text));
    }
    clickButton(namedChild<QAbstractButton>(simulator, "placeTargetButton"));

    QVERIFY(h.waitForSample([](const REALTIME_INFO &r) {
        return !r.distanceError && std::fabs(r.distance - 6000.0f) < 0.1f && std::fabs(r.azimuth - 15.0f) < 1e-3f;
    }));
}

void TestSimulatedTrackerLabel::clockSpeedSetInTheWindowShowsInTheStatusBar()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    w->show();
    QTest::mouseClick(h.child<QLabel>("simulatedTrackerLabel"), Qt::LeftButton);
    auto *speed = namedChild<QLineEdit>(w->simulatorWindow(), "clockSpeedEdit");
    auto *apply = namedChild<QAbstractButton>(w->simulatorWindow(), "applyClockSpeedButton");

    const struct
    {
        const char *typed;
        bool shown;
        const char *text;
    } steps[] = {{"60", true, "Simulated tracker clock x60"},
                 {"abc", true, "Simulated tracker clock x60"},   // refused: the speed stays
                 {"1", false, nullptr},
                 {"600", true, "Simulated tracker clock x600"}};
    for (const auto &step : steps) {
        speed->clear();
        QTest::keyClicks(speed, QString::fromLatin1(step.typed));
        clickButton(apply);
        auto *label = w->findChild<QLabel *>(QStringLiteral("simulatedClockSpeed"));
        QVERIFY2(label, step.typed);
        QCOMPARE(label->isVisibleTo(w), step.shown);
        if (step.text)
            QCOMPARE(label->text(), QString::fromLatin1(step.text));
    }
}

// The window's operator controls are the main window's simulated operator, not a copy.
void TestSimulatedTrackerLabel::followCheckBoxSteersTheMainWindowsOperator()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    w->show();
    QTest::mouseClick(h.child<QLabel>("simulatedTrackerLabel"), Qt::LeftButton);
    SimulatedOperator *simulated = w->simulatedOperator();
    QVERIFY(simulated);
    auto *follow = namedChild<QCheckBox>(w->simulatorWindow(), "followProcedureCheck");
    QVERIFY(follow->isEnabled());
    QCOMPARE(follow->isChecked(), simulated->followsProcedure());

    const bool before = simulated->followsProcedure();
    follow->click();
    QCOMPARE(simulated->followsProcedure(), !before);
    follow->click();
    QCOMPARE(simulated->followsProcedure(), before);

    emit simulated->stepAsked(QStringLiteral("Put the SMR on target 1"));
    QVERIFY(namedChild<QLabel>(w->simulatorWindow(), "askedStepLabel")->text().contains(QStringLiteral("target 1")));
}

QTEST_MAIN(TestSimulatedTrackerLabel)
#include "tst_simulatedtrackerlabel.moc"
