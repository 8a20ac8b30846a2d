#include "RegularFile.h"

#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool acceptable(const struct stat& status, std::size_t maxBytes)
{
    return S_ISREG(status.st_mode) && status.st_size >= 0 && static_cast<std::size_t>(status.st_size) <= maxBytes;
}

// Reads to the end, or until more than maxBytes came: a file that grew past it is seen as such.
bool readBounded(int descriptor, std::size_t maxBytes, std::string& text)
{
    std::string content;
    char buffer[65536];
    while (content.size() <= maxBytes) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    if (content.size() > maxBytes)
        return false;
    text = std::move(content);
    return true;
}

} // namespace

bool RegularFile::readWhole(const std::string& path, std::size_t maxBytes, std::string& text)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !acceptable(status, maxBytes))
        return false;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return false;
    const bool whole = ::fstat(descriptor, &status) == 0 && acceptable(status, maxBytes)
                       && readBounded(descriptor, maxBytes, text);
    ::close(descriptor);
    return whole;
}
