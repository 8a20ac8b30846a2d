// The parameter file at the connection: read whole, or set aside and reported, the tracker then
// running on its factory parameters. A damaged file is never replaced: it is renamed beside
// itself first, and one that cannot be renamed blocks every write of the parameter file.

#include "SimulatedTracker.h"

#include "ORVErrors.h"
#include "SimulatedTrackerHelpers.h"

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

// Renames the damaged file beside itself, never over an earlier kept copy: the new file name,
// empty when it could not be renamed.
QString keepAside(const QString& path)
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

}  // namespace

void SimulatedTracker::resetPrm()
{
    double nests[3];
    for (int i = 0; i < 3; ++i)
        nests[i] = TrackerModel::nest(i).distance;
    prm_ = PrmStore::factoryDefaults(nests);
}

void SimulatedTracker::readPrmFile()
{
    prmFileCheck_ = PrmFileCheck{};
    prmFileCheck_.path = prmPathUnlocked();
    const QFileInfo info(prmFileCheck_.path);
    if (!info.exists() && !info.isSymLink())
        return;   // never calibrated, or reset: the parameters in memory stay
    if (prm_.load(prmFileCheck_.path, &prmFileCheck_.failure))
        return;
    prmFileCheck_.keptAs = keepAside(prmFileCheck_.path);
    qWarning("Simulated tracker: parameter file not usable, %s; factory values used; %s",
             qPrintable(prmFileCheck_.failure.describe(prmFileCheck_.path)),
             prmFileCheck_.keptAs.isEmpty() ? "it could not be moved aside and is not written"
                                            : qPrintable(QStringLiteral("kept as ") + prmFileCheck_.keptAs));
    resetPrm();
}

bool SimulatedTracker::prmFileHeld(const QString& path) const
{
    return prmFileCheck_.failure.fault != PRM_FILE_WHOLE && prmFileCheck_.keptAs.isEmpty()
           && prmFileCheck_.path == path && (QFileInfo::exists(path) || QFileInfo(path).isSymLink());
}

int SimulatedTracker::prmFileState(PRM_FILE_STATE& state)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("getPRMFileState", QString(), ORV_ERR_NOT_CONNECTED);
    state = PRM_FILE_STATE();
    state.fault = prmFileCheck_.failure.fault;
    state.line = prmFileCheck_.failure.line;
    toUtf16(prmFileCheck_.path, state.file);
    toUtf16(prmFileCheck_.failure.text, state.text);
    toUtf16(prmFileCheck_.keptAs, state.keptAs);
    return logged("getPRMFileState", QString::number(int(state.fault)), ORV_OK);
}

}  // namespace orv
