// The simulated tracker's settings area: limits of the values the settings dialog sends.
#include "SimulatedTracker.h"

namespace orv {

void SimulatedTracker::setSmrAdmOffsetLimit(float limitMm)
{
    std::lock_guard<std::mutex> lock(mutex_);
    smrAdmOffsetLimitMm_ = limitMm;
}

}  // namespace orv
