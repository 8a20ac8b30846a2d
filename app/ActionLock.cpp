#include "ActionLock.h"

#include <QAction>
#include <QWidget>

ActionLock::ActionLock(QList<QAction *> lockedActions, QList<QWidget *> lockedWidgets, QObject *parent)
    : QObject(parent)
{
    for (QAction *action : lockedActions) {
        actions.append(action);
        connect(action, &QAction::changed, this, [this, action] { keepDisabled(action); });
    }
    for (QWidget *widget : lockedWidgets)
        widgets.append(widget);
}

void ActionLock::lock()
{
    if (isLocked)
        return;
    isLocked = true;
    for (QAction *action : qAsConst(actions)) {
        // A hidden action is disabled already; setting it would keep it disabled once shown.
        if (!action || !action->isVisible())
            continue;
        wanted.insert(action, action->isEnabled());
        setEnabledByLock(action, false);
    }
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget)
            continue;
        wanted.insert(widget, widget->isEnabled());
        widget->setEnabled(false);
    }
}

void ActionLock::unlock()
{
    if (!isLocked)
        return;
    isLocked = false;
    for (QAction *action : qAsConst(actions)) {
        if (action && wanted.contains(action))
            setEnabledByLock(action, wanted.value(action));
    }
    for (QWidget *widget : qAsConst(widgets)) {
        if (widget)
            widget->setEnabled(wanted.value(widget, true));
    }
    wanted.clear();
}

// Another part of the window changed an action while it is locked: its wish is kept for later.
void ActionLock::keepDisabled(QAction *action)
{
    if (!isLocked || changingByLock || !action->isEnabled() || !wanted.contains(action))
        return;
    wanted.insert(action, true);
    setEnabledByLock(action, false);
}

void ActionLock::setEnabledByLock(QAction *action, bool enabled)
{
    changingByLock = true;
    action->setEnabled(enabled);
    changingByLock = false;
}
