// A read of the tracker's parameters that fails once: the ADM user parameters, the birdbath
// position, the thermal compensation values, the ABC offset, a servo block or the QVC tolerances.

#include "SimulatedTracker.h"

#include <utility>

namespace orv {

void SimulatedTracker::failNextRead(int errorCode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failNextRead_ = errorCode;
}

int SimulatedTracker::takeReadFailure()
{
    return std::exchange(failNextRead_, 0);
}

}  // namespace orv
