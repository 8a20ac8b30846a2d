// The instrument's own errors (geometric, ADM, where the birdbath nests stand) and the file that
// keeps them from one start to the next, beside the parameter file.

#include "SimulatedTracker.h"

#include "DamagedFile.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace orv {
namespace {

bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace

QString SimulatedTracker::errorsPathUnlocked() const
{
    return stateDirectory_ + QLatin1Char('/') + TrackerErrorsFile::fileName(trackerId_);
}

TrackerErrorsFile::Errors SimulatedTracker::trackerErrorsUnlocked() const
{
    TrackerErrorsFile::Errors errors;
    for (int i = 0; i < GeometricErrorModel::parameterCount; ++i)
        errors.geometric[i] = geometry_.error(i);
    errors.admScale = model_.adm().scaleError;
    errors.admOffsetMm = model_.adm().offsetErrorMm;
    for (int i = 0; i < 3; ++i)
        errors.nestShiftMm[i] = nestShiftMm_[i];
    return errors;
}

void SimulatedTracker::applyTrackerErrors(const TrackerErrorsFile::Errors& errors)
{
    for (int i = 0; i < GeometricErrorModel::parameterCount; ++i)
        geometry_.setError(i, errors.geometric[i]);
    model_.adm().scaleError = errors.admScale;
    model_.adm().offsetErrorMm = errors.admOffsetMm;
    for (int i = 0; i < 3; ++i)
        nestShiftMm_[i] = errors.nestShiftMm[i];
}

// The errors in memory belong to the file at the present path, read the first time the tracker
// uses that path: at its connection, when it is made fresh, or before an error set is written
// there, so that the file keeps the others. Reading them never does: they are read as they are.
// With no file there the errors in memory stay; a damaged one is set aside and the instrument has
// a new tracker's errors.
void SimulatedTracker::useTrackerErrorsFile()
{
    const QString path = errorsPathUnlocked();
    if (path == errorsFile_)
        return;
    errorsFile_ = path;
    errorsHeld_ = false;
    if (!entryExists(path))
        return;
    ++errorsReadings_;
    TrackerErrorsFile::Errors loaded;
    QString failure;
    if (TrackerErrorsFile::load(path, loaded, &failure)) {
        applyTrackerErrors(loaded);
        return;
    }
    damagedErrors_ = DamagedErrorsFile{path, failure, DamagedFile::keepAside(path), true};
    errorsHeld_ = damagedErrors_.keptAs.isEmpty();
    qWarning("Simulated tracker: its own errors file is not usable, %s; a new tracker's errors used; %s",
             qPrintable(failure),
             errorsHeld_ ? "it could not be moved aside and is not written"
                         : qPrintable(QStringLiteral("kept as ") + damagedErrors_.keptAs));
    applyTrackerErrors(TrackerErrorsFile::Errors{});
}

// Writes the errors in memory whole; why they could not be kept stays for the one who set them.
void SimulatedTracker::keepTrackerErrors()
{
    const QString path = errorsPathUnlocked();
    errorsNotKept_.clear();
    if (errorsHeld_ && path == errorsFile_ && entryExists(path)) {
        errorsNotKept_ = QStringLiteral("%1: a damaged file that could not be moved aside").arg(path);
        return;
    }
    errorsHeld_ = false;
    if (!TrackerErrorsFile::save(path, trackerId_, trackerErrorsUnlocked(), &errorsNotKept_))
        qWarning("Simulated tracker: its own errors are not kept, %s", qPrintable(errorsNotKept_));
}

bool SimulatedTracker::takeDamagedErrorsFile(DamagedErrorsFile& found)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!damagedErrors_.found)
        return false;
    found = std::exchange(damagedErrors_, DamagedErrorsFile{});
    return true;
}

QString SimulatedTracker::trackerErrorsNotKept() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return errorsNotKept_;
}

QString SimulatedTracker::trackerErrorsFilePath() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return errorsPathUnlocked();
}

// Removes the file of the errors, which stay in memory until the caller sets them.
bool SimulatedTracker::removeTrackerErrorsFile(QString* error)
{
    useTrackerErrorsFile();
    const QString path = errorsPathUnlocked();
    QFile file(path);
    if (entryExists(path) && !file.remove()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    errorsHeld_ = false;
    errorsNotKept_.clear();
    return true;
}

}  // namespace orv
