// Diagnostics and TTL capture: the library's entry points and their test controls.
#include "CDevController.h"
#include "CORVDevice.h"
#include "SimulatorControl.h"

#include "SimulatedTracker.h"

// The unnamed parameters have no effect here: the tracker gets only the mode, buffer, mask, record
// count and status.
int CORVDevice::TrackerCapturingOperation(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask, float,
                                          float, unsigned long count, unsigned long, long, void*& status)
{
    // The tracker takes a 32-bit count, and unsigned long can be wider. A larger count is held at
    // the maximum, where a plain cast would keep the low bits and turn 0x100000001 into 1.
    const std::uint32_t records = count > 0xFFFFFFFFul ? 0xFFFFFFFFu : std::uint32_t(count);
    return tracker_->captureOperationTtl(mode, buffer, mask, records, status);
}

int CORVDevice::startTTL() { return tracker_->startTtl(); }
bool CORVDevice::isTTLMode() { return tracker_->isTtlMode(); }
int CORVDevice::stopTTL() { return tracker_->stopTtl(); }

int CDevController::SetDiagnostic(bool on)
{
    return device_ ? device_->tracker_->setDiagnostic(on) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::GetRTDiagData(TCKDIAGDATA& data)
{
    // Without a device data is not written, so only the returned code tells the caller that it
    // holds no reading.
    return device_ ? device_->tracker_->diagnosticData(data) : int(ORV_ERR_NOT_CONNECTED);
}

int CDevController::getTckTargetModelNum(unsigned long& model)
{
    return device_ ? device_->tracker_->targetModelNumber(model) : int(ORV_ERR_NOT_CONNECTED);
}

namespace orv {

bool SimulatorControl::diagnosticMode() const { return tracker_->diagnosticModeForTest(); }
void SimulatorControl::setTargetModel(long model) { tracker_->setTargetModelForTest(model); }
int SimulatorControl::ttlPulses(int pulses) { return tracker_->ttlPulsesForTest(pulses); }
void SimulatorControl::setLazyCaptureWrites(bool on) { tracker_->setLazyCaptureWrites(on); }

}  // namespace orv
