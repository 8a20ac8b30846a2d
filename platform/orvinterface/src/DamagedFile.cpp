#include "DamagedFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr int keptCopiesAtMost = 999;

// Renames the entry itself, a link and not what it points to, never over another entry and
// never by copying, so that a pipe or a device is not read.
bool renameEntry(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without that rename: the second name made first, then the first removed.
    return (errno == EINVAL || errno == ENOSYS) && ::link(source.constData(), target.constData()) == 0
           && ::unlink(source.constData()) == 0;
}

}  // namespace

QString DamagedFile::keepAside(const QString& path)
{
    for (int n = 1; n <= keptCopiesAtMost; ++n) {
        const QString kept = path + (n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(n));
        const QFileInfo info(kept);
        if (info.exists() || info.isSymLink())
            continue;
        return renameEntry(path, kept) ? info.fileName() : QString();
    }
    return QString();
}

}  // namespace orv
