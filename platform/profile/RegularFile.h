#pragma once
#include <cstddef>
#include <string>

// Reads a file that is a regular file (a link to one is followed) of a bounded size, whole.
// Anything else - a folder, a pipe, a device - is refused unread and without blocking: the path
// is examined before it is opened, opened without waiting for a writer, and examined again
// through the open file, should something else have taken its place meanwhile.
class RegularFile {
public:
    // Why a file was not read; each caller words it for its own file.
    struct Reason {
        enum Kind {
            None,
            NotRegular,    // a folder, a pipe, a device
            TooLarge,      // holds size bytes, more than allowed
            GrewTooLarge,  // grew past the limit while it was read
            SystemError,   // stat, open or read failed with error (an errno value)
        };
        Kind kind = None;
        long long size = 0;
        int error = 0;
    };

    // False when the path is no regular file, holds more than maxBytes, or cannot be read;
    // reason (if given) then says why.
    static bool readWhole(const std::string& path, std::size_t maxBytes, std::string& text, Reason* reason = nullptr);
};
