/*
 * Walks the program as a user would: builds its main window in temporary folders, connects it to
 * the simulated tracker, and sends clicks and keys to its menus, wizards and tabs. WalkSession
 * owns the window and the folders; the walk functions act on the window or wizard they are given.
 * A procedure is run by arming whenWindowShows or whenWizardShows first and then calling one of
 * the runProcedure methods: the watcher's timer drives the window from inside the event loop and
 * reports through an int that the run method polls. Waits go through WalkSession::waitFor, which
 * keeps events running, so they may nest.
 */
#include "WalkSession.h"

#include "TestSandbox.h"
#include "TextWidget.h"
#include "WindowSystemInput.h"

#include <MessageBox.h>
#include <ServiceMode.h>
#include <SimulatedOperator.h>
#include <SystemTray.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWizard>

#include <orvinterface/CORVDevice.h>

#include <cmath>
#include <limits>

// The order matters: speed, state folder, settings folders, service key and working folder are all
// in place before MainWindow is made, so whatever it reads while being built is this session's.
// The service key is written only after the settings folders are switched, and synced before the
// window exists.
WalkSession::WalkSession(const QByteArray &clockSpeed, Mode mode)
{
    qputenv("VELTAR_SIM_SPEED", clockSpeed);
    qputenv("VELTAR_SIM_STATE_DIR", m_state.path().toUtf8());
    TestSandbox::useSettingsFolders(m_home.path(), m_system.path());
    if (mode == Mode::Service) {
        RegistryKey serviceKey(RegistryKey::Hive::LocalMachine, ServiceMode::keyPath());
        serviceKey.setValue(QStringLiteral("Present"), 1);
        serviceKey.sync();
    }
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_work.path());
    TestSandbox::answerDialogsQuietly();
    SystemTray::overrideAvailable(true);
    m_window = std::make_unique<MainWindow>(nullptr, Qt::WindowFlags());
}

// The window goes first, while the working folder and the tray override it ran with still hold;
// only then are these put back. The environment variables stay set, and the next session's
// constructor overwrites them.
WalkSession::~WalkSession()
{
    m_window.reset();
    SystemTray::overrideAvailable(std::nullopt);
    QDir::setCurrent(m_previousFolder);
}

// Connecting is asked before the window shows, and success means that it has finished too. The
// right side of the || runs only when the wait failed: it logs the step and gives the false that
// is returned.
bool WalkSession::start(walk::Step step)
{
    m_window->connectTracker();
    m_window->show();
    return waitUntilIdle() || step.waitedInVain(QStringLiteral("the tracker to be connected, homed and idle"));
}

bool WalkSession::waitUntilIdle(int timeoutMs)
{
    // Both halves are needed: task 0 alone could also be read before a connection exists.
    return waitFor([this] { return m_window->isConnected() && m_window->currentTask() == 0; }, timeoutMs);
}

// A name the window does not have ends the test run, as it is a mistake in the test; a disabled
// action is an ordinary false, which runUntilWalked meets by trying again. Slots connected
// directly run inside trigger(), so if one opens a dialog with exec() this returns only after that
// dialog has closed.
bool WalkSession::trigger(const char *actionName)
{
    auto *action = m_window->findChild<QAction *>(QString::fromLatin1(actionName));
    if (!action)
        qFatal("The main window has no action %s", actionName);
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

namespace {

// The menus from the bar's down to the one that holds the action, outermost first; empty when
// no menu of the bar holds it.
QList<QMenu *> menuPathTo(QMenuBar *bar, QAction *action)
{
    // Depth-first search that keeps the current branch in path: a menu is added on the way in and
    // removed only if nothing under it matches. For an action in submenu B of menu A the result is
    // A, B. It is a std::function so that the lambda can call itself.
    const std::function<bool(QMenu *, QList<QMenu *> &)> holds = [&](QMenu *menu, QList<QMenu *> &path) {
        path.append(menu);
        for (QAction *entry : menu->actions()) {
            if (entry == action)
                return true;
            if (entry->menu() && holds(entry->menu(), path))
                return true;
        }
        path.removeLast();
        return false;
    };
    QList<QMenu *> path;
    for (QAction *title : bar->actions()) {
        if (title->menu() && holds(title->menu(), path))
            break;
    }
    return path;
}

// The key to whatever window has the keyboard now (the main window or the open menu).
void keyToKeyboardWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // An open menu is asked for first, because a popup takes the keys while the focus widget may
    // still be one in the window beneath. The key goes to the QWindow, not to a widget, so Qt
    // delivers it as it would a real one.
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget() ? QApplication::focusWidget()->window() : QApplication::activeWindow();
    if (target && target->windowHandle())
        QTest::keyClick(target->windowHandle(), key, modifiers);
}

// Down, then Down again, until the open menu's highlighted entry is the wanted one.
bool highlightInMenu(QMenu *menu, QAction *wanted)
{
    // The limit of 40 ends the search where the entry can't be highlighted, since Down would
    // otherwise go round the menu without end.
    for (int down = 0; down < 40 && menu->activeAction() != wanted; ++down)
        keyToKeyboardWindow(Qt::Key_Down);
    return menu->activeAction() == wanted;
}

} // namespace

// Goes from the menu bar down by keys alone, checking at each level that the expected menu is open
// before moving in it. True means that the final Return was sent, not that the action did its
// work.
bool WalkSession::chooseByMenuKeys(const char *actionName)
{
    auto *action = m_window->findChild<QAction *>(QString::fromLatin1(actionName));
    if (!action)
        qFatal("The main window has no action %s", actionName);
    QMenuBar *bar = m_window->menuBar();
    const QList<QMenu *> path = menuPathTo(bar, action);
    if (path.isEmpty()) {
        qWarning("walk: no menu of the menu bar holds %s", actionName);
        return false;
    }
    // The keys go to whichever window has the keyboard, so the main window must be active before
    // Alt is pressed.
    if (!waitFor([this] { return QApplication::activeWindow() == m_window.get(); }))
        return false;
    // Alt pressed and released moves the keyboard to the menu bar; Right then goes from title to
    // title, at most 20 times.
    keyToKeyboardWindow(Qt::Key_Alt, Qt::AltModifier);
    for (int right = 0; right < 20 && bar->activeAction() != path.first()->menuAction(); ++right)
        keyToKeyboardWindow(Qt::Key_Right);
    if (bar->activeAction() != path.first()->menuAction()) {
        qWarning("walk: Alt and Right do not reach the menu \"%s\"", qPrintable(path.first()->title()));
        return false;
    }
    keyToKeyboardWindow(Qt::Key_Down);
    for (int level = 0; level < path.size(); ++level) {
        QMenu *menu = path.at(level);
        // On each level but the last the target is the entry that opens the next menu; on the last
        // it is the action. With the path A, B: in A it is B's entry, opened by Right, and in B
        // the action, chosen by Return.
        QAction *wanted = level + 1 < path.size() ? path.at(level + 1)->menuAction() : action;
        if (!waitFor([menu] { return QApplication::activePopupWidget() == menu; }, 2000)
            || !highlightInMenu(menu, wanted)) {
            qWarning("walk: the keys do not reach \"%s\" in the menu \"%s\"", qPrintable(wanted->text()),
                     qPrintable(menu->title()));
            return false;
        }
        keyToKeyboardWindow(level + 1 < path.size() ? Qt::Key_Right : Qt::Key_Return);
    }
    return true;
}

// The outcome must be the int that an armed watcher writes: with no watcher it stays 0 and the run
// ends by timeout.
bool WalkSession::runProcedure(const char *actionName, const int &outcome, int timeoutMs, walk::Step step)
{
    return runUntilWalked(actionName, outcome, timeoutMs, step, [this, actionName] { trigger(actionName); });
}

bool WalkSession::runProcedureByShortcut(const char *actionName, const int &outcome, int timeoutMs, walk::Step step)
{
    auto *action = m_window->findChild<QAction *>(QString::fromLatin1(actionName));
    if (!action || action->shortcut().isEmpty())
        qFatal("The main window has no action %s with a shortcut", actionName);
    const QKeySequence shortcut = action->shortcut();
    // The keys go to the active window, whichever it is. With no active window this round sends
    // nothing, and runUntilWalked tries again.
    return runUntilWalked(actionName, outcome, timeoutMs, step, [shortcut] {
        if (QWidget *active = QApplication::activeWindow())
            QTest::keySequence(active->windowHandle(), shortcut);
    });
}

bool WalkSession::runProcedureByMenuKeys(const char *actionName, const int &outcome, int timeoutMs, walk::Step step)
{
    // While another window is active the round is left out, without a warning, and the next one
    // tries again.
    return runUntilWalked(actionName, outcome, timeoutMs, step, [this, actionName] {
        if (QApplication::activeWindow() == m_window.get())
            chooseByMenuKeys(actionName);
    });
}

// Starts the procedure again each round until the watcher has set the outcome: 0 is not shown yet,
// 1 walked to the end, -1 stopped on the way. A start can come to nothing, for example while the
// action is disabled, so one attempt is not enough. The timeout is looked at only between rounds,
// so a round under way may run past it: with an idle tracker and a limit of 10000 ms, rounds begin
// at about 0, 4 and 8 s and the last ends near 12 s.
bool WalkSession::runUntilWalked(const char *actionName, const int &outcome, int timeoutMs, walk::Step step,
                                 const std::function<void()> &start)
{
    QElapsedTimer clock;
    clock.start();
    while (outcome == 0 && clock.elapsed() < timeoutMs) {
        waitUntilIdle();
        start();
        waitFor([&outcome] { return outcome != 0; }, 4000);
    }
    if (outcome == 1)
        return true;
    const QString action = QString::fromLatin1(actionName);
    return step.waitedInVain(outcome == 0 ? QStringLiteral("the window of %1 to show").arg(action)
                                          : QStringLiteral("the walk of %1 to go through (it stopped)").arg(action));
}

bool WalkSession::waitFor(const std::function<bool()> &done, int timeoutMs)
{
    // The program's own event loop, as the user's program runs it: timers fire when due, not
    // between the naps of a sleeping wait.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer look;
    look.setInterval(20);
    // Looked at once before any event runs, so a condition that already holds returns at once.
    bool met = done();
    // Looks every 20 ms, and asks the condition before the clock, so one met on the last look
    // still counts. The condition may be called many times and must bear that. Where a timer fired
    // in this loop starts a wait of its own, this one can't return until the inner one has, even
    // past its timeout.
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        met = done();
        if (met || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    if (!met) {
        look.start();
        loop.exec();
    }
    return met;
}

// Null when the main window has no such label or no window came in three attempts. A modal window
// that outlasts the wait does not stop the attempt: the click is sent anyway and, if it opens
// nothing, the next round repeats it.
QWidget *WalkSession::openSimulatorWindow()
{
    auto *entry = m_window->findChild<QWidget *>(QStringLiteral("simulatedTrackerLabel"));
    if (!entry)
        return nullptr;
    // While the wait window shows, the main window takes no click: the user waits for it to go.
    for (int attempt = 0; attempt < 3; ++attempt) {
        waitFor([] { return QApplication::activeModalWidget() == nullptr; }, TestWait::kMs);
        windowSystem::click(entry);
        if (QWidget *window = walk::waitForWindow("SimulatorWindow", TestWait::kMs / 3))
            return window;
    }
    return nullptr;
}

QString WalkSession::onlyFile(const QString &folder, const QString &pattern) const
{
    const QStringList found = QDir(folder).entryList({pattern}, QDir::Files);
    // More than one match is refused as none is, so the text never comes from a file picked by
    // chance. The caller gets an empty string in both cases, as for a file that can't be opened or
    // is empty.
    if (found.size() != 1)
        return QString();
    QFile file(QDir(folder).filePath(found.first()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString WalkSession::prmText() const
{
    return onlyFile(m_state.path(), QStringLiteral("*.prm"));
}

double WalkSession::prmValue(const QString &key) const
{
    for (const QString &line : prmText().split(QLatin1Char('\n'))) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed().toDouble();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

QString WalkSession::trackerLog() const
{
    return onlyFile(m_work.path(), QStringLiteral("*.log"));
}

namespace {

// The SMR is where the operator was last asked to put it, and the tracker reads it there. An
// operator who does not follow the procedure moves nothing: there is nothing to wait for.
bool targetWhereAsked()
{
    // The limit is on the straight distance, not on each axis: 0.5 mm off on all three axes is
    // about 0.87 mm and passes, 0.6 mm on all three is about 1.04 mm and does not.
    constexpr double kToleranceMm = 1.0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<MainWindow *>(widget);
        SimulatedOperator *simulated = window ? window->simulatedOperator() : nullptr;
        // Counts as in place, so waitForOperator then lasts only its rest time.
        if (simulated && !simulated->followsProcedure())
            return true;
        double place[3];
        // Nothing to compare with in this window: the search goes on, and ends in false when no
        // other main window has a place.
        if (!simulated || !SimulatedOperator::placeFor(simulated->lastAsked(), simulated->lastAskedIndex(), place))
            continue;
        REALTIME_INFO info;
        // A reading that fails or carries a distance or path error says nothing about where the
        // target is, so the answer is not yet.
        if (window->device()->getRTData(info) != ORV_OK || info.distanceError || info.pathError)
            return false;
        return std::hypot(info.x - place[0], info.y - place[1], info.z - place[2]) <= kToleranceMm;
    }
    return false;
}

} // namespace

namespace {

// Name of the dynamic property that holds the time a wizard's page showed. Its presence also marks
// the wizard as already followed.
const char *const kPageShownAt = "walkPageShownAtMs";

// One clock for all wizards, started by the first call, so that times stored by notePages and read
// later can be compared.
qint64 walkClockMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// From now on the wizard notes when each page shows, so that a press on it waits until the user
// can have seen it.
void notePages(QWidget *window)
{
    auto *wizard = qobject_cast<QWizard *>(window);
    // Both waitForWizard and whenWindowShows come here with the same wizard; the second call must
    // neither connect again nor move the time of the page now up.
    if (!wizard || wizard->property(kPageShownAt).isValid())
        return;
    // The page already up sends no currentIdChanged any more, so its time is set by hand, from
    // when the walk found it.
    wizard->setProperty(kPageShownAt, walkClockMs());
    QObject::connect(wizard, &QWizard::currentIdChanged, wizard,
                     [wizard] { wizard->setProperty(kPageShownAt, walkClockMs()); });
}

// A user presses nothing on a page before having seen it: a page that came by itself a moment
// ago takes no press of the button that writes its result.
void waitUntilThePageIsSeen(QWidget *window)
{
    const QVariant shownAt = window->property(kPageShownAt);
    // A window that notePages never marked, such as a plain dialog, is pressed without delay.
    if (!shownAt.isValid())
        return;
    // With a double-click interval of 400 ms, a page shown at 5000 takes its press from 5500 on.
    // If that time has passed, there is no wait.
    const qint64 seenAt = shownAt.toLongLong() + QApplication::styleHints()->mouseDoubleClickInterval() + 100;
    WalkSession::waitFor([seenAt] { return walkClockMs() >= seenAt; });
}

} // namespace

namespace walk {

// Always false, so that a caller can write "wait || step.waitedInVain(...)" and get both the
// message and the result. The place logged is the one the Step carries, which is why helpers pass
// their step on rather than make a new one.
bool Step::waitedInVain(const QString &what) const
{
    qWarning("walk step at %s:%d waited in vain for %s", file, line, qPrintable(what));
    return false;
}

// Matches by inherits(), so a subclass counts as the class named. If several visible windows
// match, the last in Qt's list is returned; on timeout, null.
QWidget *waitForWindow(const char *className, int timeoutMs)
{
    QWidget *found = nullptr;
    WalkSession::waitFor(
        [&found, className] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->inherits(className) && widget->isVisible())
                    found = widget;
            }
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

bool waitForOperator(int timeoutMs)
{
    // Twice the pages' slowest live poll: the page has read the target where it rests.
    constexpr qint64 kRestMs = 250;
    QElapsedTimer resting;
    return WalkSession::waitFor(
        [&resting] {
            // The rest must be unbroken: one look off the place starts it anew. In place at 0, off
            // at 200 and back at 220 ms gives true at 470 ms at the earliest, not at 250.
            if (!targetWhereAsked()) {
                resting.invalidate();
                return false;
            }
            if (!resting.isValid())
                resting.start();
            return resting.elapsed() >= kRestMs;
        },
        timeoutMs);
}

QWizard *waitForWizard(int timeoutMs)
{
    // The cast holds because waitForWindow returns only what inherits the class named, or null.
    auto *wizard = static_cast<QWizard *>(waitForWindow("QWizard", timeoutMs));
    if (wizard)
        notePages(wizard);
    return wizard;
}

// Selects the old text so that the first key replaces it; an empty text sends no key and leaves
// the old one. The focus is set directly, unlike in typeInto. False for a missing field or one
// that is neither a QLineEdit nor a QTextEdit.
bool type(QWidget *window, const char *fieldName, const QString &text)
{
    QWidget *field = window->findChild<QWidget *>(QString::fromLatin1(fieldName));
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    else if (auto *view = qobject_cast<QTextEdit *>(field))
        view->selectAll();
    else
        return false;
    field->setFocus();
    QTest::keyClicks(field, text);
    return true;
}

// Arms a timer that drives the first matching window from inside the event loop, which is how a
// dialog run by exec() can be walked while the code that opened it is blocked. The caller must
// keep the returned object, since destroying it ends the watch, and outcome must live as long. It
// serves one window and writes outcome last, after the drive and any closing.
std::unique_ptr<QObject> whenWindowShows(const char *className, std::function<bool(QWidget *)> drive, int *outcome)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(20);
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, className, drive, outcome] {
        QWidget *shown = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits(className) && widget->isVisible())
                shown = widget;
        }
        if (!shown)
            return;
        // Stopped before the drive, which runs event loops of its own: the next tick would
        // otherwise start a second drive in the same window.
        timer->stop();
        // The drive may close the window and so have it deleted; the pointer then turns null and
        // is not used below.
        const QPointer<QWidget> guard(shown);
        notePages(shown);
        // The user sees the window before acting in it.
        const bool exposed = QTest::qWaitForWindowExposed(shown, TestWait::kMs);
        if (!exposed)
            qWarning("walk: the %s that showed was never exposed", className);
        const bool walked = exposed && drive(shown);
        if (!walked && guard && guard->isVisible()) {
            // The walk has stopped: records the window holds are let go, so that it closes.
            MessageBox::setNextAnswer(QMessageBox::Ok);
            // Closing may ask about unsaved records, which the Ok set above answers. The answers
            // are cleared after it so that an Ok nobody asked for does not reach a later box.
            guard->close();
            MessageBox::clearAnswers();
        }
        *outcome = walked ? 1 : -1;
    });
    poll->start();
    return poll;
}

std::unique_ptr<QObject> whenWizardShows(std::function<bool(QWizard *)> drive, int *outcome)
{
    return whenWindowShows("QWizard", [drive](QWidget *shown) { return drive(static_cast<QWizard *>(shown)); },
                           outcome);
}

void tick(QAbstractButton *box)
{
    // Clicks near the left edge, where the indicator is, at half height: at (6, 10) for a box 20
    // high. The middle of a box stretched by its layout can lie past its text, where a click does
    // nothing.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

namespace {

bool startAdmCalibration(QWizard *wizard, int points, const char *methodName, Step step)
{
    auto *count = wizard->currentPage()->findChild<QSpinBox *>(QStringLiteral("measurePt"));
    auto *method = wizard->currentPage()->findChild<QRadioButton *>(QString::fromLatin1(methodName));
    WALK(count && method);
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QString::number(points));
    // A spin box holds typed digits to its range, so the value is read back: a number it does not
    // accept stops here, not later in the procedure.
    WALK(count->value() == points);
    tick(method);
    return next(wizard, TestWait::kMs, step);
}

} // namespace

bool startAutomaticAdmCalibration(QWizard *wizard, int points, Step step)
{
    return startAdmCalibration(wizard, points, "stablePt", step);
}

bool startManualAdmCalibration(QWizard *wizard, int points, Step step)
{
    return startAdmCalibration(wizard, points, "manualPick", step);
}

bool chooseOneAndHalfInch(QWizard *wizard, bool scaleBar, Step step)
{
    auto *size = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
    auto *route = wizard->currentPage()->findChild<QRadioButton *>(scaleBar ? QStringLiteral("radScalebar")
                                                                            : QStringLiteral("radConventional"));
    WALK(size && route);
    // A click toggles a check box, so one already ticked is left alone; the radio button below can
    // be clicked in either state.
    if (!size->isChecked())
        tick(size);
    tick(route);
    return next(wizard, TestWait::kMs, step);
}

// Looks on the current page only. A name that is not there, or a widget of another type, gives the
// same empty string as an empty field.
QString fieldText(QWizard *wizard, const char *name)
{
    QWidget *field = wizard->currentPage()->findChild<QWidget *>(QString::fromLatin1(name));
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text().trimmed();
    if (auto *view = qobject_cast<QTextEdit *>(field))
        return view->toPlainText().trimmed();
    if (auto *label = qobject_cast<QLabel *>(field))
        return label->text().trimmed();
    if (auto *shown = qobject_cast<TextWidget *>(field))
        return shown->text().trimmed();
    return QString();
}

QString pageText(QWizard *wizard)
{
    QWizardPage *page = wizard->currentPage();
    // The first text view of the page is the one read. A wizard with no current page gives an
    // empty string, as does a page without a view.
    const auto views = page ? page->findChildren<QTextEdit *>() : QList<QTextEdit *>();
    return views.isEmpty() ? QString() : views.first()->toPlainText();
}

void click(QAbstractButton *button)
{
    waitUntilThePageIsSeen(button->window());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Leaving the page is the sign of success, whichever page follows. Each of the two waits has the
// full timeout, so a call can take up to twice that.
bool next(QWizard *wizard, int timeoutMs, Step step)
{
    const int before = wizard->currentId();
    QAbstractButton *nextButton = wizard->button(QWizard::NextButton);
    if (!WalkSession::waitFor([nextButton] { return nextButton->isVisible() && nextButton->isEnabled(); }, timeoutMs))
        return step.waitedInVain(QStringLiteral("Next to be offered on page %1").arg(before));
    click(nextButton);
    return WalkSession::waitFor([wizard, before] { return wizard->currentId() != before; }, timeoutMs)
           || step.waitedInVain(QStringLiteral("the wizard to leave page %1 after Next").arg(before));
}

// The wizard object must outlive its closing, because its visibility is still read after the
// click. The mnemonic mark is taken out for the messages: "&Save" becomes "Save".
bool closeWith(QWizard *wizard, QAbstractButton *button, int timeoutMs, Step step)
{
    const QString name = button->text().remove(QLatin1Char('&'));
    if (!WalkSession::waitFor([button] { return button->isVisible() && button->isEnabled(); }, timeoutMs))
        return step.waitedInVain(QStringLiteral("%1 to be offered on page %2").arg(name).arg(wizard->currentId()));
    click(button);
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); }, timeoutMs)
           || step.waitedInVain(QStringLiteral("the wizard to close after %1").arg(name));
}

// Up to the given number of presses, each once the operator is in place. It ends early and
// silently when the button is no longer offered, so the caller checks what the presses achieved. A
// page change ends only the wait: whether another press follows depends on the button alone.
void pick(QWizard *wizard, int which, int times, int operatorTimeoutMs)
{
    QAbstractButton *button = wizard->button(QWizard::WizardButton(which));
    const int page = wizard->currentId();
    for (int i = 0; i < times; ++i) {
        waitForOperator(operatorTimeoutMs);
        // A page that has not yet read the SMR where it now rests offers the button a moment later.
        WalkSession::waitFor([&] { return (button->isVisible() && button->isEnabled()) || wizard->currentId() != page; },
                             operatorTimeoutMs);
        if (!button->isVisible() || !button->isEnabled())
            return;
        click(button);
    }
}

namespace {

// A click on the tab; in a bar too narrow for all its tabs, on its scroll arrows first until the
// tab shows.
void clickTab(QTabBar *bar, int index)
{
    for (int scroll = 0; scroll < bar->count() && !bar->rect().contains(bar->tabRect(index)); ++scroll) {
        // In a bar 200 wide, whose right edge is 199, a tab reaching to 259 needs the right arrow;
        // a tab cut off on the left needs the left one. The loop makes at most as many rounds as
        // there are tabs.
        const bool right = bar->tabRect(index).right() > bar->rect().right();
        for (auto *arrow : bar->findChildren<QToolButton *>()) {
            if (arrow->isVisible() && arrow->arrowType() == (right ? Qt::RightArrow : Qt::LeftArrow))
                windowSystem::click(arrow);
        }
    }
    QWidget *top = bar->window();
    // Sent to the top-level window's handle, so the tab's centre is first mapped into that
    // window's coordinates.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, bar->mapTo(top, bar->tabRect(index).center()));
}

// The control, on the front tab of its window: a click on its tab first where it lies on another.
QWidget *shownControl(QWidget *window, const char *name)
{
    auto *control = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (!control)
        qFatal("%s has no %s", qPrintable(window->objectName()), name);
    // An outer tab widget is listed before those inside its pages, so nested tabs open from the
    // outside in.
    for (auto *tabs : window->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (i != tabs->currentIndex() && tabs->widget(i)->isAncestorOf(control))
                clickTab(tabs->tabBar(), i);
        }
    }
    // The tab now in front lays its controls out before the user's eye finds them.
    WalkSession::waitFor([control] { return control->isVisible(); });
    QTest::qWait(50);
    return control;
}

} // namespace

// Goes through the window system, where click sends its event straight to the button, and does not
// wait for the page to be seen.
void press(QWidget *window, const char *buttonName)
{
    windowSystem::click(shownControl(window, buttonName));
}

// The click gives the field the focus, on which the keys after it depend. Select all and Delete
// come first, so the old text goes even when the new one is empty.
void typeInto(QWidget *window, const char *fieldName, const QString &text)
{
    windowSystem::click(shownControl(window, fieldName));
    windowSystem::key(window, Qt::Key_A, Qt::ControlModifier);
    windowSystem::key(window, Qt::Key_Delete);
    windowSystem::type(window, text);
}

QWidget *keyboardFocus()
{
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    // With no focus widget the active window itself takes the keys. Null means that no window of
    // the program is active.
    return QApplication::activeWindow();
}

// For messages only, in the form: QPushButton "okButton" (OK) in "Export".
QString describeFocus()
{
    QWidget *focus = keyboardFocus();
    if (!focus)
        return QStringLiteral("no window of the program has the keyboard");
    QString said = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(focus->metaObject()->className()),
                                                    focus->objectName());
    if (auto *button = qobject_cast<QAbstractButton *>(focus))
        said += QStringLiteral(" (%1)").arg(button->text());
    return said + QStringLiteral(" in \"%1\"").arg(focus->window()->windowTitle());
}

bool key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = keyboardFocus();
    if (!focus)
        return false;
    // Sent to the window, so Qt finds the receiver, and shortcuts and the default button work as
    // for a user. True says only that the key was sent.
    QTest::keyClick(focus->window()->windowHandle(), key, modifiers);
    return true;
}

// Never moves the focus itself: it waits for the program to bring it to the button, and fails with
// a note of where it was instead.
bool answer(QAbstractButton *asked, Qt::Key pressed, int timeoutMs, Step step)
{
    const auto focused = [asked] {
        return asked->isVisible() && asked->isEnabled() && QApplication::focusWidget() == asked;
    };
    if (!WalkSession::waitFor(focused, timeoutMs)) {
        return step.waitedInVain(QStringLiteral("the focus on \"%1\"; it is on %2")
                                     .arg(asked->text().remove(QLatin1Char('&')), describeFocus()));
    }
    // A user reads the page before the key: not the tail of the press before.
    QTest::qWait(QApplication::styleHints()->mouseDoubleClickInterval() + 100);
    // Events ran during the pause, so the focus or the button's state may have changed; without
    // this second look the key could go to another widget.
    if (!focused())
        return step.waitedInVain(QStringLiteral("the focus to stay on \"%1\"; it went to %2")
                                     .arg(asked->text().remove(QLatin1Char('&')), describeFocus()));
    return key(pressed);
}

bool nextByEnter(QWizard *wizard, int timeoutMs, Step step)
{
    const int before = wizard->currentId();
    QAbstractButton *next = wizard->button(QWizard::NextButton);
    if (!answer(next, Qt::Key_Return, timeoutMs, step))
        return false;
    return WalkSession::waitFor([wizard, before] { return wizard->currentId() != before; }, timeoutMs)
           || step.waitedInVain(QStringLiteral("the wizard to leave page %1 after Enter on Next").arg(before));
}

// For Enter on a page's own controls, where the wizard's default button acts on it. The focus must
// already be inside the page: it is looked at once, not waited for, and a focus on the wizard's
// own buttons is refused.
bool enterOnTheChoices(QWizard *wizard, int timeoutMs, Step step)
{
    const int before = wizard->currentId();
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !wizard->currentPage()->isAncestorOf(focus))
        return step.waitedInVain(QStringLiteral("the focus on the choices of page %1; it is on %2")
                                     .arg(before)
                                     .arg(describeFocus()));
    QTest::qWait(QApplication::styleHints()->mouseDoubleClickInterval() + 100);
    key(Qt::Key_Return);
    return WalkSession::waitFor([wizard, before] { return wizard->currentId() != before; }, timeoutMs)
           || step.waitedInVain(QStringLiteral("the wizard to leave page %1 after Enter").arg(before));
}

// Presses nothing if the widget already has the focus. The limit of 20 ends the round where Tab
// never gets there.
bool tabTo(QWidget *widget, Step step)
{
    constexpr int kRound = 20;
    for (int tab = 0; tab < kRound && QApplication::focusWidget() != widget; ++tab)
        key(Qt::Key_Tab);
    return QApplication::focusWidget() == widget
           || step.waitedInVain(QStringLiteral("Tab to reach %1; the focus is on %2")
                                    .arg(widget->objectName(), describeFocus()));
}

// The simulator window must be open before the procedure starts, since the drive gets both. The
// watcher looks for wizards only, so that window does not set it off, and it is kept until the run
// returns because it holds references to locals here.
bool walkBesideTheWindow(WalkSession &session, const char *action,
                         const std::function<bool(QWizard *, QWidget *)> &drive, Step step)
{
    if (!session.start(step))
        return false;
    QWidget *simulator = session.openSimulatorWindow();
    if (!simulator)
        return step.waitedInVain(QStringLiteral("the Simulated tracker window to open"));
    int outcome = 0;
    const auto watch = whenWizardShows([&](QWizard *wizard) { return drive(wizard, simulator); }, &outcome);
    return session.runProcedure(action, outcome, 2 * TestWait::kMs, step);
}

bool stopFollowing(QWidget *simulator, Step step)
{
    auto *follow = simulator->findChild<QCheckBox *>(QStringLiteral("followProcedureCheck"));
    // Must be ticked beforehand, as the press toggles it and would otherwise turn following on.
    WALK(follow && follow->isChecked());
    press(simulator, "followProcedureCheck");
    return !follow->isChecked() || step.waitedInVain(QStringLiteral("\"Follow the procedure\" to be unticked"));
}

// Empty lines are dropped, so the newline at the end adds no row: "a\nb\n" gives two. A file that
// can't be opened gives an empty list, as an empty one does.
QStringList rowsOf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString lineOf(QWidget *window, const char *labelName)
{
    auto *label = window->findChild<QLabel *>(QString::fromLatin1(labelName));
    return label ? label->text() : QString();
}

} // namespace walk
