#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QObject>
#include <QStyleHints>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Keys as a user types them: to the program's window that has the keyboard, there to the widget
// with the focus, as the window system delivers them. The test never moves the focus itself.
namespace focusKeys {

// The widget with the focus, else the active window; null when no window has the keyboard.
inline QWidget *focus()
{
    if (QWidget *widget = QApplication::focusWidget())
        return widget;
    return QApplication::activeWindow();
}

// The window that has the keyboard; null when none has it.
inline QWidget *keyboardWindow()
{
    QWidget *widget = focus();
    return widget ? widget->window() : nullptr;
}

// False when no window has the keyboard.
inline bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *window = keyboardWindow();
    if (!window || !window->windowHandle())
        return false;
    QTest::keyClick(window->windowHandle(), key, modifiers);
    return true;
}

// The text typed, a key a character, into whatever has the focus.
inline bool type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *window = keyboardWindow();
        if (!window || !window->windowHandle())
            return false;
        QTest::keyClick(window->windowHandle(), c.toLatin1());
    }
    return true;
}

// The widget in words for a walk's warning: its class, its text or name, and its window's class.
inline QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()),
             button ? button->text() : widget->objectName(),
             QString::fromLatin1(widget->window()->metaObject()->className()));
}

// A press meant as a press of its own: after a user's pause. Its release goes to the window that
// took the press while that window is there: the press may close a window that deletes itself.
inline bool press(Qt::Key key)
{
    QTest::qWait(QApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QWidget *window = keyboardWindow();
    if (!window || !window->windowHandle())
        return false;
    const QPointer<QWindow> handle = window->windowHandle();
    QTest::keyPress(handle, key);
    if (handle)
        QTest::keyRelease(handle, key);
    return true;
}

// Replaces what the field with the focus holds by the text.
inline bool typeOver(const QString &text)
{
    return key(Qt::Key_A, Qt::ControlModifier) && type(text);
}

// Tab, as a user tabs, until the focus is on the widget; false, with a warning, after a round
// without it.
inline bool tabTo(QWidget *widget, const char *what)
{
    for (int tab = 0; tab < 40; ++tab) {
        if (focus() == widget)
            return true;
        if (!key(Qt::Key_Tab))
            break;
    }
    qWarning("walk: Tab does not reach %s; the focus is on %s", what, qPrintable(describe(focus())));
    return false;
}

// The key pressed twice in one go: the second apartMs after the first, to whatever has the focus
// then (the window under a dialog the first closed, a window the first opened), even while the
// first is still being answered. Where each went is noted as it is pressed.
class TwicePress : public QObject
{
public:
    TwicePress(Qt::Key pressed, int apartMs)
        : m_key(pressed)
    {
        m_second.setSingleShot(true);
        m_second.setInterval(apartMs);
        QObject::connect(&m_second, &QTimer::timeout, this, [this] { pressSecond(); });
    }

    // Presses the first at once; the second follows by itself.
    void press()
    {
        m_firstWentTo = keyboardWindow();
        m_sinceFirst.start();
        m_second.start();
        key(m_key);
    }

    bool secondSent() const { return m_sent; }
    // Whether the second reached another window than the first, and the class of that window.
    bool secondElsewhere() const { return m_secondElsewhere; }
    QString secondWindowClass() const { return m_secondWindowClass; }

private:
    // A window system that gives the keyboard back to the window under a closed one a moment late
    // (a slow machine, where the program is busy opening the next window): the second goes to the
    // window that has the keyboard once one has it, still within the double-click interval.
    void pressSecond()
    {
        QWidget *window = keyboardWindow();
        if (!window && m_sinceFirst.elapsed() < QApplication::styleHints()->mouseDoubleClickInterval() * 3 / 4) {
            QTimer::singleShot(5, this, [this] { pressSecond(); });
            return;
        }
        m_secondElsewhere = window && window != m_firstWentTo;
        m_secondWindowClass = window ? QString::fromLatin1(window->metaObject()->className()) : QString();
        m_sent = key(m_key);
    }

    Qt::Key m_key;
    QTimer m_second;
    QElapsedTimer m_sinceFirst;
    bool m_sent = false;
    QPointer<QWidget> m_firstWentTo;
    bool m_secondElsewhere = false;
    QString m_secondWindowClass;
};

// The user at the program's save (or open) dialogs: once one shows with the keyboard, types the file's path
// into the field that has the focus (closing a list of names that pops up from it), and after a
// look at it presses Enter: once, or twice in one go, the second apartMs later. A later dialog is
// a fault: counted and cancelled.
class SaveDialogTypist : public QObject
{
public:
    static constexpr int kOnce = -1;

    explicit SaveDialogTypist(const QString &path, int apartMs = kOnce)
        : m_path(path)
        , m_twice(Qt::Key_Return, apartMs)
        , m_once(apartMs == kOnce)
    {
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { act(); });
        m_poll.start(20);
    }

    int dialogs() const { return m_dialogs; }
    bool typed() const { return m_typed; }
    const TwicePress &twice() const { return m_twice; }

    static bool saveDialogShown() { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); }

private:
    void act()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == m_last)
            return;
        m_last = dialog;
        if (++m_dialogs > 1) {
            dialog->reject();
            return;
        }
        if (!QTest::qWaitFor([dialog] { return keyboardWindow() == dialog; }))
            return;
        key(Qt::Key_A, Qt::ControlModifier);
        type(m_path);
        if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 100))
            key(Qt::Key_Escape);
        m_typed = true;
        QTest::qWait(QApplication::styleHints()->mouseDoubleClickInterval() + 100);   // a look first
        if (m_once)
            key(Qt::Key_Return);
        else
            m_twice.press();
    }

    QString m_path;
    QTimer m_poll;
    QPointer<QFileDialog> m_last;
    int m_dialogs = 0;
    bool m_typed = false;
    TwicePress m_twice;
    bool m_once;
};

// As a window manager does: a window that closes while it had the keyboard gives it back to the
// window under it (the window it belongs to, else the main window). The offscreen platform of
// the tests activates a window when it shows, but none when the active one closes.
class KeyboardBackOnClose : public QObject
{
public:
    explicit KeyboardBackOnClose(QWidget *mainWindow)
        : m_main(mainWindow)
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~KeyboardBackOnClose() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(receiver);
        if (event->type() != QEvent::Hide || !widget || !widget->isWindow()
            || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
            return false;
        QPointer<QWidget> under = widget->parentWidget() ? widget->parentWidget()->window() : m_main.data();
        QTimer::singleShot(0, this, [this, under] {
            if (QApplication::activeWindow())
                return;
            QWidget *target = under && under->isVisible() ? under.data() : m_main.data();
            // A window that a modal one blocks gives the keyboard to that one, as the user sees it.
            if (QWidget *modal = QApplication::activeModalWidget())
                target = modal;
            if (target && target->isVisible())
                target->activateWindow();
        });
        return false;
    }

private:
    QPointer<QWidget> m_main;
};

} // namespace focusKeys
