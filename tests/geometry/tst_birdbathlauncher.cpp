#include "MainWindow.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "birdbathwzd.h"

#include <QAction>
#include <QtTest>

// "Birdbath Calibration" from the main window: home first to a valid SMR size, the start lines
// in the tracker log before the wizard opens, the procedure flag raised while it runs and any
// task aborted once it has returned.
class TestBirdbathLauncher : public QObject
{
    Q_OBJECT

private slots:
    void homesFirstThenLogsAndRunsTheWizard()
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        MainWindow *w = h.window();
        w->setHomeSmrIndex(7);   // a stored size out of range
        h.simulator().clearCallLog();

        h.child<QAction>("actionBirdbath")->trigger();
        QVERIFY(w->birdbathPending);
        QCOMPARE(h.calls(QStringLiteral("Home")), QStringList({QStringLiteral("Home(2) -> 0")}));

        QString logWhileOpen;
        bool flagWhileOpen = false;
        int pageShown = -1;
        const auto modal = onNextModal([&](QWidget *dialog) {
            auto *wizard = qobject_cast<birdbathwzd *>(dialog);
            pageShown = wizard ? wizard->currentId() : -2;
            flagWhileOpen = w->dialogRunning;
            logWhileOpen = h.readFile(QStringLiteral("40123.log"));
            dialog->close();
        });
        for (int i = 0; i < 40 && pageShown == -1; ++i)
            h.advance();

        QCOMPARE(pageShown, int(birdbathwzd::MethodPage));
        QVERIFY(flagWhileOpen);
        QVERIFY(logWhileOpen.contains(QStringLiteral("Birdbath Calibration started at: ")));
        QVERIFY(logWhileOpen.contains(QStringLiteral("Home Position AZ = ")));
        QVERIFY(!w->birdbathPending);
        QVERIFY(!w->dialogRunning);
        QVERIFY(!h.calls(QStringLiteral("AbortTask")).isEmpty());
        QCOMPARE(w->homeSmrIndex(), 2);
    }
};

QTEST_MAIN(TestBirdbathLauncher)
#include "tst_birdbathlauncher.moc"
