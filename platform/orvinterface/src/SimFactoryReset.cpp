// A fresh, uncalibrated tracker: the parameter store back to its factory values, the instrument's
// own errors those of a new tracker, and both files gone, so that a new connection, or a new
// start, also starts from them.

#include "SimulatedTracker.h"

#include <QFile>

namespace orv {

bool SimulatedTracker::resetToFactory(QString* error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!removeTrackerErrorsFile(error))
        return false;
    QFile file(prmPathUnlocked());
    if (file.exists() && !file.remove()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        keepTrackerErrors();   // the errors' file back as it was
        return false;
    }
    resetPrm();
    applyPrmToModel();
    applyTrackerErrors(TrackerErrorsFile::Errors{});
    ++errorsReadings_;
    return true;
}

}  // namespace orv
