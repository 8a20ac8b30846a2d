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
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWizard>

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
    void settingsThatChangeTheMeasurementWaitWhileTheTrackerIsHeld_data();
    void settingsThatChangeTheMeasurementWaitWhileTheTrackerIsHeld();
    void anAdmOffsetChosenDuringACaptureLeavesItsDistancesAlone();
    void keptWindowsLeaveTheTrackerAloneWhileACaptureRuns();
    void toolsAtWorkHoldTheTrackerAgainstTheCapture_data();
    void toolsAtWorkHoldTheTrackerAgainstTheCapture();
    void abortTaskEndsTheCaptureAndOffersItsRecords();
    void aRefusalNamingTheCaptureGoesWhenTheCaptureEnds();
    void aKeptWindowsRefusalGoesWithItsHolder_data();
    void aKeptWindowsRefusalGoesWithItsHolder();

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
    } else if (holder == QLatin1String("ADM calibration")) {
        h.child<QAction>("action_ADMLinear")->trigger();   // it homes first
        QVERIFY(h.runUntilHomed());
        QWizard *wizard = h.window()->findChild<QWizard *>();
        QVERIFY(wizard && wizard->isVisible());
        act();
        wizard->reject();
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

void tst_TrackerHold::settingsThatChangeTheMeasurementWaitWhileTheTrackerIsHeld_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("told");   // the holder, then the settings not applied
    const QString capture = QStringLiteral("A data capture is running in the Dynamic Data window (0 of 100000 "
                                           "records taken).");
    const QString calibration = QStringLiteral("The ADM Calibration is running and works on the tracker.");
    const QString scan = QStringLiteral("Probe Scanning runs on the tracker until Abort Task ends it.");
    QTest::newRow("mode, data capture") << "data capture" << "mode" << capture;
    QTest::newRow("mode, virtual level") << "virtual level" << "mode"
                                         << "The tracker is running a task (Virtual Level).";
    for (const char *setting : {"ADM offset", "home SMR size", "IFM-only mode"}) {
        QTest::addRow("%s, data capture", setting) << "data capture" << setting << capture;
        QTest::addRow("%s, ADM calibration", setting) << "ADM calibration" << setting << calibration;
        QTest::addRow("%s, probe scan", setting) << "probe scan" << setting << scan;
    }
}

// Settings with OK while the tracker is held: a setting that changes what the tracker measures
// (its mode and power, the ADM offset, the home SMR size, the IFM-only mode) is not applied and
// nothing of it reaches the tracker; one box names the holder and the setting; the units, which
// only change how values show, are applied.
void tst_TrackerHold::settingsThatChangeTheMeasurementWaitWhileTheTrackerIsHeld()
{
    QFETCH(QString, holder);
    QFETCH(QString, setting);
    QFETCH(QString, told);
    MainWindowHarness h;
    QVERIFY(start(h));
    const float offsetBefore = h.simulator().smrAdmOffset();
    const bool ifmOnlyBefore = h.simulator().ifmOnly();
    QStringList sent;
    QStringList boxes;
    whileHeld(h, holder, [&] {
        h.simulator().clearCallLog();
        MessageBox::clearShown();
        const auto edit = [&setting](QWidget *dialog) {
            if (setting == QLatin1String("mode")) {
                SettingsInput::choose(dialog, "comboMode", QStringLiteral("Power Disable"));
                SettingsInput::choose(dialog, "comboMode", QStringLiteral("Idle"));
            } else if (setting == QLatin1String("ADM offset")) {
                SettingsInput::type(dialog, "lineEditSMROffset", QStringLiteral("5"));
            } else if (setting == QLatin1String("home SMR size")) {
                SettingsInput::choose(dialog, "comboSMRSize", QStringLiteral("0.875 Inch"));
            } else {
                // The form keeps this choice hidden from the user; the program's settings still carry it.
                namedIn<QRadioButton>(dialog, "IFMOnlyradioButton")->setChecked(true);
            }
            SettingsInput::click(dialog, "pushButton_Units");
            SettingsInput::choose(dialog, "comboBox", QStringLiteral("Inch"));
            SettingsInput::click(dialog, "okButton");
        };
        if (holder == QLatin1String("ADM calibration")) {
            // The wizard's lock keeps the entry disabled; the settings are held all the same.
            QVERIFY(!h.child<QAction>("action_Configuration")->isEnabled());
            const auto modal = onNextModal(edit);
            h.window()->openConfigDialogBasedOnPage(0);
        } else {
            h.useSettings(edit);
        }
        for (const char *name : {"SwitchToIdle", "PowerDisable", "setSMRADMOffset", "setIFMOnly"})
            sent << callsNamed(h.simulator(), QString::fromLatin1(name));
        for (const MessageBox::Shown &box : MessageBox::shown())
            boxes << box.text;
    });
    QCOMPARE(sent, QStringList());
    const QString notApplied = setting == QLatin1String("mode") ? QStringLiteral("the tracker's mode and power")
                                                                 : QStringLiteral("the ") + setting;
    QCOMPARE(boxes, QStringList{told + QStringLiteral(" These settings are not applied while it runs: %1. The other "
                                                      "settings are applied.")
                                           .arg(notApplied)});
    QCOMPARE(h.window()->homeSmrIndex(), 0);
    QCOMPARE(h.simulator().smrAdmOffset(), offsetBefore);
    QCOMPARE(h.simulator().ifmOnly(), ifmOnlyBefore);
    QCOMPARE(h.window()->lengthUnit(), 1);
}

// A data capture of the ADM distance while the ADM offset is changed in the settings: the offset
// is not applied, so every record of the still target has the same distance.
void tst_TrackerHold::anAdmOffsetChosenDuringACaptureLeavesItsDistancesAlone()
{
    MainWindowHarness h;
    QVERIFY(start(h));
    h.simulator().setNoiseEnabled(false);   // a still target, one distance
    const QString file = h.workingFolder() + QStringLiteral("/distances.txt");
    QStringList boxes;
    inCaptureWindow(h, [&](QWidget *capture) {
        windowSystem::click(namedIn<QCheckBox>(capture, "chk_admDist"));
        askForCapture(capture, QStringLiteral("60"), tenASecond);
        FileDialog::setNextAnswer(file);
        windowSystem::click(namedIn<QPushButton>(capture, "pushBtnStart"));
        auto *bar = namedIn<QProgressBar>(capture, "progressBar");
        QTRY_VERIFY_WITH_TIMEOUT((h.simulator().advanceClock(100), bar->value() >= 20), TestWait::kMs);
        MessageBox::clearShown();
        h.useSettings([](QWidget *dialog) {
            SettingsInput::type(dialog, "lineEditSMROffset", QStringLiteral("5"));
            SettingsInput::click(dialog, "okButton");
        });
        for (const MessageBox::Shown &box : MessageBox::shown())
            boxes << box.text;
        QTRY_VERIFY_WITH_TIMEOUT((h.simulator().advanceClock(100), QFile::exists(file)), TestWait::kMs);
    });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(QLatin1String("not applied while it runs: the ADM offset.")), qPrintable(boxes.first()));

    const QStringList lines = h.readFile(QStringLiteral("distances.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 6);
    const int column = lines.at(5).split(QLatin1Char(' '), Qt::SkipEmptyParts).indexOf(QStringLiteral("ADM_Distance(mm)"));
    QVERIFY2(column >= 0, qPrintable(lines.at(5)));
    QSet<QString> distances;
    for (const QString &row : lines.mid(6))
        distances << row.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(column);
    QCOMPARE(lines.size() - 6, 60);
    QVERIFY2(distances.size() == 1, qPrintable(distances.values().join(QLatin1Char(' '))));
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

void tst_TrackerHold::aKeptWindowsRefusalGoesWithItsHolder_data()
{
    QTest::addColumn<QString>("control");   // the kept window's control pressed
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("told");      // how the refusal begins
    QTest::newRow("the capture's Start, a home") << "capture Start" << "home"
                                                 << "The tracker is running a task (Home).";
    QTest::newRow("Capture Data, a home") << "Capture Data" << "home" << "The tracker is running a task (Home).";
    QTest::newRow("Laser Alignment's power, a capture")
        << "alignment power" << "data capture" << "A data capture is running in the Dynamic Data window (";
    QTest::newRow("the capture's Start, the ADM calibration")
        << "capture Start" << "ADM calibration" << "The ADM Calibration is running and works on the tracker.";
    QTest::newRow("Home Manager's home, a probe scan")
        << "home manager" << "probe scan" << "Probe Scanning runs on the tracker until Abort Task ends it.";
}

// A control of a window kept beside the main window, pressed while the tracker is held, is
// refused with a box that the user leaves up: it names the holder, follows a capture's count, and
// goes once the holder has ended (the home has reported, the capture has stopped, the wizard has
// closed, the scan was aborted), before a capture's records are offered for saving.
void tst_TrackerHold::aKeptWindowsRefusalGoesWithItsHolder()
{
    QFETCH(QString, control);
    QFETCH(QString, holder);
    QFETCH(QString, told);
    MainWindowHarness h;
    QVERIFY(start(h));
    const QString file = h.workingFolder() + QStringLiteral("/stopped.txt");
    QWidget *alignment = nullptr;
    QWidget *homes = nullptr;
    if (control == QLatin1String("alignment power")) {
        h.child<QAction>("actionLaseralign")->trigger();
        alignment = shownWindow("laseraligndlg");
        QVERIFY(alignment);
    } else if (control == QLatin1String("home manager")) {
        h.child<QAction>("actionHome_Manager")->trigger();
        homes = shownWindow("homeManager");
        QVERIFY(homes);
    }

    QStringList words;   // the refusal's words, as they changed
    bool stoodAfterTheEnd = false;
    // Presses the control; meanwhile the user reads the box and the holder goes on, then ends.
    const auto pressWhileHeld = [&](QWidget *pressed, const std::function<void()> &goOn,
                                    const std::function<bool()> &readyToEnd, const std::function<void()> &end) {
        MessageBox::setInteractive(true);
        bool ended = false;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            QMessageBox *box = nullptr;
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *shown = qobject_cast<QMessageBox *>(window); shown && shown->isVisible())
                    box = shown;
            if (!box)
                return;
            if (ended) {
                stoodAfterTheEnd = true;
                box->close();
                return;
            }
            if (words.isEmpty() || words.last() != box->text())
                words << box->text();
            if (!readyToEnd()) {
                goOn();
                return;
            }
            end();
            ended = true;
        });
        user.start(20);
        windowSystem::click(pressed);   // returns once the refusal has gone
        MessageBox::setInteractive(false);
    };
    const auto homeEnds = [&h] {
        QVERIFY(h.runUntilHomed());
        QTRY_VERIFY_WITH_TIMEOUT((h.advance(), h.simulator().runningTask() == 0), TestWait::kMs);
    };
    const auto once = [&words] { return !words.isEmpty(); };
    const auto nothing = [] {};

    if (control == QLatin1String("Capture Data")) {
        h.child<QAction>("actionDynamic_Data")->trigger();
        QWidget *sensors = shownWindow("dynamicDataDlg");
        QVERIFY(sensors);
        h.child<QAction>("action_Home")->trigger();
        pressWhileHeld(namedIn<QPushButton>(sensors, "pushBtn_captureData"), nothing, once, homeEnds);
        sensors->close();
    } else if (control == QLatin1String("home manager")) {
        h.child<QAction>("actionProbe_Scanning")->trigger();
        pressWhileHeld(namedIn<QPushButton>(homes, "autoHome"), nothing, once,
                       [&h] { h.child<QAction>("actionAbort_Task")->trigger(); });
        homes->close();
    } else {
        inCaptureWindow(h, [&](QWidget *capture) {
            auto *start = namedIn<QPushButton>(capture, "pushBtnStart");
            if (holder == QLatin1String("home")) {
                h.child<QAction>("action_Home")->trigger();
                pressWhileHeld(start, nothing, once, homeEnds);
            } else if (holder == QLatin1String("ADM calibration")) {
                h.child<QAction>("action_ADMLinear")->trigger();   // it homes first
                QVERIFY(h.runUntilHomed());
                QWizard *wizard = h.window()->findChild<QWizard *>();
                QVERIFY(wizard && wizard->isVisible());
                // Closed from its title bar, the calibration homes before it goes.
                pressWhileHeld(start, nothing, once, [&] {
                    wizard->close();
                    QTRY_VERIFY_WITH_TIMEOUT((h.advance(), !wizard->isVisible() && h.simulator().runningTask() == 0),
                                             TestWait::kMs);
                });
            } else {
                askForCapture(capture, QStringLiteral("600"), tenASecond);
                FileDialog::setNextAnswer(file);
                windowSystem::click(start);
                // The count goes on until the box has followed it, or for as long as a test waits.
                QElapsedTimer counting;
                counting.start();
                pressWhileHeld(namedIn<QPushButton>(alignment, "powerButton"),
                               [&h] { h.simulator().advanceClock(200); },
                               [&] { return words.size() >= 2 || counting.elapsed() > TestWait::kMs; },
                               [&] { windowSystem::click(namedIn<QPushButton>(capture, "pushBtnStop")); });
                QVERIFY(QFile::exists(file));
            }
        });
    }
    QVERIFY2(!words.isEmpty() && words.first().startsWith(told), qPrintable(words.join(QLatin1String(" | "))));
    QVERIFY2(!stoodAfterTheEnd, qPrintable(words.join(QLatin1String(" | "))));
    if (holder == QLatin1String("data capture")) {
        QVERIFY2(words.size() >= 2, qPrintable(words.join(QLatin1String(" | "))));
        for (const QString &text : qAsConst(words))
            QVERIFY2(text.contains(QLatin1String(" of 600 records taken")), qPrintable(text));
    }
    if (alignment)
        alignment->close();
}

QTEST_MAIN(tst_TrackerHold)
#include "tst_trackerhold.moc"
