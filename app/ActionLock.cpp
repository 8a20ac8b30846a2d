#include "ActionLock.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

ActionLock::ActionLock(QList<QAction *> lockedActions, QList<QWidget *> lockedWidgets, QObject *parent)
    : QObject(parent), group(new QActionGroup(this))
{
    // The group only locks: the actions stay as independent as they were.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction *action : lockedActions)
        group->addAction(action);
    for (QWidget *widget : lockedWidgets)
        widgets.append(widget);
}

// The actions outlive the lock: none keeps a group that is gone.
ActionLock::~ActionLock()
{
    unlock();
    const QList<QAction *> actions = group->actions();
    for (QAction *action : actions)
        group->removeAction(action);
}

void ActionLock::lock()
{
    if (isLocked)
        return;
    isLocked = true;
    group->setEnabled(false);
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
    group->setEnabled(true);
    for (QWidget *widget : qAsConst(widgets)) {
        if (widget)
            widget->setEnabled(wanted.value(widget, true));
    }
    wanted.clear();
}
