// Laser alignment and encoder calibration operations of the device library.
#include "CDevController.h"

#include "SimulatedTracker.h"

int CDevController::SetHD(HDPARAMS params)
{
    return device_ ? device_->tracker_->setHd(params) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::SetEncoderMode(ENCODER_MODE mode)
{
    return device_ ? device_->tracker_->setEncoderMode(int(mode)) : int(ORV_ERR_NOT_CONNECTED);
}
