#pragma once

#include "MainWindow.h"
#include "TestWait.h"
#include "WaitDlg.h"

#include <orvinterface/SimulatorControl.h>

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Drives the real MainWindow against the simulated tracker, with nothing touching real folders:
// the settings stores and the current directory are temporary folders, message boxes and file
// dialogs answer through their seams, and the tracker's clock runs only when a test advances it.
//
//   MainWindowHarness h;                 // prepare "Plimcal-4.ini" or registry values here
//   h.simulator().setTrackerId(1234);    // creates the window on first use
//   QVERIFY(h.connectAndHome());
class MainWindowHarness
{
public:
    static constexpr int taskMs = 50;   // simulated duration of every task

    MainWindowHarness();
    ~MainWindowHarness();
    MainWindowHarness(const MainWindowHarness &) = delete;
    MainWindowHarness &operator=(const MainWindowHarness &) = delete;

    MainWindow *window();                  // built on first use
    orv::SimulatorControl &simulator();    // of the window's device

    // The windows of their own that came with the main window: the wait window and the tray
    // menu (none once the main window has closed).
    WaitDlg *waitWindow();
    QMenu *trayMenu();
    // Connected as the user sees it: the Connect action offers to disconnect.
    bool connected();
    // Connected, no task of the window's running, and the last home reported success.
    bool homed();
    // Whether a task with this code has reported success since the window was built, as the
    // windows the host opens hear it.
    bool reportedSuccess(int taskCode) const { return m_succeeded.contains(taskCode); }
    QString workingFolder() const { return m_work.path(); }
    QString systemStoreFolder() const { return m_system.path(); }

    // Moves the simulated clock on and lets due task reports arrive.
    void advance(int simulatedMs = taskMs);

    // Presses Connect as the user does; the device's answer to the connect it started, -1 when
    // the action started none (it offered to disconnect).
    int pressConnect();
    // Presses Disconnect as the user does; the device's answer to the disconnect, 0 when none
    // was made (the question was cancelled), -1 when the action offered no disconnect.
    int pressDisconnect();

    // Starts the connection and runs the clock until the tracker is connected and homed.
    bool connectAndHome();
    // Runs the clock until a connection already started has reported and the tracker is homed.
    // The display timer does not tick meanwhile; it runs again afterwards.
    bool runUntilHomed();
    // The procedures that waited for a home, by the class of the window each opens once the home
    // has reported (each is closed again): runs a home already started to its report...
    QStringList openedUntilHomed();
    // ... or starts one first. An entry "not homed" tells that the home never succeeded.
    QStringList openedByNextHome();

    // Moves the simulated clock on in sampler periods until the sampler thread has a record that
    // satisfies the test. The real-time limit only ends a failing test: a loaded machine may
    // take long to schedule the sampler thread.
    template <typename Predicate>
    bool waitForSample(Predicate predicate, int timeoutMs = TestWait::kMs);

    // Opens the settings through their action, as the user does, and lets `edit` act on the open
    // dialog (SettingsInput); a dialog it leaves open is closed.
    void useSettings(std::function<void(QWidget *)> edit, const char *action = "action_Configuration");
    // Chooses an item of a box of the Units page and presses OK.
    void chooseUnit(const char *boxName, const QString &item);

    // Writes a value of the working folder's "Plimcal-4.ini", group "Parameters".
    void setIniValue(const QString &key, const QVariant &value);

    QString readFile(const QString &name) const;

    // The calls of one device operation in the simulator's call log, oldest first.
    QStringList calls(const QString &operation);
    int callCount(const QString &operation) { return simulator().callCount(operation); }

    // A widget, action or menu of the main window by its object name; the test fails on none.
    template <typename T>
    T *child(const char *objectName);

private:
    // The device's answer to the newest call of the operation if the log holds more than
    // `before` of them, else `none`.
    int newCallResult(const QString &operation, int before, int none);

    QTemporaryDir m_home;
    QTemporaryDir m_system;
    QTemporaryDir m_work;
    QString m_previousFolder;
    QByteArray m_previousConfigHome;
    std::unique_ptr<MainWindow> m_window;
    QPointer<WaitDlg> m_waitWindow;
    QPointer<QMenu> m_trayMenu;
    QList<int> m_succeeded;
    int m_lastHomeSuccess = -1;   // -1 none yet, else the success of the last home report
    std::unique_ptr<orv::SimulatorControl> m_simulator;
};

#include "DataSampler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

template <typename T>
T *MainWindowHarness::child(const char *objectName)
{
    T *found = window()->findChild<T *>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("The main window has no %s named %s", T::staticMetaObject.className(), objectName);
    return found;
}

template <typename Predicate>
bool MainWindowHarness::waitForSample(Predicate predicate, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    REALTIME_INFO info;
    while (clock.elapsed() < timeoutMs) {
        window()->dataSampler()->getSnapshot(info);
        if (predicate(info))
            return true;
        simulator().advanceClock(DataSampler::periodMs);
        QCoreApplication::processEvents();
        QThread::msleep(DataSampler::periodMs + 2);
    }
    return false;
}
