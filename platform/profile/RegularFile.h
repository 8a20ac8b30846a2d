#pragma once
#include <cstddef>
#include <string>

// Reads a file that is a regular file (a link to one is followed) of a bounded size, whole.
// Anything else - a folder, a pipe, a device - is refused unread and without blocking: the path
// is examined before it is opened, opened without waiting for a writer, and examined again
// through the open file, should something else have taken its place meanwhile.
class RegularFile {
public:
    // False when the path is no regular file, holds more than maxBytes, or cannot be read.
    static bool readWhole(const std::string& path, std::size_t maxBytes, std::string& text);
};
