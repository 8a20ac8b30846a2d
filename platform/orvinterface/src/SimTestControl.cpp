/*
 * Gives tests and simulation controls direct access to the tracker's settings, clock and recorded
 * state. Each function except prmPathUnlocked takes the tracker's mutex, so a change cannot fall
 * into the middle of a device operation. Where a change depends on simulated time, catchUp first
 * runs the events already due under the old state. Changes to the clock or the event queue then
 * call wake, because the real time until the next event may differ. Several settings are copied
 * into the model or the task runner as well as kept here.
 */
#include "SimulatedTracker.h"

#include "SimulatedTrackerHelpers.h"
#include "ORVErrors.h"
#include "SimulatedProbe.h"

namespace orv {

// ---------------------------------------------------------------------------------------
// Test control

void SimulatedTracker::setTrackerId(int id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The parameter file and the errors file are both named after this number, so later path
    // lookups follow the new one.
    trackerId_ = id;
}

void SimulatedTracker::setDefaultAddress(const QString& address)
{
    std::lock_guard<std::mutex> lock(mutex_);
    defaultAddress_ = address;
}

void SimulatedTracker::setUnreachable(const QString& address, bool unreachable)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Insertion and removal trim the address alike, so an entry made with surrounding blanks can
    // be removed without them.
    if (unreachable)
        unreachable_.insert(address.trimmed());
    else
        unreachable_.remove(address.trimmed());
}

void SimulatedTracker::setTrackerTypeName(const QString& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    typeName_ = name;
}

void SimulatedTracker::setAccessoryModelForTest(ORVDEVICE_MODEL model)
{
    std::lock_guard<std::mutex> lock(mutex_);
    accessory_ = model;
    model_.setAccessoryModel(model);
}

void SimulatedTracker::setOpticalSwitch(bool present)
{
    std::lock_guard<std::mutex> lock(mutex_);
    opticalSwitch_ = present;
}

void SimulatedTracker::setNewHomingTechnique(bool present)
{
    std::lock_guard<std::mutex> lock(mutex_);
    newHoming_ = present;
}

void SimulatedTracker::setAccessoryAttitude(double pitch, double yaw, double roll)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setAccessoryAttitude(pitch, yaw, roll);
}

void SimulatedTracker::setWirelessAccessoryPresent(bool present)
{
    std::lock_guard<std::mutex> lock(mutex_);
    wirelessPresent_ = present;
    // The pattern needs both a started loopback and an accessory. Removing the accessory leaves
    // loopback_ as it is, so putting it back resumes the pattern.
    model_.setLoopbackPattern(loopback_ && present);
}

void SimulatedTracker::forceNextTaskResult(bool success, int errorCode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.forceNextResult(success, errorCode);
}

void SimulatedTracker::setNextTaskDelay(int ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A negative delay counts as 0 here, whereas setTaskDelay keeps negative values distinct from
    // 0.
    tasks_.setNextDelay(std::max(0, ms));
}

void SimulatedTracker::setTaskDelay(int ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Any negative value is passed on as -1: -250 becomes -1, while 0 stays a delay of 0.
    tasks_.setFixedDelay(ms < 0 ? -1 : ms);
}

void SimulatedTracker::breakBeam()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    model_.breakBeam(now());
}

void SimulatedTracker::scheduleBeamBreak(int afterMs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // The action runs inside catchUp, with the mutex already held, and uses the event's own due
    // time. Scheduled at 1000 with afterMs 250, the beam breaks at 1250 even if the events are
    // only processed at 1300.
    events_.schedule(now() + std::max(0, afterMs), [this] { model_.breakBeam(eventNowMs_); });
    wake();
}

bool SimulatedTracker::loadScenario(const QString& text, QString* error)
{
    // Parsing fills a local script before the lock is taken, so a text that fails leaves the
    // present script and its position untouched.
    OperatorScript parsed;
    if (!OperatorScript::parse(text, parsed, error))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    script_ = parsed;
    // The index and the pending failure belong to the old script. Kept, they would make startTask
    // look up a fail code at that index in the new one.
    restIndex_ = -1;
    restFailPending_ = false;
    return true;
}

int SimulatedTracker::scenarioStep() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The answer is -1 in a nest and also before the first rest position of the script has been
    // reached.
    return inNest_ ? -1 : restIndex_;
}

void SimulatedTracker::setTargetPosition(const Vec3& position)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Events already due still see the target at its old place and the old nest state.
    catchUp();
    inNest_ = false;
    model_.moveTarget(position, now());
}

void SimulatedTracker::setClockMode(ClockMode mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Time that has passed under the old mode is settled first; the dispatcher must then work out
    // its waiting time again.
    catchUp();
    clock_.setMode(mode);
    wake();
}

void SimulatedTracker::setClockSpeed(double factor)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    clock_.setSpeed(factor);
    wake();
}

void SimulatedTracker::advanceClock(std::int64_t ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The first pass settles what is due before the jump, the second runs the events inside it in
    // time order. With a standing clock at 1000 and a step of 500, events at 1200 and 1400 each
    // see their own time, and eventNowMs_ ends at 1500. The capture is flushed last, so that it
    // samples the model after those events.
    catchUp();
    clock_.advance(ms);
    catchUp();
    flushCapture();
    wake();
}

std::int64_t SimulatedTracker::clockMs() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return now();
}

void SimulatedTracker::setNoiseSeed(std::uint32_t seed)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setNoiseSeed(seed);
    // The sigma measurement draws its noise from its own copy of the seed, so both must change
    // together for a repeatable run.
    sigmaSeed_ = seed;
}

void SimulatedTracker::setNoiseEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setNoiseEnabled(enabled);
}

void SimulatedTracker::setStateDirectory(const QString& path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the path changes here. The parameters and errors in memory stay as they are until the
    // files at the new path are used.
    stateDirectory_ = path;
    probe_.reset(); // the probe's folder lies in the state directory
}

QString SimulatedTracker::stateDirectory() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stateDirectory_;
}

QString SimulatedTracker::prmFilePath() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return prmPathUnlocked();
}

QString SimulatedTracker::prmPathUnlocked() const
{
    // The caller holds the mutex. It is not recursive, so a function that already holds it must
    // use this one and not prmFilePath.
    return stateDirectory_ + QLatin1Char('/') + PrmStore::fileName(trackerId_);
}

double SimulatedTracker::prmValue(const QString& key, double fallback) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return prm_.value(key, fallback);
}

void SimulatedTracker::setPrmValue(const QString& key, double value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    prm_.setValue(key, value);
    // The model works with values taken from the store, so a changed parameter has to be applied
    // to it again.
    applyPrmToModel();
}

bool SimulatedTracker::isConnected() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return connected_;
}

int SimulatedTracker::runningTask() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.running() ? tasks_.current().code : 0;
}

void SimulatedTracker::setAdmError(double scale, double offsetMm)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // This must come before the assignments: reading the file at a new path overwrites the errors
    // in memory, ADM values included. It also brings in the geometric and nest errors that
    // keepTrackerErrors then writes back with the new pair.
    useTrackerErrorsFile();
    model_.adm().scaleError = scale;
    model_.adm().offsetErrorMm = offsetMm;
    keepTrackerErrors();
}

double SimulatedTracker::admScaleError() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.adm().scaleError;
}

double SimulatedTracker::admOffsetErrorMm() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.adm().offsetErrorMm;
}

float SimulatedTracker::admUserParam(int index) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return float(prm_.value(PrmStore::admUserParam + QString::number(index)));
}

void SimulatedTracker::setThermalDrift(double warmUpSlopeMmPerV, double settledSlopeMmPerV, std::int64_t kneeMs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    model_.setThermalDrift(TrackerModel::ThermalDrift{warmUpSlopeMmPerV, settledSlopeMmPerV, kneeMs});
}

void SimulatedTracker::setAdmSplineFilePresent(bool present)
{
    std::lock_guard<std::mutex> lock(mutex_);
    admSplineFile_ = present;
}

int SimulatedTracker::opticalSwitchModeForTest() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return opticalSwitchMode_;
}

bool SimulatedTracker::switchState(Switch which) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The array has Switch::Count entries, so Count itself is not a valid argument.
    return switches_[int(which)];
}

float SimulatedTracker::smrAdmOffset() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return float(model_.adm().smrOffsetMm);
}

bool SimulatedTracker::powerEnabled() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return power_;
}

QStringList SimulatedTracker::callLog() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return log_.entries();
}

int SimulatedTracker::callCount(const QString& operation) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The temporary byte array lives until the end of the full expression, so its pointer stays
    // valid for the call.
    return log_.count(operation.toLatin1().constData());
}

void SimulatedTracker::clearCallLog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
}

}  // namespace orv
