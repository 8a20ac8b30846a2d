/*
 * Puts together a plain-text report as one string and leaves storing it to the caller. timeText()
 * and querySystem() supply the two inputs that depend on the machine, while text() only formats
 * what it is handed, so the same arguments give the same report. No state is kept between calls.
 */
#include "GlobalCompLog.h"

#include "NumberText.h"

#include <sys/utsname.h>

#include <cmath>

namespace {

void appendTwoDigits(std::string& out, int value)
{
    // Keeps the last two decimal digits, so 7 becomes "07"; value must not be negative.
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

} // namespace

std::string GlobalCompLog::timeText(std::time_t time)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    if (!::localtime_r(&time, &local))
        return "(unknown time)\n";
    std::string out = days[local.tm_wday % 7];
    out += ' ';
    out += months[local.tm_mon % 12];
    out += ' ';
    appendTwoDigits(out, local.tm_mday);
    out += ' ';
    appendTwoDigits(out, local.tm_hour);
    out += ':';
    appendTwoDigits(out, local.tm_min);
    out += ':';
    appendTwoDigits(out, local.tm_sec);
    out += ' ';
    NumberText::appendInt(out, 1900LL + local.tm_year);
    out += '\n';
    return out;
}

std::optional<GlobalCompLog::SystemInfo> GlobalCompLog::querySystem()
{
    struct utsname names {};
    if (::uname(&names) != 0)
        return std::nullopt;
    return SystemInfo{names.sysname, names.release, names.version, names.machine};
}

std::string GlobalCompLog::text(const std::string& generatedAt, const std::optional<SystemInfo>& system,
                                const double (&result)[9][3])
{
    std::string out = "\n\tGlobal Compensation Log File\n";
    // A time from timeText() already ends in a newline, so the one added here leaves a blank line.
    out += "Generated at " + generatedAt + "\n";
    if (!system) {
        out += "Failed to get system infomation! Logging file end.\n";
        return out;
    }
    out += "\n[System Information]\n";
    out += system->name + " " + system->release + " (" + system->version + ") " + system->machine + "\n";
    out += "\n[Software versios]\n";
    out += "\n[Global Comp Result]\n";
    for (const auto& row : result) {
        // One value that is not finite replaces the row by a single line, so the report still has
        // nine result lines and a row keeps its place.
        if (!std::isfinite(row[0]) || !std::isfinite(row[1]) || !std::isfinite(row[2])) {
            out += "not measured\n";
            continue;
        }
        for (int axis = 0; axis < 3; ++axis) {
            NumberText::appendFixed(out, row[axis], 12, 5);
            out += axis < 2 ? '\t' : '\n';
        }
    }
    return out;
}
