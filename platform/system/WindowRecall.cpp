#include "WindowRecall.h"

#include <QDialog>

namespace {

// The dialog shown modal over the window, the innermost where one is modal over another; the
// window itself when none is.
QWidget *takingInput(QWidget *window)
{
    for (QObject *child : window->children()) {
        auto *dialog = qobject_cast<QDialog *>(child);
        if (dialog && dialog->isWindow() && dialog->isVisible() && dialog->isModal())
            return takingInput(dialog);
    }
    return window;
}

} // namespace

void WindowRecall::restore(QWidget *window)
{
    if (!window)
        return;
    // A dialog stands over the window it belongs to: that one comes back with it.
    QWidget *under = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (under && (under->windowState() & Qt::WindowMinimized))
        restore(under);
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    QWidget *dialog = takingInput(window);
    if (dialog != window)
        restore(dialog);
}

void WindowRecall::bringBack(QWidget *window)
{
    if (!window)
        return;
    restore(window);
    takingInput(window)->activateWindow();
}

WindowRecall::NamedByABox::NamedByABox(QWidget *window)
    : m_window(window)
{
    restore(window);
}

WindowRecall::NamedByABox::~NamedByABox()
{
    if (m_window && m_window->isVisible())
        bringBack(m_window);
}
