/*
 * Loads a bounded regular file into a string. readWhole() hands the work to read(), which checks
 * the path's status, opens it, checks the descriptor's status and lets readBounded() collect the
 * bytes. Each step returns a Reason, and the first that is not None ends the work. The caller's
 * text is replaced only on success.
 */
#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Reason = RegularFile::Reason;

Reason systemError()
{
    Reason reason;
    reason.kind = Reason::SystemError;
    // errno is copied at once, because the close() that follows in read() may change it.
    reason.error = errno;
    return reason;
}

// Why an entry with this status is not read; None when it may be.
Reason refusal(const struct stat& status, std::size_t maxBytes)
{
    Reason reason;
    if (!S_ISREG(status.st_mode)) {
        reason.kind = Reason::NotRegular;
    } else if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > maxBytes) {
        reason.kind = Reason::TooLarge;
        reason.size = static_cast<long long>(status.st_size);
    }
    return reason;
}

// Reads to the end, or until one byte more than maxBytes came: a file that grew past it is seen
// as such, and no more of it is read.
Reason readBounded(int descriptor, std::size_t maxBytes, std::string& text)
{
    // The extra byte tells a file of just maxBytes from one that grew. At the largest size_t the
    // sum would wrap to 0 and nothing would be read, so the limit stands as it is.
    const std::size_t wanted = maxBytes < static_cast<std::size_t>(-1) ? maxBytes + 1 : maxBytes;
    std::string content;
    char buffer[65536];
    while (content.size() < wanted) {
        const ssize_t got = ::read(descriptor, buffer, std::min(sizeof buffer, wanted - content.size()));
        if (got == 0)
            break;
        // A signal came before any byte was read, so the read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemError();
        content.append(buffer, static_cast<std::size_t>(got));
    }
    Reason reason;
    if (content.size() > maxBytes)
        reason.kind = Reason::GrewTooLarge;
    else
        text = std::move(content);
    return reason;
}

Reason read(const std::string& path, std::size_t maxBytes, std::string& text)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return systemError();
    Reason reason = refusal(status, maxBytes);
    if (reason.kind != Reason::None)
        return reason;
    // O_NOCTTY keeps a terminal at this path from becoming the controlling one; O_CLOEXEC closes
    // the descriptor in programs started by exec.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return systemError();
    if (::fstat(descriptor, &status) != 0)
        reason = systemError();
    else
        reason = refusal(status, maxBytes);
    if (reason.kind == Reason::None)
        reason = readBounded(descriptor, maxBytes, text);
    ::close(descriptor);
    return reason;
}

} // namespace

bool RegularFile::readWhole(const std::string& path, std::size_t maxBytes, std::string& text, Reason* reason)
{
    const Reason found = read(path, maxBytes, text);
    if (reason)
        *reason = found;
    return found.kind == Reason::None;
}
