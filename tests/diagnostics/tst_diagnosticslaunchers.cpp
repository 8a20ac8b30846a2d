// The main window's launchers of the data wizards, the diagnostic data dump and the diagnosis window.
#include "DiagnosisWnd.h"
#include "MainWindow.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"

#include <MessageBox.h>

#include <QAction>
#include <QMenu>
#include <QWizard>
#include <QtTest>

// Drives the main window's actions by object name, with a simulated instrument behind a harness,
// and checks what the user sees and which state is left behind. Each test builds its own harness,
// so nothing carries over between rows; tests that need an instrument call connectAndHome first,
// and the others leave it out to get the refusal message. Handlers for modal dialogs are armed
// before the action is triggered, because the dialog runs inside trigger() and has to be closed
// from there. State seen while the dialog is open is copied into locals and compared once
// trigger() has returned.
class tst_DiagnosticsLaunchers : public QObject
{
    Q_OBJECT

private slots:
    void wizardsRunModally_data();
    void wizardsRunModally();
    void noTrackerNoWizard_data();
    void noTrackerNoWizard();
    void dumpRunsWithTheTrayMenuLocked();
    void diagnosisNeedsATracker();
    void diagnosisIsReplacedOnEveryCall();
};

void tst_DiagnosticsLaunchers::wizardsRunModally_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("flagRaised");
    QTest::addColumn<bool>("displayPaused");
    // The data selection left by an earlier static (1) or dynamic (0) run, and the one after this run.
    QTest::addColumn<QString>("earlierRun");
    // The earlier run is picked so that a wrong result shows: diagnostic starts from 1 and must
    // end at 0, static starts from 0 and must end at 1. TTL and sigma start from 1 and must still
    // have 1, which a reset to 0 would break.
    QTest::addColumn<int>("selectionMode");
    QTest::newRow("diagnostic") << "actionDiagnostic_Data" << "Diagnostic Data Collection Wizard" << true << true
                                << "actionStatic_Measurement" << 0;
    QTest::newRow("static") << "actionStatic_Measurement" << "Static Measurement Wizard" << false << false
                            << "actionDynamic" << 1;
    QTest::newRow("TTL") << "actionTTL_On" << "TTL Data Collection Wizard" << true << false
                         << "actionStatic_Measurement" << 1;
    QTest::newRow("dynamic") << "actionDynamic" << "Dynamic Data Collection Wizard" << true << true
                             << "actionStatic_Measurement" << 0;
    QTest::newRow("sigma") << "actionSigmaMeasurement" << "Sigma Measurement Wizard" << true << false
                           << "actionStatic_Measurement" << 1;
}

void tst_DiagnosticsLaunchers::wizardsRunModally()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(bool, flagRaised);
    QFETCH(bool, displayPaused);
    QFETCH(QString, earlierRun);
    QFETCH(int, selectionMode);
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    {
        // This handler lives in its own block, so it is gone before the one for the wizard under
        // test is armed.
        const auto cancel = onNextModal([](QWidget *modal) { static_cast<QWizard *>(modal)->reject(); });
        w->findChild<QAction *>(earlierRun)->trigger();
    }
    QCOMPARE(w->dataSelection(), earlierRun == QLatin1String("actionStatic_Measurement") ? 1 : 0);
    w->setProcedureRunning(!flagRaised);   // the static launcher lowers it
    QString seenTitle;
    // Both locals start at the opposite of the expected value, so a wizard that never opens fails
    // the comparisons. For the TTL row, seenFlag starts false and must become true, and seenTimer
    // starts false and must become true.
    bool seenFlag = !flagRaised;
    bool seenTimer = displayPaused;
    const auto watch = onNextModal([&](QWidget *modal) {
        seenTitle = modal->windowTitle();
        seenFlag = w->procedureRunning();
        seenTimer = w->displayRunning();
        static_cast<QWizard *>(modal)->reject();
    });
    w->findChild<QAction *>(action)->trigger();
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenFlag, flagRaised);
    QCOMPARE(seenTimer, !displayPaused);
    QCOMPARE(w->dataSelection(), selectionMode);   // TTL and sigma leave it as it was
    // Even a wizard that pauses the display must have it running again after being cancelled.
    QVERIFY(w->displayRunning());
    if (flagRaised)
        QVERIFY(!w->procedureRunning());
}

void tst_DiagnosticsLaunchers::noTrackerNoWizard_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("diagnostic") << "actionDiagnostic_Data";
    QTest::newRow("static") << "actionStatic_Measurement";
    QTest::newRow("TTL") << "actionTTL_On";
    QTest::newRow("dynamic") << "actionDynamic";
    QTest::newRow("sigma") << "actionSigmaMeasurement";
}

void tst_DiagnosticsLaunchers::noTrackerNoWizard()
{
    QFETCH(QString, action);
    MainWindowHarness h;
    MainWindow *w = h.window();
    MessageBox::clearShown();
    bool opened = false;
    const auto watch = onNextModal([&](QWidget *) { opened = true; });
    w->findChild<QAction *>(action)->trigger();
    // Runs the event loop briefly so that a dialog opened late, after trigger() has returned, is
    // still caught.
    QTest::qWait(10);
    QVERIFY(!opened);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No ORV instrument is connected."));
}

void tst_DiagnosticsLaunchers::dumpRunsWithTheTrayMenuLocked()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    bool trayEnabled = true;
    bool modal = false;
    const auto watch = onNextModal([&](QWidget *dialog) {
        trayEnabled = h.trayMenu()->isEnabled();
        modal = dialog->isModal();
        // Escape ends the dialog; without it trigger() would not return.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    w->findChild<QAction *>(QStringLiteral("actionRtdata"))->trigger();
    QVERIFY(modal);
    QVERIFY(!trayEnabled);
    QVERIFY(h.trayMenu()->isEnabled());
    QCOMPARE(h.callCount(QStringLiteral("SetDiagnostic")), 2);
    // After two SetDiagnostic calls the simulator must be out of diagnostic mode, even though the
    // dump was left by Escape.
    QVERIFY(!h.simulator().diagnosticMode());
}

void tst_DiagnosticsLaunchers::diagnosisNeedsATracker()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    MessageBox::clearShown();
    w->findChild<QAction *>(QStringLiteral("action_Diagnosis"))->trigger();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No ORV instrument is connected."));
    QCOMPARE(w->findChildren<DiagnosisWnd *>().size(), 0);
}

void tst_DiagnosticsLaunchers::diagnosisIsReplacedOnEveryCall()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    QAction *diagnosis = w->findChild<QAction *>(QStringLiteral("action_Diagnosis"));
    diagnosis->trigger();
    QList<DiagnosisWnd *> windows = w->findChildren<DiagnosisWnd *>();
    QCOMPARE(windows.size(), 1);
    // QPointer turns null when its object is destroyed, so the first window can be tested later
    // without touching freed memory.
    QPointer<DiagnosisWnd> first = windows.first();
    QVERIFY(first->isVisible());
    QVERIFY(first->rowsBuilt());

    diagnosis->trigger();
    // No event loop is run here by the test, so the old window has to be gone by the time
    // trigger() returns.
    QVERIFY(first.isNull());
    windows = w->findChildren<DiagnosisWnd *>();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    QVERIFY(h.trayMenu()->isEnabled());
}

QTEST_MAIN(tst_DiagnosticsLaunchers)
#include "tst_diagnosticslaunchers.moc"
