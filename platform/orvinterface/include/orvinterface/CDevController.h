#pragma once

#include "CORVDevice.h"
#include "ORVEncoder.h"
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
    // Live data with the tracker's essential record beside it.
    int GetRTData(REALTIME_INFO& info, DTCKESSENTIALDATA& essential);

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
    // The parameter file as the connection found it (PRM_FILE_STATE in ORVRecords.h): whether
    // it was read whole and, when not, the line at fault and where the damaged file was kept.
    int getPRMFileState(PRM_FILE_STATE& state);

    // ADM calibration. The four ADM user parameters (float[4]): 0 intercept B (mm), 1 slope A
    // of the ADM error against the ADM distance, 2 a value kept as it is, 3 the ADM birdbath
    // offset (mm). The ADM reports its reading minus (A x reading + B).
    int getAdmUserParam(float* params);
    int updateAdmUserParam(const float* params);       // in force at once
    int setADMCalibFlag(bool on);
    int setADMCalibrationSwitch(bool on);
    int AdmBirdbathCalibSwitch(bool on);
    int skipABCalibration(bool skip);
    int instanceABCfromPrm(const float* params);
    // Measures the nest of the SMR size with the ADM: offset = the corrected ADM distance.
    int AdmBBCalibration(bool& done, bool wait, float& offset, int& status, int smrIndex);
    // Optics for the ADM measurement; ORV_ERR_NOT_SUPPORTED without an optical switch.
    int OpticalSwitchMode(int mode, std::uint32_t parameter);
    // Internal record: birdbathDistance = the ADM's uncorrected distance to the target now.
    int GetRTDataInternal(REALTIMEINFOINTERNAL& info);
    // The ADM's uncorrected distance to the birdbath nest of the last home.
    int getABCOffset(float& offset);
    int call_InitADM();                                // re-initialises the ADM from the PRM store
    int parsePRMFile();                                // re-reads the PRM store
    // The ADM's spline file on the tracker: 0 and present = true when it is there,
    // ORV_ERR_NO_SPLINE_FILE otherwise.
    int isADMSplineFilePresent(bool& present);

    // ADM temperature compensation (ATC). T0: the reference temperature; first[2]: the ADM
    // temperature sensor's factor (degC per V) and a value kept as it is; second[2]: the drift
    // slopes (mm per V) of the warming and of the settled ADM. getNewThermalCompValues reads
    // what the tracker holds and whether it offers the compensation; resetThermalCoef and
    // updateThermalCoef put values in force (ORV_ERR_NOT_SUPPORTED where it is not offered);
    // uploadPRMFile keeps them.
    int getNewThermalCompValues(bool& supported, float& t0, float* first, float* second);
    int resetThermalCoef(float t0, float* first, float* second);
    int updateThermalCoef(float t0, float* first, float* second);

    // Laser alignment and encoder calibration. SetHD puts the laser's HD parameter block in force
    // (the Vx and Vy offsets within 0 to 3.3 V, else ORV_ERR_INVALID_ARGUMENT); the diagnostic
    // record shows the block and the photo sensor's spot. SetEncoderMode sends one encoder
    // command (ORVEncoder.h); ORV_ERR_INVALID_ARGUMENT for an unknown value or a head command
    // without its prepare command.
    int SetHD(HDPARAMS params);
    int SetEncoderMode(ENCODER_MODE mode);

    // Servo loops. A block is read and written per loop id (1 Servo azimuth, 2 Servo
    // elevation, 3 Track azimuth, 4 Track elevation); uploadPRMFile keeps what was written.
    // SetControllerAction commands a step of the loop: a relative move of value for the Servo
    // loops, a move to value for the Track loops. A servo-response capture (mode 1) of count
    // one-field records of the loop's channel (mask bit 3, 2, 6 or 8 for the loops 1 to 4)
    // holds the response to the loop's last step, written when armed and again at each
    // CORVDevice::TrackerCommandTrigger. period must be 1.
    int GetSystemParams(PIDBLK* block, int blockId);
    int SetSystemParams(PIDBLK* block, int blockId);
    int SetControllerAction(float value, std::uint32_t count, int blockId);
    int TrackerCapturingOperation(TCK_CAPTUREMODE mode, TCKDATAMASK mask, GDATCAP_TYPE* buffer,
                                  std::uint32_t count, std::uint32_t period, void*& status);
    int SetPreload(I_VECTOR2 preload);
    int SwitchToPreload();

    // Firmware logging streams: the tracker logs on its own at 1000 Hz / divisor.
    int collectTckRawData(bool on, std::uint32_t divisor);
    int collectADMModuleData(bool on, std::uint32_t divisor, bool thermalSeparately);
    int collectDataSamplerData(bool on, std::uint32_t divisor);
    int collectDataCollectionData(bool on, std::uint32_t divisor);
    int collectTaskManagerData(bool on, std::uint32_t divisor);
    // Ends the armed capture, as CORVDevice::stopMeasure.
    int TrackerStopDataCollection();

    // Quick volumetric check (QVC). startQVC(2) starts the four-point check as a task (code 17)
    // that waits for its points; QVCPick hands the next point to it while getQVCStatus says
    // ready. getQVCStatus: pointsTaken = points measured so far; ready = a pick is accepted now;
    // done = the last picked point has been measured. The task reports when the fourth point is
    // measured and the parameters are computed; it fails when the beam left a point while it was
    // measured. getQVCResult (after a successful task): results[6] = squareness (deg), T-axis
    // offset (mm), Z-axis offset (mm), T-axis beam deviation (deg), Z-axis beam deviation (deg),
    // T-V distance (mm), the tracker's errors left after its compensation; further[8] = the
    // front-back azimuth and elevation differences (deg) at points A to D. getQVCTolerance:
    // six tolerances (0 offsets, 1 beam deviations, 3 squareness, 5 T-V distance; 2 and 4 unused).
    // updateQVC takes 14 floats, the six results followed by the eight further values as
    // getQVCResult gives them, and updateOnePointQVC the T-axis and Z-axis beam deviations (two
    // floats); both add the results to the compensation in the parameter store; uploadPRMFile
    // keeps it.
    int startQVC(int mode);
    int getQVCStatus(int& pointsTaken, bool& ready, bool& done);
    int QVCPick();
    int getQVCResult(float* results, float* further);
    int getQVCTolerance(float* tolerances) const;
    int updateQVC(const float* results);
    int updateOnePointQVC(const float* beamDeviations);

    // Birdbath calibration. updateBirdBathCalib takes a correction (mm) off the birdbath
    // distance of the SMR size; updateBirdBathCalibTemp keeps the air temperature (degC) of
    // the calibration. Both change the PRM data; uploadPRMFile keeps them.
    int updateBirdBathCalib(float correctionMm, int smrIndex);
    int updateBirdBathCalibTemp(float temperatureC, int smrIndex);

    // Diagnostics. GetRTDiagData fills the diagnostic record while the diagnostic mode is on.
    int SetDiagnostic(bool on);
    int GetRTDiagData(TCKDIAGDATA& data);
    // The model number of the target the tracker reports (340 and 380: a DRX tracking sensor).
    int getTckTargetModelNum(unsigned long& model);

private:
    CORVDevice* device_;
};
