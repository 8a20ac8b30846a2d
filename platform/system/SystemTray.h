#pragma once

#include <optional>

// Whether the desktop offers a system tray, where a hidden main window stays reachable.
class SystemTray
{
public:
    static bool isAvailable();

    // Tests decide the answer instead of the desktop.
    static void overrideAvailable(std::optional<bool> answer);

private:
    static std::optional<bool> &override();
};
