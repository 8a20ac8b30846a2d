#pragma once

#include "AlignmentModel.h"
#include "CallLog.h"
#include "CaptureFifo.h"
#include "EventQueue.h"
#include "GeometricErrorModel.h"
#include "ORVRecords.h"
#include "OperatorScript.h"
#include "PrmStore.h"
#include "ServoModel.h"
#include "SigmaMeasurement.h"
#include "SimClock.h"
#include "TaskRunner.h"
#include "TrackerErrorsFile.h"
#include "TrackerModel.h"

#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class QThread;

namespace orv {

class SimulatedProbe;
class TaskDispatcher;

// The simulated tracker behind one CORVDevice. Every operation takes the one mutex, brings
// the simulation up to the present (due events run in time order) and answers; task
// reports and messages leave it only after the mutex is released.
class SimulatedTracker {
public:
    enum class Switch {
        SiUnit,
        IfmOnly,
        HomingOverride,
        AdmVerification,
        CameraMode,
        AdmCalibrationFlag,
        AdmCalibration,
        AdmBirdbathCalibration,
        SkipAbCalibration,
        Count
    };

    SimulatedTracker();
    ~SimulatedTracker();
    SimulatedTracker(const SimulatedTracker&) = delete;
    SimulatedTracker& operator=(const SimulatedTracker&) = delete;

    // Connection and tasks.
    int connect(const QString& workingDirectory, int deviceType, ORVTaskCallback callback, void* context,
                const QString& address);
    int disconnect();
    int home(int smrIndex);
    int remoteHome(const RESET_CARTESIAN& position);
    int jogBy(const TARGET_JOG& step);
    int jogTo(const TARGET_EXTENDED& target);
    int targetSearch(float distanceM, float radiusMm, float speed);
    int accSearch();
    int virtualLevel(bool measure);
    int accMeasure(int samples, bool continuous);
    int abortTask();

    // Servo.
    int switchMode(std::uint32_t mode);
    int setPower(bool enabled);
    int indexSearch();

    // Data and information.
    int getRTData(REALTIME_INFO& info);
    int getRTData(REALTIME_INFO& info, std::uint32_t& status);
    int getRTData(REALTIME_INFO& info, DTCKESSENTIALDATA& essential);
    int trackerId(int& id);
    int trackerAddress(unsigned char* bytes);
    int trackerType(QString& name, TRACKER_TYPE& type);
    int accessoryModel(ORVDEVICE_MODEL& model);
    int firmwareVersion(std::uint32_t& major, std::uint32_t& minor);
    int accessorySerial(int& serial);
    int licenseOwner(QString& owner);
    int uptimeMinutes(int& minutes);
    int levelFrame(double* rotation, double* gravity, double* level);
    int applyLevelFrame(bool apply, bool persistent, double xx, double yy, double zz);
    int tipPosition(D_VECTOR3& tip);
    int accScan(int samples, bool continuous, ORVTaskCallback pointCallback, void* context);
    int displayAttitudes();
    int openAccessoryOffsetDialog();
    int openWirelessStrengthDialog();
    int openCameraDialog();
    int setSmrAdmOffset(float offsetMm);
    int setSwitch(Switch which, bool on);
    bool opticalSwitch();
    bool newHomingTechnique();
    int wirelessLoopback(bool start);

    // Capture.
    int captureOperation(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask, std::uint32_t count,
                         std::uint32_t period, void*& status, bool synchronous);
    int fifoInformation(FIFO_INFO& info);
    int trigger();
    int stopMeasure();

    // Parameters (the file as the connection found it: SimPrmFile.cpp).
    int uploadPrm();
    int prmFileState(PRM_FILE_STATE& state);

    // ADM calibration.
    int currentTask();
    int admUserParams(float* params);
    int setAdmUserParams(const float* params);
    int instanceAbc(const float* params);
    int birdbathAdmCalibration(bool& done, float& offset, int& status, int smrIndex);
    int setOpticalSwitchMode(int mode, std::uint32_t parameter);
    int internalData(REALTIMEINFOINTERNAL& info);
    int abcOffset(float& offset);
    int reloadAdmParameters(const char* operation);
    int admSplineFilePresent(bool& present);

    // ADM temperature compensation.
    int thermalCompValues(bool& supported, float& t0, float* first, float* second);
    int setThermalCoef(const char* operation, float t0, const float* first, const float* second);

    // Servo loops, servo-response capture and logging streams (SimServo.cpp).
    int systemParams(PIDBLK* block, int loop);
    int setSystemParams(const PIDBLK* block, int loop);
    int controllerAction(float value, std::uint32_t count, int loop);
    int servoCapture(TCK_CAPTUREMODE mode, TCKDATAMASK mask, GDATCAP_TYPE* buffer, std::uint32_t count,
                     std::uint32_t period, void*& status);
    int setPreload(I_VECTOR2 preload);
    int switchToPreload();
    int loggingStream(const char* operation, bool on, std::uint32_t divisor, const QString& extra = QString());
    int dataCaptureMode(TCK_CAPTUREMODE& mode);
    int stopDataCollection();
    PIDBLK pidBlockForTest(int loop) const;
    I_VECTOR2 preloadForTest() const;
    bool preloadModeForTest() const;
    void setServoReadFault(bool failing);
    void setServoCaptureFaults(std::int64_t fillLimit, std::int64_t nanIndex);   // ServoCaptureFaults.cpp
    void servoCaptureFill(FIFO_INFO& info) const;                                  // lock held

    // Geometric checks: back-sight check and quick volumetric check (SimQvc.cpp).
    int backSightCheck();
    int backSightResult(D_VECTOR4& angles, D_VECTOR2& difference, bool& valid);
    int backSightDistance(float& distance);
    int startQvc(int mode);
    int qvcStatus(int& pointsTaken, bool& ready, bool& done);
    int qvcPick();
    int qvcResult(float* results, float* further);
    int qvcTolerance(float* tolerances);
    int updateQvc(const float* results);
    int updateOnePointQvc(const float* beamDeviations);
    void setGeometricError(int parameter, double value);
    double geometricError(int parameter) const;
    int qvcPointsTaken() const;
    void failNextQvcResultRead(int errorCode);

    // Birdbath calibration (SimBirdbath.cpp).
    int homePosition(POLAR_REF& position, int smrIndex);
    int updateBirdbathCalib(float correctionMm, int smrIndex);
    int updateBirdbathCalibTemp(float temperatureC, int smrIndex);
    void setBirdbathOffset(int smrIndex, double offsetMm);
    double birdbathOffset(int smrIndex) const;
    // The nest of an SMR size may stand off its nominal distance: a physical error of the
    // tracker (0 at first) that its birdbath distance knows nothing of until a calibration.
    void setBirdbathNestShift(int smrIndex, double shiftMm);
    double birdbathNestShift(int smrIndex) const;
    void placeTargetInNest(int smrIndex);
    double birdbathTemperature(int smrIndex) const;
    void placeScaleBar(const Vec3& end1, const Vec3& end2);
    void failNextPrmUpload(int errorCode);
    void setWeatherStation(bool present);

    // Errors.
    bool errorText(int code, QString& text);
    void displayError(int code);

    // Test control.
    void setTrackerId(int id);
    void setDefaultAddress(const QString& address);
    void setUnreachable(const QString& address, bool unreachable);
    void setTrackerTypeName(const QString& name);
    void setAccessoryModelForTest(ORVDEVICE_MODEL model);
    void setAccessoryAttitude(double pitch, double yaw, double roll);
    void setOpticalSwitch(bool present);
    void setNewHomingTechnique(bool present);
    void setWirelessAccessoryPresent(bool present);
    void forceNextTaskResult(bool success, int errorCode);
    void setNextTaskDelay(int ms);
    void setTaskDelay(int ms);
    void breakBeam();
    void scheduleBeamBreak(int afterMs);
    bool loadScenario(const QString& text, QString* error);
    int scenarioStep() const;
    void setTargetPosition(const Vec3& position);
    // The scripted operator's own moves (SimOperator.cpp): on at first; off, the target moves
    // only when someone carries it.
    void setScriptedOperator(bool on);
    // Whether someone else puts the target into the nest for each home (off at first).
    void setPutsTargetIntoNestForHome(bool on);
    bool carryToNextStation();
    void setClockMode(ClockMode mode);
    void setClockSpeed(double factor);
    void advanceClock(std::int64_t ms);
    std::int64_t clockMs() const;
    void setNoiseSeed(std::uint32_t seed);
    void setNoiseEnabled(bool enabled);
    void setStateDirectory(const QString& path);
    QString stateDirectory() const;
    QString prmFilePath() const;
    double prmValue(const QString& key, double fallback) const;
    void setPrmValue(const QString& key, double value);
    bool isConnected() const;
    int runningTask() const;
    bool switchState(Switch which) const;
    void setAdmError(double scale, double offsetMm);
    double admScaleError() const;
    double admOffsetErrorMm() const;
    float admUserParam(int index) const;
    void setThermalDrift(double warmUpSlopeMmPerV, double settledSlopeMmPerV, std::int64_t kneeMs);
    void setAdmSplineFilePresent(bool present);
    int opticalSwitchModeForTest() const;
    float smrAdmOffset() const;
    bool powerEnabled() const;
    QStringList callLog() const;
    void clearCallLog();
    int callCount(const QString& operation) const;

    // Laser alignment and encoder calibration (SimAlignment.cpp). fillAlignmentSignals writes
    // the photo sensor, HD block, laser flags and read-head bytes of a diagnostic record; the
    // caller holds the mutex.
    int setHd(const HDPARAMS& params);
    int setEncoderMode(int mode);
    void fillAlignmentSignals(TCKDIAGDATA& record);
    HDPARAMS hdParamsForTest() const;
    void setLaserSpotCentre(float vxVolts, float vyVolts);
    void setLaserWobble(double volts);
    bool encoderHeadEnabled(int head) const;
    bool encoderCorrectionApplied(int head) const;

    // Diagnostics and TTL capture (SimDiagnostics.cpp).
    int setDiagnostic(bool on);
    int diagnosticData(TCKDIAGDATA& data);
    int targetModelNumber(unsigned long& model);
    int captureOperationTtl(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask, std::uint32_t count,
                            void*& status);
    int startTtl();
    bool isTtlMode();
    int stopTtl();
    bool diagnosticModeForTest() const;
    void setTargetModelForTest(long model);
    int ttlPulsesForTest(int pulses);
    void setLazyCaptureWrites(bool on);

    // Sigma measurement (SimSigma.cpp).
    int startSigma(std::uint32_t periodMs, void*& handle, int band, bool synchronous);
    int sigmaResult(D_VECTOR3& position, bool& running, bool& beamBroken, double& average, double& maximum,
                    double& rms);
    // Injected call failures (SimSigma.cpp): after `after` calls that pass, the next `times`
    // calls of the named operation fail with errorCode before they do anything.
    void failNextCall(const QString& operation, int errorCode, int times, int after);
    void ignoreNextCall(const QString& operation, int times);
    void setProbeButtons(bool triggerPressed, int stylus);
    void setAccessoryIndicator(int indicator);
    void setDrxOperationMode(int mode);
    void startManualClockAt(std::int64_t ms);

    // What the operator and the shop floor do by hand (SimBeamRestore.cpp, SimOperatorWalk.cpp,
    // SimReadFailure.cpp, SimWriteFailure.cpp, SimFactoryReset.cpp).
    bool restoreBeam();
    void setOperatorWalking(bool walking);
    bool operatorWalking() const;
    void failNextRead(int errorCode);
    void failNextWrite(int errorCode);
    bool resetToFactory(QString* error);
    ShopFloorState shopFloorState();   // SimShopFloorState.cpp

    // The file of the instrument's own errors (SimTrackerErrors.cpp).
    QString trackerErrorsFilePath() const;
    QString trackerErrorsNotKept() const;
    bool takeDamagedErrorsFile(DamagedErrorsFile& found);

private:
    // The instrument's own errors and their file (SimTrackerErrors.cpp); the caller holds the mutex.
    QString errorsPathUnlocked() const;
    TrackerErrorsFile::Errors trackerErrorsUnlocked() const;
    void applyTrackerErrors(const TrackerErrorsFile::Errors& errors);
    void useTrackerErrorsFile();
    void keepTrackerErrors();
    bool removeTrackerErrorsFile(QString* error);
    QString errorsFile_;             // the file the errors in memory belong to; empty: none used yet
    bool errorsHeld_ = false;        // a damaged file that could not be moved aside lies there
    QString errorsNotKept_;          // why the last write of the errors failed
    DamagedErrorsFile damagedErrors_;
    int errorsReadings_ = 0;         // how often the errors in memory were read anew

    // The operator walking the target along the beam (SimOperatorWalk.cpp).
    void walkStep(std::uint64_t generation);
    bool walking_ = false;
    std::uint64_t walkGeneration_ = 0;
    double walkDirection_ = 1.0;   // +1 away from the tracker, -1 towards it
    // The next parameter read fails with this code (SimReadFailure.cpp); the caller holds the mutex.
    int takeReadFailure();
    int failNextRead_ = 0;
    // The next parameter write is refused with this code (SimWriteFailure.cpp); the caller holds
    // the mutex.
    int takeWriteFailure();
    int failNextWrite_ = 0;

    // Diagnostics and TTL capture (SimDiagnostics.cpp).
    void touchArmedBuffer();
    static TCKDIAGDATA diagnosticRecord(const REALTIME_INFO& rt, std::int32_t heartBeat);

    bool diagnosticMode_ = false;
    std::int32_t heartBeat_ = 0;
    bool ttlMode_ = false;
    long targetModel_ = -1;   // -1: the accessory's own model number
    bool lazyWrites_ = false;

    using Completion = std::function<int(std::int64_t atMs)>;
    using AbortAction = std::function<void(std::int64_t atMs)>;
    struct Message {
        int severity = -1;  // -1: none
        QString title;
        QString text;
    };

    std::int64_t now() const { return clock_.nowMs(); }
    QString prmPathUnlocked() const;
    void catchUp();
    std::int64_t pump();
    void wake();
    void ensureDispatcher();
    void flushCapture();
    int logged(const char* operation, const QString& arguments, int result);

    int readyForTask(bool needsPower) const;
    int startTask(int code, std::int64_t delayMs, Completion complete, AbortAction onAbort = {});
    // A task that turns the head to `to`; it ends settleMs after the head arrives.
    int startSlewTask(int code, const Polar& to, std::int64_t settleMs, Completion complete);
    // The operator has set the target down at position and the beam holds it.
    void restTargetAt(std::int64_t atMs, const Vec3& position, bool nest, TrackerModel::DistanceSource source,
                      double ifmOffsetMm = 0.0);
    void finishTask(const Completion& complete);
    void report(int code, int sequence, int errorCode);
    void endRunningTask(int errorCode);

    void onConnected();
    void applyPrmToModel();
    // The parameter file (SimPrmFile.cpp): the store back to the factory values; the file read
    // at the connection; whether a damaged file that could not be moved aside lies at path.
    struct PrmFileCheck {
        PrmStore::LoadFailure failure;   // PRM_FILE_WHOLE: read whole, or there was none
        QString path;
        QString keptAs;                  // the damaged file's new name; empty: it could not be moved
    };
    void resetPrm();
    void readPrmFile();
    bool prmFileHeld(const QString& path) const;
    void operatorStep();
    void moveToRest(int index, bool firstArrival);
    bool waitsForAdmPoints() const;
    bool operatorMovesAfterTrigger() const;
    void placeForThermalRun();
    static constexpr double thermalStationMm = 750.0;
    bool holdingTarget_ = false;   // a stationary run holds the target until the next home
    bool scriptedOperator_ = true; // the scripted operator moves the target by itself
    bool intoNestForHome_ = false; // with the scripted operator off, someone still nests the target for a home
    bool someoneNestsForHome() const { return scriptedOperator_ || intoNestForHome_; }
    void scheduleWalkOut(std::int64_t fromMs, bool backToStation);
    double uncorrectedAdmMm(double trueMm) const;
    void scheduleScanPoint(std::int64_t intervalMs);
    void show(const Message& message);
    bool isProbe() const;
    int measureWithProbe(std::int64_t atMs, int samples);
    bool isSixDof() const;

    mutable std::mutex mutex_;
    SimClock clock_;
    std::int64_t eventNowMs_ = 0;
    EventQueue events_;
    TrackerModel model_;
    OperatorScript script_;
    CaptureFifo fifo_;
    QThread* captureThread_ = nullptr;
    std::int64_t lastTriggerDueMs_ = 0;
    PrmStore prm_;
    PrmFileCheck prmFileCheck_;
    CallLog log_;
    TaskRunner tasks_;
    TaskDispatcher* dispatcher_ = nullptr;
    std::shared_ptr<std::atomic<bool>> alive_;

    // Identity.
    int trackerId_ = 40123;
    QString defaultAddress_ = QStringLiteral("192.168.0.170");
    QSet<QString> unreachable_;
    QString typeName_ = QStringLiteral("Veltar Tracker");
    ORVDEVICE_MODEL accessory_ = ORV_MODEL_NONE;
    bool opticalSwitch_ = true;
    bool newHoming_ = false;
    bool wirelessPresent_ = false;
    std::uint32_t firmwareMajor_ = 5;
    std::uint32_t firmwareMinor_ = 12;
    int uptimeAtStartMinutes_ = 3 * 1440 + 125;

    // Connection.
    bool sessionKnown_ = false;
    bool connected_ = false;
    unsigned char address_[4] = {0, 0, 0, 0};
    ORVTaskCallback callback_ = nullptr;
    void* context_ = nullptr;
    QString stateDirectory_;

    // Tracker state beyond the model.
    bool power_ = true;
    bool switches_[int(Switch::Count)] = {false, false, false, false, false, false, false, true, false};
    int opticalSwitchMode_ = 0;
    std::uint32_t opticalSwitchParameter_ = 0;
    float abcInstance_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int lastHomeSmr_ = 0;
    bool loopback_ = false;
    bool levelMeasured_ = false;
    bool levelApplied_ = false;
    double level_[3] = {0.0, 0.0, 0.0};
    bool haveTip_ = false;
    D_VECTOR3 tip_;
    bool scanning_ = false;
    ORVTaskCallback scanCallback_ = nullptr;
    void* scanContext_ = nullptr;
    int restIndex_ = -1;     // last rest position of the script the operator went to
    bool inNest_ = true;     // the target rests in a birdbath nest
    bool restFailPending_ = false;
    std::unique_ptr<SimulatedProbe> probe_; // the probe accessory, loaded at its first measurement
    bool admSplineFile_ = true;

    // Laser alignment and encoder calibration.
    AlignmentModel alignment_;

    // Servo loops.
    PIDBLK pidBlockUnlocked(int loop) const;
    ServoModel servo_;
    bool servoReadFault_ = false;

    // Geometric checks (SimQvc.cpp).
    struct QvcRun {
        int generation = 0;        // the run the pending point events belong to
        bool active = false;       // the QVC task runs and takes points
        bool pickPending = false;  // a pick was handed over, its measurement has not begun
        bool measuring = false;
        bool lastDone = false;     // the last picked point has been measured
        bool beamLeftPoint = false;
        int pointsTaken = 0;
        float pointDifferences[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        bool haveResult = false;
        float results[6] = {0, 0, 0, 0, 0, 0};
        float further[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    };
    struct BackSightCheck {
        bool valid = false;
        D_VECTOR4 angles;
        D_VECTOR2 difference;
        bool haveDistance = false;   // the check's back sight ended with a valid distance
        float distance = 0.0f;
    };
    Completion qvcCompletion();
    void beginQvcPoint(int generation);
    void endQvcPoint(int generation);
    GeometricErrorModel geometry_;
    QvcRun qvc_;
    BackSightCheck backSight_;
    int failNextQvcResult_ = 0;

    // Sigma measurement and injected call failures (SimSigma.cpp).
    struct InjectedFailure {
        int code = 0;
        int times = 0;
        int passing = 0;   // calls still to pass before the failures
    };
    int injectedFailure(const char* operation);
    bool callIgnored(const char* operation);   // answered as done, changing nothing
    int sigmaTriggerLocked();
    void finishSigma(std::uint64_t generation, std::int64_t fromMs, std::int64_t toMs);
    SigmaMeasurement sigma_;
    std::uint64_t sigmaGeneration_ = 0;
    std::uint32_t sigmaSeed_ = 0;       // with the result's number, the seed of its samples' noise
    std::uint32_t sigmaResults_ = 0;    // results taken since the connection
    std::int64_t lastSigmaDueMs_ = 0;
    std::map<QString, InjectedFailure> injectedFailures_;
    std::map<QString, int> ignoredCalls_;   // operation, calls still to ignore

    // Birdbath calibration.
    Polar trueNest(int smrIndex) const;   // where the nest truly stands; the caller holds the mutex
    bool targetInNest(int smrIndex) const;   // the target rests in that nest; the caller holds the mutex
    double nestShiftMm_[3] = {0.0, 0.0, 0.0};
    int failNextUpload_ = 0;
};

}  // namespace orv
