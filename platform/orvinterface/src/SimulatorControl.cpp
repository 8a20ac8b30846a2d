/*
 * Lets a test steer and inspect the simulated tracker behind a device. Nearly every method hands
 * its arguments to the one tracker taken from the device in the constructor and returns that
 * tracker's answer, so a setting made here acts on the same object the device works with. A few do
 * a little more: they read a scenario file, pack coordinates into a struct, pick one switch out of
 * a set, or split one setting into two calls. Three others ask TrackerModel or PrmStore directly
 * and leave the tracker out of it.
 */
#include "SimulatorControl.h"

#include "PrmStore.h"
#include "SimulatedTracker.h"

#include <QFile>

namespace orv {

using Switch = SimulatedTracker::Switch;

// The device is dereferenced without a check, so it must not be null. Only its tracker_ is taken,
// which means that two controls built on the same device steer the same tracker.
SimulatorControl::SimulatorControl(CORVDevice* device) : tracker_(device->tracker_) {}

void SimulatorControl::setTrackerId(int id) { tracker_->setTrackerId(id); }
void SimulatorControl::setDefaultAddress(const QString& ipv4) { tracker_->setDefaultAddress(ipv4); }
void SimulatorControl::setUnreachable(const QString& ipv4, bool unreachable) { tracker_->setUnreachable(ipv4, unreachable); }
void SimulatorControl::setTrackerTypeName(const QString& name) { tracker_->setTrackerTypeName(name); }
void SimulatorControl::setAccessoryModel(ORVDEVICE_MODEL model) { tracker_->setAccessoryModelForTest(model); }

// All three angles are plain doubles, so a swapped pair would still compile; keep the order pitch,
// yaw, roll through both calls.
void SimulatorControl::setAccessoryAttitude(double pitchDeg, double yawDeg, double rollDeg)
{
    tracker_->setAccessoryAttitude(pitchDeg, yawDeg, rollDeg);
}
void SimulatorControl::setOpticalSwitch(bool present) { tracker_->setOpticalSwitch(present); }
void SimulatorControl::setNewHomingTechnique(bool present) { tracker_->setNewHomingTechnique(present); }
void SimulatorControl::setWirelessAccessoryPresent(bool present) { tracker_->setWirelessAccessoryPresent(present); }

void SimulatorControl::forceNextTaskResult(bool success, int errorCode) { tracker_->forceNextTaskResult(success, errorCode); }
void SimulatorControl::setNextTaskDelay(int simulatedMs) { tracker_->setNextTaskDelay(simulatedMs); }
void SimulatorControl::setTaskDelay(int simulatedMs) { tracker_->setTaskDelay(simulatedMs); }

void SimulatorControl::breakBeam() { tracker_->breakBeam(); }
void SimulatorControl::scheduleBeamBreak(int afterSimulatedMs) { tracker_->scheduleBeamBreak(afterSimulatedMs); }

bool SimulatorControl::loadScenario(const QString& text, QString* error) { return tracker_->loadScenario(text, error); }

// Ends in the same tracker call as loadScenario, so a file is parsed by the same rules as a
// string. False can therefore mean either that the file did not open or that the tracker refused
// its text; the message in error tells which.
bool SimulatorControl::loadScenarioFile(const QString& path, QString* error)
{
    // The file is closed by the QFile destructor on both ways out.
    QFile file(path);
    // Text mode turns "\r\n" into "\n" while reading, so a scenario saved with Windows line ends
    // reaches the parser with the same lines as any other.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A caller that needs no message may pass null here. The tracker has not been called yet
        // at this point, so a file that cannot be opened leaves its scenario as it was.
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // Bytes that are not valid UTF-8 become replacement characters instead of stopping the load,
    // and an empty file arrives as an empty string.
    return tracker_->loadScenario(QString::fromUtf8(file.readAll()), error);
}

int SimulatorControl::scenarioStep() const { return tracker_->scenarioStep(); }

void SimulatorControl::setTargetPosition(double xMm, double yMm, double zMm)
{
    // placeTargetAt ends in this same tracker call after converting its angles, so both methods
    // set one and the same target position.
    tracker_->setTargetPosition(Vec3{xMm, yMm, zMm});
}

void SimulatorControl::setAdmError(double scale, double offsetMm) { tracker_->setAdmError(scale, offsetMm); }
double SimulatorControl::admScaleError() const { return tracker_->admScaleError(); }
double SimulatorControl::admOffsetErrorMm() const { return tracker_->admOffsetErrorMm(); }
float SimulatorControl::admUserParam(int index) const { return tracker_->admUserParam(index); }

void SimulatorControl::setAdmThermalDrift(double warmUpSlopeMmPerV, double settledSlopeMmPerV, std::int64_t kneeMs)
{
    tracker_->setThermalDrift(warmUpSlopeMmPerV, settledSlopeMmPerV, kneeMs);
}
// Needs nothing but the time: the tracker is not consulted, so settings made through this object
// are not passed along. The same goes for airTemperatureC.
double SimulatorControl::admSensorVolts(std::int64_t atMs) { return TrackerModel::admSensorVolts(atMs); }
double SimulatorControl::airTemperatureC(std::int64_t atMs) { return TrackerModel::airTemperatureC(atMs); }
void SimulatorControl::setAdmSplineFilePresent(bool present) { tracker_->setAdmSplineFilePresent(present); }

void SimulatorControl::setClockMode(ClockMode mode) { tracker_->setClockMode(mode); }
void SimulatorControl::setClockSpeed(double factor) { tracker_->setClockSpeed(factor); }
void SimulatorControl::advanceClock(std::int64_t simulatedMs) { tracker_->advanceClock(simulatedMs); }
std::int64_t SimulatorControl::clockMs() const { return tracker_->clockMs(); }

void SimulatorControl::setNoiseSeed(std::uint32_t seed) { tracker_->setNoiseSeed(seed); }
void SimulatorControl::setNoiseEnabled(bool enabled) { tracker_->setNoiseEnabled(enabled); }

// Does not ask the tracker, so use stateDirectory() to learn which directory a particular tracker
// is set to.
QString SimulatorControl::defaultStateDirectory() { return PrmStore::defaultStateDirectory(); }
void SimulatorControl::setStateDirectory(const QString& path) { tracker_->setStateDirectory(path); }
QString SimulatorControl::stateDirectory() const { return tracker_->stateDirectory(); }
QString SimulatorControl::prmFilePath() const { return tracker_->prmFilePath(); }
double SimulatorControl::prmValue(const QString& key, double fallback) const { return tracker_->prmValue(key, fallback); }
void SimulatorControl::setPrmValue(const QString& key, double value) { tracker_->setPrmValue(key, value); }

bool SimulatorControl::isConnected() const { return tracker_->isConnected(); }
int SimulatorControl::runningTask() const { return tracker_->runningTask(); }
// The getters from here to skipABCalibration share one tracker lookup and differ only in the
// Switch value they pass. A further on/off state needs its own Switch value and a getter of the
// same form.
bool SimulatorControl::siUnit() const { return tracker_->switchState(Switch::SiUnit); }
bool SimulatorControl::ifmOnly() const { return tracker_->switchState(Switch::IfmOnly); }
bool SimulatorControl::homingOverride() const { return tracker_->switchState(Switch::HomingOverride); }
bool SimulatorControl::admVerification() const { return tracker_->switchState(Switch::AdmVerification); }
// This flag and the calibration switch read by the next getter are separate entries, so one cannot
// stand in for the other.
bool SimulatorControl::admCalibrationFlag() const { return tracker_->switchState(Switch::AdmCalibrationFlag); }
bool SimulatorControl::admCalibrationSwitch() const { return tracker_->switchState(Switch::AdmCalibration); }
bool SimulatorControl::admBirdbathCalibSwitch() const { return tracker_->switchState(Switch::AdmBirdbathCalibration); }
bool SimulatorControl::skipABCalibration() const { return tracker_->switchState(Switch::SkipAbCalibration); }
// The mode is a number and not an on/off state, so it has its own tracker call in place of a
// Switch value.
int SimulatorControl::opticalSwitchMode() const { return tracker_->opticalSwitchModeForTest(); }
float SimulatorControl::smrAdmOffset() const { return tracker_->smrAdmOffset(); }
bool SimulatorControl::powerEnabled() const { return tracker_->powerEnabled(); }

QStringList SimulatorControl::callLog() const { return tracker_->callLog(); }
void SimulatorControl::clearCallLog() { tracker_->clearCallLog(); }
int SimulatorControl::callCount(const QString& operation) const { return tracker_->callCount(operation); }

// Servo loops.
PIDBLK SimulatorControl::pidBlock(int loop) const { return tracker_->pidBlockForTest(loop); }
I_VECTOR2 SimulatorControl::preload() const { return tracker_->preloadForTest(); }
bool SimulatorControl::preloadMode() const { return tracker_->preloadModeForTest(); }
void SimulatorControl::setServoReadFault(bool failing) { tracker_->setServoReadFault(failing); }

// The parameter is a plain int picked from the GeometricErrorModel constants, as setBeamDeviation
// does below.
void SimulatorControl::setGeometricError(int parameter, double value) { tracker_->setGeometricError(parameter, value); }
double SimulatorControl::geometricError(int parameter) const { return tracker_->geometricError(parameter); }
QString SimulatorControl::trackerErrorsFilePath() const { return tracker_->trackerErrorsFilePath(); }
QString SimulatorControl::trackerErrorsNotKept() const { return tracker_->trackerErrorsNotKept(); }
bool SimulatorControl::takeDamagedErrorsFile(DamagedErrorsFile& found) { return tracker_->takeDamagedErrorsFile(found); }

// Shorthand for two setGeometricError calls: (0.01, -0.02) sets TBeamDeviation to 0.01 and then
// ZBeamDeviation to -0.02. A later setGeometricError on either constant addresses the same entry.
void SimulatorControl::setBeamDeviation(double tAxisDeg, double zAxisDeg)
{
    tracker_->setGeometricError(GeometricErrorModel::TBeamDeviation, tAxisDeg);
    tracker_->setGeometricError(GeometricErrorModel::ZBeamDeviation, zAxisDeg);
}

int SimulatorControl::qvcPointsTaken() const { return tracker_->qvcPointsTaken(); }
void SimulatorControl::failNextQvcResultRead(int errorCode) { tracker_->failNextQvcResultRead(errorCode); }

}  // namespace orv

namespace orv {

// Injected failures and accessory readings.

void SimulatorControl::failNextCall(const QString& operation, int errorCode, int times, int after)
{
    // The last three arguments are all ints, so a mix-up of errorCode, times and after would
    // compile unnoticed.
    tracker_->failNextCall(operation, errorCode, times, after);
}
void SimulatorControl::ignoreNextCall(const QString& operation, int times) { tracker_->ignoreNextCall(operation, times); }
void SimulatorControl::setProbeButtons(bool triggerPressed, int stylus) { tracker_->setProbeButtons(triggerPressed, stylus); }
void SimulatorControl::setAccessoryIndicator(int indicator) { tracker_->setAccessoryIndicator(indicator); }
void SimulatorControl::setDrxOperationMode(int mode) { tracker_->setDrxOperationMode(mode); }
void SimulatorControl::startManualClockAt(std::int64_t ms) { tracker_->startManualClockAt(ms); }

}  // namespace orv
