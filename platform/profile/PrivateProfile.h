#pragma once
#include <cstddef>
#include <string>

// Read-only access to INI files as the device library writes them: "[section]" lines and
// "key=value" lines; section and key names compare without regard to ASCII case; lines starting
// with ';' or '#' are comments. The file is read anew at every call.
class PrivateProfile {
public:
    static constexpr std::size_t largestFile = std::size_t(1) << 20;

    // The integer value of key in section of the file at path (UTF-8). Returns defaultValue when
    // the file, the section or the key is missing; a value that does not start with a number
    // (after blanks, an optional sign and digits; "0x" for hexadecimal) gives 0. A path that is
    // no regular file (a pipe, a device) or is larger than largestFile is read as a missing file.
    static int readInt(const std::string& path, const std::string& section, const std::string& key, int defaultValue);
};
