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
    QCoreApplication::instance()->installEventFilter(this);
}

KeptApartInput::~KeptApartInput()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool KeptApartInput::eventFilter(QObject *receiver, QEvent *event)
{
    return isUserInput(event->type()) && !ModalOwner::belongsToKeptApart(widgetWindowOf(receiver));
}
