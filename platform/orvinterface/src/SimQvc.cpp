// The simulated tracker's geometric checks: the back-sight check task and the quick
// volumetric check task with its points, results and compensation updates.

#include "SimulatedTracker.h"

#include "ORVErrors.h"

#include <cmath>

namespace orv {
namespace {

constexpr std::int64_t backSightMs = 8000;       // flip to back face, measure, flip back
// 86,400,000 ms, far beyond any normal run: endQvcPoint() cancels this end and schedules its own
// once the fourth point is in.
constexpr std::int64_t qvcOpenEndedMs = 24LL * 3600 * 1000;  // the QVC task waits for its points
constexpr std::int64_t qvcPickLatencyMs = 300;   // a pick is taken up by the tracker's next cycle
constexpr std::int64_t qvcPointMeasureMs = 1500;
constexpr std::int64_t qvcComputeMs = 1000;
constexpr int qvcPoints = 4;
constexpr int fullQvcMode = 2;
// Used for the log text in updateQvc() alone; the number of values checked and applied there is
// GeometricErrorModel::parameterCount.
constexpr int qvcUpdateFloats = 14;   // the six results, then the eight further values

// A single NaN or infinity refuses the whole array, so the update calls add either all of their
// values to the parameters or none. A count of zero passes.
bool allFinite(const float* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i]))
            return false;
    }
    return true;
}

// Nine significant digits are enough to tell any two different floats apart, so the log shows
// exactly which values were passed.
QString floatsText(const float* values, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::number(double(values[i]), 'g', 9);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

// Only starts the task and returns. The head turns to back face part of the way through, and the
// completion takes the reading, turns the head back and fills backSight_, which backSightResult()
// and backSightDistance() read later.
int SimulatedTracker::backSightCheck()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = readyForTask(true);
    // A refusal from readyForTask() goes first; a missing beam, a mode other than Track or a
    // missing distance source all come out as a broken beam.
    const bool tracking = model_.beamOnTarget() && model_.mode() == ORV_MODE_TRACK
                          && model_.distanceSource() != TrackerModel::DistanceSource::None;
    if (result == ORV_OK && !tracking)
        result = ORV_ERR_BEAM_BROKEN;
    if (result != ORV_OK)
        return logged("BKSightChecking", QString(), result);
    const std::int64_t delay = tasks_.delayFor(backSightMs);
    result = startTask(
        ORV_TASK_BACKSIGHT_CHECK, delay,
        [this](std::int64_t atMs) {
            // The tracker's own reading at the end of its back sight, kept with the result.
            const REALTIME_INFO reading = model_.sample(atMs);
            // The sample above has to be taken before this turn, since haveDistance below accepts
            // only a reading with frontSight false. Turning back before the beam check leaves the
            // head on its front face when the check fails too.
            model_.setBackFace(false);
            if (!model_.beamOnTarget())
                return int(ORV_ERR_BEAM_BROKEN);
            // An unusable distance does not spoil the check: the angles are still stored as valid,
            // and only backSightDistance() then answers ORV_ERR_NO_MEASUREMENT.
            backSight_.haveDistance = !reading.frontSight && reading.operationMode == ORV_MODE_TRACK
                                      && !reading.distanceError && std::isfinite(reading.distance);
            backSight_.distance = backSight_.haveDistance ? reading.distance : 0.0f;
            const Polar target = toPolar(model_.target());
            const GeometricErrorModel::Difference d
                = geometry_.frontBackDifference(prm_, target.elevation, target.distance);
            // The modelled difference is split evenly about the target's own angles. With an
            // azimuth of 30 and a difference of 0.004, x is 30.002 and z is 29.998, and
            // difference.x gives 0.004 again.
            backSight_.angles.x = target.azimuth + d.azimuth / 2.0;
            backSight_.angles.y = target.elevation + d.elevation / 2.0;
            backSight_.angles.z = target.azimuth - d.azimuth / 2.0;
            backSight_.angles.w = target.elevation - d.elevation / 2.0;
            backSight_.difference.x = backSight_.angles.x - backSight_.angles.z;
            backSight_.difference.y = backSight_.angles.y - backSight_.angles.w;
            backSight_.valid = true;
            return int(ORV_OK);
        },
        [this](std::int64_t) { model_.setBackFace(false); });
    // The turn event is not cancelled with the task, so it compares sequence numbers; otherwise an
    // event left from an ended check could turn the head during a later task. For a delay of 8000
    // ms it falls at 3200 ms.
    const int sequence = tasks_.current().sequence;
    events_.schedule(now() + delay * 2 / 5, [this, sequence] {
        if (tasks_.running() && tasks_.current().sequence == sequence)
            model_.setBackFace(true);
    });
    wake();
    return logged("BKSightChecking", QString(), result);
}

int SimulatedTracker::backSightResult(D_VECTOR4& angles, D_VECTOR2& difference, bool& valid)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // Cleared before any check, so a failed call cannot leave an old true behind; angles and
    // difference are written only on success.
    valid = false;
    if (!connected_)
        return logged("getBKCheckingResult", QString(), ORV_ERR_NOT_CONNECTED);
    // Asking uses up one count of an injected failure, so it comes after the connection check: a
    // call while disconnected leaves the failure waiting.
    if (const int fault = injectedFailure("getBKCheckingResult"))
        return logged("getBKCheckingResult", QString(), fault);
    if (!backSight_.valid)
        return logged("getBKCheckingResult", QString(), ORV_ERR_NO_MEASUREMENT);
    angles = backSight_.angles;
    difference = backSight_.difference;
    valid = true;
    const QString args = QStringLiteral("%1, %2").arg(difference.x, 0, 'g', 9).arg(difference.y, 0, 'g', 9);
    return logged("getBKCheckingResult", args, ORV_OK);
}

int SimulatedTracker::backSightDistance(float& distance)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("getBKCheckingDistance", QString(), ORV_ERR_NOT_CONNECTED);
    if (const int fault = injectedFailure("getBKCheckingDistance"))
        return logged("getBKCheckingDistance", QString(), fault);
    if (!backSight_.valid || !backSight_.haveDistance)
        return logged("getBKCheckingDistance", QString(), ORV_ERR_NO_MEASUREMENT);
    distance = backSight_.distance;
    return logged("getBKCheckingDistance", QString::number(double(distance), 'f', 3), ORV_OK);
}

// Builds the end of the task for two places: startQvc() hands it over with the day-long delay, and
// endQvcPoint() schedules it anew after the last point.
SimulatedTracker::Completion SimulatedTracker::qvcCompletion()
{
    return [this](std::int64_t) {
        qvc_.active = false;
        // One point without a beam fails the whole run, but only here at its end. haveResult then
        // stays false, as startQvc() reset it.
        if (qvc_.beamLeftPoint)
            return int(ORV_ERR_BEAM_BROKEN);
        // The results come from the model and the parameters as they stand at this moment, not
        // from the measured points; those supply only the further values below.
        for (int i = 0; i < GeometricErrorModel::parameterCount; ++i)
            qvc_.results[i] = float(geometry_.residual(prm_, i));
        std::copy(qvc_.pointDifferences, qvc_.pointDifferences + 8, qvc_.further);
        qvc_.haveResult = true;
        return int(ORV_OK);
    };
}

int SimulatedTracker::startQvc(int mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QString::number(mode);
    int result = readyForTask(true);
    if (result == ORV_OK && mode != fullQvcMode)
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("startQVC", args, result);
    // The number has to outlive the reset of qvc_. If it started again from its default, a pick
    // event left from an earlier run could match the new run and be taken for one of its points.
    const int generation = qvc_.generation + 1;
    qvc_ = QvcRun();
    qvc_.generation = generation;
    qvc_.active = true;
    // This second callback ends the run without a result. Raising the generation makes pick and
    // measuring events still in the queue do nothing.
    result = startTask(ORV_TASK_QVC, qvcOpenEndedMs, qvcCompletion(), [this](std::int64_t) {
        qvc_.active = false;
        ++qvc_.generation;
    });
    return logged("startQVC", args, result);
}

// Polled during a run and not logged. The count is filled in even when an error is returned, and a
// run that has finished well also answers ORV_ERR_TASK_FAILED, because active is false by then.
int SimulatedTracker::qvcStatus(int& pointsTaken, bool& ready, bool& done)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    ready = false;
    done = false;
    pointsTaken = qvc_.pointsTaken;
    if (!connected_)
        return ORV_ERR_NOT_CONNECTED;
    if (!qvc_.active)
        return ORV_ERR_TASK_FAILED;
    // After the fourth point the run is still active while the results are computed, but 4 < 4 is
    // false, so no further pick is invited.
    const bool idle = !qvc_.pickPending && !qvc_.measuring && qvc_.pointsTaken < qvcPoints;
    ready = idle && model_.beamOnTarget() && model_.mode() == ORV_MODE_TRACK;
    // The tracker keeps saying done for the previous point until it takes up the next pick.
    done = qvc_.lastDone;
    return ORV_OK;
}

// Only books the pick: 300 ms later beginQvcPoint() starts the measurement, and 1500 ms after that
// endQvcPoint() stores it, 1800 ms in all.
int SimulatedTracker::qvcPick()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && !qvc_.active)
        result = ORV_ERR_TASK_FAILED;
    // One pick at a time and four in a run; this limit also keeps endQvcPoint() inside the eight
    // entries of pointDifferences.
    if (result == ORV_OK && (qvc_.pickPending || qvc_.measuring || qvc_.pointsTaken >= qvcPoints))
        result = ORV_ERR_TASK_RUNNING;
    if (result == ORV_OK && !model_.beamOnTarget())
        result = ORV_ERR_BEAM_BROKEN;
    if (result != ORV_OK)
        return logged("QVCPick", QString(), result);
    qvc_.pickPending = true;
    const int generation = qvc_.generation;
    events_.schedule(now() + qvcPickLatencyMs, [this, generation] { beginQvcPoint(generation); });
    wake();
    return logged("QVCPick", QString::number(qvc_.pointsTaken), ORV_OK);
}

void SimulatedTracker::beginQvcPoint(int generation)
{
    if (!qvc_.active || qvc_.generation != generation)
        return;
    qvc_.pickPending = false;
    qvc_.measuring = true;
    // Cleared here and not in qvcPick(), so a caller that polls right after a pick can still see
    // the previous point's done for up to 300 ms.
    qvc_.lastDone = false;
    events_.schedule(eventNowMs_ + qvcPointMeasureMs, [this, generation] { endQvcPoint(generation); });
}

void SimulatedTracker::endQvcPoint(int generation)
{
    if (!qvc_.active || qvc_.generation != generation)
        return;
    // The point is stored and counted even without the beam; the flag stays set for the rest of
    // the run and decides its outcome in qvcCompletion().
    if (!model_.beamOnTarget())
        qvc_.beamLeftPoint = true;
    const Polar target = toPolar(model_.target());
    const GeometricErrorModel::Difference d = geometry_.frontBackDifference(prm_, target.elevation, target.distance);
    // Each point fills a pair, azimuth then elevation: the third point, with pointsTaken still 2,
    // writes entries 4 and 5. The count may therefore rise only afterwards.
    qvc_.pointDifferences[2 * qvc_.pointsTaken] = float(d.azimuth);
    qvc_.pointDifferences[2 * qvc_.pointsTaken + 1] = float(d.elevation);
    ++qvc_.pointsTaken;
    qvc_.measuring = false;
    qvc_.lastDone = true;
    if (qvc_.pointsTaken < qvcPoints || !tasks_.running() || tasks_.current().code != ORV_TASK_QVC)
        return;
    // Every point is in: the task ends once the parameters are computed.
    events_.cancel(tasks_.current().eventId);
    // The day-long end is cancelled above so that the task cannot finish twice. The new event's id
    // goes to tasks_, which would otherwise still hold the cancelled one.
    const Completion complete = qvcCompletion();
    const std::uint64_t id = events_.schedule(eventNowMs_ + tasks_.delayFor(qvcComputeMs),
                                              [this, complete] { finishTask(complete); });
    tasks_.setEvent(id);
}

// The caller provides room for six results and eight further values; neither array is touched on
// failure. Reading does not clear the result, so it can be read again.
int SimulatedTracker::qvcResult(float* results, float* further)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!results || !further))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK && !qvc_.haveResult)
        result = ORV_ERR_NO_MEASUREMENT;
    // The injected failure is used up only by a call that would have succeeded, so polling before
    // the result exists does not spend it.
    if (result == ORV_OK && failNextQvcResult_ != 0) {
        result = failNextQvcResult_;
        failNextQvcResult_ = 0;
    }
    if (result != ORV_OK)
        return logged("getQVCResult", QString(), result);
    std::copy(qvc_.results, qvc_.results + 6, results);
    std::copy(qvc_.further, qvc_.further + 8, further);
    return logged("getQVCResult", floatsText(results, 6), ORV_OK);
}

// Runs no due events first, as the tolerances do not depend on the run. A call refused for its
// argument leaves the waiting read failure in place.
int SimulatedTracker::qvcTolerance(float* tolerances)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && !tolerances)
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = takeReadFailure();
    if (result == ORV_OK)
        GeometricErrorModel::tolerances(tolerances);
    return logged("getQVCTolerance", QString(), result);
}

int SimulatedTracker::updateQvc(const float* results)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK)
        result = injectedFailure("updateQVC");
    if (result == ORV_OK && (!results || !allFinite(results, GeometricErrorModel::parameterCount)))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = takeWriteFailure();
    // All 14 values are read for the log, even when the call is refused, so a non-null array has
    // to be that long.
    const QString args = results ? floatsText(results, qvcUpdateFloats) : QString();
    // Added to the compensation already held, not put in its place: sending the same results twice
    // applies them twice.
    if (result == ORV_OK)
        GeometricErrorModel::addCompensation(prm_, 0, results, GeometricErrorModel::parameterCount);
    return logged("updateQVC", args, result);
}

int SimulatedTracker::updateOnePointQvc(const float* beamDeviations)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK)
        result = injectedFailure("updateOnePointQVC");
    if (result == ORV_OK && (!beamDeviations || !allFinite(beamDeviations, 2)))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = takeWriteFailure();
    const QString args = beamDeviations ? floatsText(beamDeviations, 2) : QString();
    // The two values go to TBeamDeviation and the parameter after it, again on top of what is
    // there.
    if (result == ORV_OK)
        GeometricErrorModel::addCompensation(prm_, GeometricErrorModel::TBeamDeviation, beamDeviations, 2);
    return logged("updateOnePointQVC", args, result);
}

// Changes the simulated error itself, while the update calls change the compensation in prm_;
// residual() and frontBackDifference() work from both.
void SimulatedTracker::setGeometricError(int parameter, double value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    useTrackerErrorsFile();
    geometry_.setError(parameter, value);
    keepTrackerErrors();
}

double SimulatedTracker::geometricError(int parameter) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return geometry_.error(parameter);
}

// Holds for one read that would otherwise succeed; zero withdraws a failure still waiting.
void SimulatedTracker::failNextQvcResultRead(int errorCode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failNextQvcResult_ = errorCode;
}

// Unlike qvcStatus() this does not run due events first, so a point whose time has passed may not
// be counted yet.
int SimulatedTracker::qvcPointsTaken() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return qvc_.pointsTaken;
}

}  // namespace orv
