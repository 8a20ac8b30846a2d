#pragma once

// Control of the simulated tracker behind a CORVDevice. Not for the program: the simulated
// operator, the "Simulated tracker" window and the tests use it to set the tracker up, steer
// faults and run the simulated clock, and only they get this folder (ORVSimulatorControl).

#include <orvinterface/CORVDevice.h>
#include <orvinterface/ORVExport.h>
#include <orvinterface/ORVRecords.h>

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

// What the shop floor sees of the simulated tracker now.
struct ShopFloorState {
    double azimuthDeg = 0.0;        // where the target truly is, seen from the tracker
    double elevationDeg = 0.0;
    double distanceMm = 0.0;
    bool beamOnTarget = false;
    int nest = -1;                  // the SMR size whose birdbath nest holds the target, -1: none
    bool walking = false;           // the operator walks the target along the beam
    bool taskFailureWaiting = false;    // the next task will fail
    bool uploadFailureWaiting = false;  // the next PRM upload will fail
    bool readFailureWaiting = false;    // the next parameter read will fail
    bool writeFailureWaiting = false;   // the next parameter write will be refused
    int errorsReadings = 0;         // counts each time the tracker took its own errors anew (file, fresh tracker)
};

// A file of the tracker's own errors that could not be read whole, found when the tracker
// first used its state folder; the tracker then has a new tracker's errors.
struct DamagedErrorsFile {
    QString path;
    QString failure;    // why it could not be read whole, with the line at fault
    QString keptAs;     // its new name beside itself; empty: it could not be moved and is not written over
    bool found = false;
};

enum class ClockMode {
    RealTime,  // simulated time follows the real clock, times the speed factor (default)
    Manual,    // simulated time moves only through SimulatorControl::advanceClock
};

// Works on the simulated tracker of one device (not null), which must outlive it.
class ORVINTERFACE_EXPORT SimulatorControl {
public:
    explicit SimulatorControl(CORVDevice* device);

    // Identity of the simulated tracker (takes effect at once; set before Connect for the
    // connect report to see it).
    void setTrackerId(int id);
    void setDefaultAddress(const QString& ipv4);     // used when Connect gets no address
    void setUnreachable(const QString& ipv4, bool unreachable = true);
    void setTrackerTypeName(const QString& name);    // "Veltar Tracker", "Morvik", ...
    void setAccessoryModel(ORVDEVICE_MODEL model);
    // The attitude of a six-degree-of-freedom accessory (degrees; 2.5, -1.25, 0.75 at first).
    // The probe accessory ORV_MODEL_KIVO_PROBE measures through the probe compensation library
    // KVInterface, with its parameter file made in the folder "Probe" of the state directory;
    // its tip offset is (10.5, -20.25, 150) mm and its pitch and yaw must stay within +-9.
    void setAccessoryAttitude(double pitchDeg, double yawDeg, double rollDeg);
    void setOpticalSwitch(bool present);
    void setNewHomingTechnique(bool present);
    void setWirelessAccessoryPresent(bool present);

    // The next task that starts: its result, error code and duration (simulated ms).
    // Each applies to one task and is then forgotten.
    void forceNextTaskResult(bool success, int errorCode = ORV_ERR_TASK_FAILED);
    void setNextTaskDelay(int simulatedMs);
    // Every task from now on takes this long (simulated ms); -1 restores the natural times.
    void setTaskDelay(int simulatedMs);

    // Faults: break the beam now, or after the given simulated time.
    void breakBeam();
    void scheduleBeamBreak(int afterSimulatedMs);

    // The scripted operator. After a home the target rests in the birdbath nest of the SMR
    // size; each TrackerCommandTrigger of a triggered capture takes its record where the
    // target rests and then moves the target to the next rest position of the scenario,
    // round the list. Scenario text, one rest position a line ("#" starts a comment):
    //   xyz   <x mm> <y mm> <z mm>                      [options]
    //   polar <azimuth deg> <elevation deg> <distance mm> [options]
    // options: "break" (the beam breaks when the target arrives there), "noise=<mm>" (extra
    // noise while it rests there), "fail=<error code>" (the next task started while it rests
    // there fails with that code). On bad input nothing changes and error names the line.
    bool loadScenario(const QString& text, QString* error = nullptr);
    bool loadScenarioFile(const QString& path, QString* error = nullptr);
    int scenarioStep() const;                        // index of the position the target rests at, -1 in the nest
    void setTargetPosition(double xMm, double yMm, double zMm); // the operator puts the target there
    // On at first: the scripted operator moves the target by itself as described above. Off,
    // the target stays where it is until someone carries it (setTargetPosition,
    // carryToNextStation, or a home while setPutsTargetIntoNestForHome is on).
    void setScriptedOperator(bool on);
    // Off at first. On, someone in the scripted operator's stead (an operator who follows the
    // procedure) puts the target into the birdbath nest of the SMR size for each home. With
    // neither this nor the scripted operator, a home finds the target where it is: in that nest
    // it locks on; elsewhere the head turns to the nest, finds no target there and the home task
    // fails with ORV_ERR_NO_TARGET_IN_NEST, the target left where it was.
    void setPutsTargetIntoNestForHome(bool on);
    // Carries the target to the scenario's next rest position now, as a trigger would with the
    // scripted operator on. False (nothing moves) while not connected.
    bool carryToNextStation();

    // The ADM's own error: its raw reading is true x (1 + scale) + offset; the ADM user
    // parameters correct it. The scripted operator also carries the target out of the nest to
    // its next rest position a few seconds after a home, while the ADM calibration or
    // verification mode waits for triggered points, and a few seconds after a verification
    // capture was armed with the target in the nest.
    void setAdmError(double scale, double offsetMm);
    double admScaleError() const;
    double admOffsetErrorMm() const;
    float admUserParam(int index) const;             // 0 B, 1 A, 2, 3 birdbath offset

    // The ADM's temperature: from clock 0 it warms up above the air (air + 8 degC x
    // (1 - exp(-t / 25 min)), the air 20.3 + 0.3 sin(2 pi t / 1 h) degC); its sensor, the
    // capture's ADM temperature 1, reads 0.05 V per degC. Its distance drifts by
    // warmUpSlope mm per volt of sensor change until kneeMs of simulated time, by settledSlope
    // after (both 0 at first: no drift). The thermal coefficients the program writes are kept
    // in the parameter store ("ATC.Supported", "ATC.T0", "ATC.First0/1", "ATC.Second0/1");
    // the drift is reported uncompensated.
    void setAdmThermalDrift(double warmUpSlopeMmPerV, double settledSlopeMmPerV, std::int64_t kneeMs);
    static double admSensorVolts(std::int64_t atMs); // without noise
    static double airTemperatureC(std::int64_t atMs); // without noise
    // The ADM spline file on the tracker (present at first).
    void setAdmSplineFilePresent(bool present);

    // Clock.
    void setClockMode(ClockMode mode);
    void setClockSpeed(double factor);               // RealTime mode: simulated ms per real ms
    void advanceClock(std::int64_t simulatedMs);     // Manual mode; due tasks report via the event loop
    std::int64_t clockMs() const;

    // Live data noise.
    void setNoiseSeed(std::uint32_t seed);
    void setNoiseEnabled(bool enabled);

    // Parameter store and state folder. A new device's tracker keeps its files in
    // defaultStateDirectory(): $VELTAR_SIM_STATE_DIR, else a folder in the application's local
    // data location.
    static QString defaultStateDirectory();
    void setStateDirectory(const QString& path);
    QString stateDirectory() const;
    QString prmFilePath() const;
    double prmValue(const QString& key, double fallback = 0.0) const;
    void setPrmValue(const QString& key, double value);

    // The tracker's own errors (the geometric errors, the ADM error and the birdbath nest shifts
    // below) last as the instrument does: they are kept whole in trackerErrorsFilePath(), beside
    // the parameter file, each time one is set, and read back when the tracker first uses that
    // folder (at its connection, when it is made fresh, or before one is set there; asking for
    // them reads only what the tracker has now). trackerErrorsNotKept() says
    // why the last setting could not be kept (empty when it was); takeDamagedErrorsFile() hands
    // over, once, a damaged file found and set aside.
    QString trackerErrorsFilePath() const;
    QString trackerErrorsNotKept() const;
    bool takeDamagedErrorsFile(DamagedErrorsFile& found);

    // Geometric errors of the tracker, in the order of the quick volumetric check's results:
    // 0 squareness (deg), 1 T-axis offset (mm), 2 Z-axis offset (mm), 3 T-axis beam deviation
    // (deg), 4 Z-axis beam deviation (deg), 5 T-V distance (mm); all 0 at first. The parameter
    // store's compensation ("QVC.Param0" .. "QVC.Param5") is taken off them; what is left
    // shows in the back-sight check (front minus back: twice the beam deviations, plus the
    // squareness times tan(elevation) in azimuth) and in the QVC results.
    void setGeometricError(int parameter, double value);
    double geometricError(int parameter) const;
    void setBeamDeviation(double tAxisDeg, double zAxisDeg);
    int qvcPointsTaken() const;                      // points the running or last QVC measured
    void failNextQvcResultRead(int errorCode);       // the next getQVCResult that has a result fails

    // What the program set.
    bool isConnected() const;
    int runningTask() const;                         // task code, 0 when none
    bool siUnit() const;
    bool ifmOnly() const;
    bool homingOverride() const;
    bool admVerification() const;
    bool admCalibrationFlag() const;
    bool admCalibrationSwitch() const;
    bool admBirdbathCalibSwitch() const;
    bool skipABCalibration() const;
    int opticalSwitchMode() const;                   // last mode set, 0 before
    float smrAdmOffset() const;
    bool powerEnabled() const;

    // Servo loops: the block a loop holds now (factory values until written), the last
    // preload pair and whether the preload state was entered; a failing block read.
    PIDBLK pidBlock(int loop) const;
    I_VECTOR2 preload() const;
    bool preloadMode() const;
    void setServoReadFault(bool failing);
    // Faults of every servo-response capture from now on: it stops after fillLimit records
    // (-1: it fills them all; TrackerFIFOinformation reports what it wrote), and its record at
    // nanIndex reads as not-a-number (-1: none).
    void setServoCaptureFaults(std::int64_t fillLimit, std::int64_t nanIndex);

    // Log of the calls the device received: "Name(arguments) -> result", oldest first.
    QStringList callLog() const;
    void clearCallLog();
    // Calls of one operation since the last clear, also those the bounded log has let go.
    int callCount(const QString& operation) const;

    // Laser alignment and encoder calibration. The photo sensor's spot sits at the HD block's
    // Vx, Vy offsets minus the centre (1.82 V, 1.47 V at first), plus a circular wobble of the
    // given radius (0.03 V at first; 0 holds it still). Read heads: 0 AZ R1, 1 AZ R2, 2 EL R1,
    // 3 EL R2.
    HDPARAMS hdParams() const;
    void setLaserSpotCentre(float vxVolts, float vyVolts);
    void setLaserWobble(double volts);
    bool encoderHeadEnabled(int head) const;
    bool encoderCorrectionApplied(int head) const;

    // Birdbath calibration. Each SMR size's birdbath distance carries a known error (the
    // parameter store's distance minus the nest's true distance: 0.012, -0.008, 0.015 mm at
    // first), which every distance and coordinate measured after a home to that size carries.
    void setBirdbathOffset(int smrIndex, double offsetMm);
    double birdbathOffset(int smrIndex) const;
    double birdbathTemperature(int smrIndex) const;  // last kept calibration temperature, NaN before
    static double trueBirdbathDistance(int smrIndex); // the nest's nominal distance
    // A physical error of the tracker: the nest of an SMR size stands this far (mm) beyond its
    // nominal distance (0 at first). The parameter store is not touched: the birdbath distance
    // it holds is off by the shift until a birdbath calibration measures it.
    void setBirdbathNestShift(int smrIndex, double shiftMm);
    double birdbathNestShift(int smrIndex) const;
    // The scripted operator places a scale bar, its two nests seen at the given directions and
    // distances (degrees, mm), and puts the target on end 1 (with the beam following it in Track
    // mode); each Pick then takes its record and carries the target to the other end. Returns
    // the bar's true length (mm). Call it again to bring the target back to end 1 after a home.
    double placeScaleBar(double azimuth1, double elevation1, double distance1, double azimuth2, double elevation2,
                         double distance2);
    // The next uploadPRMFile fails with the code (0: no failure).
    void failNextPrmUpload(int errorCode);
    // Without a weather station the air values are the tracker's fixed defaults.
    void setWeatherStation(bool present);

    // Diagnostics and TTL capture.
    bool diagnosticMode() const;                     // the diagnostic mode the program set
    void setTargetModel(long model);                 // getTckTargetModelNum; -1: the accessory model
    // External trigger pulses: while the TTL mode is on and a TTL capture is armed, each takes
    // one record. Returns the records taken.
    int ttlPulses(int pulses);
    // While a capture is armed, every device call touches the armed buffer, as a device that
    // writes asynchronously may at any time: a buffer freed or too small shows in the sanitizer
    // build.
    void setLazyCaptureWrites(bool on);

    // Injected failures: the next `times` calls of the named device operation
    // ("getRTData", "getModel", "TrackerCommandTrigger", "stopMeasure", "startSigmaMeasure",
    // "setSMRADMOffset", "getBKCheckingResult", "getBKCheckingDistance", "updateQVC", "updateOnePointQVC",
    // "getAdmUserParam", "updateAdmUserParam", "instanceABCfromPrm", "getNewThermalCompValues", "resetThermalCoef",
    // "updateThermalCoef", "updateBirdBathCalib", the switches such as "setADMCalibrationSwitch") answer
    // errorCode and do nothing else; with `after`, only once that many calls of it have passed (a
    // write that goes through and the undo of it that does not). errorCode 0 or times 0 clears it.
    void failNextCall(const QString& operation, int errorCode, int times = 1, int after = 0);
    // A write that the tracker answers as done but does not make: the next `times` calls of
    // "updateAdmUserParam", "instanceABCfromPrm", "resetThermalCoef" or "updateThermalCoef" answer
    // success and change nothing (0 clears it).
    void ignoreNextCall(const QString& operation, int times = 1);

    // Accessory readings of the real-time record (all 0 at first): the probe's trigger button
    // and stylus number, the accessory's indicator, and a DRX operation mode that replaces the
    // one the DRX reports (-1000: the DRX reports its own again).
    void setProbeButtons(bool triggerPressed, int stylus);
    void setAccessoryIndicator(int indicator);
    void setDrxOperationMode(int mode);

    // Switches to the Manual clock reading exactly ms (before anything is scheduled), so that
    // the records of a test run carry the same time stamps however long the set-up took.
    void startManualClockAt(std::int64_t ms);

    // What the operator and the shop floor do by hand.
    // The operator sets the target into the birdbath nest of an SMR size (0 1.5", 1 0.5", 2 7/8"),
    // or puts it at a direction and distance from the tracker (degrees, mm). A head in Track mode
    // follows the target; otherwise the beam leaves it.
    void placeTargetInNest(int smrIndex);
    void placeTargetAt(double azimuthDeg, double elevationDeg, double distanceMm);
    // The operator brings the target back into the beam where the head points; the tracker
    // measures its distance afresh with the ADM. False when the head has no power, turns, or
    // the tracker is not connected.
    bool restoreBeam();
    // The operator walks the target along the beam (250 mm/s, between 0.5 m and 10 m), or holds
    // it still.
    void setOperatorWalking(bool walking);
    bool operatorWalking() const;
    // The next read of the tracker's parameters (getAdmUserParam, getHomePosition,
    // getNewThermalCompValues, getABCOffset, GetSystemParams, getQVCTolerance) answers
    // errorCode and reads nothing (0: no failure).
    void failNextRead(int errorCode);
    // The next write of the tracker's parameters (updateAdmUserParam, instanceABCfromPrm,
    // resetThermalCoef, updateThermalCoef, updateBirdBathCalib, updateBirdBathCalibTemp, updateQVC,
    // updateOnePointQVC, SetSystemParams) answers errorCode and changes nothing (0: no failure).
    void failNextWrite(int errorCode);
    // A fresh, uncalibrated tracker: the parameter store back to its factory values, its own
    // errors those of a new tracker, and the parameter file and the file of its errors removed.
    // On failure nothing changes and error says why.
    bool resetToFactory(QString* error = nullptr);
    // Where the target is and which faults still wait, as one reading.
    ShopFloorState shopFloorState() const;

private:
    SimulatedTracker* tracker_;
};

}  // namespace orv
