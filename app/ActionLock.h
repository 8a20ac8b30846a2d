#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QActionGroup;
class QWidget;

// Keeps a set of actions and widgets disabled while it is locked, and gives each back the state
// it had. The actions keep their own wish meanwhile: one that the window enables or disables
// while locked (the end of a connection) takes that state when the lock ends, and one shown
// while locked stays disabled until then.
class ActionLock : public QObject
{
    Q_OBJECT

public:
    ActionLock(QList<QAction *> actions, QList<QWidget *> widgets, QObject *parent = nullptr);
    ~ActionLock() override;

    void lock();
    void unlock();
    bool locked() const { return isLocked; }

private:
    // A disabled group disables its actions without touching their own enabled state, which
    // they take again when it is enabled.
    QActionGroup *group;
    QList<QPointer<QWidget>> widgets;
    QHash<QObject *, bool> wanted;   // the state each widget takes when the lock ends
    bool isLocked = false;
};
