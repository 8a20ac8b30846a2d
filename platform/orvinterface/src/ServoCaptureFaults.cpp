// Faults of the servo-response capture that tests set on the simulated tracker.
#include "SimulatedTracker.h"

namespace orv {

void ServoModel::setCaptureFaults(std::int64_t fillLimit, std::int64_t nanIndex)
{
    fillLimit_ = fillLimit;
    nanIndex_ = nanIndex;
}

void SimulatedTracker::setServoCaptureFaults(std::int64_t fillLimit, std::int64_t nanIndex)
{
    std::lock_guard<std::mutex> lock(mutex_);
    servo_.setCaptureFaults(fillLimit, nanIndex);
}

void SimulatedTracker::servoCaptureFill(FIFO_INFO& info) const
{
    info.recordsCaptured = servo_.recordsWritten();
    info.recordsArmed = servo_.recordsArmed();
    info.captureMode = TCK_CAPTURE_SERVO_RESPONSE;
    info.running = 0;
}

}  // namespace orv
