#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// Keeps a set of actions and widgets disabled while it is locked, and gives each back the state
// it had. An action that something else enables meanwhile (the end of a connection) stays
// disabled until the lock ends, and is enabled then. Hidden actions are left alone: they do
// nothing while hidden.
class ActionLock : public QObject
{
    Q_OBJECT

public:
    ActionLock(QList<QAction *> actions, QList<QWidget *> widgets, QObject *parent = nullptr);

    void lock();
    void unlock();
    bool locked() const { return isLocked; }

private:
    void keepDisabled(QAction *action);
    void setEnabledByLock(QAction *action, bool enabled);

    QList<QPointer<QAction>> actions;
    QList<QPointer<QWidget>> widgets;
    QHash<QObject *, bool> wanted;   // the state each one takes when the lock ends
    bool isLocked = false;
    bool changingByLock = false;
};
