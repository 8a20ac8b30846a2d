// Test control of the servo-response capture.
#include "SimulatorControl.h"

#include "SimulatedTracker.h"

namespace orv {

void SimulatorControl::setServoCaptureFaults(std::int64_t fillLimit, std::int64_t nanIndex)
{
    tracker_->setServoCaptureFaults(fillLimit, nanIndex);
}

}  // namespace orv
