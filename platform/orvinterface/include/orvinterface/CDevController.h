#pragma once

#include "CORVDevice.h"
#include "ORVExport.h"
#include "ORVRecords.h"

#include <cstdint>

// Service, calibration, capture and parameter operations of a device. Built on the stack
// around a group of calls (or kept by a live view); copying it copies the device pointer.
// Results as CORVDevice. A null device answers ORV_ERR_NOT_CONNECTED (false for the
// questions).
class ORVINTERFACE_EXPORT CDevController {
public:
    explicit CDevController(CORVDevice* device);

    // Live data; status is set to 0 for a valid record (the caller sets it to 0 before).
    int GetRTData(REALTIME_INFO& info, std::uint32_t& status);

    // Arms a capture of count records into buffer (count x mask.fieldCount() cells).
    // Modes 2 and 11: one record per CORVDevice::TrackerCommandTrigger; period = averaging
    // period in seconds (mode 2). Mode 10: after one trigger, records at the interval of the
    // rate code given as period. The buffer must stay valid until the capture is complete,
    // CORVDevice::stopMeasure is called, or a new capture is armed; after that the library
    // never writes into it again. status receives an opaque handle. synchronous must be
    // false (waiting captures are not offered).
    int TrackerCapturingOperation(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask,
                                  std::uint32_t count, std::uint32_t period, void*& status,
                                  bool synchronous);
    int TrackerFIFOinformation(FIFO_INFO& info);

    // Wireless loopback test: while it runs, the word at 0x88 of the real-time record
    // carries the loopback pattern when a wireless accessory answers.
    int GetWirelessLoopBack();
    int StopWirelessLoopBack();

    // Tracker properties and switches.
    bool isVeltarWithOpticalSwitch();
    bool isVeltarWithNewHomingTechnic();
    int setHomingOverride(bool enable);
    int setIFMOnly(bool enable);
    int setSIUnit(bool enable);
    int setADMVerificationSwitch(bool enable);

    // The tracker's camera view.
    int openKarvexDlg();

    // Writes the tracker's parameter (PRM) store to its parameter file, whole or not at all.
    int uploadPRMFile();

private:
    CORVDevice* device_;
};
