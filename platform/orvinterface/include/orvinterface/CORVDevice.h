#pragma once

#include "ORVErrors.h"
#include "ORVExport.h"
#include "ORVRecords.h"

#include <cstdint>

namespace orv {
class SimulatedTracker;
class SimulatorControl;
}  // namespace orv

// The tracker as the program sees it: one object per run.
//
// Results: an int result is 0 (ORV_OK) on success, an ORV_ERROR_CODE otherwise.
// Text buffers are UTF-16 code units (unsigned short, as QString::utf16() gives them),
// zero-terminated; every buffer the library fills holds 256 units (ORV_TEXT_BUFFER_SIZE).
//
// Tasks (Connect, Home, RemoteHome, JogBy, JogTo, TargetSearch, AccSearch, VirtualLevel,
// AccMeasure) return at once; 0 means the task has started. Its end is reported through the
// callback given to Connect, on the thread that called Connect, from that thread's event
// loop, never from inside the call that started the task. One task runs at a time: a second
// one is refused with ORV_ERR_TASK_RUNNING. AbortTask ends the running task with a failed
// report. A destroyed device reports nothing more.
//
// Thread safety: getRTData may be called from any thread at the same time as the other
// operations, which belong to the thread that called Connect (that thread needs a running
// Qt event loop for the reports). Destroy the device on that thread too.
//
// The tracker behind this library is simulated: its parameter file lives in the folder
// $VELTAR_SIM_STATE_DIR (else "simulated-tracker" in the application's local data folder);
// the simulated operator, the "Simulated tracker" window and the tests steer it through
// SimulatorControl.h, which is kept out of this folder so that the program cannot include it.
class ORVINTERFACE_EXPORT CORVDevice {
public:
    static constexpr int ORV_TEXT_BUFFER_SIZE = 256;

    CORVDevice();
    ~CORVDevice();
    CORVDevice(const CORVDevice&) = delete;
    CORVDevice& operator=(const CORVDevice&) = delete;

    // Connection. address: dotted IPv4 text, or null/empty for the tracker's default
    // address. The connect task (code 1) fails when nothing answers there.
    int Connect(const unsigned short* workingDirectory, int deviceType, ORVTaskCallback callback,
                void* context, const unsigned short* address = nullptr);
    int DisConnect();

    // Tasks.
    int Home(int smrIndex);                          // code 3; 0 = 1.5", 1 = 0.5", 2 = 7/8"
    int RemoteHome(const RESET_CARTESIAN& position); // code 3
    int JogBy(const TARGET_JOG& step);               // code 4
    int JogTo(const TARGET_EXTENDED& target);        // code 5
    int TargetSearch(float distanceM, float radiusMm, float speed); // code 9
    int AccSearch();                                 // code 10
    int VirtualLevel(bool measure);                  // code 11
    int AccMeasure(int samples, bool continuous);    // code 28; needs a probe accessory
    int AbortTask();                                 // 0 also when no task runs
    int getCurrentTask();                            // code of the running task, 0 when none

    // Servo state.
    int SwitchToIdle();
    int SwitchToPosition();
    int SwitchToTrack();
    int PowerEnable();
    int PowerDisable();
    int IndexSearch();
    int EnableCameraMode(bool enable);

    // Live data.
    int getRTData(REALTIME_INFO& info);

    // Identity and information.
    int getTrackerID(int& id);
    int getTrackerIP(unsigned char* address);        // four bytes, first byte first
    int getTrackerType(unsigned short* name, TRACKER_TYPE& type);
    int getModel(ORVDEVICE_MODEL& model);
    int getFirmwareVersion(std::uint32_t& major, std::uint32_t& minor);
    int getAccSerialNumber(int& serial);             // 0 = no accessory
    int getLicenseOwner(unsigned short* name);
    int getSystemUptime(int& minutes);

    // Virtual level frame: each pointer receives three doubles; the third array holds the
    // level values XX, YY, ZZ that applyVirtualLevel takes back.
    int getMVVirtualLevelFrame(double* rotation, double* gravity, double* level);
    int applyVirtualLevel(bool apply, bool persistent, double xx, double yy, double zz);

    // Probe accessory.
    int getTipPos(D_VECTOR3& tip);
    int AccScan(int samples, bool continuous, ORVTaskCallback pointCallback, void* context);
    int displayAttitudes();
    int openAccOffsetDlg();
    int openProbeWirelessStrengthDialog(void* parentWindow = nullptr);
    int setSMRADMOffset(float offsetMm);

    // Capture: take one triggered record or start an armed continuous capture; end it.
    int TrackerCommandTrigger();
    int stopMeasure();

    // Servo loops and logging: the mode of the armed capture, 0 when none is armed.
    int getDataCaptureMode(TCK_CAPTUREMODE& mode);

    // Geometric checks. BKSightChecking starts the back-sight check task (code 16): the
    // tracker measures the target it tracks in front sight and in back sight. Afterwards
    // getBKCheckingResult gives front azimuth and elevation and back azimuth and elevation
    // (x, y, z, w, degrees, the back sight as front-face angles) and the differences front
    // minus back (x azimuth, y elevation); valid is false and the result ORV_ERR_NO_MEASUREMENT
    // while no check has ended successfully.
    int BKSightChecking();
    int getBKCheckingResult(D_VECTOR4& angles, D_VECTOR2& difference, bool& valid);
    // The distance (mm) the tracker read in back sight at the end of the check that
    // getBKCheckingResult gives, kept with that result until the next check ends successfully;
    // ORV_ERR_NO_MEASUREMENT when no check has, or when it had no valid distance in back sight.
    int getBKCheckingDistance(float& backDistance);

    // Diagnostics and TTL capture. The TTL capture is armed with this overload (mode 13; the
    // two floats and the last two integers are not used, count is the record count) and takes
    // one record per external trigger pulse while the TTL mode is on. The buffer rules are
    // those of CDevController::TrackerCapturingOperation.
    int TrackerCapturingOperation(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask, float first,
                                  float second, unsigned long count, unsigned long reserved1, long reserved2,
                                  void*& status);
    int startTTL();
    bool isTTLMode();
    int stopTTL();

    // Errors. getORVErrorMessage fills 256 UTF-16 units; false for a code it does not know
    // (the buffer then holds a generic text). DisplayORVErrorMessage shows the text through
    // the message hook (ORVMessageHook.h).
    bool getORVErrorMessage(unsigned short* buffer, int code);
    void DisplayORVErrorMessage(int code);

    // Sigma measurement. startSigmaMeasure starts it with the averaging period (ms, 1 to
    // 60000) and the sigma band (1 to 5: samples farther from the mean than band x RMS are
    // left out); handle receives an opaque handle; synchronous must be false. Afterwards each
    // TrackerCommandTrigger (with no capture armed) averages one period, the target in the
    // beam. getSigmaMeasurement answers 0 with the oldest result not yet read (mean position
    // in mm, average, maximum and RMS distance of the samples from it in mm; running: more
    // triggers are pending; beamBroken: a sample had no distance), ORV_ERR_NO_SIGMA_RESULT
    // when there is none. stopMeasure ends the measurement and drops unread results.
    int startSigmaMeasure(unsigned long periodMs, void*& handle, int band, bool synchronous);
    int getSigmaMeasurement(D_VECTOR3& position, bool& running, bool& beamBroken, double& average,
                            double& maximum, double& rms);

    // Birdbath calibration: the home position of an SMR size's birdbath nest, its distance
    // being the birdbath distance the tracker holds for that size.
    int getHomePosition(POLAR_REF& position, int smrIndex);

private:
    friend class CDevController;
    friend class orv::SimulatorControl;
    orv::SimulatedTracker* tracker_;
};
