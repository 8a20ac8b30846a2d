#include "ProgramLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

const QString ProgramLock::kFileName = QStringLiteral(".VeltarCAL-Pro.lock");

namespace {

QString sameFolderName(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

ProgramLock::ProgramLock() = default;

ProgramLock::~ProgramLock() = default;

QString ProgramLock::take(const QString &workingFolder, const QString &trackerFolder)
{
    if (heldByAnother(workingFolder))
        return tr("Another VeltarCAL-Pro is already working in the folder %1.\n\nTwo programs in one folder "
                  "would write their settings and logs over each other's. Use the program that is open, or "
                  "close it before starting this one.")
            .arg(QDir::toNativeSeparators(workingFolder));
    // The tracker's folder made first: the tracker would make it at its connection anyway.
    QDir().mkpath(trackerFolder);
    if (sameFolderName(trackerFolder) != sameFolderName(workingFolder) && heldByAnother(trackerFolder))
        return tr("Another VeltarCAL-Pro is already using the simulated tracker's files in %1.\n\n"
                  "Two programs on one tracker would write its parameters over each other's calibrations. "
                  "Use the program that is open, or close it before starting this one.")
            .arg(QDir::toNativeSeparators(trackerFolder));
    return QString();
}

bool ProgramLock::heldByAnother(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(kFileName));
    // Held for as long as the program runs: only a holder that no longer runs leaves it stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_locks.push_back(std::move(lock));
        return false;
    }
    return lock->error() == QLockFile::LockFailedError;
}
