// A fresh, uncalibrated tracker: the parameter store back to its factory values and the
// parameter file gone, so that a new connection also starts from the factory values.

#include "SimulatedTracker.h"

#include <QFile>

namespace orv {

bool SimulatedTracker::resetToFactory(QString* error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    QFile file(prmPathUnlocked());
    if (file.exists() && !file.remove()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    resetPrm();
    applyPrmToModel();
    return true;
}

}  // namespace orv
