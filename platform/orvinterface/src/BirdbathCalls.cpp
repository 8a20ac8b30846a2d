// The device library's birdbath calibration calls.

#include "CDevController.h"
#include "CORVDevice.h"
#include "SimulatorControl.h"

#include "SimulatedTracker.h"
#include "TrackerModel.h"

// Needs no device check, unlike the controller calls below, because the CORVDevice constructor
// creates the tracker.
int CORVDevice::getHomePosition(POLAR_REF& position, int smrIndex)
{
    return tracker_->homePosition(position, smrIndex);
}

// The controller reaches the tracker through its device, so a null device_ must be caught before
// the dereference; the correction is then not applied anywhere. The cast gives both branches the
// type int.
int CDevController::updateBirdBathCalib(float correctionMm, int smrIndex)
{
    return device_ ? device_->tracker_->updateBirdbathCalib(correctionMm, smrIndex) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::updateBirdBathCalibTemp(float temperatureC, int smrIndex)
{
    return device_ ? device_->tracker_->updateBirdbathCalibTemp(temperatureC, smrIndex) : int(ORV_ERR_NOT_CONNECTED);
}

namespace orv {

void SimulatorControl::setBirdbathOffset(int smrIndex, double offsetMm) { tracker_->setBirdbathOffset(smrIndex, offsetMm); }
double SimulatorControl::birdbathOffset(int smrIndex) const { return tracker_->birdbathOffset(smrIndex); }
double SimulatorControl::birdbathTemperature(int smrIndex) const { return tracker_->birdbathTemperature(smrIndex); }
// Asks TrackerModel for the nest and not this object's tracker_, so the result depends on the
// index alone and not on offsets or shifts set through this class.
double SimulatorControl::trueBirdbathDistance(int smrIndex) { return TrackerModel::nest(smrIndex).distance; }
void SimulatorControl::setBirdbathNestShift(int smrIndex, double shiftMm) { tracker_->setBirdbathNestShift(smrIndex, shiftMm); }
double SimulatorControl::birdbathNestShift(int smrIndex) const { return tracker_->birdbathNestShift(smrIndex); }
void SimulatorControl::failNextPrmUpload(int errorCode) { tracker_->failNextPrmUpload(errorCode); }
void SimulatorControl::setWeatherStation(bool present) { tracker_->setWeatherStation(present); }

double SimulatorControl::placeScaleBar(double azimuth1, double elevation1, double distance1, double azimuth2,
                                       double elevation2, double distance2)
{
    // Both ends are converted once, and the same points go to the tracker and into the returned
    // length, so the two agree. Ends in one direction at distances 2000 and 3000 return 1000.
    const Vec3 end1 = toCartesian(Polar{azimuth1, elevation1, distance1});
    const Vec3 end2 = toCartesian(Polar{azimuth2, elevation2, distance2});
    tracker_->placeScaleBar(end1, end2);
    return distanceBetween(end1, end2);
}

}  // namespace orv
