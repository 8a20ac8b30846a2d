/*
 * Builds a main window on first use inside temporary folders, ties it to a simulated tracker with
 * a manual clock, and lets tests press its actions and read the outcome. Nearly everything goes
 * through window(), which also starts listening to task reports; those reports feed the state that
 * homed() judges. Simulated time moves in steps, each followed by event processing, so reports
 * reach the window between steps. Settings files must therefore be prepared before the first call
 * that needs the window.
 */
#include "MainWindowHarness.h"

#include "ModalDriver.h"
#include "SettingsInput.h"
#include "SimulatedOperator.h"
#include "TestSandbox.h"

#include <SoundCue.h>
#include <SystemTray.h>
#include <UserAccount.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>
#include <QWizard>

MainWindowHarness::MainWindowHarness()
{
    // Read before the settings folders are switched, because the destructor puts this value back.
    m_previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    TestSandbox::useSettingsFolders(m_home.path(), m_system.path());
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_work.path());

    TestSandbox::answerDialogsQuietly();
    SoundCue::clearRequested();
    UserAccount::overrideBuiltInAdministrator(false);
    SystemTray::overrideAvailable(true);   // a desktop with a tray unless a test says otherwise
}

MainWindowHarness::~MainWindowHarness()
{
    // The simulator control was made from the window's device, so it goes before the window. The
    // window in turn goes while the overrides and the temporary current folder still hold, and the
    // current folder is left before the members' destructors remove the temporary ones.
    m_simulator.reset();
    m_window.reset();
    UserAccount::overrideBuiltInAdministrator(std::nullopt);
    SystemTray::overrideAvailable(std::nullopt);
    QDir::setCurrent(m_previousFolder);
    qputenv("XDG_CONFIG_HOME", m_previousConfigHome);
}

MainWindow *MainWindowHarness::window()
{
    if (!m_window) {
        // The wait window and tray menu are top-level widgets, so they are found as what the
        // constructor added to this list. Widgets left from elsewhere are thus not mistaken for
        // them.
        const QWidgetList before = QApplication::topLevelWidgets();
        m_window = std::make_unique<MainWindow>();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (before.contains(widget))
                continue;
            if (auto *wait = qobject_cast<WaitDlg *>(widget))
                m_waitWindow = wait;
            else if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->objectName() == QLatin1String("trayMenu"))
                m_trayMenu = menu;
        }
        if (!m_waitWindow || !m_trayMenu)
            qFatal("The main window came without its wait window or tray menu");
        // The window is the context object, so the connection ends with it. A code may enter the
        // list repeatedly, which does no harm as the list is only asked whether it contains one.
        QObject::connect(m_window->taskReports(), &TaskReportSource::taskReport, m_window.get(),
                         [this](TASK_RESULT *report) {
                             if (report->success)
                                 m_succeeded << report->taskCode;
                             if (report->taskCode == ORV_TASK_HOME)
                                 m_lastHomeSuccess = report->success ? 1 : 0;
                         });
        m_simulator = std::make_unique<orv::SimulatorControl>(m_window->device());
        m_simulator->setClockMode(orv::ClockMode::Manual);
        m_simulator->setTaskDelay(taskMs);
        m_simulator->setStateDirectory(m_work.filePath(QStringLiteral("tracker")));
        // These tests steer the target themselves, through the tracker's scripted operator.
        m_window->simulatedOperator()->setFollowsProcedure(false);
        m_simulator->setScriptedOperator(true);
    }
    return m_window.get();
}

orv::SimulatorControl &MainWindowHarness::simulator()
{
    // Called for its effect: it creates the simulator control that is dereferenced next.
    window();
    return *m_simulator;
}

WaitDlg *MainWindowHarness::waitWindow()
{
    window();
    return m_waitWindow;
}

QMenu *MainWindowHarness::trayMenu()
{
    window();
    return m_trayMenu;
}

bool MainWindowHarness::connected()
{
    return child<QAction>("action_Connect")->text() == MainWindow::tr("Disconnect");
}

bool MainWindowHarness::homed()
{
    // A home that failed leaves 0 and one not yet reported leaves -1, so neither counts as homed.
    return connected() && window()->currentTask() == 0 && m_lastHomeSuccess == 1;
}

QStringList MainWindowHarness::openedUntilHomed()
{
    MainWindow *w = window();
    QStringList opened;
    QTimer poll;
    poll.setInterval(2);
    // A modal window opened during a clock step holds that step inside its own event loop. This
    // timer still fires there, notes the class and closes the window, which lets the step return.
    QObject::connect(&poll, &QTimer::timeout, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    poll.start();
    if (!runUntilHomed())
        opened << QStringLiteral("not homed");
    poll.stop();
    for (QWizard *wizard : w->findChildren<QWizard *>()) {   // the modeless ADM wizards
        if (wizard->isVisible()) {
            opened << QString::fromLatin1(wizard->metaObject()->className());
            wizard->close();
        }
    }
    return opened;
}

QStringList MainWindowHarness::openedByNextHome()
{
    // With an earlier success left in place, homed() could be true at once and the clock would not
    // run for the new home.
    m_lastHomeSuccess = -1;   // this home's report, not an earlier one
    child<QAction>("action_Home")->trigger();
    return openedUntilHomed();
}

void MainWindowHarness::advance(int simulatedMs)
{
    simulator().advanceClock(simulatedMs);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

int MainWindowHarness::pressConnect()
{
    if (connected())
        return -1;
    // The count before the press tells a new call from older ones in the log.
    const int before = callCount(QStringLiteral("Connect"));
    child<QAction>("action_Connect")->trigger();
    return newCallResult(QStringLiteral("Connect"), before, -1);
}

int MainWindowHarness::pressDisconnect()
{
    if (!connected())
        return -1;
    const int before = callCount(QStringLiteral("DisConnect"));
    child<QAction>("action_Connect")->trigger();
    return newCallResult(QStringLiteral("DisConnect"), before, 0);
}

// With `before` at 2 and a third entry ending in " -> 0", the text after the last arrow is parsed
// and 0 returned; with still only 2 entries the result is `none`.
int MainWindowHarness::newCallResult(const QString &operation, int before, int none)
{
    const QStringList made = calls(operation);
    if (made.size() <= before)
        return none;
    const QString &call = made.last();
    const QString marker = QStringLiteral(" -> ");
    bool isNumber = false;
    const int result = call.mid(call.lastIndexOf(marker) + marker.size()).toInt(&isNumber);
    if (!isNumber)
        qFatal("The call log entry %s has no result", qPrintable(call));
    return result;
}

bool MainWindowHarness::connectAndHome()
{
    // A non-zero answer to the connect ends here, without running the clock.
    return pressConnect() == 0 && runUntilHomed();
}

bool MainWindowHarness::runUntilHomed()
{
    MainWindow *w = window();
    // The display timer is a real timer: on a loaded machine these steps take longer than its
    // period, and a tick on the way would see the tracker not yet locked on and play the
    // beam-break cue (and remember the broken beam for the next tick). No tick runs meanwhile.
    for (int step = 0; step < 20 && !homed(); ++step) {
        // Paused anew at each step, in case the events of the last one started the timer again. At
        // most 20 steps of 50 ms run, so a home that never succeeds gives up after 1000 simulated
        // ms.
        w->pauseDisplay();
        advance();
    }
    if (trackerConnected)
        w->startDisplayTimer();   // it runs while connecting and connected
    return homed();
}

void MainWindowHarness::useSettings(std::function<void(QWidget *)> edit, const char *action)
{
    // The guard has to live through the trigger, which returns once the dialog has closed; a
    // discarded guard would stop its timer and leave the dialog unanswered.
    const auto modal = onNextModal(std::move(edit));
    child<QAction>(action)->trigger();
}

void MainWindowHarness::chooseUnit(const char *boxName, const QString &item)
{
    const QByteArray box(boxName);
    // Capturing by reference is sound because the dialog is handled before useSettings returns.
    useSettings([&](QWidget *dialog) {
        SettingsInput::click(dialog, "pushButton_Units");
        SettingsInput::choose(dialog, box.constData(), item);
        SettingsInput::click(dialog, "okButton");
    });
}

void MainWindowHarness::setIniValue(const QString &key, const QVariant &value)
{
    // The local QSettings writes its changes out when destroyed, so the value is in the file on
    // return.
    QSettings ini(m_work.filePath(QStringLiteral("Plimcal-4.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Parameters/") + key, value);
}

QString MainWindowHarness::readFile(const QString &name) const
{
    QFile file(QDir(m_work.path()).filePath(name));
    // A file that cannot be opened reads as empty text. Text mode also turns "\r\n" into "\n", so
    // line ends cannot be checked through this.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList MainWindowHarness::calls(const QString &operation)
{
    QStringList found;
    // The bracket ends the name, so "Connect" does not match a longer name that begins with it,
    // and matching from the start leaves out "DisConnect(".
    const QString prefix = operation + QLatin1Char('(');
    for (const QString &call : simulator().callLog())
        if (call.startsWith(prefix))
            found << call;
    return found;
}
