#pragma once

// The steps of a walk by keyboard alone: keys go to whatever has the focus, as the window system
// delivers them; the test never moves the focus.

#include "FocusKeys.h"
#include "WalkSession.h"

#include <FileDialog.h>

#include <QAbstractButton>
#include <QKeySequence>
#include <QTest>
#include <QWizard>
#include <QWidget>

#include <functional>
#include <memory>

namespace keyboardSteps {

using focusKeys::describe;
using focusKeys::press;
using focusKeys::tabTo;
using focusKeys::typeOver;

// Waits until the focus is on what the test expects the page to ask for; says what had it instead.
inline bool focusComesTo(const std::function<bool(QWidget *)> &asked, const char *what)
{
    if (WalkSession::waitFor([&] { return focusKeys::focus() && asked(focusKeys::focus()); }))
        return true;
    qWarning("walk: the focus did not come to %s; it is on %s", what, qPrintable(describe(focusKeys::focus())));
    return false;
}

inline bool focusOn(QWidget *widget, const char *what)
{
    return focusComesTo([widget](QWidget *focus) { return focus == widget; }, what);
}

// The save dialog's answer: the path typed where the focus is, then Enter; true once it has gone.
inline bool saveAnswered(const focusKeys::SaveDialogTypist &typist)
{
    if (WalkSession::waitFor([&typist] { return typist.typed() && !typist.saveDialogShown(); })
        && typist.dialogs() == 1)
        return true;
    qWarning("walk: the save dialog was not answered: %d shown, the name %s; the focus is on %s", typist.dialogs(),
             typist.typed() ? "typed" : "not typed", qPrintable(describe(focusKeys::focus())));
    return false;
}

// Enter presses Save: the focus is on it, or on no other button of its window.
inline bool enterPressesSave(QAbstractButton *save)
{
    return focusComesTo(
        [save](QWidget *focus) {
            return focus == save || (focus->window() == save->window() && !qobject_cast<QAbstractButton *>(focus));
        },
        "Save");
}

// Opens the procedure by its shortcut typed in the main window and walks it with drive; the
// walk's outcome (1 walked, -1 stopped, 0 never shown).
inline int byShortcut(WalkSession &session, const char *shortcut, const std::function<bool(QWizard *)> &drive)
{
    int outcome = 0;
    const auto watch = walk::whenWizardShows(drive, &outcome);
    if (!QTest::qWaitForWindowActive(session.window(), TestWait::kMs))
        return 0;
    const int combined = QKeySequence(QString::fromLatin1(shortcut))[0];
    const auto modifiers = Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask);
    focusKeys::key(Qt::Key(combined & ~Qt::KeyboardModifierMask), modifiers);
    WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs);
    return outcome;
}

// The program started for a walk by keyboard: its save dialogs the real ones, answered by the
// user; the keyboard goes back to the window beneath one that closes, as a window manager does.
class KeyboardSession
{
public:
    explicit KeyboardSession(const QByteArray &clockSpeed, WalkSession::Mode mode = WalkSession::Mode::User)
        : m_session(clockSpeed, mode)
    {
    }
    ~KeyboardSession() { FileDialog::setInteractive(false); }
    KeyboardSession(const KeyboardSession &) = delete;
    KeyboardSession &operator=(const KeyboardSession &) = delete;

    bool start()
    {
        if (!m_session.start())
            return false;
        FileDialog::setInteractive(true);
        m_windowManager = std::make_unique<focusKeys::KeyboardBackOnClose>(m_session.window());
        return true;
    }
    WalkSession &session() { return m_session; }
    MainWindow *window() { return m_session.window(); }
    QString file(const QString &name) const { return m_session.workingFolder() + QLatin1Char('/') + name; }

private:
    WalkSession m_session;
    std::unique_ptr<focusKeys::KeyboardBackOnClose> m_windowManager;
};

} // namespace keyboardSteps
