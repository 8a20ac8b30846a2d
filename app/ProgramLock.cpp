#include "ProgramLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

const QString ProgramLock::kFileName = QStringLiteral(".VeltarCAL-Pro.lock");

namespace {

QString sameFolderName(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A program that holds a lock keeps its file open and locked (flock) for as long as it runs; the
// system lets go of that lock when the program ends, however it ends. When no running program of
// this machine holds it, the file is removed while this one holds it, as a stale lock is.
bool removedUnlessHeld(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return errno == ENOENT;   // gone meanwhile
    const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    const bool removed = free && ::unlink(name.constData()) == 0;
    ::close(descriptor);
    return removed;
}

} // namespace

ProgramLock::ProgramLock() = default;

ProgramLock::~ProgramLock() = default;

QString ProgramLock::take(const QString &workingFolder, const QString &trackerFolder)
{
    switch (takeLock(workingFolder)) {
    case Holder::None: break;
    case Holder::Running:
        return tr("Another VeltarCAL-Pro is already working in the folder %1.\n\nTwo programs in one folder "
                  "would write their settings and logs over each other's. Use the program that is open, or "
                  "close it before starting this one.")
            .arg(QDir::toNativeSeparators(workingFolder));
    case Holder::OtherMachine: return otherMachineText(workingFolder);
    }
    // The tracker's folder made first: the tracker would make it at its connection anyway.
    QDir().mkpath(trackerFolder);
    if (sameFolderName(trackerFolder) == sameFolderName(workingFolder))
        return QString();
    switch (takeLock(trackerFolder)) {
    case Holder::None: break;
    case Holder::Running:
        return tr("Another VeltarCAL-Pro is already using the simulated tracker's files in %1.\n\n"
                  "Two programs on one tracker would write its parameters over each other's calibrations. "
                  "Use the program that is open, or close it before starting this one.")
            .arg(QDir::toNativeSeparators(trackerFolder));
    case Holder::OtherMachine: return otherMachineText(trackerFolder);
    }
    return QString();
}

ProgramLock::Holder ProgramLock::takeLock(const QString &folder)
{
    const QString path = QDir(folder).filePath(kFileName);
    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as the program runs: it is never stale for its age alone.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            return Holder::None;   // no lock file can be made here, and nothing is saved here either
        if (writtenOnAnotherMachine(*lock))
            return Holder::OtherMachine;
        // Whatever it holds (a program that crashed, an empty file a power cut left behind), a lock
        // no running program holds does not stand in the way.
        if (!removedUnlessHeld(path) || !lock->tryLock(0))
            return Holder::Running;
    }
    m_locks.push_back(std::move(lock));
    return Holder::None;
}

bool ProgramLock::writtenOnAnotherMachine(const QLockFile &lock)
{
    qint64 pid = 0;
    QString machine;
    QString program;
    return lock.getLockInfo(&pid, &machine, &program) && !machine.isEmpty()
           && machine != QSysInfo::machineHostName();
}

// Whether a program on another machine still works on a shared folder cannot be told from here.
QString ProgramLock::otherMachineText(const QString &folder)
{
    const QString path = QDir(folder).filePath(kFileName);
    qint64 pid = 0;
    QString machine;
    QString program;
    QLockFile(path).getLockInfo(&pid, &machine, &program);
    if (program.isEmpty())
        program = tr("a program");
    return tr("The folder %1 is marked as in use by %2 on the machine %3: its lock file %4 was written there.\n\n"
              "Whether that program still works in the folder cannot be told from this machine. If it does, "
              "use it, or close it before starting this one. If it does not (that machine was switched off "
              "or the program ended without removing the file), delete %4 and start this program again.")
        .arg(QDir::toNativeSeparators(folder), program, machine, QDir::toNativeSeparators(path));
}
