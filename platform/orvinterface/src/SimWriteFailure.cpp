// A write of the tracker's parameters that is refused once: the ADM user parameters and their
// instance, the thermal compensation values, the birdbath distance and its temperature, the QVC
// compensation or a servo block.

#include "SimulatedTracker.h"

#include <utility>

namespace orv {

void SimulatedTracker::failNextWrite(int errorCode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failNextWrite_ = errorCode;
}

int SimulatedTracker::takeWriteFailure()
{
    return std::exchange(failNextWrite_, 0);
}

}  // namespace orv
