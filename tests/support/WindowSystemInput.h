#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Input as the window system delivers it: to the window under the pointer, unless a modal
// window blocks that window, as it blocks a user's mouse and keyboard. (QTest's widget
// overloads hand the event to the widget whatever blocks it.) The window must be shown.
namespace windowSystem {

// A widget in a scroll area brought into view, as a user scrolls to it.
inline void scrollTo(QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(parent))
            area->ensureWidgetVisible(widget, 0, 0);
    }
}

// A click where a user clicks, scrolled to first: a check box or radio button on its box,
// anything else in its middle.
inline void click(QWidget *widget)
{
    scrollTo(widget);
    QWidget *window = widget->window();
    const bool box = qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget);
    const QPoint at = box ? QPoint(6, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(window, at));
}

inline void key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->window()->windowHandle(), key, modifiers);
}

// Typed into the window's focus widget, a key a character.
inline void type(QWidget *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window->window()->windowHandle(), c.toLatin1());
}

} // namespace windowSystem
