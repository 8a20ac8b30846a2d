#pragma once

#include "MainWindow.h"
#include "TestWait.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QAbstractButton;
class QWizard;

namespace walk {

// Where a step of a walk stands in the test. The helpers that wait for the program take it last,
// and their callers leave it out: a step that waits in vain says where it stood and what it
// waited for.
struct Step
{
    Step(const char *callerFile = __builtin_FILE(), int callerLine = __builtin_LINE())
        : file(callerFile), line(callerLine)
    {
    }
    // Warns where the step stood and what it waited for; false.
    bool waitedInVain(const QString &what) const;

    const char *file;
    int line;
};

} // namespace walk

// The program as a user starts it on the simulated tracker (as tools/run does): the real main
// window, the tracker's clock at the speed the user chose with VELTAR_SIM_SPEED, a fresh
// simulated tracker, and nothing but the program's own windows to act on. Settings, working
// folder and the tracker's files live in temporary folders; message boxes answer with their
// default button and are kept for the test to read.
class WalkSession
{
public:
    enum class Mode { User, Service };
    // In service mode the service menu and its tools are on, as with the machine-wide key.
    explicit WalkSession(const QByteArray &clockSpeed, Mode mode = Mode::User);
    ~WalkSession();
    WalkSession(const WalkSession &) = delete;
    WalkSession &operator=(const WalkSession &) = delete;

    MainWindow *window() { return m_window.get(); }

    // Connects and shows the window as the program's start does; true once the tracker is
    // connected, homed and idle.
    bool start(walk::Step step = {});
    // Waits, as a user does, until the tracker has ended what it was doing.
    bool waitUntilIdle(int timeoutMs = TestWait::kMs);
    // Triggers the menu or tool-bar action of that object name (the test fails on none), as a
    // user can: a disabled or hidden action (Qt disables what it hides) does nothing, and the
    // answer is false.
    bool trigger(const char *actionName);
    // The entry chosen from the menu bar by keyboard alone, as a user without a shortcut does:
    // Alt pressed and released in the main window, Right to the entry's menu, Down into it (Right
    // into a submenu), Down to the entry, Enter. False, with a warning, where the keys do not
    // reach it.
    bool chooseByMenuKeys(const char *actionName);
    // Triggers the action until the watched wizard has been walked (outcome set, see
    // walk::whenWizardShows): a user who sees the tracker still busy tries again a moment later.
    bool runProcedure(const char *actionName, const int &outcome, int timeoutMs = 2 * TestWait::kMs,
                      walk::Step step = {});
    // The same by keyboard: the action's shortcut typed to the window that has the keyboard.
    bool runProcedureByShortcut(const char *actionName, const int &outcome, int timeoutMs = 2 * TestWait::kMs,
                                walk::Step step = {});
    // The same from the menu bar by keys (see chooseByMenuKeys), for an entry without a shortcut.
    bool runProcedureByMenuKeys(const char *actionName, const int &outcome, int timeoutMs = 2 * TestWait::kMs,
                                walk::Step step = {});
    // Waits in real time, with the event loop running, until done() holds.
    static bool waitFor(const std::function<bool()> &done, int timeoutMs = TestWait::kMs);

    // The "Simulated tracker" window, opened from its entry in the main window's status bar;
    // null when it does not show.
    QWidget *openSimulatorWindow();

    // The simulated tracker's PRM file, as it is on disk now.
    QString prmText() const;
    double prmValue(const QString &key) const;   // NaN when absent
    // The tracker log of the working folder.
    QString trackerLog() const;
    QString workingFolder() const { return m_work.path(); }

private:
    bool runUntilWalked(const char *actionName, const int &outcome, int timeoutMs, walk::Step step,
                        const std::function<void()> &start);
    QString onlyFile(const QString &folder, const QString &pattern) const;

    QTemporaryDir m_home;
    QTemporaryDir m_system;
    QTemporaryDir m_work;
    QTemporaryDir m_state;
    QString m_previousFolder;
    std::unique_ptr<MainWindow> m_window;
};

// The wizard's own buttons, and waiting in them as a user waits for the screen.
namespace walk {

QWizard *waitForWizard(int timeoutMs = TestWait::kMs);
// The first shown window of that class (a tool the program opened), or null after the timeout.
QWidget *waitForWindow(const char *className, int timeoutMs = TestWait::kMs);
// Waits until the SMR rests where the page last asked the operator to put it, read there by the
// tracker for a few of the pages' polls; false when it is not there within the timeout. Returns
// at once while the operator does not follow the procedure (the test places the SMR itself).
bool waitForOperator(int timeoutMs = TestWait::kMs);
// Replaces the text of a line or text field (found under that name in window) by typing it.
bool type(QWidget *window, const char *fieldName, const QString &text);
// On a wizard's page, once the user can have seen the page (a double-click interval after it showed).
void click(QAbstractButton *button);
// Clicks Next and waits until the wizard shows another page; false when it stays.
bool next(QWizard *wizard, int timeoutMs = TestWait::kMs, Step step = {});
// Runs drive once, on the first wizard that shows (from inside its exec when it is modal), and
// sets outcome to 1 when it walked through, -1 when it stopped. A drive that stops leaves a
// warning and closes the wizard, so that no test hangs in it. The returned guard ends the watch.
std::unique_ptr<QObject> whenWizardShows(std::function<bool(QWizard *)> drive, int *outcome);
// The same for the first window of that class (a dialog of the program).
std::unique_ptr<QObject> whenWindowShows(const char *className, std::function<bool(QWidget *)> drive, int *outcome);
// Ticks the check box or radio button on its box, as a user does.
void tick(QAbstractButton *box);
// On the ADM calibration's first page: that many points, each taken automatically where the SMR
// comes to rest, and Next to the measuring page.
bool startAutomaticAdmCalibration(QWizard *wizard, int points, Step step = {});
// The same, each point picked by hand.
bool startManualAdmCalibration(QWizard *wizard, int points, Step step = {});
// The birdbath calibration's method page: the 1.5" size on the conventional or the scale-bar
// route, and Next.
bool chooseOneAndHalfInch(QWizard *wizard, bool scaleBar, Step step = {});
// The text a field of the wizard's current page shows (line or text field, label, text widget).
QString fieldText(QWizard *wizard, const char *name);
// The text of the first text view of the wizard's current page.
QString pageText(QWizard *wizard);
// Clicks the button once it is offered and waits until the wizard has closed.
bool closeWith(QWizard *wizard, QAbstractButton *button, int timeoutMs = TestWait::kMs, Step step = {});
// Clicks the wizard button (Pick) `times` times, each once the operator has put the SMR where the
// page asks (waitForOperator, at most operatorTimeoutMs) and the page offers the button; it stops
// when the page no longer offers it.
void pick(QWizard *wizard, int which, int times, int operatorTimeoutMs = TestWait::kMs);

// In a window of its own beside the procedure (the "Simulated tracker" window), with the mouse
// and keyboard as the window system delivers them, so that a window blocked by a modal one
// does not answer: the control of that name, its tab brought to the front first.
void press(QWidget *window, const char *buttonName);
void typeInto(QWidget *window, const char *fieldName, const QString &text);
QString lineOf(QWidget *window, const char *labelName);

// By keyboard alone, keys as the window system delivers them: to the program's window that has
// the keyboard (the active one), there to the widget with the focus. A walk never moves the
// focus itself: the program must put it where the page asks.
//
// The widget with the focus, or the active window where none has it; null when no window of
// the program has the keyboard.
QWidget *keyboardFocus();
// What has the keyboard, in words for a walk's warning.
QString describeFocus();
// The key, once, to whatever has the focus; false when no window of the program has the keyboard.
bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Waits until the button is offered and has the focus, the page asking with it, then presses the
// key there (Enter, or Space) after a user's pause; false, saying what had the focus instead,
// when the focus does not come to it.
bool answer(QAbstractButton *asked, Qt::Key key = Qt::Key_Return, int timeoutMs = TestWait::kMs, Step step = {});
// Waits until the focus is on the wizard's Next (offered) and presses Enter there; true once the
// wizard shows another page.
bool nextByEnter(QWizard *wizard, int timeoutMs = TestWait::kMs, Step step = {});
// On a page that asks for choices (the focus on one of them), Enter after a user's pause, to the
// field with the focus: Next is pressed as the wizard's default. True once another page shows.
bool enterOnTheChoices(QWizard *wizard, int timeoutMs = TestWait::kMs, Step step = {});
// Tab until the focus is on the widget, as a user tabs to it; false after a round without it.
bool tabTo(QWidget *widget, Step step = {});

// In a fresh session, with the "Simulated tracker" window open, the procedure of the action
// walked by drive; false when it stops.
bool walkBesideTheWindow(WalkSession &session, const char *action,
                         const std::function<bool(QWizard *, QWidget *)> &drive, Step step = {});
// The user unticks "Follow the procedure" in that window: from now on the SMR moves only by the
// user's hand.
bool stopFollowing(QWidget *simulator, Step step = {});

// The lines of a text file the program saved, empty ones left out; none when it cannot be read.
QStringList rowsOf(const QString &fileName);

} // namespace walk

// Inside a drive: on a failed condition, warn where and stop the walk.
#define WALK(condition)                                                                   \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            qWarning("walk stopped at %s:%d: %s", __FILE__, __LINE__, #condition);       \
            return false;                                                                 \
        }                                                                                 \
    } while (false)
