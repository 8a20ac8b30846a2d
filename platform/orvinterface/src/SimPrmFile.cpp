// The parameter file at the connection: read whole, or set aside and reported, the tracker then
// running on its factory parameters. A damaged file is never replaced: it is renamed beside
// itself first, and one that cannot be renamed blocks every write of the parameter file.

#include "SimulatedTracker.h"

#include "DamagedFile.h"
#include "ORVErrors.h"
#include "SimulatedTrackerHelpers.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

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
    prmFileCheck_.keptAs = DamagedFile::keepAside(prmFileCheck_.path);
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
