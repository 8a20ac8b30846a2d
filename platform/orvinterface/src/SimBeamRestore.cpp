// The operator brings the target back into the beam after it was broken.

#include "SimulatedTracker.h"

namespace orv {

// The target goes back onto the line the head points along, at the distance it had; the tracker
// catches it and measures its distance afresh with the ADM (none in interferometer-only mode),
// as after a target search. A head that turns or has no power catches nothing.
bool SimulatedTracker::restoreBeam()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (model_.beamOnTarget())
        return true;
    if (!connected_ || !power_ || model_.headMoving(now()))
        return false;
    Polar beam = model_.headAngles(now());
    beam.distance = toPolar(model_.target()).distance;
    model_.placeTarget(toCartesian(beam));
    const bool ifmOnly = switches_[int(Switch::IfmOnly)];
    model_.lockOnTarget(now(), ifmOnly ? TrackerModel::DistanceSource::None : TrackerModel::DistanceSource::AdmOnly);
    return true;
}

}  // namespace orv
