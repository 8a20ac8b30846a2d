/*
 * Moves the simulated head, searches for targets and measures with accessories. A typical request
 * checks its arguments under mutex_, computes where the head must go and starts a task with a
 * completion function. That function reads the target, beam and accessory when the task ends, so
 * changes made meanwhile decide the outcome. Mode and power changes take effect at once, while the
 * index search runs as a plain timed event outside the task system.
 */
#include "SimulatedTracker.h"

#include "SimulatedTrackerHelpers.h"
#include "ORVErrors.h"
#include "SimulatedProbe.h"

namespace orv {
namespace {

// These durations are in milliseconds. The search and level times go through tasks_.delayFor,
// whereas indexSearchMs is scheduled as it stands.
constexpr std::int64_t homeSettleMs = 500;
constexpr std::int64_t targetSearchMs = 2500;
constexpr std::int64_t accSearchMs = 1500;
constexpr std::int64_t virtualLevelMs = 4000;
constexpr std::int64_t indexSearchMs = 2000;
constexpr double azimuthLimitDeg = 270.0;
constexpr double elevationLowDeg = -60.0;
constexpr double elevationHighDeg = 79.0;
constexpr double remoteHomeCatchMm = 5.0;   // the beam sent to a remote home catches a target this near it

bool anglesInRange(double azimuth, double elevation)
{
    // The limits themselves are allowed, so azimuth -270 with elevation 79 passes and elevation
    // 79.5 does not. A NaN fails every comparison and is refused.
    return std::fabs(azimuth) <= azimuthLimitDeg && elevation >= elevationLowDeg && elevation <= elevationHighDeg;
}

}  // namespace

// Sends the beam to the nest for one of three target sizes, numbered 0 to 2. The argument is
// checked after readiness, so a busy tracker reports that first.
int SimulatedTracker::home(int smrIndex)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QString::number(smrIndex);
    int result = readyForTask(true);
    if (result == ORV_OK && (smrIndex < 0 || smrIndex > 2))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("Home", args, result);
    const Polar nest = trueNest(smrIndex);
    // A home that takes the target off a station of an ADM run: the operator brings it back there.
    const bool leftStation = !inNest_ && restIndex_ >= 0;
    // Everything the completion needs is captured by value. leftStation in particular must be read
    // before the task runs, because putting the target in the nest changes the resting state it is
    // computed from.
    result = startSlewTask(ORV_TASK_HOME, nest, homeSettleMs, [this, smrIndex, nest, leftStation](std::int64_t at) {
        // The operator puts the target into the nest of this size; with nobody to do it, the
        // head finds the target only where the user left it.
        if (!someoneNestsForHome() && !targetInNest(smrIndex))
            return int(ORV_ERR_NO_TARGET_IN_NEST);
        // The stored distance may differ from the true one, and the difference goes along as an
        // offset. If the parameter says 150.02 and the nest lies at 150.00, the offset is 0.02.
        const double believed = prm_.value(PrmStore::birdbathDistance + QString::number(smrIndex), nest.distance);
        restTargetAt(at, toCartesian(nest), true, TrackerModel::DistanceSource::Ifm, believed - nest.distance);
        lastHomeSmr_ = smrIndex;
        scheduleWalkOut(at, leftStation);
        return int(ORV_OK);
    });
    return logged("Home", args, result);
}

// Homes at a position given by the caller. The angles steer the head while x, y and z say where
// the target should be; the two are not compared with each other.
int SimulatedTracker::remoteHome(const RESET_CARTESIAN& p)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3, %4, %5, %6, %7")
                             .arg(p.x).arg(p.y).arg(p.z).arg(p.azimuth).arg(p.elevation).arg(int(p.ifm)).arg(p.mode);
    int result = readyForTask(true);
    const Vec3 position{p.x, p.y, p.z};
    // The distance test is written as a negation so that it refuses both the origin, which has no
    // direction, and a NaN.
    if (result == ORV_OK
        && (!finite({p.x, p.y, p.z, p.azimuth, p.elevation}) || !anglesInRange(p.azimuth, p.elevation)
            || !(toPolar(position).distance > 0.0)))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("RemoteHome", args, result);
    // Copied out because p is a reference to the caller's object, which may be gone when the task
    // completes.
    const bool ifm = p.ifm;
    result = startSlewTask(ORV_TASK_HOME, Polar{p.azimuth, p.elevation, 0.0}, homeSettleMs,
                           [this, position, ifm](std::int64_t at) {
                               // The operator brings the target to the position; with nobody to do
                               // it, the beam catches the target only where the user left it.
                               Vec3 target = position;
                               // With an operator the target is placed exactly at the position.
                               // Without one, a target 4 mm away is caught and keeps its own
                               // place, while one 6 mm away makes the task fail.
                               if (!someoneNestsForHome()) {
                                   if (distanceBetween(model_.target(), position) > remoteHomeCatchMm)
                                       return int(ORV_ERR_NO_TARGET_AT_POSITION);
                                   target = model_.target();
                               }
                               // The flag chooses the distance source after homing: the
                               // interferometer, or the ADM alone.
                               restTargetAt(at, target, false,
                                            ifm ? TrackerModel::DistanceSource::Ifm
                                                : TrackerModel::DistanceSource::AdmOnly);
                               return int(ORV_OK);
                           });
    return logged("RemoteHome", args, result);
}

int SimulatedTracker::jogTo(const TARGET_EXTENDED& target)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2").arg(target.azimuth).arg(target.elevation);
    int result = readyForTask(true);
    // Finiteness is tested before the range, so a NaN is reported as an invalid argument and not
    // as an angle out of range.
    if (result == ORV_OK && !finite({target.azimuth, target.elevation}))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK && !anglesInRange(target.azimuth, target.elevation))
        result = ORV_ERR_ANGLE_RANGE;
    if (result != ORV_OK)
        return logged("JogTo", args, result);
    result = startSlewTask(ORV_TASK_JOG_TO, Polar{target.azimuth, target.elevation, 0.0}, 0,
                           [](std::int64_t) { return int(ORV_OK); });
    return logged("JogTo", args, result);
}

int SimulatedTracker::jogBy(const TARGET_JOG& step)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2").arg(step.azimuth).arg(step.elevation);
    int result = readyForTask(true);
    // The step starts from the head angles at this moment. Nothing wraps around: from azimuth 260
    // a step of 15 leads to 275 and is refused, although a step of 10 is accepted.
    const Polar from = model_.headAngles(now());
    const Polar to{from.azimuth + step.azimuth, from.elevation + step.elevation, 0.0};
    if (result == ORV_OK && !finite({step.azimuth, step.elevation}))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK && !anglesInRange(to.azimuth, to.elevation))
        result = ORV_ERR_ANGLE_RANGE;
    if (result != ORV_OK)
        return logged("JogBy", args, result);
    result = startSlewTask(ORV_TASK_JOG_BY, to, 0, [](std::int64_t) { return int(ORV_OK); });
    return logged("JogBy", args, result);
}

// The distance is in metres and the radius in millimetres. The factor 1000 brings the distance to
// the model's unit, both for the limit here and for the beam point later.
int SimulatedTracker::targetSearch(float distanceM, float radiusMm, float speed)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3").arg(distanceM).arg(radiusMm).arg(speed);
    int result = readyForTask(true);
    if (result == ORV_OK
        && (!finite({distanceM, radiusMm}) || !(distanceM > 0.0f) || distanceM * 1000.0 > OperatorScript::maxDistanceMm
            || !(radiusMm > 0.0f)))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("TargetSearch", args, result);
    // A beam already on the target keeps its mode, and the search then succeeds at its end unless
    // the beam is lost meanwhile.
    const bool wasLocked = model_.beamOnTarget();
    if (!wasLocked)
        model_.setMode(ORV_MODE_TARGET_SEARCH);
    result = startTask(
        ORV_TASK_TARGET_SEARCH, tasks_.delayFor(targetSearchMs),
        [this, distanceM, radiusMm](std::int64_t at) {
            if (model_.beamOnTarget())
                return int(ORV_OK);
            // The search compares one point on the beam with the target. For a distance of 2 m and
            // a radius of 50 mm, the target must lie within 50 mm of the point 2000 mm out along
            // the beam.
            Polar beam = model_.headAngles(at);
            beam.distance = double(distanceM) * 1000.0;
            if (distanceBetween(toCartesian(beam), model_.target()) > double(radiusMm)) {
                model_.setMode(ORV_MODE_POSITION);
                return int(ORV_ERR_TARGET_NOT_FOUND);
            }
            // A lock found by searching takes its distance from the ADM; with the IfmOnly switch
            // on, it has no distance source.
            const bool ifmOnly = switches_[int(Switch::IfmOnly)];
            model_.lockOnTarget(at, ifmOnly ? TrackerModel::DistanceSource::None : TrackerModel::DistanceSource::AdmOnly);
            return int(ORV_OK);
        },
        [this](std::int64_t) {
            // Only a search without a lock returns to position mode, so a beam that holds the
            // target is left as it is.
            if (!model_.beamOnTarget())
                model_.setMode(ORV_MODE_POSITION);
        });
    return logged("TargetSearch", args, result);
}

int SimulatedTracker::accSearch()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = readyForTask(false);
    if (result == ORV_OK) {
        result = startTask(ORV_TASK_ACC_SEARCH, tasks_.delayFor(accSearchMs), [this](std::int64_t) {
            // The accessory is looked at when the search ends, so one attached or removed during
            // the wait still counts.
            return accessory_ == ORV_MODEL_NONE ? int(ORV_ERR_NO_ACCESSORY) : int(ORV_OK);
        });
    }
    return logged("AccSearch", QString(), result);
}

// Measuring takes a task, but switching the level off happens at once. It keeps the stored angles,
// so applyLevelFrame and levelFrame can still use them.
int SimulatedTracker::virtualLevel(bool measure)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = boolText(measure);
    int result = readyForTask(measure);
    if (result != ORV_OK)
        return logged("VirtualLevel", args, result);
    if (!measure) {
        levelApplied_ = false;
        model_.applyLevelFrame(false);
        return logged("VirtualLevel", args, ORV_OK);
    }
    result = startTask(ORV_TASK_VIRTUAL_LEVEL, tasks_.delayFor(virtualLevelMs), [this](std::int64_t) {
        // The tilt is read at the end of the task, applied immediately and stored in level_, where
        // levelFrame finds it. There is no rotation about the vertical, so the third value is 0.
        level_[0] = model_.tiltX();
        level_[1] = model_.tiltY();
        level_[2] = 0.0;
        levelMeasured_ = levelApplied_ = true;
        model_.applyLevelFrame(true, level_[0], level_[1]);
        return int(ORV_OK);
    });
    return logged("VirtualLevel", args, result);
}

bool SimulatedTracker::isProbe() const
{
    switch (accessory_) {
    case ORV_MODEL_KIVO_PROBE:
    case ORV_MODEL_KV360:
    case ORV_MODEL_KS360:
    case ORV_MODEL_LUMOPROBE:
    case ORV_MODEL_LUMOPROBE2: return true;
    default: return false;
    }
}

// Wider than isProbe: the DRX models have an attitude to display but no tip to measure.
bool SimulatedTracker::isSixDof() const
{
    return isProbe() || accessory_ == ORV_MODEL_DRX || accessory_ == ORV_MODEL_DRX2;
}

int SimulatedTracker::accMeasure(int samples, bool continuous)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2").arg(samples).arg(boolText(continuous));
    int result = readyForTask(false);
    if (result == ORV_OK && !isProbe())
        result = ORV_ERR_NO_ACCESSORY;
    if (result == ORV_OK && (samples <= 0 || samples > 100000))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("AccMeasure", args, result);
    // The sample count also sets the natural duration at one millisecond each, so 500 samples take
    // 500 ms before delayFor adjusts it.
    result = startTask(ORV_TASK_PROBE_MEASURE, tasks_.delayFor(samples), [this, samples](std::int64_t atMs) {
        // Checked at the end, so a beam lost during the measurement makes it fail and the earlier
        // tip remains.
        if (!model_.beamOnTarget())
            return int(ORV_ERR_BEAM_BROKEN);
        // Only this model goes through the probe library. For the other probes the target position
        // itself becomes the tip.
        if (accessory_ == ORV_MODEL_KIVO_PROBE)
            return measureWithProbe(atMs, samples);
        const Vec3 t = model_.target();
        tip_.x = t.x;
        tip_.y = t.y;
        tip_.z = t.z;
        haveTip_ = true;
        return int(ORV_OK);
    });
    return logged("AccMeasure", args, result);
}

// One record a sample, each through the probe library; the tip is their mean.
int SimulatedTracker::measureWithProbe(std::int64_t atMs, int samples)
{
    // The probe is opened on first use and then kept. After a failed open probe_ stays empty, so
    // the next measurement tries again.
    if (!probe_) {
        QString error;
        probe_ = SimulatedProbe::open(stateDirectory_ + QStringLiteral("/Probe"), 70000 + int(accessory_), &error);
        if (!probe_) {
            qWarning("Simulated tracker: the probe library is not usable: %s", qPrintable(error));
            return int(ORV_ERR_PROBE_LIBRARY);
        }
    }
    std::vector<SimulatedProbe::Pose> poses;
    poses.reserve(std::size_t(samples));
    // Each record is sampled at the same time atMs, the end of the task; the samples are not
    // spread over its duration.
    for (int i = 0; i < samples; ++i) {
        const REALTIME_INFO info = model_.sample(atMs);
        poses.push_back({info.accPitch, info.accYaw, info.accRoll, info.x, info.y, info.z});
    }
    const std::optional<Vec3> tip = probe_->measure(poses);
    // Without a result tip_ and haveTip_ are left alone, so tipPosition goes on returning the
    // earlier measurement, if there was one.
    if (!tip)
        return int(ORV_ERR_TASK_FAILED);
    tip_.x = tip->x;
    tip_.y = tip->y;
    tip_.z = tip->z;
    haveTip_ = true;
    return int(ORV_OK);
}

// Succeeds even when nothing is running or connected, so callers can use it without checking
// first.
int SimulatedTracker::abortTask()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    endRunningTask(ORV_ERR_TASK_ABORTED);
    scanning_ = false;   // a probe scan ends as any task does
    return logged("AbortTask", QString(), ORV_OK);
}

// ---------------------------------------------------------------------------------------
// Servo

int SimulatedTracker::switchMode(std::uint32_t mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    static const char* const names[] = {"SwitchToIdle", "SwitchToPosition", "SwitchToTrack"};
    // Limits the index to the table: any mode above 2 is logged under the last name.
    const char* name = names[std::min<std::uint32_t>(mode, 2)];
    int result = readyForTask(mode != ORV_MODE_IDLE);
    if (result != ORV_OK)
        return logged(name, QString(), result);
    servo_.rezero();
    // Tracking needs a beam on the target; without one the request still succeeds but ends in
    // ORV_MODE_TRACK_IDLE.
    if (mode == ORV_MODE_TRACK)
        model_.setMode(model_.beamOnTarget() ? ORV_MODE_TRACK : ORV_MODE_TRACK_IDLE);
    else
        model_.setMode(mode);
    return logged(name, QString(), ORV_OK);
}

int SimulatedTracker::setPower(bool enabled)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const char* name = enabled ? "PowerEnable" : "PowerDisable";
    const int result = readyForTask(false);
    if (result != ORV_OK)
        return logged(name, QString(), result);
    power_ = enabled;
    // Switching off also forces idle mode, while switching on leaves the mode unchanged.
    if (!enabled)
        model_.setMode(ORV_MODE_IDLE);
    return logged(name, QString(), ORV_OK);
}

// Returns as soon as the search has begun. No task is started, so its end shows only in the mode,
// after 2000 ms.
int SimulatedTracker::indexSearch()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const int result = readyForTask(true);
    if (result != ORV_OK)
        return logged("IndexSearch", QString(), result);
    // The encoders are searched for their index marks: the beam leaves the target and the
    // head rests in Idle afterwards.
    model_.breakBeam(now());
    model_.setMode(ORV_MODE_INDEX_SEARCH);
    events_.schedule(now() + indexSearchMs, [this] {
        // A mode chosen during the search must survive, so idle is set only if the search mode is
        // still active.
        if (model_.mode() == ORV_MODE_INDEX_SEARCH)
            model_.setMode(ORV_MODE_IDLE);
    });
    // Called after the event is queued, as in accScan, so that the new event is taken into
    // account.
    wake();
    return logged("IndexSearch", QString(), ORV_OK);
}

}  // namespace orv
