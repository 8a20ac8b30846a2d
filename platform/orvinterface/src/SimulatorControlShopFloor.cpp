/*
 * Hands manual actions such as placing the target or restoring the beam to the tracker, along with
 * injected read and write failures and a factory reset.
 */
#include "SimulatorControl.h"

#include "SimulatedTracker.h"

namespace orv {

// What the operator and the shop floor do by hand.

void SimulatorControl::placeTargetInNest(int smrIndex) { tracker_->placeTargetInNest(smrIndex); }

void SimulatorControl::placeTargetAt(double azimuthDeg, double elevationDeg, double distanceMm)
{
    // The tracker takes x, y and z, so the two angles and the distance are converted first, in the
    // order Polar lists them.
    tracker_->setTargetPosition(toCartesian(Polar{azimuthDeg, elevationDeg, distanceMm}));
}

bool SimulatorControl::restoreBeam() { return tracker_->restoreBeam(); }
void SimulatorControl::setOperatorWalking(bool walking) { tracker_->setOperatorWalking(walking); }
bool SimulatorControl::operatorWalking() const { return tracker_->operatorWalking(); }
void SimulatorControl::failNextRead(int errorCode) { tracker_->failNextRead(errorCode); }
void SimulatorControl::failNextWrite(int errorCode) { tracker_->failNextWrite(errorCode); }
bool SimulatorControl::resetToFactory(QString* error) { return tracker_->resetToFactory(error); }
ShopFloorState SimulatorControl::shopFloorState() const { return tracker_->shopFloorState(); }

}  // namespace orv
