/*
 * Looks up one integer in an INI file. The whole file is loaded through RegularFile and walked
 * line by line, while a flag tells whether the current line belongs to the wanted section. The
 * first matching key ends the search, and leadingInteger() turns its trimmed text into a number.
 * Nothing is kept between calls.
 */
#include "PrivateProfile.h"

#include "RegularFile.h"

#include <cctype>
#include <climits>
#include <sstream>

namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool sameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int leadingInteger(const std::string& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    int base = 10;
    // A bare "0x" passes this test but brings no digits, so it gives 0.
    if (i + 1 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    long long number = 0;
    for (; i < value.size() && std::isxdigit(static_cast<unsigned char>(value[i])); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(value[i])));
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10;
        // A letter from a to f ends a decimal number: "12ab" gives 12.
        if (digit >= base)
            break;
        number = number * base + digit;
        // The cap keeps the next multiplication within a long long, however many digits follow. It
        // lies below the sign and wrap step, so "4294967295" and "-1" both come out as -1.
        if (number > static_cast<long long>(UINT_MAX))
            number = UINT_MAX;
    }
    // Values wrap to 32 bits the way the platform's reader does.
    const auto bits = static_cast<unsigned int>(negative ? -number : number);
    return static_cast<int>(bits);
}

} // namespace

int PrivateProfile::readInt(const std::string& path, const std::string& section, const std::string& key, int defaultValue)
{
    std::string content;
    if (!RegularFile::readWhole(path, largestFile, content))
        return defaultValue;
    std::istringstream file(content);
    std::string line;
    bool inSection = false;
    bool firstLine = true;
    while (std::getline(file, line)) {
        // A UTF-8 byte order mark would stand before the "[" and hide a section header on the
        // first line.
        if (firstLine && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        firstLine = false;
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == ';' || text[0] == '#')
            continue;
        if (text.front() == '[') {
            const auto close = text.find(']');
            // A header without "]" belongs to no section, so the keys under it are skipped.
            inSection = close != std::string::npos && sameName(trimmed(text.substr(1, close - 1)), section);
            continue;
        }
        const auto equals = text.find('=');
        if (inSection && equals != std::string::npos && sameName(trimmed(text.substr(0, equals)), key))
            return leadingInteger(trimmed(text.substr(equals + 1)));
    }
    return defaultValue;
}
