#pragma once

#include "MainWindowHarness.h"

#include <RegistryKey.h>
#include <ServiceMode.h>

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>

// What the main window offers the user, as the launcher tests take it from the window itself.
namespace OfferedActions {

inline void addOffered(const QList<QAction *> &actions, QStringList &names)
{
    for (QAction *action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        if (action->menu())
            addOffered(action->menu()->actions(), names);
        else if (!action->objectName().isEmpty() && !names.contains(action->objectName()))
            names << action->objectName();
    }
}

// The actions of the menus, tool bars and tray menu and the dock's buttons that the window shows
// now, by object name.
inline QStringList of(MainWindowHarness &h)
{
    MainWindow *w = h.window();
    QStringList names;
    addOffered(w->menuBar()->actions(), names);
    for (QToolBar *bar : w->findChildren<QToolBar *>())
        addOffered(bar->actions(), names);
    addOffered(h.trayMenu()->actions(), names);
    for (QDockWidget *dock : w->findChildren<QDockWidget *>()) {
        for (QAbstractButton *button : dock->findChildren<QAbstractButton *>()) {
            if (button->isVisibleTo(dock) && !button->objectName().isEmpty() && !names.contains(button->objectName()))
                names << button->objectName();
        }
    }
    return names;
}

// What the window offers that only shows something or works on no tracker, by the reason: it moves
// nothing, changes no mode or power and starts no task.
inline const QHash<QString, QString> &onlyShowing()
{
    static const QHash<QString, QString> showing = {
        {"actionH_ide", "the main window only"},
        {"action_Show", "the main window only"},
        {"action_SwitchCooridinates", "the read-outs only"},
        {"action_About", "shows what the tracker is"},
        {"actionAbout_Software", "shows what the program is"},
        {"actionHelp", "shows the help"},
        {"actionBasic", "the report of what was measured before"},
        {"push_report", "the report of what was measured before"},
        {"actionPRM_Recovery", "works only without a tracker"},
        {"actionWireless_lumoProbe_Strength", "shows the probe's radio signal: it measures and keeps nothing"},
        {"actionData_Logging", "connected to no launcher: it does nothing"},
    };
    return showing;
}

// Triggers the action of that name, or clicks the dock's button.
inline void press(MainWindowHarness &h, const QString &name)
{
    if (auto *action = h.window()->findChild<QAction *>(name))
        action->trigger();
    else
        h.child<QPushButton>(qPrintable(name))->click();
}

// The service menu and its tools on, as with the machine-wide key, for windows made from now on.
inline bool turnServiceModeOn()
{
    RegistryKey machineKey(RegistryKey::Hive::LocalMachine, ServiceMode::keyPath());
    machineKey.setValue(QStringLiteral("Present"), 1);
    return machineKey.sync();
}

} // namespace OfferedActions
