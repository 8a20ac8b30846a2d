// The geometric check launchers of the main window: home first for the two QVCs, their
// refusals under a virtual level frame, the start lines, the tracker log closed around the full
// QVC, the front-back check after a written one-point QVC, and the hidden SMR check.

#include "FbCheck.h"
#include "LogFile.h"
#include "MainWindow.h"
#include "MainWindowHarness.h"
#include "MessageBox.h"
#include "ModalDriver.h"
#include "OnePtQvcWzd.h"
#include "QvcWizard.h"
#include "SMRCheckWzd.h"

#include <QAbstractButton>
#include <QAction>
#include <QtTest>

// Runs each geometric check launcher of the main window against a simulated tracker and watches
// what surrounds the dialog. A test triggers a menu action, advances the harness in steps until
// the modal dialog opens, acts on that dialog from a callback, and then examines the simulator's
// calls, the message boxes and the log file. The callback has to be registered before the step
// that opens the dialog. Each test builds its own harness, but the list of shown message boxes is
// static, so the tests that read it clear it first.
class TestGeoCheckLaunchers : public QObject
{
    Q_OBJECT

private slots:
    void fullQvcHomesFirstAndClosesTheLogWhileItRuns();
    void fullQvcCancelledOrAbortedClosesQuietly_data();
    void fullQvcCancelledOrAbortedClosesQuietly();
    void virtualLevelFrameRefusesBothQvcs();
    void writtenOnePointQvcIsFollowedByTheFrontBackCheck();
    void cancelledOnePointQvcIsNotFollowed();
    void smrCheckActionIsHiddenAndAbortsAfter();
};

void TestGeoCheckLaunchers::fullQvcHomesFirstAndClosesTheLogWhileItRuns()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    // Emptied after connectAndHome, so that the one Home counted below can only come from the
    // trigger.
    h.simulator().clearCallLog();
    h.child<QAction>("action_Qvc")->trigger();
    QCOMPARE(h.callCount(QStringLiteral("Home")), 1);   // it homes first

    bool opened = false, flagWhileOpen = false, logClosed = false, taskRunning = false;
    // The state is only stored here and verified after the loop: a failing QVERIFY inside the
    // callback would return from the callback alone and let the test run on.
    const auto modal = onNextModal([&](QWidget *dialog) {
        opened = qobject_cast<QvcWizard *>(dialog) != nullptr;
        flagWhileOpen = w->procedureRunning();
        taskRunning = h.simulator().runningTask() == ORV_TASK_QVC;
        // No stream, a stream without a device and a device that is not open all count as closed.
        // The order matters, as each test guards the pointer used by the next.
        logClosed = LogFile::stream() == nullptr || !LogFile::stream()->device()
                    || !LogFile::stream()->device()->isOpen();
        dialog->close();
    });
    // The limit of 40 steps turns a dialog that does not open into a failure at QVERIFY(opened)
    // instead of an endless loop.
    for (int i = 0; i < 40 && !opened; ++i)
        h.advance();
    QVERIFY(opened);
    QVERIFY(flagWhileOpen);
    QVERIFY(taskRunning);
    QVERIFY(logClosed);
    QVERIFY(!w->procedureRunning());
    QCOMPARE(h.calls(QStringLiteral("startQVC")), QStringList({QStringLiteral("startQVC(2) -> 0")}));
    QVERIFY(h.callCount(QStringLiteral("AbortTask")) > 0);
    // The log closed during the dialog must be open again afterwards, or the start line read below
    // and later entries would have nowhere to go.
    QVERIFY(LogFile::stream() && LogFile::stream()->device() && LogFile::stream()->device()->isOpen());
    QVERIFY(h.readFile(QStringLiteral("40123.log")).contains(QStringLiteral("\n\n\n Full QVC started at: ")));
    QCOMPARE(h.openedByNextHome(), QStringList());   // it waits no more
}

// Cancel or Esc on the introduction ends the check the opener started, without a message: the
// user has not begun it. The user's own Abort of a point page is no failure either: no error box.
void TestGeoCheckLaunchers::fullQvcCancelledOrAbortedClosesQuietly_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel on the introduction") << QStringLiteral("cancel");
    QTest::newRow("Esc on the introduction") << QStringLiteral("escape");
    QTest::newRow("Abort on point A") << QStringLiteral("abort");
}

void TestGeoCheckLaunchers::fullQvcCancelledOrAbortedClosesQuietly()
{
    QFETCH(QString, how);
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MessageBox::clearShown();
    h.child<QAction>("action_Qvc")->trigger();
    bool closed = false;
    const auto modal = onNextModal([&](QWidget *dialog) {
        auto *wizard = qobject_cast<QvcWizard *>(dialog);
        // Another kind of dialog leaves closed at false, so the test fails at QVERIFY(closed)
        // instead of dereferencing null.
        if (!wizard)
            return;
        if (how == QLatin1String("cancel")) {
            QTest::mouseClick(wizard->button(QWizard::CancelButton), Qt::LeftButton);
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(wizard, Qt::Key_Escape);
        } else {
            QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
            // In the abort case Next leaves the introduction first; the button in the Back
            // position of the point page is then the one that aborts.
            QTest::mouseClick(wizard->button(QWizard::BackButton), Qt::LeftButton);
        }
        // Read directly after the click or key, so the wizard must hide during that event and not
        // at some later step.
        closed = !wizard->isVisible();
    });
    for (int i = 0; i < 40 && !closed; ++i)
        h.advance();
    QVERIFY(closed);
    // Ten further steps give a delayed error box or a task still running the chance to show up
    // before the checks.
    for (int i = 0; i < 10; ++i)
        h.advance();
    QCOMPARE(h.simulator().runningTask(), 0);
    QStringList texts;
    for (const MessageBox::Shown &box : MessageBox::shown())
        texts << box.text;
    // The joined texts go into the failure message, so a failing run names the boxes that
    // appeared.
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('|'))));
}

void TestGeoCheckLaunchers::virtualLevelFrameRefusesBothQvcs()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    h.child<QAction>("actionVirtual_Level")->trigger();
    // Waits, for at most five steps, until the virtual level task reports success, so that both
    // QVC actions meet a frame that is already enabled.
    for (int i = 0; i < 5 && !h.reportedSuccess(ORV_TASK_VIRTUAL_LEVEL); ++i)
        h.advance();
    h.simulator().clearCallLog();
    MessageBox::clearShown();
    h.child<QAction>("action_Qvc")->trigger();
    h.child<QAction>("action_OnePointQVC")->trigger();
    // Comes before the at() calls: QCOMPARE leaves the test on a wrong count, so the indexes 0 and
    // 1 stay in range.
    QCOMPARE(MessageBox::shown().size(), 2);
    QCOMPARE(MessageBox::shown().at(0).text,
             QStringLiteral("Virtual Level frame is already enabled. Please restart VeltarCAL-Pro to do Full QVC!"));
    QCOMPARE(MessageBox::shown().at(1).text,
             QStringLiteral("Virtual Level frame is already enabled. Please restart VeltarCAL-Pro to do One Point QVC!"));
    QCOMPARE(h.callCount(QStringLiteral("Home")), 0);
    QCOMPARE(h.openedByNextHome(), QStringList());   // neither waits for a home
}

void TestGeoCheckLaunchers::writtenOnePointQvcIsFollowedByTheFrontBackCheck()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    h.child<QAction>("action_OnePointQVC")->trigger();
    QCOMPARE(w->currentTask(), int(ORV_TASK_HOME));   // it homes first

    bool onePointOpened = false, frontBackOpened = false;
    // Declared outside the callback because the second registration must outlive the first
    // callback that creates it.
    std::unique_ptr<NextModal> second;
    const auto first = onNextModal([&](QWidget *dialog) {
        auto *wizard = qobject_cast<OnePtQvcWzd *>(dialog);
        onePointOpened = wizard != nullptr;
        if (!wizard)
            return;
        // What a written update leaves behind: accepted, then the flag set.
        wizard->accept();
        w->setOnePointQvcUpdated(true);
        second = onNextModal([&](QWidget *next) { frontBackOpened = qobject_cast<FbCheck *>(next) != nullptr; });
    });
    // Ends on the second dialog, so the 40 steps have to cover the homing, the one-point wizard
    // and the front-back check together.
    for (int i = 0; i < 40 && !frontBackOpened; ++i)
        h.advance();
    QVERIFY(onePointOpened);
    QVERIFY(frontBackOpened);
    // The launcher has to reset the flag when it follows up, or the next one-point QVC would start
    // with an old update still noted.
    QVERIFY(!w->onePointQvcUpdated());
    QVERIFY(h.readFile(QStringLiteral("40123.log")).contains(QStringLiteral("One Point QVC started at: ")));
}

void TestGeoCheckLaunchers::cancelledOnePointQvcIsNotFollowed()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    w->setOnePointQvcUpdated(true);   // left over: the launcher clears it
    // This is a different action from action_OnePointQVC used above, so the second way into the
    // same check is covered too.
    h.child<QAction>("actionOne_Point_QVC")->trigger();
    int modals = 0;
    std::unique_ptr<NextModal> second;
    const auto first = onNextModal([&](QWidget *dialog) {
        ++modals;
        dialog->close();
        // Stays armed only to catch an unwanted follow-up dialog, which would raise the count to
        // 2.
        second = onNextModal([&](QWidget *) { ++modals; });
    });
    for (int i = 0; i < 40 && modals == 0; ++i)
        h.advance();
    for (int i = 0; i < 10; ++i)
        h.advance();
    QCOMPARE(modals, 1);
    QVERIFY(!w->onePointQvcUpdated());
}

void TestGeoCheckLaunchers::smrCheckActionIsHiddenAndAbortsAfter()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    QAction *action = h.child<QAction>("actionSMR_Check");
    QVERIFY(!action->isVisible());
    h.simulator().clearCallLog();
    bool opened = false;
    const auto modal = onNextModal([&](QWidget *dialog) {
        opened = qobject_cast<SMRCheckWzd *>(dialog) != nullptr && w->procedureRunning();
        dialog->close();
    });
    // No advance loop follows: the dialog must open, be closed by the callback and return within
    // this call.
    action->trigger();
    QVERIFY(opened);
    QVERIFY(!w->procedureRunning());
    QVERIFY(h.callCount(QStringLiteral("AbortTask")) > 0);
}

QTEST_MAIN(TestGeoCheckLaunchers)
#include "tst_geochecklaunchers.moc"
