/*
 * Filters the application's key events so that a quick second press of a button key cannot act in
 * a window other than the first press did. eventFilter picks out the presses and asks holdsPress,
 * which compares the window and the time with those of the last press that acted. Dropped presses
 * are remembered by key so that their releases are dropped as well.
 */
#include "WindowKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTextEdit>
#include <QWidget>

namespace {

// The pointer clears itself when the rule is destroyed with its owner, so install can then set up
// a new one.
QPointer<WindowKeys> &installedRule()
{
    static QPointer<WindowKeys> rule;
    return rule;
}

} // namespace

WindowKeys::WindowKeys(QObject *owner)
    : QObject(owner)
{
    QCoreApplication::instance()->installEventFilter(this);
}

WindowKeys::~WindowKeys()
{
    // The application object may already be gone when the owner is destroyed.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void WindowKeys::install(QObject *owner)
{
    if (!installedRule() && QCoreApplication::instance())
        installedRule() = new WindowKeys(owner);
}

bool WindowKeys::installed()
{
    return bool(installedRule());
}

bool WindowKeys::pressesAButton(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool WindowKeys::isTextField(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    return false;
}

// A list or menu that pops up from a window is part of it.
QWidget *WindowKeys::windowOf(QWidget *widget)
{
    QWidget *window = widget->window();
    // Climbs through nested popups, such as a submenu, to the window they belong to; a popup
    // without a parent stands for itself.
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// A key held down repeats in the window where it went down only.
bool WindowKeys::holdsPress(QWidget *window, bool repeated)
{
    if (window == m_pressedIn && m_lastPress.isValid()) {
        m_lastPress.start();
        return false;
    }
    // A dropped press does not restart the clock. With an interval of 400 ms, a press acting at 0
    // and one dropped at 300 elsewhere still let a press at 450 act there.
    const bool inOneGo = m_lastPress.isValid()
                         && m_lastPress.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (inOneGo || repeated)
        return true;
    m_pressedIn = window;
    m_lastPress.start();
    return false;
}

// Decided where the key first reaches a widget; a key that acts there goes on to the widget's
// parents in the same window, which pass it again.
bool WindowKeys::eventFilter(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *widget = qobject_cast<QWidget *>(receiver);
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (!widget || !pressesAButton(key->key()))
        return false;
    // remove answers true only for a key whose press was dropped, so the release shares the fate
    // of its press.
    if (event->type() == QEvent::KeyRelease)
        return m_held.remove(key->key());
    if (!holdsPress(windowOf(widget), key->isAutoRepeat()))
        return false;
    m_held.insert(key->key());
    return true;
}
