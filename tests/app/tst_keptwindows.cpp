// The windows the main window keeps open beside itself (home manager, live sensor view, diagnosis,
// laser alignment) while a procedure runs, and closing the program while they are open.
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "SimulatorCalls.h"
#include "ShownWindow.h"
#include "SimulatorWindow.h"
#include "WindowSystemInput.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <RegistryKey.h>
#include <ServiceMode.h>
#include <orvinterface/CDevController.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWizard>

namespace {

// What the kept windows' controls would send to the tracker: moves, modes, power, tasks, captures.
const QStringList trackerCommands = {"Home",          "RemoteHome",   "SwitchToIdle",
                                     "SwitchToPosition", "SwitchToTrack", "PowerEnable",
                                     "PowerDisable",  "SetHD",        "TrackerCapturingOperation",
                                     "TrackerCommandTrigger"};

int commandsSent(orv::SimulatorControl &simulator)
{
    int sent = 0;
    for (const QString &name : trackerCommands)
        sent += countCalls(simulator, name);
    return sent;
}

template <typename T>
T *namedIn(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no %s in %s", qPrintable(name), window->metaObject()->className());
    return found;
}

// The capture's window asked, as a user types it, for points at 10 a second (3000: a capture that
// runs for minutes). False when the rate could not be chosen.
bool askForALongCapture(QWidget *capture, const QString &pointCount = QStringLiteral("3000"))
{
    auto *points = namedIn<QLineEdit>(capture, QStringLiteral("lineEditPoints"));
    points->selectAll();
    QTest::keyClicks(points, pointCount);
    auto *rate = namedIn<QComboBox>(capture, QStringLiteral("comboBoxRate"));
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_Home);   // "Choose", then 1 and 10 a second
    QTest::keyClick(rate, Qt::Key_Down);
    QTest::keyClick(rate, Qt::Key_Down);
    return rate->currentText() == QLatin1String("10");
}

// Closes the capture's window, giving up a capture the test left running.
void giveUp(QWidget *capture)
{
    for (int attempt = 0; attempt < 2 && capture->isVisible(); ++attempt) {
        MessageBox::setNextAnswer(QMessageBox::Ok);
        static_cast<QDialog *>(capture)->reject();
    }
    MessageBox::clearAnswers();
}

// A row of the home manager chosen as a user does, by a click: the first home of the birdbath
// group, or the remote home group itself.
void chooseHomeRow(QWidget *homeManager, const QString &group)
{
    auto *list = namedIn<QTreeView>(homeManager, QStringLiteral("homeList"));
    QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex top = model->index(row, 0);
        if (model->data(top).toString() != group)
            continue;
        const QModelIndex chosen = group == QLatin1String("Bird Bath") ? model->index(0, 0, top) : top;
        list->scrollTo(chosen);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(chosen).center());
        return;
    }
    qFatal("the home manager has no group %s", qPrintable(group));
}

// The user's hand on the boxes that the program shows while it closes: each box is answered as
// `answer` says for its text.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(std::function<void(QMessageBox *)> answer)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, answer] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (box && box->isVisible() && QApplication::activeModalWidget() == box) {
                    m_asked << box->text();
                    answer(box);
                    return;
                }
            }
        });
        m_poll.start(5);
    }
    QStringList asked() const { return m_asked; }

private:
    QTimer m_poll;
    QStringList m_asked;
};

} // namespace

class tst_KeptWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keptWindowActsOnNothingWhileAProcedureRuns_data();
    void keptWindowActsOnNothingWhileAProcedureRuns();
    void captureOpenedBeforeTheProcedureStartsNothing();
    void laserAlignmentHoldsProceduresBack_data();
    void laserAlignmentHoldsProceduresBack();
    void exitKeepsEveryWindowWhenTheCaptureIsKept_data();
    void exitKeepsEveryWindowWhenTheCaptureIsKept();
    void exitQuestionFollowsTheCaptureAndGoesWhenItEnds();
    void exitWhileTheCapturesEndIsToldKeepsItsRecords();
    void exitClosesWindowsThatGoWithOthers();
    void startWithoutATrackerIsToldOverTheCaptureWindow();

private:
    // A harness in service mode (its menus offer every kept window), connected and homed.
    static bool startInServiceMode(MainWindowHarness &h);
    // NV > Dynamic Data: the live sensor view, once it shows (null when it does not).
    static QWidget *openLiveSensors(MainWindowHarness &h);
    // Starts a capture of that many points at 10 a second in the capture window, the tracker's
    // clock going on until its bar shows records; false when none came.
    static bool startCapture(MainWindowHarness &h, QWidget *capture, const QString &points);
};

void tst_KeptWindows::init()
{
    MessageBox::clearShown();
}

void tst_KeptWindows::cleanup()
{
    MessageBox::setInteractive(false);
    MessageBox::clearAnswers();
}

bool tst_KeptWindows::startInServiceMode(MainWindowHarness &h)
{
    RegistryKey machineKey(RegistryKey::Hive::LocalMachine, ServiceMode::keyPath());
    machineKey.setValue(QStringLiteral("Present"), 1);
    if (!machineKey.sync())
        return false;
    if (!h.connectAndHome())
        return false;
    h.window()->show();
    return QTest::qWaitForWindowExposed(h.window(), TestWait::kMs);
}

QWidget *tst_KeptWindows::openLiveSensors(MainWindowHarness &h)
{
    h.child<QAction>("actionDynamic_Data")->trigger();
    QWidget *sensors = shownWindow("dynamicDataDlg");
    return sensors && QTest::qWaitForWindowExposed(sensors, TestWait::kMs) ? sensors : nullptr;
}

bool tst_KeptWindows::startCapture(MainWindowHarness &h, QWidget *capture, const QString &points)
{
    if (!askForALongCapture(capture, points))
        return false;
    windowSystem::click(namedIn<QPushButton>(capture, QStringLiteral("pushBtnStart")));
    auto *bar = namedIn<QProgressBar>(capture, QStringLiteral("progressBar"));
    QElapsedTimer waited;
    waited.start();
    while (bar->value() < 1 && waited.elapsed() < TestWait::kMs) {
        h.advance(50);
        QTest::qWait(20);   // the capture's poll runs on the program's own clock
    }
    return bar->value() >= 1;
}

void tst_KeptWindows::keptWindowActsOnNothingWhileAProcedureRuns_data()
{
    QTest::addColumn<QString>("opener");      // the action that opens the kept window
    QTest::addColumn<QString>("keptWindow");  // its class
    QTest::addColumn<QStringList>("presses"); // its buttons the user presses meanwhile
    QTest::addColumn<int>("refusals");        // how many of them are refused
    QTest::addColumn<QString>("procedure");   // what runs: a modal action or the dock's modeless one
    QTest::addColumn<QString>("running");     // the name the refusal gives it
    // Each button pressed with the row it needs chosen first.
    const QStringList homeManager = {"Bird Bath/homeButton", "autoHome", "Remote Home/addButton", "saveAutoHome"};
    struct Procedure
    {
        const char *launcher;
        const char *name;
        bool modal;   // it blocks the main window and the windows it owns: the user reaches none of them
    };
    for (const Procedure &procedure : {Procedure{"actionStatic_Measurement", "Static Measurement Wizard", true},
                                       Procedure{"push_ADM", "ADM Verification", false}}) {
        const QString launcher = QString::fromLatin1(procedure.launcher);
        const QString name = QString::fromLatin1(procedure.name);
        QTest::addRow("home manager, %s", procedure.launcher)
            << "actionHome_Manager" << "homeManager" << homeManager << (procedure.modal ? 0 : 4) << launcher << name;
        // A window of its own: no procedure window blocks it.
        QTest::addRow("live sensor view, %s", procedure.launcher)
            << "actionDynamic_Data" << "dynamicDataDlg" << QStringList{"pushBtn_captureData"} << 1 << launcher << name;
        // Its only button stops its own display: nothing to refuse.
        QTest::addRow("diagnosis window, %s", procedure.launcher)
            << "action_Diagnosis" << "DiagnosisWnd" << QStringList{"stopButton"} << 0 << launcher << name;
    }
    // A service tool whose window title names nothing: the refusal names it by its menu entry.
    QTest::addRow("live sensor view, actionEncoder_Calib")
        << "actionDynamic_Data" << "dynamicDataDlg" << QStringList{"pushBtn_captureData"} << 1
        << "actionEncoder_Calib" << "Encoder Calibration";
}

// Opened before the procedure, the window stays open beside it; while the procedure runs its
// controls send nothing to the tracker and open nothing, and each refusal names the procedure.
void tst_KeptWindows::keptWindowActsOnNothingWhileAProcedureRuns()
{
    QFETCH(QString, opener);
    QFETCH(QString, keptWindow);
    QFETCH(QStringList, presses);
    QFETCH(int, refusals);
    QFETCH(QString, procedure);
    QFETCH(QString, running);
    MainWindowHarness h;
    QVERIFY(startInServiceMode(h));
    h.child<QAction>(qPrintable(opener))->trigger();
    QWidget *kept = shownWindow(qPrintable(keptWindow));
    QVERIFY(kept);
    QVERIFY(QTest::qWaitForWindowExposed(kept, TestWait::kMs));

    // Whatever a press would open is noted and closed again, so that nothing waits on it.
    QStringList opened;
    QTimer openedWatch;
    connect(&openedWatch, &QTimer::timeout, [&opened, kept] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(window);
            if (dialog && dialog->isVisible() && dialog->parentWidget() == kept) {
                opened << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        }
    });
    openedWatch.start(5);

    bool ran = false;
    int sentMeanwhile = -1;
    QStringList told;
    const auto pressAll = [&] {
        ran = true;
        const int before = commandsSent(h.simulator());
        MessageBox::clearShown();
        for (const QString &press : presses) {
            const QStringList rowAndButton = press.split(QLatin1Char('/'));
            if (rowAndButton.size() == 2)
                chooseHomeRow(kept, rowAndButton.first());
            windowSystem::click(namedIn<QAbstractButton>(kept, rowAndButton.last()));
        }
        QCoreApplication::processEvents();
        sentMeanwhile = commandsSent(h.simulator()) - before;
        for (const MessageBox::Shown &box : MessageBox::shown())
            told << box.text;
    };
    if (procedure.startsWith(QLatin1String("action"))) {
        const auto modal = onNextModal([&](QWidget *) { pressAll(); });
        h.child<QAction>(qPrintable(procedure))->trigger();
    } else {
        windowSystem::click(h.child<QPushButton>(qPrintable(procedure)));
        QWizard *wizard = h.window()->findChild<QWizard *>();
        QVERIFY(wizard && wizard->isVisible());
        for (int step = 0; step < 20 && h.waitWindow()->isVisible(); ++step)
            h.advance();   // the wizard's first page homes
        QVERIFY(!h.waitWindow()->isVisible());
        pressAll();
        wizard->reject();
    }

    QVERIFY(ran);
    QCOMPARE(sentMeanwhile, 0);
    QCOMPARE(opened, QStringList());
    QCOMPARE(told.size(), refusals);
    for (const QString &text : qAsConst(told))
        QVERIFY2(text.startsWith(QStringLiteral("The %1").arg(running)) && text.contains(QLatin1String("is running")),
                 qPrintable(text));
    kept->close();
}

// The live sensor view's capture window, opened before the procedure, stays open beside it: its
// Start takes nothing from the tracker while the procedure runs, and works again once it is over.
void tst_KeptWindows::captureOpenedBeforeTheProcedureStartsNothing()
{
    MainWindowHarness h;
    QVERIFY(startInServiceMode(h));
    h.child<QAction>("actionDynamic_Data")->trigger();
    const QPointer<QWidget> sensors = shownWindow("dynamicDataDlg");
    QVERIFY(sensors);
    QVERIFY(QTest::qWaitForWindowExposed(sensors, TestWait::kMs));

    int capturesDuringTheRun = -1;
    QString told;
    int capturesAfterIt = -1;
    const auto modal = onNextModal([&](QWidget *capture) {
        askForALongCapture(capture);
        auto *start = namedIn<QPushButton>(capture, QStringLiteral("pushBtnStart"));

        windowSystem::click(h.child<QPushButton>("push_ADM"));   // the main window takes input beside it
        QWizard *wizard = h.window()->findChild<QWizard *>();
        if (!wizard || !wizard->isVisible())
            return;
        for (int step = 0; step < 20 && h.waitWindow()->isVisible(); ++step)
            h.advance();
        MessageBox::clearShown();
        windowSystem::click(start);
        capturesDuringTheRun = countCalls(h.simulator(), QStringLiteral("TrackerCapturingOperation"));
        told = MessageBox::lastText();
        wizard->reject();

        windowSystem::click(start);
        capturesAfterIt = countCalls(h.simulator(), QStringLiteral("TrackerCapturingOperation"));
        // Stop offers the records taken for saving: no name, and discarding them is confirmed.
        FileDialog::setNextAnswer(QString());
        MessageBox::setNextAnswer(QMessageBox::Ok);
        windowSystem::click(namedIn<QPushButton>(capture, QStringLiteral("pushBtnStop")));
        static_cast<QDialog *>(capture)->reject();
        MessageBox::clearAnswers();
        FileDialog::clearAnswers();
    });
    windowSystem::click(namedIn<QPushButton>(sensors, QStringLiteral("pushBtn_captureData")));

    QCOMPARE(capturesDuringTheRun, 0);
    QVERIFY2(told.startsWith(QLatin1String("The ADM Verification is running")), qPrintable(told));
    QCOMPARE(capturesAfterIt, 1);
    if (sensors)
        sensors->close();
}

void tst_KeptWindows::laserAlignmentHoldsProceduresBack_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("window");   // the procedure's window class
    QTest::newRow("static measurement") << "actionStatic_Measurement" << "staticWzd";
    QTest::newRow("ADM verification") << "push_ADM" << "AdmVrfWzd";
    QTest::newRow("TTL data") << "actionTTL_On" << "ttlWzd";
}

// The laser alignment switches the tracker's mode and power as its user asks: while it is open no
// procedure starts, and the refusal says what to do. Closed, it holds nothing back.
void tst_KeptWindows::laserAlignmentHoldsProceduresBack()
{
    QFETCH(QString, procedure);
    QFETCH(QString, window);
    MainWindowHarness h;
    QVERIFY(startInServiceMode(h));
    h.child<QAction>("actionLaseralign")->trigger();
    QWidget *alignment = shownWindow("laseraligndlg");
    QVERIFY(alignment);

    const auto start = [&] {
        QString opened;
        const auto modal = onNextModal([&opened](QWidget *dialog) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
        });
        if (auto *action = h.window()->findChild<QAction *>(procedure))
            action->trigger();
        else
            windowSystem::click(h.child<QPushButton>(qPrintable(procedure)));
        if (QWidget *modeless = shownWindow(qPrintable(window))) {
            opened = QString::fromLatin1(modeless->metaObject()->className());
            modeless->close();
        }
        return opened;
    };
    MessageBox::clearShown();
    QCOMPARE(start(), QString());
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("The Laser Alignment window is open"))
                 && MessageBox::lastText().contains(QLatin1String("Close it before you start a procedure.")),
             qPrintable(MessageBox::lastText()));

    alignment->close();
    QTRY_VERIFY(!shownWindow("laseraligndlg"));
    MessageBox::clearShown();
    QCOMPARE(start(), window);
}

void tst_KeptWindows::exitKeepsEveryWindowWhenTheCaptureIsKept_data()
{
    QTest::addColumn<QString>("answer");   // to the capture's own question
    QTest::addColumn<bool>("programEnds");
    QTest::newRow("Cancel clicked") << "Cancel" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Ok clicked") << "Ok" << true;
}

// Closing the program while the live sensor view captures: the program asks first, then the
// capture asks. Kept there, the program and every window stay as they were, the capture runs on;
// given up, everything closes.
void tst_KeptWindows::exitKeepsEveryWindowWhenTheCaptureIsKept()
{
    QFETCH(QString, answer);
    QFETCH(bool, programEnds);
    MainWindowHarness h;
    QVERIFY(startInServiceMode(h));
    MainWindow *w = h.window();
    w->showSimulatorWindow();
    SimulatorWindow *simulator = w->simulatorWindow();
    QVERIFY(simulator->isVisible());
    h.child<QAction>("actionDynamic_Data")->trigger();
    const QPointer<QWidget> sensors = shownWindow("dynamicDataDlg");
    QVERIFY(sensors);
    QVERIFY(QTest::qWaitForWindowExposed(sensors, TestWait::kMs));

    bool capturing = false;
    QStringList asked;
    bool keptMeanwhile = false;
    const auto modal = onNextModal([&](QWidget *capture) {
        if (!askForALongCapture(capture))
            return;
        windowSystem::click(namedIn<QPushButton>(capture, QStringLiteral("pushBtnStart")));
        auto *stop = namedIn<QPushButton>(capture, QStringLiteral("pushBtnStop"));
        auto *bar = namedIn<QProgressBar>(capture, QStringLiteral("progressBar"));
        // Records taken: closing would drop them, so the capture's window asks.
        QElapsedTimer waited;
        waited.start();
        while (bar->value() < 1 && waited.elapsed() < TestWait::kMs) {
            h.advance(50);
            QTest::qWait(20);   // the capture's poll runs on the program's own clock
        }
        capturing = stop->isEnabled() && bar->value() >= 1;
        if (!capturing) {
            MessageBox::setNextAnswer(QMessageBox::Ok);
            static_cast<QDialog *>(capture)->reject();
            MessageBox::clearAnswers();
            return;
        }

        MessageBox::setInteractive(true);
        BoxAnswerer user([&answer](QMessageBox *box) {
            if (box->text().startsWith(QLatin1String("You are about to close")))
                windowSystem::click(box->button(QMessageBox::Ok));
            else if (answer == QLatin1String("Escape"))
                windowSystem::key(box, Qt::Key_Escape);
            else
                windowSystem::click(box->button(answer == QLatin1String("Ok") ? QMessageBox::Ok : QMessageBox::Cancel));
        });
        h.child<QAction>("action_Exit")->trigger();
        MessageBox::setInteractive(false);
        asked = user.asked();
        keptMeanwhile = w->isVisible() && simulator->isVisible() && sensors->isVisible() && capture->isVisible()
                        && stop->isEnabled();
        if (!capture->isVisible())
            return;
        giveUp(capture);
    });
    windowSystem::click(namedIn<QPushButton>(sensors, QStringLiteral("pushBtn_captureData")));

    QVERIFY(capturing);
    QVERIFY2(asked.size() == 2, qPrintable(asked.join(QLatin1String(" | "))));
    QVERIFY2(asked.at(0).startsWith(QLatin1String("You are about to close")), qPrintable(asked.at(0)));
    QVERIFY2(asked.at(1).startsWith(QLatin1String("A data capture is running")), qPrintable(asked.at(1)));
    QCOMPARE(w->closedForGood(), programEnds);
    if (programEnds) {
        QVERIFY(!w->isVisible());
        QVERIFY(!simulator->isVisible());
        QVERIFY(!sensors || !sensors->isVisible());
        return;
    }
    QVERIFY(keptMeanwhile);
    QVERIFY(w->isVisible());
    QVERIFY(simulator->isVisible());
    sensors->close();
}

// Exit while a capture runs, the capture's question left up: its words follow the count; when the
// capture ends meanwhile the question goes, the records are offered for saving, and once they
// are saved the program closes as asked.
void tst_KeptWindows::exitQuestionFollowsTheCaptureAndGoesWhenItEnds()
{
    MainWindowHarness h;
    const QPointer<QWidget> sensors = startInServiceMode(h) ? openLiveSensors(h) : nullptr;
    QVERIFY(sensors);
    MainWindow *w = h.window();
    const QString file = h.workingFolder() + QStringLiteral("/exit.txt");
    bool started = false;
    QStringList questions;   // the capture's question, as its words changed
    bool stoodAfterTheSave = false;
    const auto modal = onNextModal([&](QWidget *capture) {
        started = startCapture(h, capture, QStringLiteral("60"));
        if (!started)
            return;
        FileDialog::setNextAnswer(file);
        MessageBox::setInteractive(true);
        // The user agrees to close, then leaves the capture's question up while the tracker's
        // clock goes on; a question still up once the records are saved is cancelled.
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            h.simulator().advanceClock(50);
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (box->text().startsWith(QLatin1String("You are about to close"))) {
                windowSystem::click(box->button(QMessageBox::Ok));
            } else if (QFile::exists(file)) {
                stoodAfterTheSave = true;
                windowSystem::click(box->button(QMessageBox::Cancel));
            } else if (questions.isEmpty() || questions.last() != box->text()) {
                questions << box->text();
            }
        });
        user.start(20);
        h.child<QAction>("action_Exit")->trigger();
        MessageBox::setInteractive(false);
        giveUp(capture);
    });
    windowSystem::click(namedIn<QPushButton>(sensors, QStringLiteral("pushBtn_captureData")));

    QVERIFY(started);
    QVERIFY(!stoodAfterTheSave);
    QVERIFY2(questions.size() >= 2, qPrintable(questions.join(QLatin1String(" | "))));
    for (const QString &question : qAsConst(questions))
        QVERIFY2(question.startsWith(QLatin1String("A data capture is running (")) && question.contains(QLatin1String(" of 60 records taken")),
                 qPrintable(question));
    QCOMPARE(h.readFile(QStringLiteral("exit.txt")).count('\n'), 7 + 60);   // five lines, the header, the records
    QVERIFY(w->closedForGood());
    QVERIFY(!w->isVisible());
    QVERIFY(!sensors || !sensors->isVisible());
}

// Exit while the capture window tells that its capture has ended (its records about to be offered
// for saving): the program says why it stays and closes nothing; the records are offered next and
// saved.
void tst_KeptWindows::exitWhileTheCapturesEndIsToldKeepsItsRecords()
{
    MainWindowHarness h;
    const QPointer<QWidget> sensors = startInServiceMode(h) ? openLiveSensors(h) : nullptr;
    QVERIFY(sensors);
    MainWindow *w = h.window();
    const QString file = h.workingFolder() + QStringLiteral("/ended.txt");
    bool started = false;
    QStringList told;
    bool exitDone = false;
    bool closedMeanwhile = true;
    bool shownMeanwhile = false;
    const auto modal = onNextModal([&](QWidget *capture) {
        started = startCapture(h, capture, QStringLiteral("3000"));
        if (!started)
            return;
        FileDialog::setNextAnswer(file);
        MessageBox::setInteractive(true);
        bool exitAsked = false;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            const bool ended = box->text().startsWith(QLatin1String("The data capture has ended"));
            if (ended && !exitAsked) {
                // The user presses Exit in the main window while the box stands.
                exitAsked = true;
                told << box->text();
                QTimer::singleShot(0, [&] {
                    h.child<QAction>("action_Exit")->trigger();
                    closedMeanwhile = w->closedForGood();
                    shownMeanwhile = w->isVisible() && sensors && sensors->isVisible() && capture->isVisible();
                    exitDone = true;
                });
            } else if (!ended) {
                told << box->text();
                windowSystem::click(box->button(QMessageBox::Ok));
            } else if (exitDone) {
                windowSystem::click(box->button(QMessageBox::Ok));
            }
        });
        user.start(10);
        // The tracker ends the capture on its own (a fault): the window tells it at its next poll.
        QCOMPARE(CDevController(w->device()).TrackerStopDataCollection(), int(ORV_OK));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), TestWait::kMs);
        MessageBox::setInteractive(false);
        static_cast<QDialog *>(capture)->reject();
    });
    windowSystem::click(namedIn<QPushButton>(sensors, QStringLiteral("pushBtn_captureData")));

    QVERIFY(started);
    QVERIFY(exitDone);
    QVERIFY(!closedMeanwhile);
    QVERIFY(shownMeanwhile);
    QVERIFY2(told.size() == 2, qPrintable(told.join(QLatin1String(" | "))));
    QVERIFY2(told.at(1).startsWith(QLatin1String("The records of the data capture in the Dynamic Data window are offered "
                                                 "for saving.")),
             qPrintable(told.at(1)));
    const QStringList lines = h.readFile(QStringLiteral("ended.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > 6 && told.at(0).contains(QStringLiteral("Records that came: %1 of 3000.").arg(lines.size() - 6)),
             qPrintable(told.at(0)));
    QVERIFY(!w->closedForGood());
    if (sensors)
        sensors->close();
}

// A window whose close takes another window with it: Exit closes the rest without touching the
// one gone.
void tst_KeptWindows::exitClosesWindowsThatGoWithOthers()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    w->show();
    auto *first = new QDialog(w);
    auto *second = new QDialog(w);
    // Whichever closes first deletes the other, as a window deletes a companion of its own. Nothing
    // of the test watches them but the count of those gone.
    int gone = 0;
    for (QDialog *dialog : {first, second})
        connect(dialog, &QObject::destroyed, [&gone] { ++gone; });
    connect(first, &QDialog::finished, second, [second] { delete second; });
    connect(second, &QDialog::finished, first, [first] { delete first; });
    first->show();
    second->show();
    QVERIFY(w->close());
    QVERIFY(w->closedForGood());
    QCOMPARE(gone, 1);
}

// Start in the capture window with no tracker: the device's refusal is told over the capture
// window, which waits on it, rather than over the main window raised in front of it.
void tst_KeptWindows::startWithoutATrackerIsToldOverTheCaptureWindow()
{
    MainWindowHarness h;
    RegistryKey machineKey(RegistryKey::Hive::LocalMachine, ServiceMode::keyPath());
    machineKey.setValue(QStringLiteral("Present"), 1);
    QVERIFY(machineKey.sync());
    h.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window(), TestWait::kMs));
    const QPointer<QWidget> sensors = openLiveSensors(h);
    QVERIFY(sensors);

    QWidget *over = nullptr;
    QWidget *captureWindow = nullptr;
    QString text;
    const auto modal = onNextModal([&](QWidget *capture) {
        captureWindow = capture;
        MessageBox::setInteractive(true);
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || over)
                return;
            over = box->parentWidget();
            text = box->text();
            windowSystem::click(box->button(QMessageBox::Ok));
        });
        user.start(5);
        windowSystem::click(namedIn<QPushButton>(capture, QStringLiteral("pushBtnStart")));
        MessageBox::setInteractive(false);
    });
    windowSystem::click(namedIn<QPushButton>(sensors, QStringLiteral("pushBtn_captureData")));

    QVERIFY(captureWindow);
    QCOMPARE(over, captureWindow);
    QCOMPARE(text, QStringLiteral("The data capture could not start: No tracker is connected."));
    if (sensors)
        sensors->close();
}

QTEST_MAIN(tst_KeptWindows)
#include "tst_keptwindows.moc"
