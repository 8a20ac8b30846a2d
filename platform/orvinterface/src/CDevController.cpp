#include "CDevController.h"

#include "SimulatedTracker.h"

using Switch = orv::SimulatedTracker::Switch;

CDevController::CDevController(CORVDevice* device) : device_(device) {}

int CDevController::GetRTData(REALTIME_INFO& info, std::uint32_t& status)
{
    if (!device_) {
        status = 1;
        return ORV_ERR_NOT_CONNECTED;
    }
    return device_->tracker_->getRTData(info, status);
}

int CDevController::TrackerCapturingOperation(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask,
                                              std::uint32_t count, std::uint32_t period, void*& status,
                                              bool synchronous)
{
    if (!device_)
        return ORV_ERR_NOT_CONNECTED;
    return device_->tracker_->captureOperation(mode, buffer, mask, count, period, status, synchronous);
}

int CDevController::TrackerFIFOinformation(FIFO_INFO& info)
{
    return device_ ? device_->tracker_->fifoInformation(info) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::GetWirelessLoopBack()
{
    return device_ ? device_->tracker_->wirelessLoopback(true) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::StopWirelessLoopBack()
{
    return device_ ? device_->tracker_->wirelessLoopback(false) : int(ORV_ERR_NOT_CONNECTED);
}

bool CDevController::isVeltarWithOpticalSwitch()
{
    return device_ && device_->tracker_->opticalSwitch();
}

bool CDevController::isVeltarWithNewHomingTechnic()
{
    return device_ && device_->tracker_->newHomingTechnique();
}

int CDevController::setHomingOverride(bool enable)
{
    return device_ ? device_->tracker_->setSwitch(Switch::HomingOverride, enable) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::setIFMOnly(bool enable)
{
    return device_ ? device_->tracker_->setSwitch(Switch::IfmOnly, enable) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::setSIUnit(bool enable)
{
    return device_ ? device_->tracker_->setSwitch(Switch::SiUnit, enable) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::setADMVerificationSwitch(bool enable)
{
    return device_ ? device_->tracker_->setSwitch(Switch::AdmVerification, enable) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::openKarvexDlg()
{
    return device_ ? device_->tracker_->openCameraDialog() : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::uploadPRMFile()
{
    return device_ ? device_->tracker_->uploadPrm() : int(ORV_ERR_NOT_CONNECTED);
}
