// The geometric-check calls of CORVDevice and CDevController.

#include "CDevController.h"
#include "CORVDevice.h"

#include "SimulatedTracker.h"

// These calls use tracker_ directly, while those of CDevController below reach it through device_,
// which may be null and is tested each time.
int CORVDevice::BKSightChecking()
{
    return tracker_->backSightCheck();
}

int CORVDevice::getBKCheckingResult(D_VECTOR4& angles, D_VECTOR2& difference, bool& valid)
{
    return tracker_->backSightResult(angles, difference, valid);
}

int CORVDevice::getBKCheckingDistance(float& backDistance)
{
    return tracker_->backSightDistance(backDistance);
}

int CDevController::startQVC(int mode)
{
    // Without a device no check is started, and the returned code is the only sign of it.
    return device_ ? device_->tracker_->startQvc(mode) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::getQVCStatus(int& pointsTaken, bool& ready, bool& done)
{
    if (!device_) {
        // Both flags are cleared so that a caller polling them does not go on with old values;
        // pointsTaken is left as it was.
        ready = done = false;
        return ORV_ERR_NOT_CONNECTED;
    }
    return device_->tracker_->qvcStatus(pointsTaken, ready, done);
}

int CDevController::QVCPick()
{
    return device_ ? device_->tracker_->qvcPick() : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::getQVCResult(float* results, float* further)
{
    // Without a device neither array is written, so the code must be checked before they are read.
    return device_ ? device_->tracker_->qvcResult(results, further) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::getQVCTolerance(float* tolerances) const
{
    return device_ ? device_->tracker_->qvcTolerance(tolerances) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::updateQVC(const float* results)
{
    return device_ ? device_->tracker_->updateQvc(results) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::updateOnePointQVC(const float* beamDeviations)
{
    return device_ ? device_->tracker_->updateOnePointQvc(beamDeviations) : int(ORV_ERR_NOT_CONNECTED);
}
