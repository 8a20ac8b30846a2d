// The tracker's hold on its own, without the main window: holders arriving and ending in any
// order, the one rule for a procedure's start, and the standing box that names the holder,
// follows its count and goes when it ends.
#include "FakeProcedureHost.h"
#include "TestWait.h"
#include "TrackerHold.h"

#include <MessageBox.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace {

// The name in brackets comes from the function init() hands to TrackerHold, so both must use the
// same word.
const QString homeRuns = QStringLiteral("The tracker is running a task (Home).");

QString procedureRuns(const QString &name)
{
    return QStringLiteral("The %1 is running and works on the tracker.").arg(name);
}

// The expected sentence for a capture; captureRuns(7, 60) contains "(7 of 60 records taken)".
QString captureRuns(int taken, int total)
{
    return QStringLiteral("A data capture is running in the Dynamic Data window (%1 of %2 records taken).")
        .arg(taken)
        .arg(total);
}

// The boxes up now, each with its words.
QList<QMessageBox *> boxesUp()
{
    // Goes through the application's top-level windows and keeps the visible boxes, so a box that
    // has closed but is not yet deleted does not count.
    QList<QMessageBox *> up;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            up << box;
    }
    return up;
}

} // namespace

// Every test starts with a new host, hold and set of windows. MessageBox keeps its state between
// tests, so init() and cleanup() reset the parts that would disturb the next one.
class tst_TrackerHoldAlone : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void holdersArriveAndEndInAnyOrder_data();
    void holdersArriveAndEndInAnyOrder();
    void aTaskHoldsUntilItsReport();
    void whatHoldsAProcedureBack_data();
    void whatHoldsAProcedureBack();
    void theStandingBoxFollowsItsHolderAndGoesWithIt_data();
    void theStandingBoxFollowsItsHolderAndGoesWithIt();
    void aQuestionFollowsTheCaptureAndIsWithdrawnAtItsEnd();

private:
    // The script's holders, acted on by name.
    void act(const QString &step);

    std::unique_ptr<FakeProcedureHost> m_host;
    // Works on the device of m_host, so it is made after the host and released before it.
    std::unique_ptr<TrackerHold> m_hold;
    std::unique_ptr<QWidget> m_wizard;      // a procedure's window kept beside the main window
    std::unique_ptr<QWidget> m_alignment;   // a kept window that holds procedures back
    std::unique_ptr<QWidget> m_capture;     // the capture's window
};

void tst_TrackerHoldAlone::init()
{
    // The recorded boxes and prepared answers are shared by the whole program and would otherwise
    // carry over from an earlier row.
    MessageBox::clearShown();
    MessageBox::clearAnswers();
    MessageBox::setInteractive(false);
    m_host = std::make_unique<FakeProcedureHost>();
    // Supplies the name of a running task for the holder's sentence. Tasks other than home get an
    // empty name.
    m_hold = std::make_unique<TrackerHold>(m_host->device(), [](int task) {
        return task == ORV_TASK_HOME ? QStringLiteral("Home") : QString();
    });
    // As the main window tells it, every task's report.
    connect(m_host->taskReports(), &TaskReportSource::taskReport, m_hold.get(), &TrackerHold::taskReported);
    // New for every row, because some steps show these windows and one destroys the capture's.
    m_wizard = std::make_unique<QWidget>();
    m_alignment = std::make_unique<QWidget>();
    m_capture = std::make_unique<QWidget>();
    // The two registrations differ: the wizard holds the tracker itself while shown, whereas the
    // alignment window merely keeps procedures from starting.
    m_hold->holdWhileShown(m_wizard.get(), QStringLiteral("ADM Calibration"));
    m_hold->holdProceduresBackWhileShown(m_alignment.get(), QStringLiteral("The alignment window is open."));
}

void tst_TrackerHoldAlone::cleanup()
{
    // Repeated here because a failed check leaves a test at once, possibly with interactive boxes
    // still switched on.
    MessageBox::setInteractive(false);
    // The windows go first, while the hold that watches them still exists, then the hold, and last
    // the host whose device it uses.
    m_capture.reset();
    m_alignment.reset();
    m_wizard.reset();
    m_hold.reset();
    m_host.reset();
}

// Carries out one step written as a verb and an optional argument: "count 7/60" reports 7 of 60
// records for m_capture. Names within a step may not contain blanks, since the step is split at
// them.
void tst_TrackerHoldAlone::act(const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString what = words.first();
    // value() gives an empty string for steps without an argument, where indexing would run past
    // the end of the list.
    const QString arg = words.value(1);
    if (what == QLatin1String("open"))
        m_hold->procedureOpened(arg);
    else if (what == QLatin1String("close"))
        m_hold->procedureClosed(arg);
    else if (what == QLatin1String("count"))
        m_hold->captureCounted(m_capture.get(), arg.section(QLatin1Char('/'), 0, 0).toUInt(),
                               arg.section(QLatin1Char('/'), 1, 1).toInt());
    else if (what == QLatin1String("stop"))
        m_hold->captureEnded(m_capture.get());
    else if (what == QLatin1String("captureWindowGone"))
        m_capture.reset();
    else if (what == QLatin1String("scan"))
        m_hold->probeScanStarted(QStringLiteral("Probe Scanning"), QStringLiteral("Abort Task"));
    else if (what == QLatin1String("scanEnds"))
        m_hold->probeScanEnded();
    else if (what == QLatin1String("showWizard"))
        m_wizard->show();
    else if (what == QLatin1String("closeWizard"))
        m_wizard->close();
    else if (what == QLatin1String("showAlignment"))
        m_alignment->show();
    else
        qFatal("unknown step %s", qPrintable(step));
}

// The two lists run in parallel: the holder at position n is the one expected after step n, and an
// empty string means that the tracker is free.
void tst_TrackerHoldAlone::holdersArriveAndEndInAnyOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("holders");   // what holds the tracker after each step
    const QString none;
    // A procedure is named ahead of a capture. The count still moves on behind it, so closing the
    // procedure reveals 7 of 60 and not the 0 it began with.
    QTest::newRow("a capture outlasts the procedure it began under")
        << QStringList{"open Static", "count 0/60", "count 7/60", "close Static", "stop"}
        << QStringList{procedureRuns("Static"), procedureRuns("Static"), procedureRuns("Static"), captureRuns(7, 60),
                       none};
    // The capture came first here, yet opening the procedure changes the name, so the order of
    // arrival does not decide between the two.
    QTest::newRow("the procedure outlasts the capture")
        << QStringList{"count 3/10", "open Static", "stop", "close Static"}
        << QStringList{captureRuns(3, 10), procedureRuns("Static"), procedureRuns("Static"), none};
    // The procedure opened last is named. Closing the outer one first must remove that entry by
    // name and leave the inner one in place.
    QTest::newRow("nested procedures closed out of order")
        << QStringList{"open Outer", "open Inner", "close Outer", "close Inner"}
        << QStringList{procedureRuns("Outer"), procedureRuns("Inner"), procedureRuns("Inner"), none};
    // A scan that starts during a capture stays unnamed until the capture stops, then holds until
    // its own end.
    QTest::newRow("a scan outlasts the capture")
        << QStringList{"count 1/5", "scan", "stop", "scanEnds"}
        << QStringList{captureRuns(1, 5), captureRuns(1, 5), "Probe Scanning runs on the tracker until Abort Task ends it.",
                       none};
    // Showing the window takes the name over from the open procedure, and closing that procedure
    // does not end the window's hold.
    QTest::newRow("a procedure's window holds while it is shown")
        << QStringList{"open Static", "showWizard", "close Static", "closeWizard"}
        << QStringList{procedureRuns("Static"), procedureRuns("ADM Calibration"), procedureRuns("ADM Calibration"), none};
    // No "stop" is given: destroying the capture's window has to end its hold by itself.
    QTest::newRow("a capture whose window is gone holds no more")
        << QStringList{"count 2/9", "captureWindowGone"} << QStringList{captureRuns(2, 9), none};
    // The alignment holds back the start of a procedure, not the tracker.
    QTest::newRow("the alignment window holds nothing") << QStringList{"showAlignment"} << QStringList{none};
}

void tst_TrackerHoldAlone::holdersArriveAndEndInAnyOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, holders);
    // The holder is asked after every step, not just at the end, so a wrong name in between is
    // caught even if the last answer is right.
    QStringList seen;
    for (const QString &step : qAsConst(steps)) {
        act(step);
        seen << m_hold->holder();
    }
    QCOMPARE(seen, holders);
}

// A task the tracker runs holds it from its start until it has ended.
void tst_TrackerHoldAlone::aTaskHoldsUntilItsReport()
{
    // Connecting includes a home of its own. The empty holder afterwards shows that this task's
    // end was noticed too.
    QVERIFY(m_host->connectAndHome());
    QCOMPARE(m_hold->holder(), QString());
    m_host->homeWithMode(0);
    QCOMPARE(m_hold->holder(), homeRuns);
    // Moves the host on until the device reports task 0, by which time the task's report must have
    // released the hold.
    QVERIFY(m_host->advanceUntil([this] { return m_host->device()->getCurrentTask() == 0; }));
    QCOMPARE(m_hold->holder(), QString());
}

// Each row combines what is already going on with the two start options and gives the exact text
// of the box. Where something holds the tracker, its own sentence comes first and advice on what
// to do follows.
void tst_TrackerHoldAlone::whatHoldsAProcedureBack_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("keptWindow");   // the start of a window kept beside the procedures
    QTest::addColumn<bool>("homeRuns");
    QTest::addColumn<bool>("joinsHome");
    QTest::addColumn<QString>("told");      // empty: it may start
    QTest::newRow("nothing") << QStringList() << false << false << false << QString();
    QTest::newRow("a procedure") << QStringList{"open Static"} << false << false << false
                                 << "The Static is open. Finish or cancel it before you start another procedure.";
    QTest::newRow("the alignment window") << QStringList{"showAlignment"} << false << false << false
                                          << "The alignment window is open.";
    // The same situation as the row before, but a window kept beside the procedures may open
    // despite the alignment.
    QTest::newRow("the alignment window, for a kept window")
        << QStringList{"showAlignment"} << true << false << false << QString();
    QTest::newRow("a capture") << QStringList{"count 4/8"} << false << false << false
                               << captureRuns(4, 8) + " Stop the capture there (the records taken are kept for saving) "
                                                      "or let it end before you start a procedure.";
    QTest::newRow("a home") << QStringList() << false << true << false
                            << homeRuns + " Start the procedure once it has ended.";
    // A start that waits for the home is not refused because of it.
    QTest::newRow("a home the start waits for") << QStringList() << false << true << true << QString();
    // Joining a home excuses the home alone: a scan running at the same time still refuses the
    // start, and the box names the scan.
    QTest::newRow("a scan while the start waits for a home")
        << QStringList{"scan"} << false << true << true
        << "Probe Scanning runs on the tracker until Abort Task ends it. Start the procedure once it has ended.";
}

void tst_TrackerHoldAlone::whatHoldsAProcedureBack()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, keptWindow);
    // This flag hides the text of the same name at the top of the file for the rest of the
    // function.
    QFETCH(bool, homeRuns);
    QFETCH(bool, joinsHome);
    QFETCH(QString, told);
    QVERIFY(m_host->connectAndHome());
    for (const QString &step : qAsConst(steps))
        act(step);
    // The home starts after connectAndHome() has finished, so it is still running when the start
    // is asked for.
    if (homeRuns)
        m_host->homeWithMode(0);
    // Switched on before the question, so that a box raised by the refusal is collected for the
    // comparison below.
    MessageBox::setRecording(true);
    TrackerHold::StartOptions options;
    options.setFlag(TrackerHold::KeptWindow, keptWindow);
    options.setFlag(TrackerHold::JoinsHome, joinsHome);
    // The return value and the box must agree: refused with one box, or allowed with none.
    QCOMPARE(m_hold->refusesStart(m_wizard.get(), options), !told.isEmpty());
    QStringList boxes;
    for (const MessageBox::Shown &box : MessageBox::shown())
        boxes << box.text;
    QCOMPARE(boxes, told.isEmpty() ? QStringList() : QStringList{told});
}

void tst_TrackerHoldAlone::theStandingBoxFollowsItsHolderAndGoesWithIt_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("capture") << "capture";
    QTest::newRow("procedure's window") << "wizard";
    QTest::newRow("home") << "home";
}

// Two windows refused while the holder lasts (the main window and a kept one, each its own box):
// each box names the holder and follows its count, and both go once it has ended.
void tst_TrackerHoldAlone::theStandingBoxFollowsItsHolderAndGoesWithIt()
{
    QFETCH(QString, holder);
    QVERIFY(m_host->connectAndHome());
    QWidget mainWindow;
    QWidget keptWindow;
    // Both windows are on screen before anything is refused, because each is to get a box of its
    // own.
    for (QWidget *window : {&mainWindow, &keptWindow}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, TestWait::kMs));
    }
    // The sentence both boxes must begin with, before the ending that each refused window adds.
    QString first;
    if (holder == QLatin1String("capture")) {
        act(QStringLiteral("count 10/50"));
        first = captureRuns(10, 50);
    } else if (holder == QLatin1String("wizard")) {
        act(QStringLiteral("showWizard"));
        first = procedureRuns(QStringLiteral("ADM Calibration"));
    } else {
        m_host->homeWithMode(0);
        first = homeRuns;
    }
    // From here on the boxes stay up, and refuses() does not return until its box has gone. The
    // two timers below do their work during that wait.
    MessageBox::setInteractive(true);

    // The user leaves the boxes up; meanwhile the holder goes on and ends.
    QStringList seen;   // each box's words as they changed
    QStringList upAfterTheEnd;
    bool refusedBeside = false;
    bool ended = false;
    QTimer beside;   // the kept window's control pressed while the main window's box stands
    connect(&beside, &QTimer::timeout, [&] {
        // Waits for exactly one box, the main window's, so that the second refusal comes while the
        // first still stands.
        if (refusedBeside || boxesUp().size() != 1)
            return;
        // Set before the call, which blocks, so that no later tick raises another box for the kept
        // window.
        refusedBeside = true;
        QVERIFY(m_hold->refuses(&keptWindow, QStringLiteral("This window waits.")));   // returns once it has gone
    });
    beside.start(10);
    QTimer user;
    // Plays the course of events: note the words shown, wait for both boxes, let a capture's count
    // advance, end the holder and wait for the boxes to go.
    connect(&user, &QTimer::timeout, [&] {
        const QList<QMessageBox *> up = boxesUp();
        for (QMessageBox *box : up)
            if (!seen.contains(box->text()))
                seen << box->text();
        // Boxes still up after the end are noted as a failure and closed, since refuses() would
        // otherwise keep waiting and the test would hang.
        if (ended) {
            for (QMessageBox *box : up) {
                upAfterTheEnd << box->text();
                box->close();
            }
            return;
        }
        if (up.size() < 2)
            return;
        // The new count is reported until the kept window's box shows it, which gives the box time
        // to follow before the capture is stopped.
        if (holder == QLatin1String("capture") && !seen.contains(captureRuns(11, 50) + " This window waits.")) {
            act(QStringLiteral("count 11/50"));
            return;
        }
        if (holder == QLatin1String("capture"))
            act(QStringLiteral("stop"));
        else if (holder == QLatin1String("wizard"))
            act(QStringLiteral("closeWizard"));
        else
            m_host->advanceUntil([this] { return m_host->device()->getCurrentTask() == 0; });
        // Keeps handling events while it waits, so the boxes get the chance to close by
        // themselves.
        QTRY_VERIFY_WITH_TIMEOUT(boxesUp().isEmpty(), TestWait::kMs);
        ended = true;
    });
    user.start(10);
    // Returns true once its box has gone. The whole sequence above takes place inside this call.
    QVERIFY(m_hold->refuses(&mainWindow, QStringLiteral("Nothing is done.")));
    user.stop();
    beside.stop();
    MessageBox::setInteractive(false);

    QVERIFY(refusedBeside);
    // Stays empty when both boxes went without the user closing them.
    QCOMPARE(upAfterTheEnd, QStringList());
    QVERIFY2(seen.contains(first + " Nothing is done.") && seen.contains(first + " This window waits."),
             qPrintable(seen.join(QLatin1String(" | "))));
    // The timer waited for the kept window's box to show 11 of 50; this checks that the main
    // window's box followed as well.
    if (holder == QLatin1String("capture"))
        QVERIFY2(seen.contains(captureRuns(11, 50) + " Nothing is done."), qPrintable(seen.join(QLatin1String(" | "))));
    QCOMPARE(m_hold->holder(), QString());
    // With no holder left, the same question is answered with false.
    QVERIFY(!m_hold->refuses(&mainWindow, QStringLiteral("Nothing is done.")));
}

// A question that names the capture follows its count; once the capture has ended the question
// it asks no longer stands and goes as Escape would (Cancel).
void tst_TrackerHoldAlone::aQuestionFollowsTheCaptureAndIsWithdrawnAtItsEnd()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestWait::kMs));
    // The capture must be running before the question is put, since the question takes its words
    // from it.
    act(QStringLiteral("count 1/3"));
    MessageBox::setInteractive(true);
    QStringList seen;
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
        const QList<QMessageBox *> up = boxesUp();
        if (up.isEmpty())
            return;
        // Each new wording is noted once, so the size of the list tells how far the course has
        // come.
        if (!seen.contains(up.first()->text()))
            seen << up.first()->text();
        // With one wording seen, the count goes to 2 of 3, repeated until the box shows it. The
        // second wording then leads to the stop.
        if (seen.size() == 1)
            act(QStringLiteral("count 2/3"));
        else
            act(QStringLiteral("stop"));
    });
    user.start(10);
    // The words are passed as a function, not as finished text, so they can be fetched again when
    // the count changes. The call waits until the box has gone.
    const auto answer = m_hold->asks(&window, [this] { return m_hold->runningCapture(); },
                                     QMessageBox::Ok | QMessageBox::Cancel);
    user.stop();
    MessageBox::setInteractive(false);
    // Nobody presses a button in this test, so Cancel can come only from the question being
    // withdrawn.
    QCOMPARE(answer, QMessageBox::Cancel);
    // Exactly these two texts in this order: the box showed no other wording when the capture
    // ended.
    QCOMPARE(seen, QStringList({captureRuns(1, 3), captureRuns(2, 3)}));
}

QTEST_MAIN(tst_TrackerHoldAlone)
#include "tst_trackerholdalone.moc"
