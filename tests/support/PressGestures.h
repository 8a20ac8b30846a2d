#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMetaType>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <initializer_list>

// A press given twice in one go, as a user does by mistake, with the mouse and keyboard as the
// window system delivers them: a double-click, two clicks a moment apart, Enter pressed twice on
// the button the user has tabbed to (each to whatever has the focus). The window must be shown
// and active.
namespace pressGestures {

enum class Gesture { DoubleClick, ClicksApart80, ClicksApart200, EnterTwice };

} // namespace pressGestures

Q_DECLARE_METATYPE(pressGestures::Gesture)

namespace pressGestures {

inline const char *nameOf(Gesture gesture)
{
    switch (gesture) {
    case Gesture::DoubleClick: return "double-click";
    case Gesture::ClicksApart80: return "clicks 80 ms apart";
    case Gesture::ClicksApart200: return "clicks 200 ms apart";
    case Gesture::EnterTwice: return "Enter twice";
    }
    return "";
}

// A test's rows, one a gesture, in its column "gesture".
inline void addRows(std::initializer_list<Gesture> gestures)
{
    QTest::addColumn<Gesture>("gesture");
    for (Gesture gesture : gestures)
        QTest::newRow(nameOf(gesture)) << gesture;
}

// The pause of a user between two presses meant as two: longer than a double-click, so that the
// second is not taken for the tail of the first.
inline void pauseBeforeTheNextPress()
{
    QTest::qWait(QApplication::styleHints()->mouseDoubleClickInterval() + 100);
}

inline void perform(Gesture gesture, QAbstractButton *button)
{
    QWidget *window = button->window();
    const QPoint at = button->mapTo(window, button->rect().center());
    switch (gesture) {
    case Gesture::DoubleClick:
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        break;
    case Gesture::ClicksApart80:
    case Gesture::ClicksApart200:
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at,
                          gesture == Gesture::ClicksApart80 ? 80 : 200);
        break;
    case Gesture::EnterTwice:
        button->setFocus(Qt::TabFocusReason);
        for (int press = 0; press < 2; ++press)
            QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), Qt::Key_Return);
        break;
    }
}

} // namespace pressGestures
