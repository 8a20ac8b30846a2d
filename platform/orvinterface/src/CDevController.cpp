/*
 * Passes controller operations on to the simulated tracker owned by the attached device. Each
 * operation tests device_ first, since a controller may exist without a device. Calls that return
 * a code then give ORV_ERR_NOT_CONNECTED and, apart from the status of the first GetRTData, leave
 * their output arguments untouched; the two yes-or-no queries answer false. With a device, the
 * tracker's own result goes back unchanged, and no results are kept here.
 */
#include "CDevController.h"

#include "SimulatedTracker.h"

using Switch = orv::SimulatedTracker::Switch;

// The pointer may be null, but a device that is given must outlive its use here: the calls test
// only for null and cannot notice a destroyed device.
CDevController::CDevController(CORVDevice* device) : device_(device) {}

int CDevController::GetRTData(REALTIME_INFO& info, std::uint32_t& status)
{
    if (!device_) {
        // Status is set here because the tracker, which otherwise fills it, is not reached; the
        // caller would read an old value.
        status = 1;
        return ORV_ERR_NOT_CONNECTED;
    }
    return device_->tracker_->getRTData(info, status);
}

// Unlike the overload above, this one writes nothing without a device, so the caller must check
// the result before using either record.
int CDevController::GetRTData(REALTIME_INFO& info, DTCKESSENTIALDATA& essential)
{
    return device_ ? device_->tracker_->getRTData(info, essential) : int(ORV_ERR_NOT_CONNECTED);
}

// This overload takes the buffer before the mask and has a synchronous flag. The one with the mask
// first leads to servoCapture, a different tracker operation.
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

// Starting and stopping share one tracker call and differ only in the flag, true here and false in
// StopWirelessLoopBack.
int CDevController::GetWirelessLoopBack()
{
    return device_ ? device_->tracker_->wirelessLoopback(true) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::StopWirelessLoopBack()
{
    return device_ ? device_->tracker_->wirelessLoopback(false) : int(ORV_ERR_NOT_CONNECTED);
}

// A bool has no room for an error code, so false means either no optical switch or no device.
bool CDevController::isVeltarWithOpticalSwitch()
{
    return device_ && device_->tracker_->opticalSwitch();
}

bool CDevController::isVeltarWithNewHomingTechnic()
{
    return device_ && device_->tracker_->newHomingTechnique();
}

// The on/off settings share setSwitch and differ only in the enumerator. A new one needs its own
// enumerator here and handling in the tracker.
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

int CDevController::getPRMFileState(PRM_FILE_STATE& state)
{
    return device_ ? device_->tracker_->prmFileState(state) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::getAdmUserParam(float* params)
{
    // The array goes on as a bare pointer without a length, so its size is a matter between the
    // caller and the tracker.
    return device_ ? device_->tracker_->admUserParams(params) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::updateAdmUserParam(const float* params)
{
    return device_ ? device_->tracker_->setAdmUserParams(params) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::setADMCalibFlag(bool on)
{
    return device_ ? device_->tracker_->setSwitch(Switch::AdmCalibrationFlag, on) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::setADMCalibrationSwitch(bool on)
{
    return device_ ? device_->tracker_->setSwitch(Switch::AdmCalibration, on) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::AdmBirdbathCalibSwitch(bool on)
{
    return device_ ? device_->tracker_->setSwitch(Switch::AdmBirdbathCalibration, on) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::skipABCalibration(bool skip)
{
    return device_ ? device_->tracker_->setSwitch(Switch::SkipAbCalibration, skip) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::instanceABCfromPrm(const float* params)
{
    return device_ ? device_->tracker_->instanceAbc(params) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::AdmBBCalibration(bool& done, bool wait, float& offset, int& status, int smrIndex)
{
    // Both values of wait take the same path, and the flag is not passed on. Without a device,
    // done, offset and status keep their old values, so the return code must be checked before
    // polling done.
    static_cast<void>(wait);  // the simulated measurement ends at once
    return device_ ? device_->tracker_->birdbathAdmCalibration(done, offset, status, smrIndex)
                   : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::OpticalSwitchMode(int mode, std::uint32_t parameter)
{
    return device_ ? device_->tracker_->setOpticalSwitchMode(mode, parameter) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::GetRTDataInternal(REALTIMEINFOINTERNAL& info)
{
    return device_ ? device_->tracker_->internalData(info) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::getABCOffset(float& offset)
{
    return device_ ? device_->tracker_->abcOffset(offset) : int(ORV_ERR_NOT_CONNECTED);
}

// Shares reloadAdmParameters with parsePRMFile; the text argument is what tells the tracker which
// of the two was called.
int CDevController::call_InitADM()
{
    return device_ ? device_->tracker_->reloadAdmParameters("call_InitADM") : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::parsePRMFile()
{
    return device_ ? device_->tracker_->reloadAdmParameters("parsePRMFile") : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::isADMSplineFilePresent(bool& present)
{
    return device_ ? device_->tracker_->admSplineFilePresent(present) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::getNewThermalCompValues(bool& supported, float& t0, float* first, float* second)
{
    return device_ ? device_->tracker_->thermalCompValues(supported, t0, first, second) : int(ORV_ERR_NOT_CONNECTED);
}

// Resetting and updating pass the same values to the same tracker method, so only the name given
// as text separates them. Keep it in step with the method name.
int CDevController::resetThermalCoef(float t0, float* first, float* second)
{
    return device_ ? device_->tracker_->setThermalCoef("resetThermalCoef", t0, first, second)
                   : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::updateThermalCoef(float t0, float* first, float* second)
{
    return device_ ? device_->tracker_->setThermalCoef("updateThermalCoef", t0, first, second)
                   : int(ORV_ERR_NOT_CONNECTED);
}
