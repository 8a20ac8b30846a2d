#include "ModalOwner.h"

#include <QApplication>
#include <QMainWindow>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char keptApartProperty[] = "veltarKeptApart";

// The window that owns this one: its parent's window, for a window made with a parent.
QWidget *ownerOf(const QWidget *window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// A box in a disabled window (one that waits on a job of its own) could not be answered.
bool canTakeABox(const QWidget *window)
{
    return window->isVisible() && window->isEnabled();
}

QWidget *nearestAbleToTakeIt(QWidget *asker)
{
    for (QWidget *window = asker ? asker->window() : nullptr; window; window = ownerOf(window)) {
        if (canTakeABox(window))
            return window;
    }
    return nullptr;
}

// The window in use, else the main window; never a window kept apart.
QWidget *windowInUse()
{
    QWidget *active = QApplication::activeWindow();
    if (active && canTakeABox(active) && !ModalOwner::belongsToKeptApart(active))
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(window) && canTakeABox(window) && !ModalOwner::isKeptApart(window))
            return window;
    }
    return nullptr;
}

// The dialog this window has opened over itself, the one in use where there are several,
// else the latest; null when it has none.
QWidget *dialogOver(QWidget *window)
{
    QWidget *latest = nullptr;
    const QWidget *active = QApplication::activeWindow();
    for (QObject *child : window->children()) {
        auto *dialog = qobject_cast<QWidget *>(child);
        if (!dialog || !dialog->isWindow() || dialog->windowType() != Qt::Dialog || !canTakeABox(dialog)
            || ModalOwner::isKeptApart(dialog))
            continue;
        for (const QWidget *w = active; w; w = ownerOf(w)) {
            if (w == dialog)
                return dialog;
        }
        latest = dialog;
    }
    return latest;
}

} // namespace

QWidget *ModalOwner::windowFor(QWidget *asker)
{
    QWidget *window = nearestAbleToTakeIt(asker);
    if (!window)
        window = windowInUse();
    for (QWidget *above = window ? dialogOver(window) : nullptr; above; above = dialogOver(above))
        window = above;
    return window;
}

void ModalOwner::keepApart(QWidget *window)
{
    window->setProperty(keptApartProperty, true);
}

bool ModalOwner::isKeptApart(const QWidget *window)
{
    return window->property(keptApartProperty).toBool();
}

bool ModalOwner::belongsToKeptApart(const QWidget *window)
{
    for (const QWidget *w = window; w; w = ownerOf(w)) {
        if (isKeptApart(w))
            return true;
    }
    return false;
}
