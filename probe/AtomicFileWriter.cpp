/*
 * Replaces a file so that a reader opening it finds the old content or the new, not a part: the
 * content goes to a temporary file, which is then renamed over the target. Both paths must lie on
 * one file system, or rename() fails.
 */
#include "AtomicFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void syncDirectoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    // "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
    const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool AtomicFileWriter::replace(const std::string& targetPath, const std::string& temporaryPath, std::string_view content, unsigned permissions)
{
    // A file left by an earlier crash is ours to replace; anything else at that name (a folder,
    // a link) makes the exclusive create fail.
    struct stat existing {};
    if (::lstat(temporaryPath.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::unlink(temporaryPath.c_str());
    const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions & 07777);
    if (fd < 0)
        return false;
    // The content is synced before the rename, or a crash could leave the target's name on an
    // incomplete file.
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released after a failed write too.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporaryPath.c_str(), targetPath.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    // Syncs the rename itself; a failure here goes unreported, as the new file is already in
    // place.
    syncDirectoryOf(targetPath);
    return true;
}
