/*
 * Launches the common dialogs of a main window through its actions, buttons and slots, and checks
 * which window appears and what state the main window is in meanwhile. A new MainWindowHarness is
 * built before a test or data row and destroyed after it, so a dialog kept by one window does not
 * reach the next. A modal dialog blocks the call that opens it, so those launches go through
 * runModal, whose timer records the state and closes the dialog from within its event loop. The
 * home manager is launched without it.
 */
#include "AboutDlg.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"
#include "QJogDlg.h"
#include "aboutPlim.h"
#include "homeManager.h"
#include "newreport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The main window's launchers of the common dialogs, driven through its actions and buttons.
class DialogLaunchersTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void modalDialogs_data();
    void modalDialogs();
    void connectionRequired_data();
    void connectionRequired();
    void homeManagerCreatedOnceAndKept();
    void jogDialogKeptBetweenRuns();

private:
    // Runs trigger; the modal window it opens is recorded and closed as soon as it shows.
    template <typename Trigger>
    QString runModal(Trigger trigger)
    {
        // Declared before the timer, so the timer whose handler writes to it is destroyed first.
        // It stays empty if no modal window shows.
        QString opened;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(modal->metaObject()->className());
                // Both states are read before close(), because they return to normal once the
                // dialog has ended.
                m_trayEnabledWhileOpen = m_tracker->trayMenu()->isEnabled();
                m_dialogRunningWhileOpen = m_tracker->window()->procedureRunning();
                modal->close();
            }
        });
        // The timer must run before trigger(), which does not return until a modal dialog closes;
        // the dialog's own event loop delivers the timeouts.
        closer.start();
        trigger();
        return opened;
    }
    // Null when no action has this name, which is how the tests tell an action from a button or a
    // slot.
    QAction *action(const char *name) { return m_tracker->window()->findChild<QAction *>(name); }

    std::unique_ptr<MainWindowHarness> m_tracker;
    bool m_trayEnabledWhileOpen = true;
    bool m_dialogRunningWhileOpen = false;
};

void DialogLaunchersTest::init()
{
    m_tracker = std::make_unique<MainWindowHarness>();
    // Cleared after the window is built, so the message checks see what the test itself causes.
    MessageBox::clearShown();
}

void DialogLaunchersTest::cleanup()
{
    m_tracker.reset();
}

void DialogLaunchersTest::modalDialogs_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("trayDisabled");
    // The report dialog counts as a running procedure while it is open; the two About boxes do
    // not.
    QTest::addColumn<bool>("procedureFlag");
    // Every window the main window runs modally blocks the main window only: its tray menu, the
    // same actions, is disabled meanwhile.
    QTest::newRow("Generate Report") << "actionBasic" << "newreport" << true << true;
    QTest::newRow("report button") << "push_report" << "newreport" << true << true;
    QTest::newRow("About the tracker") << "action_About" << "AboutDlg" << true << false;
    QTest::newRow("About the software") << "actionAbout_Software" << "aboutPlim" << true << false;
}

void DialogLaunchersTest::modalDialogs()
{
    QFETCH(QString, trigger);
    QFETCH(QString, dialog);
    QFETCH(bool, trayDisabled);
    QFETCH(bool, procedureFlag);
    QVERIFY(m_tracker->connectAndHome());

    const QString opened = runModal([&] {
        if (QAction *byAction = action(qPrintable(trigger)))
            byAction->trigger();
        else
            m_tracker->window()->findChild<QPushButton *>(trigger)->click();
    });
    QCOMPARE(opened, dialog);
    QCOMPARE(m_trayEnabledWhileOpen, !trayDisabled);
    QCOMPARE(m_dialogRunningWhileOpen, procedureFlag);
    // Closing the dialog must undo both effects, or the tray menu would stay blocked.
    QVERIFY(m_tracker->trayMenu()->isEnabled());
    QVERIFY(!m_tracker->window()->procedureRunning());
    QVERIFY(MessageBox::shown().isEmpty());
}

void DialogLaunchersTest::connectionRequired_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("Generate Report") << "actionBasic";
    QTest::newRow("About the tracker") << "action_About";
    QTest::newRow("Home Manager") << "actionHome_Manager";
    QTest::newRow("jog") << "jog";
    QTest::newRow("target search") << "targetSearch";
}

void DialogLaunchersTest::connectionRequired()
{
    QFETCH(QString, trigger);
    // connectAndHome() is not called here, so each launch should be refused before a dialog opens
    // and trigger should return at once.
    const QString opened = runModal([&] {
        if (QAction *byAction = action(qPrintable(trigger)))
            byAction->trigger();
        else
            QMetaObject::invokeMethod(m_tracker->window(), qPrintable(trigger));
    });
    QVERIFY(opened.isEmpty());
    QCOMPARE(MessageBox::lastText(), QString("No ORV instrument is connected."));
    // A refused launch must not leave a hidden dialog behind as a child of the window.
    QVERIFY(!m_tracker->window()->findChild<homeManager *>());
    QVERIFY(!m_tracker->window()->findChild<QJogDlg *>());
}

void DialogLaunchersTest::homeManagerCreatedOnceAndKept()
{
    QVERIFY(m_tracker->connectAndHome());
    // Triggered without runModal: the manager is not modal, so the call returns while it is open.
    action("actionHome_Manager")->trigger();
    homeManager *first = m_tracker->window()->findChild<homeManager *>();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QTest::mouseClick(first->findChild<QPushButton *>("closeButton"), Qt::LeftButton);
    QVERIFY(!first->isVisible());

    action("actionHome_Manager")->trigger();
    // Comparing the whole list shows both that there is a single manager and that it is the first
    // one, hidden by its close button and shown again.
    QCOMPARE(m_tracker->window()->findChildren<homeManager *>(), QList<homeManager *>{first});
    QVERIFY(first->isVisible());
    QVERIFY(m_tracker->trayMenu()->isEnabled());
}

void DialogLaunchersTest::jogDialogKeptBetweenRuns()
{
    QVERIFY(m_tracker->connectAndHome());
    QCOMPARE(runModal([&] { m_tracker->window()->jog(); }), QString("QJogDlg"));
    QJogDlg *first = m_tracker->window()->findChild<QJogDlg *>();
    QVERIFY(first);
    QVERIFY(!m_trayEnabledWhileOpen);
    // Jog and target search share one dialog object, so the second launch must reuse the first.
    QCOMPARE(runModal([&] { m_tracker->window()->targetSearch(); }), QString("QJogDlg"));
    QCOMPARE(m_tracker->window()->findChildren<QJogDlg *>(), QList<QJogDlg *>{first});
    QVERIFY(m_tracker->trayMenu()->isEnabled());
}

QTEST_MAIN(DialogLaunchersTest)
#include "tst_dialoglaunchers.moc"
