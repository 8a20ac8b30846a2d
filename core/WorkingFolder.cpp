/*
 * Reports the current directory and remembers its last non-empty path, so that path() still has an
 * answer after the folder is deleted.
 */
#include "WorkingFolder.h"

#include <QDir>

namespace {

QString &lastSeen()
{
    static QString path;
    return path;
}

} // namespace

void WorkingFolder::note()
{
    // Called for its side effect: path() stores the folder's name while it can still be read.
    path();
}

QString WorkingFolder::path()
{
    const QString current = QDir::currentPath();   // empty once the folder is gone
    if (!current.isEmpty())
        lastSeen() = current;
    return lastSeen();
}

QString WorkingFolder::failureCause(const QString &systemReason)
{
    if (QDir::currentPath().isEmpty())
        return tr("the folder no longer exists");
    return systemReason;
}
