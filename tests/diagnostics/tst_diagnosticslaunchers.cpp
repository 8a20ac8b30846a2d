// The main window's diagnostics launchers: the connection test, the diagnosis window replaced on
// every call, and what the dynamic and sigma wizards' runs hold around them.

#include "DiagnosisWnd.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"

#include <MessageBox.h>

#include <QAction>
#include <QMenu>
#include <QWizard>
#include <QtTest>

class tst_DiagnosticsLaunchers : public QObject
{
    Q_OBJECT

private slots:
    void connectionRequired_data();
    void connectionRequired();
    void diagnosisIsReplacedOnEveryCall();
    void wizardRuns_data();
    void wizardRuns();
};

void tst_DiagnosticsLaunchers::connectionRequired_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("diagnosis") << "action_Diagnosis";
    QTest::newRow("dynamic") << "actionDynamic";
    QTest::newRow("sigma") << "actionSigmaMeasurement";
}

void tst_DiagnosticsLaunchers::connectionRequired()
{
    QFETCH(QString, action);
    MainWindowHarness h;
    MainWindow *w = h.window();
    MessageBox::clearShown();
    h.child<QAction>(qPrintable(action))->trigger();
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No ORV instrument is connected."));
    QCOMPARE(w->findChildren<DiagnosisWnd *>().size(), 0);
}

void tst_DiagnosticsLaunchers::diagnosisIsReplacedOnEveryCall()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    QAction *diagnosis = h.child<QAction>("action_Diagnosis");
    diagnosis->trigger();
    QList<DiagnosisWnd *> windows = w->findChildren<DiagnosisWnd *>();
    QCOMPARE(windows.size(), 1);
    QPointer<DiagnosisWnd> first = windows.first();
    QVERIFY(first->isVisible());
    QVERIFY(first->rowsBuilt());

    diagnosis->trigger();
    QVERIFY(first.isNull());
    windows = w->findChildren<DiagnosisWnd *>();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    QVERIFY(w->trayMenu->isEnabled());
}

void tst_DiagnosticsLaunchers::wizardRuns_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("wizard");
    QTest::addColumn<bool>("displayPaused");
    QTest::newRow("dynamic") << "actionDynamic" << "dynamicWzdClass" << true;
    QTest::newRow("sigma") << "actionSigmaMeasurement" << "sigmaWzdClass" << false;
}

void tst_DiagnosticsLaunchers::wizardRuns()
{
    QFETCH(QString, action);
    QFETCH(QString, wizard);
    QFETCH(bool, displayPaused);
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    w->dataSelectionMode = 1;
    QString shown;
    bool flagRaised = false;
    bool timerActive = false;
    const auto watch = onNextModal([&](QWidget *modal) {
        shown = modal->objectName();
        flagRaised = w->dialogRunning;
        timerActive = w->displayTimer.isActive();
        static_cast<QWizard *>(modal)->reject();
    });
    h.child<QAction>(qPrintable(action))->trigger();
    QCOMPARE(shown, wizard);
    QVERIFY(flagRaised);
    QCOMPARE(timerActive, !displayPaused);
    QVERIFY(!w->dialogRunning);
    QVERIFY(w->displayTimer.isActive());
    if (displayPaused)
        QCOMPARE(w->dataSelectionMode, 0);
}

QTEST_MAIN(tst_DiagnosticsLaunchers)
#include "tst_diagnosticslaunchers.moc"
