// Servo loops, servo-response capture and firmware logging streams of the device library.

#include "CDevController.h"
#include "CORVDevice.h"

#include "SimulatedTracker.h"

// Reading and writing use the same block type and blockId. Without a device the block is left as
// it was, so a read-change-write sequence must check this result before it writes back.
int CDevController::GetSystemParams(PIDBLK* block, int blockId)
{
    return device_ ? device_->tracker_->systemParams(block, blockId) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::SetSystemParams(PIDBLK* block, int blockId)
{
    return device_ ? device_->tracker_->setSystemParams(block, blockId) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::SetControllerAction(float value, std::uint32_t count, int blockId)
{
    return device_ ? device_->tracker_->controllerAction(value, count, blockId) : int(ORV_ERR_NOT_CONNECTED);
}

// Told apart from the other overload by the mask standing before the buffer and by the absent
// synchronous flag. Without a device, status and buffer stay untouched.
int CDevController::TrackerCapturingOperation(TCK_CAPTUREMODE mode, TCKDATAMASK mask, GDATCAP_TYPE* buffer,
                                              std::uint32_t count, std::uint32_t period, void*& status)
{
    if (!device_)
        return ORV_ERR_NOT_CONNECTED;
    return device_->tracker_->servoCapture(mode, mask, buffer, count, period, status);
}

int CDevController::SetPreload(I_VECTOR2 preload)
{
    return device_ ? device_->tracker_->setPreload(preload) : int(ORV_ERR_NOT_CONNECTED);
}

// Carries no values of its own; those are handed over separately through SetPreload.
int CDevController::SwitchToPreload()
{
    return device_ ? device_->tracker_->switchToPreload() : int(ORV_ERR_NOT_CONNECTED);
}

// The five collect calls share loggingStream, which learns from the text which stream is meant. A
// copied method must therefore change its text too.
int CDevController::collectTckRawData(bool on, std::uint32_t divisor)
{
    return device_ ? device_->tracker_->loggingStream("collectTckRawData", on, divisor) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::collectADMModuleData(bool on, std::uint32_t divisor, bool thermalSeparately)
{
    if (!device_)
        return ORV_ERR_NOT_CONNECTED;
    // This stream alone has an additional setting, which travels as the text true or false because
    // the shared call takes it as a string.
    return device_->tracker_->loggingStream("collectADMModuleData", on, divisor,
                                            thermalSeparately ? QStringLiteral("true") : QStringLiteral("false"));
}

int CDevController::collectDataSamplerData(bool on, std::uint32_t divisor)
{
    return device_ ? device_->tracker_->loggingStream("collectDataSamplerData", on, divisor)
                   : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::collectDataCollectionData(bool on, std::uint32_t divisor)
{
    return device_ ? device_->tracker_->loggingStream("collectDataCollectionData", on, divisor)
                   : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::collectTaskManagerData(bool on, std::uint32_t divisor)
{
    return device_ ? device_->tracker_->loggingStream("collectTaskManagerData", on, divisor)
                   : int(ORV_ERR_NOT_CONNECTED);
}

// Names no stream and has no divisor, unlike the collect calls, where passing on as false concerns
// one named stream.
int CDevController::TrackerStopDataCollection()
{
    return device_ ? device_->tracker_->stopDataCollection() : int(ORV_ERR_NOT_CONNECTED);
}

// Belongs to the device and not the controller, so tracker_ is used without a null check.
int CORVDevice::getDataCaptureMode(TCK_CAPTUREMODE& mode)
{
    return tracker_->dataCaptureMode(mode);
}
