/*
 * Answers from the override while one is set, even to false, else from the desktop; passing
 * nullopt clears it.
 */
#include "SystemTray.h"

#include <QSystemTrayIcon>

std::optional<bool> &SystemTray::override()
{
    static std::optional<bool> answer;
    return answer;
}

bool SystemTray::isAvailable()
{
    if (override().has_value())
        return *override();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::overrideAvailable(std::optional<bool> answer)
{
    override() = answer;
}
