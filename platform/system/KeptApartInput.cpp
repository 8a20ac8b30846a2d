#include "KeptApartInput.h"

#include "ModalOwner.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

// Input first reaches the window (QWindow), then the widget under it: judge either by the
// widget window it belongs to.
const QWidget *widgetWindowOf(QObject *receiver)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget->window();
    if (auto *window = qobject_cast<QWindow *>(receiver)) {
        for (QWidget *topLevel : QApplication::topLevelWidgets())
            if (topLevel->windowHandle() == window)
                return topLevel;
    }
    return nullptr;
}

} // namespace

KeptApartInput::KeptApartInput()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            m_waiting.append(window);
    }
    QCoreApplication::instance()->installEventFilter(this);
}

KeptApartInput::~KeptApartInput()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool KeptApartInput::eventFilter(QObject *receiver, QEvent *event)
{
    return isUserInput(event->type()) && !takesInput(widgetWindowOf(receiver));
}

// A window kept apart, a box or dialog that opened during the wait, or a window either owns (the
// popup of a field).
bool KeptApartInput::takesInput(const QWidget *window) const
{
    for (const QWidget *w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (ModalOwner::isKeptApart(w) || openedDuringTheWait(w))
            return true;
    }
    return false;
}

bool KeptApartInput::openedDuringTheWait(const QWidget *window) const
{
    if (window->windowType() != Qt::Dialog && window->windowType() != Qt::Sheet)
        return false;
    for (const QPointer<QWidget> &waiting : m_waiting) {
        if (waiting == window)
            return false;
    }
    return true;
}
