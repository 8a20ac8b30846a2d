#pragma once
#include <ctime>
#include <optional>
#include <string>

// The text of the global compensation log "Global.log": when it was made, the operating
// system that ran the calculation, and the nine differences of the last accuracy check. A row
// that is not a number (a set that gave no tip position) reads "not measured".
class GlobalCompLog {
public:
    struct SystemInfo {
        std::string name, release, version, machine;
    };

    // A local time as "Www Mmm DD hh:mm:ss YYYY\n", English names whatever the locale.
    static std::string timeText(std::time_t time);
    // The running system; empty when it cannot be asked.
    static std::optional<SystemInfo> querySystem();
    // The whole log. Without system information it ends after the time with a failure line.
    static std::string text(const std::string& generatedAt, const std::optional<SystemInfo>& system, const double (&result)[9][3]);
};
