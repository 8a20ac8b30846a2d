#include "MainWindow.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "birdbathwzd.h"

#include <orvinterface/ORVMessageHook.h>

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
        QCOMPARE(h.calls(QStringLiteral("Home")), QStringList({QStringLiteral("Home(2) -> 0")}));

        QString logWhileOpen;
        bool flagWhileOpen = false;
        int pageShown = -1;
        const auto modal = onNextModal([&](QWidget *dialog) {
            auto *wizard = qobject_cast<birdbathwzd *>(dialog);
            pageShown = wizard ? wizard->currentId() : -2;
            flagWhileOpen = w->procedureRunning();
            logWhileOpen = h.readFile(QStringLiteral("40123.log"));
            dialog->close();
        });
        for (int i = 0; i < 40 && pageShown == -1; ++i)
            h.advance();

        QCOMPARE(pageShown, int(birdbathwzd::MethodPage));
        QVERIFY(flagWhileOpen);
        QVERIFY(logWhileOpen.contains(QStringLiteral("Birdbath Calibration started at: ")));
        QVERIFY(logWhileOpen.contains(QStringLiteral("Home Position AZ = ")));
        QVERIFY(!w->procedureRunning());
        QVERIFY(h.callCount(QStringLiteral("AbortTask")) > 0);
        QCOMPARE(w->homeSmrIndex(), 2);
        QCOMPARE(h.openedByNextHome(), QStringList());   // it waits no more
    }

    // Whatever the wizard left running once it has returned: the home its Finish started runs
    // to its end; any other task is ended by the program, and that abort is no failure to show.
    // A task that fails for another reason afterwards is still reported.
    void theProgramsOwnAbortAfterTheWizardIsNoFailure()
    {
        struct Case
        {
            const char *what;
            int task;
        };
        const Case cases[] = {{"the home of Finish", ORV_TASK_HOME}, {"a target search", ORV_TASK_TARGET_SEARCH}};
        for (const Case &c : cases) {
            MainWindowHarness h;
            QVERIFY(h.connectAndHome());
            QStringList messages;
            const orv::MessageHook previous = orv::setMessageHook(
                [&](orv::MessageSeverity, const QString &, const QString &text) { messages << text; });
            bool opened = false;
            int startedAt = 0;
            const auto modal = onNextModal([&](QWidget *dialog) {
                opened = true;
                CORVDevice *device = h.window()->device();
                const int started = c.task == ORV_TASK_HOME ? device->Home(0) : device->TargetSearch(5.0f, 50.0f, 1.0f);
                QCOMPARE(started, int(ORV_OK));
                startedAt = h.simulator().callLog().size();
                static_cast<QDialog *>(dialog)->QDialog::done(QDialog::Accepted);   // as Finish ends it
            });
            h.child<QAction>("actionBirdbath")->trigger();
            for (int i = 0; i < 40 && !opened; ++i)
                h.advance();
            QVERIFY2(opened, c.what);
            for (int i = 0; i < 40; ++i)
                h.advance();
            QCOMPARE(h.window()->device()->getCurrentTask(), 0);
            QVERIFY2(messages.isEmpty(), qPrintable(QString::fromLatin1(c.what) + QLatin1Char(':') + messages.join('|')));
            const QStringList homes = h.calls(QStringLiteral("Home"));
            QVERIFY2(!homes.isEmpty() && homes.last().endsWith(QStringLiteral("-> 0")), c.what);
            if (c.task == ORV_TASK_HOME)
                QVERIFY2(h.simulator().callLog().mid(startedAt).filter(QRegularExpression(QStringLiteral("^AbortTask"))).isEmpty(),
                         qPrintable(h.simulator().callLog().mid(startedAt).join('|')));

            // An abort that is not the program's own end of a procedure is still shown.
            QCOMPARE(h.window()->device()->Home(0), int(ORV_OK));
            h.window()->device()->AbortTask();
            for (int i = 0; i < 10; ++i)
                h.advance();
            QCOMPARE(messages, QStringList({QStringLiteral("The task was aborted.")}));
            orv::setMessageHook(previous);
        }
    }
};

QTEST_MAIN(TestBirdbathLauncher)
#include "tst_birdbathlauncher.moc"
