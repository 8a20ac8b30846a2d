// What the shop floor sees of the simulated tracker: where the target is, whether the beam
// holds it, and the faults that still wait for their call.

#include "SimulatedTracker.h"

namespace orv {

ShopFloorState SimulatedTracker::shopFloorState()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();   // a walk or a due beam break has happened by now
    ShopFloorState state;
    const Polar seen = toPolar(model_.target());
    state.azimuthDeg = seen.azimuth;
    state.elevationDeg = seen.elevation;
    state.distanceMm = seen.distance;
    state.beamOnTarget = model_.beamOnTarget();
    for (int smrIndex = 0; smrIndex < 3 && state.nest < 0; ++smrIndex) {
        if (targetInNest(smrIndex))
            state.nest = smrIndex;
    }
    state.walking = walking_;
    state.taskFailureWaiting = tasks_.nextFailureForced();
    state.uploadFailureWaiting = failNextUpload_ != 0;
    state.readFailureWaiting = failNextRead_ != 0;
    state.writeFailureWaiting = failNextWrite_ != 0;
    state.errorsReadings = errorsReadings_;
    return state;
}

}  // namespace orv
