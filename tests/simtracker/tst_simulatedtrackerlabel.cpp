// The main window's way into the "Simulated tracker" window: its status bar entry, and what the
// window does to the live display.
#include "DataSampler.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "SimulatedOperator.h"
#include "SimulatorWindow.h"
#include "TestWait.h"
#include "UserClicks.h"
#include "WaitDlg.h"
#include "WindowPlacement.h"
#include "WindowSystemInput.h"

#include <MessageBox.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QWindow>
#include <QWizard>
#include <QtTest>

#include <cmath>

class TestSimulatedTrackerLabel : public QObject
{
    Q_OBJECT

private slots:
    void statusBarLabelOpensTheWindow();
    void windowOpensClearOfTheBarsAndScrollsOnALowScreen();
    void targetPlacedInTheWindowShowsInTheLiveDistance();
    void clockSpeedSetInTheWindowShowsInTheStatusBar();
    void followCheckBoxSteersTheMainWindowsOperator();
    void procedureBlocksTheMainWindowOnly();
    void everyWindowOfTheMainWindowBlocksItOnly_data();
    void everyWindowOfTheMainWindowBlocksItOnly();
    void waitWindowAndQuestionsBlockTheMainWindowOnly();
    void waitWindowOfTheFirstConnectionBlocksTheMainWindowShownAfterIt();
    void homeFailureOfTheAdmVerificationStandsOverItsWizard();
    void warningOfTheTemperatureCompensationBlocksItsWindowOnly();
    void captureDialogOfTheDynamicDataBlocksItsWindowOnly();
    void askedStepEndsWithTheProcedure();
    void askedStepEndsWithTheAdmCalibrationWindow();

private:
    // The main window connected and shown, and the simulated tracker's window opened from it.
    static SimulatorWindow *openBeside(MainWindowHarness &h)
    {
        if (!h.connectAndHome())
            return nullptr;
        h.window()->show();
        windowSystem::click(h.child<QLabel>("simulatedTrackerLabel"));
        SimulatorWindow *simulator = h.window()->simulatorWindow();
        return simulator->isVisible() ? simulator : nullptr;
    }

    // What a click on the main window started: a home (the dock's QVC button, Ctrl+L's ADM
    // calibration) or nothing.
    static bool mainWindowAnswers(MainWindowHarness &h)
    {
        const int homes = h.callCount(QStringLiteral("Home"));
        windowSystem::click(h.child<QPushButton>("push_QVC"));
        windowSystem::key(h.window(), Qt::Key_L, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return h.callCount(QStringLiteral("Home")) != homes;
    }

    static void clickInSimulator(SimulatorWindow *simulator, const char *button)
    {
        windowSystem::click(namedChild<QAbstractButton>(simulator, button));
    }

    // What the user finds while a box or dialog of the program is up: the window it stands over
    // (its parent and transient parent, both visible), and whether a click on "Break the beam" or
    // "Restore the beam" in the simulated tracker's window acts.
    struct Standing
    {
        QWidget *over = nullptr;
        bool visibleOverIt = false;
        bool simulatorTakesClicks = false;
    };

    static Standing standingOf(QWidget *modal, SimulatorWindow *simulator, MainWindowHarness &h)
    {
        Standing seen;
        seen.over = modal->parentWidget();
        seen.visibleOverIt = modal->isVisible() && seen.over && seen.over->isVisible() && modal->windowHandle()
                             && modal->windowHandle()->transientParent() == seen.over->windowHandle();
        const bool beam = h.simulator().shopFloorState().beamOnTarget;
        clickInSimulator(simulator, beam ? "breakBeamButton" : "restoreBeamButton");
        seen.simulatorTakesClicks = h.simulator().shopFloorState().beamOnTarget != beam;
        return seen;
    }

    static QWidget *topLevel(const char *className)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits(className) && window->isVisible())
                return window;
        }
        return nullptr;
    }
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

// The test's screen (800 x 600) leaves no room beside the read-outs and less height below the
// main window's menus and tool bar than the window wants: it stands below them on the screen,
// shorter, and scrolls to its last controls.
void TestSimulatedTrackerLabel::windowOpensClearOfTheBarsAndScrollsOnALowScreen()
{
    MainWindowHarness h;
    SimulatorWindow *simulator = openBeside(h);
    QVERIFY(simulator);
    QVERIFY(QTest::qWaitForWindowExposed(simulator, TestWait::kMs));
    const QRect frame = simulator->frameGeometry();
    const QRect bars = WindowPlacement::barsOf(*h.window());
    QVERIFY2(!frame.intersects(bars),
             qPrintable(QStringLiteral("frame from %1, bars down to %2").arg(frame.top()).arg(bars.bottom())));
    QVERIFY(simulator->screen()->availableGeometry().contains(frame));
    QVERIFY(simulator->height() < simulator->sizeHint().height());
    QVERIFY(namedChild<QScrollArea>(simulator, "simulatorScroll")->verticalScrollBar()->isVisible());

    clickInSimulator(simulator, "breakBeamButton");
    QVERIFY(!h.simulator().shopFloorState().beamOnTarget);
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

// While a procedure runs, the main window, its shortcuts and its tray menu do nothing; the
// simulated tracker's window, a window of its own, goes on working beside it.
void TestSimulatedTrackerLabel::procedureBlocksTheMainWindowOnly()
{
    MainWindowHarness h;
    SimulatorWindow *simulator = openBeside(h);
    QVERIFY(simulator);
    bool mainWindowAnswered = true;
    bool trayEnabled = true;
    bool beamBroken = false;
    bool procedureOpen = false;
    const auto modal = onNextModal([&](QWidget *wizard) {
        procedureOpen = wizard->inherits("ttlWzd");
        mainWindowAnswered = mainWindowAnswers(h);
        trayEnabled = h.trayMenu()->isEnabled();
        clickInSimulator(simulator, "breakBeamButton");
        beamBroken = !h.simulator().shopFloorState().beamOnTarget;
    });
    h.child<QAction>("actionTTL_On")->trigger();   // returns once the wizard has closed

    QVERIFY(procedureOpen);
    QVERIFY(!mainWindowAnswered);
    QVERIFY(!trayEnabled);
    QVERIFY(beamBroken);
    QVERIFY(h.trayMenu()->isEnabled());
}

void TestSimulatedTrackerLabel::everyWindowOfTheMainWindowBlocksItOnly_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");   // its class
    const struct
    {
        const char *action;
        const char *window;
    } rows[] = {{"actionDiagnostic_Data", "diagnosticDataWzd"},
                {"actionStatic_Measurement", "staticWzd"},
                {"actionRtdata", "realtimedatadlg"},
                {"actionDynamic", "dynamicWzd"},
                {"actionSigmaMeasurement", "sigmaWzd"},
                {"actionTemperature_Comp", "TempCompStart"},
                {"actionPID_Calibration", "pidcalidlg"},
                {"actionBasic", "newreport"},
                {"action_About", "AboutDlg"},
                {"actionAbout_Software", "aboutPlim"},
                {"action_Qvc", "QvcWizard"},
                {"actionSMR_Check", "SMRCheckWzd"},
                {"actionBirdbath", "birdbathwzd"}};
    for (const auto &row : rows)
        QTest::newRow(row.action) << QString::fromLatin1(row.action) << QString::fromLatin1(row.window);
}

// Each window the main window runs to its end (a procedure first homing the tracker included)
// stands over the main window and blocks it, and no other window.
void TestSimulatedTrackerLabel::everyWindowOfTheMainWindowBlocksItOnly()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    MainWindowHarness h;
    SimulatorWindow *simulator = openBeside(h);
    QVERIFY(simulator);
    QString opened;
    Standing seen;
    bool mainWindowAnswered = true;
    const auto modal = onNextModal([&](QWidget *dialog) {
        opened = QString::fromLatin1(dialog->metaObject()->className());
        seen = standingOf(dialog, simulator, h);
        mainWindowAnswered = mainWindowAnswers(h);
    });
    h.child<QAction>(qPrintable(action))->trigger();
    for (int step = 0; step < 100 && opened.isEmpty(); ++step)
        h.advance();   // a procedure that homes first opens on the home's report
    QCOMPARE(opened, window);
    QCOMPARE(seen.over, h.window());
    QVERIFY(seen.visibleOverIt);
    QVERIFY(!mainWindowAnswered);
    QVERIFY(seen.simulatorTakesClicks);
}

// The wait window and a question of the main window block it as a procedure does, and leave
// the simulated tracker's window usable: the user can break or restore the beam meanwhile.
void TestSimulatedTrackerLabel::waitWindowAndQuestionsBlockTheMainWindowOnly()
{
    MainWindowHarness h;
    SimulatorWindow *simulator = openBeside(h);
    QVERIFY(simulator);
    MainWindow *w = h.window();

    w->showWaitDialog();
    QVERIFY(!mainWindowAnswers(h));
    clickInSimulator(simulator, "breakBeamButton");
    QVERIFY(!h.simulator().shopFloorState().beamOnTarget);
    w->hideWaitDialog();

    // "Disconnect" asks first; the user restores the beam before answering Cancel.
    MessageBox::setInteractive(true);
    bool restored = false;
    QString asked;
    const auto modal = onNextModal([&](QWidget *box) {
        asked = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        clickInSimulator(simulator, "restoreBeamButton");
        restored = h.simulator().shopFloorState().beamOnTarget;
    });
    h.child<QAction>("action_Connect")->trigger();   // returns once the question is answered
    MessageBox::setInteractive(false);
    QVERIFY2(asked.startsWith(QStringLiteral("You are about to disconnect")), qPrintable(asked));
    QVERIFY(restored);
    QVERIFY(h.simulator().isConnected());
}

// The program starts connecting before its window shows: the wait window, shown first, blocks
// the main window once that shows too.
void TestSimulatedTrackerLabel::waitWindowOfTheFirstConnectionBlocksTheMainWindowShownAfterIt()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    QCOMPARE(w->connectTracker(), 0);
    w->show();
    QVERIFY(h.waitWindow()->isVisible());
    MessageBox::clearShown();
    windowSystem::click(h.child<QPushButton>("push_QVC"));   // not connected yet: it would say so
    QVERIFY(MessageBox::shown().isEmpty());
    QVERIFY(h.runUntilHomed());
    QVERIFY(!h.waitWindow()->isVisible());
}

// The ADM verification homes on its first page; with no target in the nest the home fails, and
// the main window's box says why. It stands over the wizard that waits on it (not under it, out
// of sight), blocks the wizard, and leaves the simulated tracker's window usable.
void TestSimulatedTrackerLabel::homeFailureOfTheAdmVerificationStandsOverItsWizard()
{
    MainWindowHarness h;
    SimulatorWindow *simulator = openBeside(h);
    QVERIFY(simulator);
    h.simulator().setScriptedOperator(false);
    h.simulator().setTargetPosition(2000.0, 0.0, 0.0);

    MessageBox::setInteractive(true);
    QString told;
    Standing seen;
    bool wizardTookTheClick = true;
    const auto modal = onNextModal([&](QWidget *box) {
        told = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        seen = standingOf(box, simulator, h);
        auto *pick = namedChild<QAbstractButton>(seen.over, "manualPick");
        const bool picked = pick->isChecked();
        windowSystem::click(pick);
        wizardTookTheClick = pick->isChecked() != picked;
    });
    h.child<QAction>("actionADM_Verify")->trigger();
    QWidget *wizard = topLevel("AdmVrfWzd");
    for (int step = 0; step < 100 && told.isEmpty(); ++step)
        h.advance();
    MessageBox::setInteractive(false);

    QVERIFY2(told.contains(QStringLiteral("no target in the birdbath nest")), qPrintable(told));
    QVERIFY(wizard);
    QCOMPARE(seen.over, wizard);
    QVERIFY(seen.visibleOverIt);
    QVERIFY(!wizardTookTheClick);
    QVERIFY(seen.simulatorTakesClicks);
}

// The temperature compensation's warnings are asked for without a window: they stand over the
// compensation's window and block it, never the simulated tracker's window, in use or not.
void TestSimulatedTrackerLabel::warningOfTheTemperatureCompensationBlocksItsWindowOnly()
{
    MainWindowHarness h;
    SimulatorWindow *simulator = openBeside(h);
    QVERIFY(simulator);
    h.simulator().setScriptedOperator(false);
    h.simulator().setTargetPosition(1500.0, 0.0, 0.0);
    simulator->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(simulator));

    MessageBox::setInteractive(true);
    bool overCompensation = false;
    QString told;
    Standing seen;
    bool compensationTookTheClick = true;
    const auto modal = onNextModal([&](QWidget *dialog) {
        auto *duration = namedChild<QComboBox>(dialog, "DurationComboBox");
        const auto box = onNextModal([&](QWidget *warning) {
            told = warning->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            seen = standingOf(warning, simulator, h);
            overCompensation = seen.over == dialog && dialog->inherits("TempCompStart");
            const int chosen = duration->currentIndex();
            windowSystem::click(duration);   // would open its list
            compensationTookTheClick =
                QApplication::activePopupWidget() != nullptr || duration->currentIndex() != chosen;
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        windowSystem::click(namedChild<QAbstractButton>(dialog, "StartDataCollectButton"));
    });
    h.child<QAction>("actionTemperature_Comp")->trigger();   // returns once its window has closed
    MessageBox::setInteractive(false);

    QCOMPARE(told, QStringLiteral("ADM distance is larger than 1 meter!"));
    QVERIFY(overCompensation);
    QVERIFY(seen.visibleOverIt);
    QVERIFY(!compensationTookTheClick);
    QVERIFY(seen.simulatorTakesClicks);
}

// NV > Dynamic Data > Capture Data: the capture's parameters are asked in a dialog modal to the
// dynamic data window only.
void TestSimulatedTrackerLabel::captureDialogOfTheDynamicDataBlocksItsWindowOnly()
{
    MainWindowHarness h;
    SimulatorWindow *simulator = openBeside(h);
    QVERIFY(simulator);
    h.child<QAction>("actionDynamic_Data")->trigger();
    QWidget *dynamicData = topLevel("dynamicDataDlg");
    QVERIFY(dynamicData);
    QVERIFY(QTest::qWaitForWindowExposed(dynamicData));

    bool captureAsked = false;
    Standing seen;
    bool dynamicDataTookTheKey = true;
    const auto modal = onNextModal([&](QWidget *dialog) {
        captureAsked = dialog->inherits("dynamicDataCapt");
        seen = standingOf(dialog, simulator, h);
        windowSystem::key(dynamicData, Qt::Key_Escape);   // would close it
        dynamicDataTookTheKey = !dynamicData->isVisible();
    });
    windowSystem::click(namedChild<QAbstractButton>(dynamicData, "pushBtn_captureData"));

    QVERIFY(captureAsked);
    QCOMPARE(seen.over, dynamicData);
    QVERIFY(seen.visibleOverIt);
    QVERIFY(!dynamicDataTookTheKey);
    QVERIFY(seen.simulatorTakesClicks);
    dynamicData->close();
}

// What the page asked goes from the window when the procedure closes: the operator rests.
void TestSimulatedTrackerLabel::askedStepEndsWithTheProcedure()
{
    MainWindowHarness h;
    SimulatorWindow *simulator = openBeside(h);
    QVERIFY(simulator);
    auto *asked = namedChild<QLabel>(simulator, "askedStepLabel");
    QCOMPARE(asked->text(), QStringLiteral("The page asks for nothing."));
    QString askedWhileOpen;
    const auto modal = onNextModal([&](QWidget *dialog) {
        auto *wizard = qobject_cast<QWizard *>(dialog);
        if (!wizard)
            return;
        auto *points = wizard->currentPage()->findChild<QTextEdit *>(QStringLiteral("inputPoints"));
        points->selectAll();
        QTest::keyClicks(points, QStringLiteral("8"));
        clickButton(wizard->button(QWizard::NextButton));
        clickButton(wizard->button(QWizard::CustomButton1));   // Start
        askedWhileOpen = asked->text();
        clickButton(wizard->button(QWizard::CancelButton));
    });
    h.child<QAction>("actionTTL_On")->trigger();
    QCOMPARE(askedWhileOpen, QStringLiteral("The page asks: Send 8 trigger pulses"));
    QCOMPARE(asked->text(), QStringLiteral("The page asks for nothing."));
    QCOMPARE(h.window()->simulatedOperator()->lastAsked(), SimulatedOperator::Ask::None);
}

// The ADM calibration runs beside the main window, not modal to it: its window closing ends what
// it asked as well.
void TestSimulatedTrackerLabel::askedStepEndsWithTheAdmCalibrationWindow()
{
    MainWindowHarness h;
    SimulatorWindow *simulator = openBeside(h);
    QVERIFY(simulator);
    auto *asked = namedChild<QLabel>(simulator, "askedStepLabel");
    h.child<QAction>("action_ADMLinear")->trigger();   // homes first; the home's report opens it
    QWizard *wizard = nullptr;
    for (int step = 0; step < 100 && !(wizard && wizard->isVisible()); ++step) {
        h.advance();
        wizard = h.window()->findChild<QWizard *>();
    }
    QVERIFY(wizard && wizard->isVisible());
    clickButton(namedChild<QAbstractButton>(wizard, "manualPick"));
    clickButton(wizard->button(QWizard::NextButton));
    QCOMPARE(asked->text(), QStringLiteral("The page asks: SMR on to the next station of the ADM line"));
    clickButton(wizard->button(QWizard::CancelButton));   // puts the ADM back and homes
    for (int step = 0; step < 100 && wizard->isVisible(); ++step)
        h.advance();
    QVERIFY(!wizard->isVisible());
    QCOMPARE(asked->text(), QStringLiteral("The page asks for nothing."));
    QCOMPARE(h.window()->simulatedOperator()->lastAsked(), SimulatedOperator::Ask::None);
}

QTEST_MAIN(TestSimulatedTrackerLabel)
#include "tst_simulatedtrackerlabel.moc"
