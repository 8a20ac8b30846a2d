// Test control of the laser photo sensor and the encoder read heads.
#include "SimulatorControl.h"

#include "SimulatedTracker.h"

namespace orv {

HDPARAMS SimulatorControl::hdParams() const { return tracker_->hdParamsForTest(); }
void SimulatorControl::setLaserSpotCentre(float vxVolts, float vyVolts) { tracker_->setLaserSpotCentre(vxVolts, vyVolts); }
void SimulatorControl::setLaserWobble(double volts) { tracker_->setLaserWobble(volts); }
bool SimulatorControl::encoderHeadEnabled(int head) const { return tracker_->encoderHeadEnabled(head); }
bool SimulatorControl::encoderCorrectionApplied(int head) const { return tracker_->encoderCorrectionApplied(head); }

}  // namespace orv
