// Whatever holds the tracker (a procedure, a data capture of the live sensor view, a tool or a
// task it runs, a home the window waits on) holds it against everything the main window offers
// that would move it, change its mode or power, start a task or a procedure: each is refused with
// the holder named, and the tracker is left alone.
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "OfferedActions.h"
#include "SettingsInput.h"
#include "ShownWindow.h"
#include "SimulatorCalls.h"
#include "WindowSystemInput.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What the window offers that is not refused while the tracker is held: it moves nothing, or it
// asks first, or it ends what holds the tracker.
const QHash<QString, QString> &notRefusedOnPurpose()
{
    static const QHash<QString, QString> kept = [] {
        QHash<QString, QString> kept = OfferedActions::onlyShowing();
        kept.insert(QHash<QString, QString>{
            {"action_Connect", "Disconnect asks first, naming a capture that runs"},
            {"action_Exit", "asks first; a capture asks again"},
            {"actionAbort_Task", "ends what runs"},
            {"action_Configuration", "the program's settings: a mode chosen there is refused"},
            {"actionLanguageSettings", "the program's settings: a mode chosen there is refused"},
        });
        return kept;
    }();
    return kept;
}

// The procedures that home first: asked for while a home of the window's own runs, they wait for
// it and open after it (the launchers' tests), sending nothing meanwhile.
const QStringList homeFirstLaunchers = {"action_Qvc",         "push_QVC",      "action_OnePointQVC",
                                        "actionOne_Point_QVC", "action_ADMLinear", "actionBirdbath"};

// Calls that only ask the tracker or read what it captured: the polls of the live views, the
// capture and the sampler.
bool onlyAsks(const QString &call)
{
    return call.startsWith(QLatin1String("get"), Qt::CaseInsensitive) || call.startsWith(QLatin1String("is"))
           || call.startsWith(QLatin1String("TrackerFIFOinformation("));
}

QStringList commandsSent(orv::SimulatorControl &simulator)
{
    QStringList sent;
    for (const QString &call : simulator.callLog())
        if (!onlyAsks(call))
            sent << call;
    return sent;
}

template <typename T>
T *namedIn(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s in %s", name, window->metaObject()->className());
    return found;
}

// The windows a press opens beside those shown before it: each is noted and closed again, so
// that nothing waits on it (a modal one from inside its exec). The program's boxes answer by
// themselves.
class OpenedWindows
{
public:
    OpenedWindows()
    {
        reset();
        QObject::connect(&m_poll, &QTimer::timeout, [this] { sweep(); });
        m_poll.start(5);
    }
    void reset()
    {
        m_before.clear();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                m_before << window;
        m_opened.clear();
    }
    QStringList opened()
    {
        sweep();
        return m_opened;
    }

private:
    void sweep()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || m_before.contains(window) || qobject_cast<QMessageBox *>(window)
                || window->inherits("QMenu"))
                continue;
            m_opened << QString::fromLatin1(window->metaObject()->className());
            if (auto *dialog = qobject_cast<QDialog *>(window))
                dialog->reject();
            window->close();
        }
    }

    QList<QPointer<QWidget>> m_before;
    QStringList m_opened;
    QTimer m_poll;
};

constexpr int oneASecond = 1;   // the rates' list: "Choose", then 1, 10, ... a second
constexpr int tenASecond = 2;

// The capture window of the live sensor view asked, as a user types it, for points at a rate.
void askForCapture(QWidget *capture, const QString &points, int rate)
{
    auto *pointsField = namedIn<QLineEdit>(capture, "lineEditPoints");
    pointsField->selectAll();
    QTest::keyClicks(pointsField, points);
    auto *rates = namedIn<QComboBox>(capture, "comboBoxRate");
    rates->setFocus();
    QTest::keyClick(rates, Qt::Key_Home);
    for (int step = 0; step < rate; ++step)
        QTest::keyClick(rates, Qt::Key_Down);
}

} // namespace

class tst_TrackerHold : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyActionOfTheWindowIsRefusedWhileTheTrackerIsHeld_data();
    void everyActionOfTheWindowIsRefusedWhileTheTrackerIsHeld();
    void aModeChosenInTheSettingsIsRefusedWhileTheTrackerIsHeld_data();
    void aModeChosenInTheSettingsIsRefusedWhileTheTrackerIsHeld();
    void keptWindowsLeaveTheTrackerAloneWhileACaptureRuns();
    void toolsAtWorkHoldTheTrackerAgainstTheCapture_data();
    void toolsAtWorkHoldTheTrackerAgainstTheCapture();
    void abortTaskEndsTheCaptureAndOffersItsRecords();
    void aRefusalNamingTheCaptureGoesWhenTheCaptureEnds();

private:
    // Connected and homed in service mode with a probe on the tracker, the window shown.
    static bool start(MainWindowHarness &h);
    // Runs act while holder holds the tracker, then lets the tracker go.
    static void whileHeld(MainWindowHarness &h, const QString &holder, const std::function<void()> &act);
    // Opens the live sensor view's capture window and runs act in it, once it shows.
    static void inCaptureWindow(MainWindowHarness &h, const std::function<void(QWidget *)> &act);
};

void tst_TrackerHold::init()
{
    MessageBox::clearShown();
    MessageBox::clearAnswers();
    FileDialog::clearAnswers();
}

void tst_TrackerHold::cleanup()
{
    MessageBox::setInteractive(false);
    MessageBox::clearAnswers();
    FileDialog::clearAnswers();
}

bool tst_TrackerHold::start(MainWindowHarness &h)
{
    if (!OfferedActions::turnServiceModeOn())
        return false;
    h.simulator().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    if (!h.connectAndHome())
        return false;
    h.window()->show();
    return QTest::qWaitForWindowExposed(h.window(), TestWait::kMs);
}

void tst_TrackerHold::inCaptureWindow(MainWindowHarness &h, const std::function<void(QWidget *)> &act)
{
    h.child<QAction>("actionDynamic_Data")->trigger();
    QWidget *sensors = shownWindow("dynamicDataDlg");
    QVERIFY(sensors);
    QVERIFY(QTest::qWaitForWindowExposed(sensors, TestWait::kMs));
    bool ran = false;
    {
        const auto modal = onNextModal([&](QWidget *capture) {
            ran = true;
            act(capture);
            // A capture the test left running is given up.
            MessageBox::setNextAnswer(QMessageBox::Ok);
            static_cast<QDialog *>(capture)->reject();
            MessageBox::clearAnswers();
        });
        windowSystem::click(namedIn<QPushButton>(sensors, "pushBtn_captureData"));
    }
    QVERIFY(ran);
    sensors->close();
}

void tst_TrackerHold::whileHeld(MainWindowHarness &h, const QString &holder, const std::function<void()> &act)
{
    if (holder == QLatin1String("procedure")) {
        bool ran = false;
        const auto modal = onNextModal([&](QWidget *) {
            ran = true;
            act();
        });
        h.child<QAction>("actionStatic_Measurement")->trigger();
        QVERIFY(ran);
    } else if (holder == QLatin1String("data capture")) {
        inCaptureWindow(h, [&](QWidget *capture) {
            askForCapture(capture, QStringLiteral("100000"), oneASecond);   // far longer than the test
            windowSystem::click(namedIn<QPushButton>(capture, "pushBtnStart"));
            QVERIFY(namedIn<QPushButton>(capture, "pushBtnStop")->isEnabled());
            act();
        });
    } else {
        const char *action = holder == QLatin1String("virtual level") ? "actionVirtual_Level"
                             : holder == QLatin1String("probe scan")  ? "actionProbe_Scanning"
                                                                      : "action_Home";
        h.child<QAction>(action)->trigger();
        QVERIFY(MessageBox::shown().isEmpty());
        act();
    }
}

void tst_TrackerHold::everyActionOfTheWindowIsRefusedWhileTheTrackerIsHeld_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("told");          // how every refusal begins
    QTest::addColumn<QStringList>("notToldTo"); // actions that leave the tracker alone without a refusal here
    QTest::newRow("procedure") << "procedure" << "The Static Measurement Wizard is" << QStringList();
    // The view whose capture holds the tracker is only shown again.
    QTest::newRow("data capture") << "data capture" << "A data capture is running in the Dynamic Data window ("
                                  << QStringList{"actionDynamic_Data"};
    QTest::newRow("virtual level") << "virtual level" << "The tracker is running a task (Virtual Level)."
                                   << QStringList();
    QTest::newRow("probe scan") << "probe scan" << "Probe Scanning runs on the tracker until Abort Task ends it."
                                << QStringList();
    QTest::newRow("home") << "home" << "The tracker is running a task (Home)." << homeFirstLaunchers;
}

// Each action of the window, taken from its menus, tool bar, tray menu and dock, pressed while the
// tracker is held: nothing reaches the tracker, nothing opens, and one box names what holds it.
void tst_TrackerHold::everyActionOfTheWindowIsRefusedWhileTheTrackerIsHeld()
{
    QFETCH(QString, holder);
    QFETCH(QString, told);
    QFETCH(QStringList, notToldTo);
    MainWindowHarness h;
    QVERIFY(start(h));
    QStringList actions;
    for (const QString &name : OfferedActions::of(h))
        if (!notRefusedOnPurpose().contains(name))
            actions << name;
    QVERIFY2(actions.size() > 20, qPrintable(actions.join(QLatin1Char(' '))));

    QStringList faults;
    int pressed = 0;
    whileHeld(h, holder, [&] {
        OpenedWindows opened;
        for (const QString &name : qAsConst(actions)) {
            opened.reset();
            MessageBox::clearShown();
            h.simulator().clearCallLog();
            OfferedActions::press(h, name);
            QCoreApplication::processEvents();
            ++pressed;
            QStringList boxes;
            for (const MessageBox::Shown &box : MessageBox::shown())
                boxes << box.text;
            const QStringList sent = commandsSent(h.simulator());
            const QStringList shown = opened.opened();
            const bool refused = notToldTo.contains(name) ? boxes.isEmpty()
                                                           : boxes.size() == 1 && boxes.first().startsWith(told);
            if (!sent.isEmpty() || !shown.isEmpty() || !refused)
                faults << QStringLiteral("%1: sent [%2], opened [%3], told [%4]")
                              .arg(name, sent.join(QLatin1String(", ")), shown.join(QLatin1String(", ")),
                                   boxes.join(QLatin1String(" | ")));
        }
    });
    QCOMPARE(pressed, actions.size());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_TrackerHold::aModeChosenInTheSettingsIsRefusedWhileTheTrackerIsHeld_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("told");
    QTest::newRow("data capture") << "data capture"
                                  << "A data capture is running in the Dynamic Data window (0 of 100000 records taken).";
    QTest::newRow("virtual level") << "virtual level" << "The tracker is running a task (Virtual Level).";
}

// Settings > Mode with OK while the tracker is held: the mode and power stay as they are, the box
// names the holder, and the other settings are applied.
void tst_TrackerHold::aModeChosenInTheSettingsIsRefusedWhileTheTrackerIsHeld()
{
    QFETCH(QString, holder);
    QFETCH(QString, told);
    MainWindowHarness h;
    QVERIFY(start(h));
    QStringList sent;
    QStringList boxes;
    whileHeld(h, holder, [&] {
        h.simulator().clearCallLog();
        MessageBox::clearShown();
        h.useSettings([](QWidget *dialog) {
            SettingsInput::choose(dialog, "comboMode", QStringLiteral("Power Disable"));
            SettingsInput::choose(dialog, "comboMode", QStringLiteral("Idle"));
            SettingsInput::click(dialog, "pushButton_Units");
            SettingsInput::choose(dialog, "comboBox", QStringLiteral("Inch"));
            SettingsInput::click(dialog, "okButton");
        });
        sent = callsNamed(h.simulator(), QStringLiteral("SwitchToIdle"));
        for (const MessageBox::Shown &box : MessageBox::shown())
            boxes << box.text;
    });
    QCOMPARE(sent, QStringList());
    QCOMPARE(boxes, QStringList{told + QStringLiteral(" The tracker's mode and power are not changed while it runs; the "
                                                      "other settings are applied.")});
    QCOMPARE(h.window()->lengthUnit(), 1);
}

// The laser alignment and the home manager, open beside the main window while the live sensor view
// captures: their controls move nothing, switch no mode or power, and name the capture.
void tst_TrackerHold::keptWindowsLeaveTheTrackerAloneWhileACaptureRuns()
{
    MainWindowHarness h;
    QVERIFY(start(h));
    h.child<QAction>("actionLaseralign")->trigger();
    h.child<QAction>("actionHome_Manager")->trigger();
    QWidget *alignment = shownWindow("laseraligndlg");
    QWidget *homes = shownWindow("homeManager");
    QVERIFY(alignment && homes);
    const std::pair<QWidget *, const char *> controls[] = {
        {alignment, "idleButton"},      {alignment, "positionButton"},  {alignment, "trackButton"},
        {alignment, "powerButton"},     {alignment, "vxoffplusButton"}, {alignment, "vyoffminusButton"},
        {homes, "autoHome"},
    };
    QStringList sent;
    QStringList told;
    whileHeld(h, QStringLiteral("data capture"), [&] {
        h.simulator().clearCallLog();
        MessageBox::clearShown();
        for (const auto &[window, name] : controls)
            windowSystem::click(namedIn<QPushButton>(window, name));
        sent = commandsSent(h.simulator());
        for (const MessageBox::Shown &box : MessageBox::shown())
            told << box.text;
    });
    QCOMPARE(sent, QStringList());
    QCOMPARE(told.size(), int(std::size(controls)));
    for (const QString &text : qAsConst(told))
        QVERIFY2(text.startsWith(QLatin1String("A data capture is running in the Dynamic Data window (0 of 100000 "
                                               "records taken). While it runs, this window does not move the tracker")),
                 qPrintable(text));
    alignment->close();
    homes->close();
}

void tst_TrackerHold::toolsAtWorkHoldTheTrackerAgainstTheCapture_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("told");
    QTest::newRow("virtual level") << "actionVirtual_Level" << "The tracker is running a task (Virtual Level).";
    QTest::newRow("probe calibration") << "actionKivoProbe_Calibration"
                                       << "The Probe Calibration is running and works on the tracker.";
    QTest::newRow("probe scanning") << "actionProbe_Scanning"
                                    << "Probe Scanning runs on the tracker until Abort Task ends it.";
}

// The live sensor view open beside the main window: while a tool of the main window works on the
// tracker its Capture Data opens nothing and names the tool; once the tool is done (Abort Task
// ends a scan) it opens the capture window again.
void tst_TrackerHold::toolsAtWorkHoldTheTrackerAgainstTheCapture()
{
    QFETCH(QString, tool);
    QFETCH(QString, told);
    MainWindowHarness h;
    QVERIFY(start(h));
    h.child<QAction>("actionDynamic_Data")->trigger();
    QWidget *sensors = shownWindow("dynamicDataDlg");
    QVERIFY(sensors);
    QVERIFY(QTest::qWaitForWindowExposed(sensors, TestWait::kMs));
    auto *captureData = namedIn<QPushButton>(sensors, "pushBtn_captureData");

    QStringList whileAtWork;
    QStringList toldMeanwhile;
    const auto pressCaptureData = [&] {
        OpenedWindows opened;
        MessageBox::clearShown();
        windowSystem::click(captureData);
        QCoreApplication::processEvents();
        whileAtWork = opened.opened();
        for (const MessageBox::Shown &box : MessageBox::shown())
            toldMeanwhile << box.text;
    };
    if (tool == QLatin1String("actionKivoProbe_Calibration")) {
        // The device library's own dialog stands while the calibration works.
        MessageBox::setInteractive(true);
        bool pressed = false;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (pressed || !dialog || !dialog->isVisible() || dialog->windowTitle() != QLatin1String("Probe tip offsets"))
                return;
            pressed = true;
            MessageBox::setInteractive(false);
            pressCaptureData();
            dialog->close();
        });
        user.start(5);
        h.child<QAction>(qPrintable(tool))->trigger();
        MessageBox::setInteractive(false);
        QVERIFY(pressed);
    } else {
        h.child<QAction>(qPrintable(tool))->trigger();
        pressCaptureData();
        if (tool == QLatin1String("actionProbe_Scanning"))
            h.child<QAction>("actionAbort_Task")->trigger();
        else
            h.advance(60000);   // the virtual level's task reports
    }
    QCOMPARE(whileAtWork, QStringList());
    QCOMPARE(toldMeanwhile.size(), 1);
    QVERIFY2(toldMeanwhile.first().startsWith(told), qPrintable(toldMeanwhile.first()));

    bool openedAfter = false;
    {
        const auto modal = onNextModal([&](QWidget *capture) { openedAfter = capture->inherits("dynamicDataCapt"); });
        windowSystem::click(captureData);
    }
    QVERIFY(openedAfter);
    sensors->close();
}

// NV > Abort Task while the live sensor view captures: the capture ends as its Stop ends it, and
// the records taken are offered for saving and kept in the file named.
void tst_TrackerHold::abortTaskEndsTheCaptureAndOffersItsRecords()
{
    MainWindowHarness h;
    QVERIFY(start(h));
    const QString file = h.workingFolder() + QStringLiteral("/aborted.txt");
    bool stopped = false;
    inCaptureWindow(h, [&](QWidget *capture) {
        askForCapture(capture, QStringLiteral("1000"), oneASecond);
        windowSystem::click(namedIn<QPushButton>(capture, "pushBtnStart"));
        // Records come as the tracker's clock goes on; the bar shows them at the capture's next poll.
        h.simulator().advanceClock(20000);
        QTRY_VERIFY_WITH_TIMEOUT(namedIn<QProgressBar>(capture, "progressBar")->value() >= 1, TestWait::kMs);
        FileDialog::setNextAnswer(file);
        h.child<QAction>("actionAbort_Task")->trigger();
        stopped = !namedIn<QPushButton>(capture, "pushBtnStop")->isEnabled()
                  && namedIn<QPushButton>(capture, "pushBtnStart")->isEnabled();
    });
    QVERIFY(stopped);
    const QStringList lines = h.readFile(QStringLiteral("aborted.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > 6, qPrintable(lines.join(QLatin1Char('\n'))));
    const int records = lines.size() - 6;
    QVERIFY2(lines.at(2).endsWith(QStringLiteral("Record: %1").arg(records)), qPrintable(lines.at(2)));
    QVERIFY(records >= 10 && records < 1000);
}

// A procedure refused while the capture runs: the refusal follows the capture's count, and goes
// when the capture ends, before its records are offered for saving, rather than stand behind the
// save dialog with words no longer true.
void tst_TrackerHold::aRefusalNamingTheCaptureGoesWhenTheCaptureEnds()
{
    MainWindowHarness h;
    QVERIFY(start(h));
    const QString file = h.workingFolder() + QStringLiteral("/ended.txt");
    QStringList refusals;   // the refusal's words, as they changed
    bool stoodAfterTheEnd = false;
    QStringList opened;
    inCaptureWindow(h, [&](QWidget *capture) {
        askForCapture(capture, QStringLiteral("60"), tenASecond);
        FileDialog::setNextAnswer(file);
        windowSystem::click(namedIn<QPushButton>(capture, "pushBtnStart"));

        // The user reads the refusal and leaves it up while the tracker's clock goes on. Once the
        // records are saved a refusal still up is closed, as the user would close it.
        MessageBox::setInteractive(true);
        // A procedure's window that opens all the same is noted and closed.
        QTimer procedures;
        connect(&procedures, &QTimer::timeout, [&opened] {
            if (QWidget *wizard = shownWindow("staticWzd")) {
                opened << QStringLiteral("staticWzd");
                wizard->close();
            }
        });
        procedures.start(5);
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            h.simulator().advanceClock(50);
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (!box || !box->isVisible() || !box->text().startsWith(QLatin1String("A data capture is running")))
                    continue;
                if (QFile::exists(file)) {
                    stoodAfterTheEnd = true;
                    box->close();
                } else if (refusals.isEmpty() || refusals.last() != box->text()) {
                    refusals << box->text();
                }
            }
        });
        user.start(20);
        h.child<QAction>("actionStatic_Measurement")->trigger();   // returns once the refusal has gone
        MessageBox::setInteractive(false);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), TestWait::kMs);
    });
    QCOMPARE(opened, QStringList());
    QVERIFY(!stoodAfterTheEnd);
    QVERIFY2(refusals.size() >= 2, qPrintable(refusals.join(QLatin1String(" | "))));
    for (const QString &refusal : qAsConst(refusals))
        QVERIFY2(refusal.contains(QLatin1String(" of 60 records taken")), qPrintable(refusal));
    const QStringList rows = h.readFile(QStringLiteral("ended.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 6 + 60);
}

QTEST_MAIN(tst_TrackerHold)
#include "tst_trackerhold.moc"
