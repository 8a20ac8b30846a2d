#include "SimulatedTracker.h"

#include "ErrorCatalog.h"
#include "MessageHook.h"
#include "SimulatedProbe.h"
#include "ORVErrors.h"
#include "TaskDispatcher.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {
namespace {

constexpr std::int64_t connectMs = 1500;
constexpr std::int64_t unreachableTimeoutMs = 3000;
constexpr std::int64_t invalidAddressMs = 100;
constexpr std::int64_t homeSettleMs = 500;
// How long the operator leaves the target in the nest after a home before carrying it out to
// the next station of an ADM run: long enough for the pages' 4 s of unbroken beam.
constexpr std::int64_t walkOutDelayMs = 6000;
constexpr std::int64_t targetSearchMs = 2500;
constexpr std::int64_t accSearchMs = 1500;
constexpr std::int64_t virtualLevelMs = 4000;
constexpr std::int64_t indexSearchMs = 2000;
constexpr double azimuthLimitDeg = 270.0;
constexpr double elevationLowDeg = -60.0;
constexpr double elevationHighDeg = 79.0;

bool parseIpv4(const QString& text, unsigned char bytes[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part) {
            if (!c.isDigit())
                return false;
        }
        const int value = part.toInt();
        if (value > 255)
            return false;
        bytes[i] = static_cast<unsigned char>(value);
    }
    return true;
}

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool anglesInRange(double azimuth, double elevation)
{
    return std::fabs(azimuth) <= azimuthLimitDeg && elevation >= elevationLowDeg && elevation <= elevationHighDeg;
}

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

TRACKER_TYPE typeForName(const QString& name)
{
    if (name == QLatin1String("Morvik"))
        return TRACKER_MORVIK;
    if (name == QLatin1String("ZandorTracker"))
        return TRACKER_ZANDOR;
    if (name == QLatin1String("Veltar Tracker"))
        return TRACKER_VELTAR;
    if (name == QLatin1String("Morvik Plus"))
        return TRACKER_MORVIK_PLUS;
    return TRACKER_UNKNOWN;
}

}  // namespace

SimulatedTracker::SimulatedTracker()
    : script_(OperatorScript::builtIn()), alive_(std::make_shared<std::atomic<bool>>(true)),
      stateDirectory_(PrmStore::defaultStateDirectory())
{
    double nests[3];
    for (int i = 0; i < 3; ++i)
        nests[i] = TrackerModel::nest(i).distance;
    prm_ = PrmStore::factoryDefaults(nests);
    applyPrmToModel();
}

SimulatedTracker::~SimulatedTracker()
{
    *alive_ = false;
    if (!dispatcher_)
        return;
    if (dispatcher_->thread() == QThread::currentThread())
        delete dispatcher_;
    else
        dispatcher_->deleteLater();
}

// ---------------------------------------------------------------------------------------
// Simulation machinery

void SimulatedTracker::catchUp()
{
    const std::int64_t target = now();
    std::int64_t at = 0;
    EventQueue::Action action;
    while (events_.takeDue(target, at, action)) {
        eventNowMs_ = at;
        action();
    }
    eventNowMs_ = target;
}

std::int64_t SimulatedTracker::pump()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    flushCapture();
    const std::int64_t next = events_.nextDue();
    if (next == EventQueue::never)
        return -1;
    return clock_.realDelayUntil(next);
}

void SimulatedTracker::wake()
{
    if (dispatcher_)
        dispatcher_->wake();
}

void SimulatedTracker::ensureDispatcher()
{
    QThread* const caller = QThread::currentThread();
    if (dispatcher_ && dispatcher_->thread() == caller)
        return;
    if (dispatcher_) {
        // Reports now go to the new caller's thread; the old dispatcher delivers nothing more.
        *alive_ = false;
        dispatcher_->deleteLater();
        alive_ = std::make_shared<std::atomic<bool>>(true);
    }
    dispatcher_ = new TaskDispatcher([this] { return pump(); }, alive_);
}

void SimulatedTracker::flushCapture()
{
    if (!fifo_.armed() || QThread::currentThread() != captureThread_)
        return;
    touchArmedBuffer();
    fifo_.flush(eventNowMs_, [this](std::int64_t atMs) { return model_.sample(atMs); });
}

int SimulatedTracker::logged(const char* operation, const QString& arguments, int result)
{
    if (fifo_.armed() && QThread::currentThread() == captureThread_)
        touchArmedBuffer();
    log_.add(QLatin1String(operation), arguments, result);
    return result;
}

// ---------------------------------------------------------------------------------------
// Tasks

int SimulatedTracker::readyForTask(bool needsPower) const
{
    if (!connected_)
        return ORV_ERR_NOT_CONNECTED;
    if (tasks_.running())
        return ORV_ERR_TASK_RUNNING;
    if (needsPower && !power_)
        return ORV_ERR_POWER_DISABLED;
    return ORV_OK;
}

int SimulatedTracker::startTask(int code, std::int64_t delayMs, Completion complete, AbortAction onAbort)
{
    const bool scenarioFails = restFailPending_ && !inNest_ && restIndex_ >= 0;
    tasks_.begin(code, std::move(onAbort));
    if (scenarioFails) {
        restFailPending_ = false;
        tasks_.failUnlessForced(script_.at(restIndex_).failCode);
    }
    const std::uint64_t id = events_.schedule(now() + delayMs, [this, complete] { finishTask(complete); });
    tasks_.setEvent(id);
    wake();
    return ORV_OK;
}

int SimulatedTracker::startSlewTask(int code, const Polar& to, std::int64_t settleMs, Completion complete)
{
    const std::int64_t delay = tasks_.delayFor(TrackerModel::slewTimeMs(model_.headAngles(now()), to) + settleMs);
    model_.startSlew(to.azimuth, to.elevation, now(), now() + delay);
    return startTask(code, delay, std::move(complete), [this](std::int64_t at) { model_.stopSlew(at); });
}

void SimulatedTracker::restTargetAt(std::int64_t atMs, const Vec3& position, bool nest,
                                    TrackerModel::DistanceSource source, double ifmOffsetMm)
{
    model_.placeTarget(position);
    model_.setExtraNoise(0.0);
    inNest_ = nest;
    if (nest)
        holdingTarget_ = false;
    model_.lockOnTarget(atMs, source, ifmOffsetMm);
}

void SimulatedTracker::finishTask(const Completion& complete)
{
    const TaskRunner::Task& task = tasks_.current();
    int error = ORV_OK;
    if (task.outcome.forced && !task.outcome.success) {
        if (task.onAbort)
            task.onAbort(eventNowMs_);
        error = task.outcome.errorCode;
    } else {
        error = complete(eventNowMs_);
        if (task.outcome.forced)
            error = ORV_OK;
    }
    const TaskRunner::Task ended = tasks_.end();
    report(ended.code, ended.sequence, error);
}

void SimulatedTracker::report(int code, int sequence, int errorCode)
{
    if (!dispatcher_)
        return;
    TASK_RESULT result;
    result.sequence = sequence;
    result.taskCode = code;
    result.success = errorCode == ORV_OK;
    result.errorCode = errorCode;
    dispatcher_->deliver(callback_, context_, result);
}

void SimulatedTracker::endRunningTask(int errorCode)
{
    if (!tasks_.running())
        return;
    const TaskRunner::Task ended = tasks_.end();
    events_.cancel(ended.eventId);
    if (ended.onAbort)
        ended.onAbort(eventNowMs_);
    report(ended.code, ended.sequence, errorCode);
}

int SimulatedTracker::connect(const QString& workingDirectory, int deviceType, ORVTaskCallback callback,
                              void* context, const QString& address)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3").arg(workingDirectory).arg(deviceType).arg(address);
    if (tasks_.running())
        return logged("Connect", args, ORV_ERR_TASK_RUNNING);
    ensureDispatcher();
    callback_ = callback;
    context_ = context;
    sessionKnown_ = true;
    if (connected_) {
        fifo_.stop();
        loopback_ = false;
        model_.setLoopbackPattern(false);
        connected_ = false;
    }
    const QString wanted = address.trimmed().isEmpty() ? defaultAddress_ : address.trimmed();
    unsigned char bytes[4] = {0, 0, 0, 0};
    int failure = ORV_OK;
    std::int64_t natural = connectMs;
    if (!parseIpv4(wanted, bytes)) {
        failure = ORV_ERR_INVALID_ADDRESS;
        natural = invalidAddressMs;
    } else if (unreachable_.contains(wanted)) {
        failure = ORV_ERR_UNREACHABLE;
        natural = unreachableTimeoutMs;
    }
    const int result = startTask(ORV_TASK_CONNECT, tasks_.delayFor(natural), [this, failure, bytes](std::int64_t) {
        if (failure != ORV_OK)
            return failure;
        std::copy(bytes, bytes + 4, address_);
        connected_ = true;
        onConnected();
        return int(ORV_OK);
    });
    return logged("Connect", args, result);
}

void SimulatedTracker::onConnected()
{
    const QString path = prmPathUnlocked();
    if (QFile::exists(path)) {
        QString error;
        if (!prm_.load(path, &error))
            qWarning("Simulated tracker: parameter file not usable, factory values used: %s", qPrintable(error));
    }
    applyPrmToModel();
    power_ = true;
    model_.setAccessoryModel(accessory_);
    model_.setMode(ORV_MODE_IDLE);
}

void SimulatedTracker::applyPrmToModel()
{
    AdmErrorModel& adm = model_.adm();
    adm.userInterceptMm = prm_.value(PrmStore::admUserParam + QLatin1Char('0'));
    adm.userSlope = prm_.value(PrmStore::admUserParam + QLatin1Char('1'));
}

int SimulatedTracker::disconnect()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const bool connecting = tasks_.running() && tasks_.current().code == ORV_TASK_CONNECT;
    if (!connected_ && !connecting)
        return logged("DisConnect", QString(), ORV_ERR_NOT_CONNECTED);
    endRunningTask(ORV_ERR_TASK_ABORTED);
    flushCapture();
    fifo_.stop();
    servo_.stop();
    scanning_ = false;
    loopback_ = false;
    model_.setLoopbackPattern(false);
    connected_ = false;
    return logged("DisConnect", QString(), ORV_OK);
}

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
    const Polar nest = TrackerModel::nest(smrIndex);
    // A home that takes the target off a station of an ADM run: the operator brings it back there.
    const bool leftStation = !inNest_ && restIndex_ >= 0;
    result = startSlewTask(ORV_TASK_HOME, nest, homeSettleMs, [this, smrIndex, nest, leftStation](std::int64_t at) {
        // The operator has put the target into the nest of this size.
        const double believed = prm_.value(PrmStore::birdbathDistance + QString::number(smrIndex), nest.distance);
        restTargetAt(at, toCartesian(nest), true, TrackerModel::DistanceSource::Ifm, believed - nest.distance);
        lastHomeSmr_ = smrIndex;
        scheduleWalkOut(at, leftStation);
        return int(ORV_OK);
    });
    return logged("Home", args, result);
}

int SimulatedTracker::remoteHome(const RESET_CARTESIAN& p)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3, %4, %5, %6, %7")
                             .arg(p.x).arg(p.y).arg(p.z).arg(p.azimuth).arg(p.elevation).arg(int(p.ifm)).arg(p.mode);
    int result = readyForTask(true);
    const Vec3 position{p.x, p.y, p.z};
    if (result == ORV_OK
        && (!finite({p.x, p.y, p.z, p.azimuth, p.elevation}) || !anglesInRange(p.azimuth, p.elevation)
            || !(toPolar(position).distance > 0.0)))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("RemoteHome", args, result);
    const bool ifm = p.ifm;
    result = startSlewTask(ORV_TASK_HOME, Polar{p.azimuth, p.elevation, 0.0}, homeSettleMs,
                           [this, position, ifm](std::int64_t at) {
                               restTargetAt(at, position, false,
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
    const bool wasLocked = model_.beamOnTarget();
    if (!wasLocked)
        model_.setMode(ORV_MODE_TARGET_SEARCH);
    result = startTask(
        ORV_TASK_TARGET_SEARCH, tasks_.delayFor(targetSearchMs),
        [this, distanceM, radiusMm](std::int64_t at) {
            if (model_.beamOnTarget())
                return int(ORV_OK);
            Polar beam = model_.headAngles(at);
            beam.distance = double(distanceM) * 1000.0;
            if (distanceBetween(toCartesian(beam), model_.target()) > double(radiusMm)) {
                model_.setMode(ORV_MODE_POSITION);
                return int(ORV_ERR_TARGET_NOT_FOUND);
            }
            const bool ifmOnly = switches_[int(Switch::IfmOnly)];
            model_.lockOnTarget(at, ifmOnly ? TrackerModel::DistanceSource::None : TrackerModel::DistanceSource::AdmOnly);
            return int(ORV_OK);
        },
        [this](std::int64_t) {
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
            return accessory_ == ORV_MODEL_NONE ? int(ORV_ERR_NO_ACCESSORY) : int(ORV_OK);
        });
    }
    return logged("AccSearch", QString(), result);
}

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
    result = startTask(ORV_TASK_PROBE_MEASURE, tasks_.delayFor(samples), [this, samples](std::int64_t atMs) {
        if (!model_.beamOnTarget())
            return int(ORV_ERR_BEAM_BROKEN);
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
    for (int i = 0; i < samples; ++i) {
        const REALTIME_INFO info = model_.sample(atMs);
        poses.push_back({info.accPitch, info.accYaw, info.accRoll, info.x, info.y, info.z});
    }
    const std::optional<Vec3> tip = probe_->measure(poses);
    if (!tip)
        return int(ORV_ERR_TASK_FAILED);
    tip_.x = tip->x;
    tip_.y = tip->y;
    tip_.z = tip->z;
    haveTip_ = true;
    return int(ORV_OK);
}

int SimulatedTracker::abortTask()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    endRunningTask(ORV_ERR_TASK_ABORTED);
    return logged("AbortTask", QString(), ORV_OK);
}

// ---------------------------------------------------------------------------------------
// Servo

int SimulatedTracker::switchMode(std::uint32_t mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    static const char* const names[] = {"SwitchToIdle", "SwitchToPosition", "SwitchToTrack"};
    const char* name = names[std::min<std::uint32_t>(mode, 2)];
    int result = readyForTask(mode != ORV_MODE_IDLE);
    if (result != ORV_OK)
        return logged(name, QString(), result);
    servo_.rezero();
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
    if (!enabled)
        model_.setMode(ORV_MODE_IDLE);
    return logged(name, QString(), ORV_OK);
}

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
        if (model_.mode() == ORV_MODE_INDEX_SEARCH)
            model_.setMode(ORV_MODE_IDLE);
    });
    wake();
    return logged("IndexSearch", QString(), ORV_OK);
}

// ---------------------------------------------------------------------------------------
// Data and information

int SimulatedTracker::getRTData(REALTIME_INFO& info)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("getRTData", QString(), ORV_ERR_NOT_CONNECTED);
    if (const int fault = injectedFailure("getRTData"))
        return logged("getRTData", QString(), fault);
    info = model_.sample(now());
    return logged("getRTData", QString(), ORV_OK);
}

int SimulatedTracker::getRTData(REALTIME_INFO& info, std::uint32_t& status)
{
    const int result = getRTData(info);
    status = result == ORV_OK ? 0u : 1u;
    return result;
}

int SimulatedTracker::getRTData(REALTIME_INFO& info, DTCKESSENTIALDATA& essential)
{
    static_cast<void>(essential);  // the simulated tracker has nothing to add to it
    return getRTData(info);
}

int SimulatedTracker::trackerId(int& id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getTrackerID", QString(), ORV_ERR_NOT_CONNECTED);
    id = trackerId_;
    return logged("getTrackerID", QString(), ORV_OK);
}

int SimulatedTracker::trackerAddress(unsigned char* bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!bytes)
        return logged("getTrackerIP", QString(), ORV_ERR_INVALID_ARGUMENT);
    if (!connected_)
        return logged("getTrackerIP", QString(), ORV_ERR_NOT_CONNECTED);
    std::copy(address_, address_ + 4, bytes);
    return logged("getTrackerIP", QString(), ORV_OK);
}

int SimulatedTracker::trackerType(QString& name, TRACKER_TYPE& type)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getTrackerType", QString(), ORV_ERR_NOT_CONNECTED);
    name = typeName_;
    type = typeForName(typeName_);
    return logged("getTrackerType", QString(), ORV_OK);
}

int SimulatedTracker::accessoryModel(ORVDEVICE_MODEL& model)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getModel", QString(), ORV_ERR_NOT_CONNECTED);
    if (const int fault = injectedFailure("getModel"))
        return logged("getModel", QString(), fault);
    model = accessory_;
    return logged("getModel", QString(), ORV_OK);
}

int SimulatedTracker::firmwareVersion(std::uint32_t& major, std::uint32_t& minor)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getFirmwareVersion", QString(), ORV_ERR_NOT_CONNECTED);
    major = firmwareMajor_;
    minor = firmwareMinor_;
    return logged("getFirmwareVersion", QString(), ORV_OK);
}

int SimulatedTracker::accessorySerial(int& serial)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getAccSerialNumber", QString(), ORV_ERR_NOT_CONNECTED);
    serial = accessory_ == ORV_MODEL_NONE ? 0 : 70000 + int(accessory_);
    return logged("getAccSerialNumber", QString(), ORV_OK);
}

int SimulatedTracker::licenseOwner(QString& owner)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getLicenseOwner", QString(), ORV_ERR_NOT_CONNECTED);
    owner = QStringLiteral("Service Training Laboratory");
    return logged("getLicenseOwner", QString(), ORV_OK);
}

int SimulatedTracker::uptimeMinutes(int& minutes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connected_)
        return logged("getSystemUptime", QString(), ORV_ERR_NOT_CONNECTED);
    minutes = uptimeAtStartMinutes_ + int(now() / 60000);
    return logged("getSystemUptime", QString(), ORV_OK);
}

int SimulatedTracker::levelFrame(double* rotation, double* gravity, double* level)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!rotation || !gravity || !level))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK && !levelMeasured_)
        result = ORV_ERR_NO_LEVEL_FRAME;
    if (result != ORV_OK)
        return logged("getMVVirtualLevelFrame", QString(), result);
    constexpr double degToRad = 3.14159265358979323846 / 180.0;
    rotation[0] = level_[1];
    rotation[1] = -level_[0];
    rotation[2] = level_[2];
    gravity[0] = std::sin(level_[0] * degToRad);
    gravity[1] = std::sin(level_[1] * degToRad);
    gravity[2] = -std::sqrt(std::max(0.0, 1.0 - gravity[0] * gravity[0] - gravity[1] * gravity[1]));
    std::copy(level_, level_ + 3, level);
    return logged("getMVVirtualLevelFrame", QString(), ORV_OK);
}

int SimulatedTracker::applyLevelFrame(bool apply, bool persistent, double xx, double yy, double zz)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3, %4, %5").arg(boolText(apply), boolText(persistent)).arg(xx).arg(yy).arg(zz);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!finite({xx, yy, zz}) || std::fabs(xx) > 10.0 || std::fabs(yy) > 10.0))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("applyVirtualLevel", args, result);
    if (apply) {
        level_[0] = xx;
        level_[1] = yy;
        level_[2] = zz;
        levelMeasured_ = true;
    }
    levelApplied_ = apply;
    model_.applyLevelFrame(apply, level_[0], level_[1]);
    return logged("applyVirtualLevel", args, ORV_OK);
}

int SimulatedTracker::tipPosition(D_VECTOR3& tip)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && !isProbe())
        result = ORV_ERR_NO_ACCESSORY;
    if (result == ORV_OK && !haveTip_)
        result = ORV_ERR_NO_MEASUREMENT;
    if (result == ORV_OK)
        tip = tip_;
    return logged("getTipPos", QString(), result);
}

void SimulatedTracker::scheduleScanPoint(std::int64_t intervalMs)
{
    events_.schedule(eventNowMs_ + intervalMs, [this, intervalMs] {
        if (!scanning_)
            return;
        if (model_.beamOnTarget() && scanCallback_ && dispatcher_) {
            const Vec3 t = model_.target();
            const ORVTaskCallback callback = scanCallback_;
            void* const context = scanContext_;
            dispatcher_->post([callback, context, t] {
                D_VECTOR3 point;
                point.x = t.x;
                point.y = t.y;
                point.z = t.z;
                callback(&point, context);
            });
        }
        scheduleScanPoint(intervalMs);
    });
}

int SimulatedTracker::accScan(int samples, bool continuous, ORVTaskCallback pointCallback, void* context)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3").arg(samples).arg(boolText(continuous), boolText(pointCallback));
    int result = readyForTask(false);
    if (result == ORV_OK && !isProbe() && accessory_ != ORV_MODEL_KIVOSCAN3D)
        result = ORV_ERR_NO_ACCESSORY;
    if (result == ORV_OK && (samples <= 0 || samples > 100000))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("AccScan", args, result);
    const bool wasScanning = scanning_;
    scanning_ = true;
    scanCallback_ = pointCallback;
    scanContext_ = context;
    if (!wasScanning) {
        scheduleScanPoint(samples);
        wake();
    }
    return logged("AccScan", args, ORV_OK);
}

void SimulatedTracker::show(const Message& message)
{
    if (message.severity >= 0)
        showMessage(MessageSeverity(message.severity), message.title, message.text);
}

int SimulatedTracker::displayAttitudes()
{
    Message message;
    int result = ORV_OK;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        catchUp();
        result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
        if (result == ORV_OK && !isSixDof())
            result = ORV_ERR_NO_ACCESSORY;
        if (result == ORV_OK) {
            const REALTIME_INFO info = model_.sample(now());
            message = Message{int(MessageSeverity::Information), QStringLiteral("Accessory attitudes"),
                              QStringLiteral("Pitch %1 deg, yaw %2 deg, roll %3 deg")
                                  .arg(info.accPitch, 0, 'f', 4).arg(info.accYaw, 0, 'f', 4).arg(info.accRoll, 0, 'f', 4)};
        }
        logged("displayAttitudes", QString(), result);
    }
    show(message);
    return result;
}

int SimulatedTracker::openAccessoryOffsetDialog()
{
    Message message;
    int result = ORV_OK;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
        if (result == ORV_OK && !isProbe())
            result = ORV_ERR_NO_ACCESSORY;
        // The simulated probe keeps its factory tip offsets: the dialog only shows them.
        if (result == ORV_OK)
            message = Message{int(MessageSeverity::Information), QStringLiteral("Probe tip offsets"),
                              QStringLiteral("The probe's tip offsets are the factory values; no calibration is "
                                             "needed on the simulated probe.")};
        logged("openAccOffsetDlg", QString(), result);
    }
    show(message);
    return result;
}

int SimulatedTracker::openWirelessStrengthDialog()
{
    Message message;
    int result = ORV_OK;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
        if (result == ORV_OK && accessory_ != ORV_MODEL_LUMOPROBE && accessory_ != ORV_MODEL_LUMOPROBE2)
            result = ORV_ERR_NO_ACCESSORY;
        if (result == ORV_OK)
            message = Message{int(MessageSeverity::Information), QStringLiteral("Wireless signal strength"),
                              QStringLiteral("Wireless signal strength of the probe: 87 %")};
        logged("openProbeWirelessStrengthDialog", QString(), result);
    }
    show(message);
    return result;
}

int SimulatedTracker::openCameraDialog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    const int result = connected_ ? ORV_ERR_NOT_SUPPORTED : ORV_ERR_NOT_CONNECTED;
    return logged("openKarvexDlg", QString(), result);
}

int SimulatedTracker::setSmrAdmOffset(float offsetMm)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!std::isfinite(offsetMm) || std::fabs(offsetMm) > 100.0f))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = injectedFailure("setSMRADMOffset");
    if (result == ORV_OK)
        model_.adm().smrOffsetMm = offsetMm;
    return logged("setSMRADMOffset", QString::number(offsetMm), result);
}

int SimulatedTracker::setSwitch(Switch which, bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    static const char* const names[] = {"setSIUnit",         "setIFMOnly",
                                        "setHomingOverride", "setADMVerificationSwitch",
                                        "EnableCameraMode",  "setADMCalibFlag",
                                        "setADMCalibrationSwitch", "AdmBirdbathCalibSwitch",
                                        "skipABCalibration"};
    static_assert(sizeof(names) / sizeof(names[0]) == int(Switch::Count), "one name a switch");
    const int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK)
        switches_[int(which)] = on;
    return logged(names[int(which)], boolText(on), result);
}

bool SimulatedTracker::opticalSwitch()
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool answer = connected_ && typeForName(typeName_) == TRACKER_VELTAR && opticalSwitch_;
    logged("isVeltarWithOpticalSwitch", QString(), answer);
    return answer;
}

bool SimulatedTracker::newHomingTechnique()
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool answer = connected_ && typeForName(typeName_) == TRACKER_VELTAR && newHoming_;
    logged("isVeltarWithNewHomingTechnic", QString(), answer);
    return answer;
}

int SimulatedTracker::wirelessLoopback(bool start)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const char* name = start ? "GetWirelessLoopBack" : "StopWirelessLoopBack";
    if (!connected_)
        return logged(name, QString(), ORV_ERR_NOT_CONNECTED);
    loopback_ = start;
    model_.setLoopbackPattern(start && wirelessPresent_);
    return logged(name, QString(), ORV_OK);
}

// ---------------------------------------------------------------------------------------
// Capture

int SimulatedTracker::captureOperation(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask,
                                       std::uint32_t count, std::uint32_t period, void*& status, bool synchronous)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, 0x%3, %4, %5, %6")
                             .arg(int(mode))
                             .arg(buffer ? QStringLiteral("buffer") : QStringLiteral("null"))
                             .arg(mask.bits(), 0, 16)
                             .arg(count)
                             .arg(period)
                             .arg(boolText(synchronous));
    if (!connected_)
        return logged("TrackerCapturingOperation", args, ORV_ERR_NOT_CONNECTED);
    // Whatever happens next, the capture before is over: its buffer may already be gone.
    flushCapture();
    fifo_.stop();
    servo_.stop();
    status = nullptr;
    int result = ORV_OK;
    if (mode != TCK_CAPTURE_TRIGGERED_AVERAGED && mode != TCK_CAPTURE_TRIGGERED && mode != TCK_CAPTURE_CONTINUOUS)
        result = ORV_ERR_CAPTURE_MODE;
    else if (synchronous)
        result = ORV_ERR_INVALID_ARGUMENT;
    else
        result = fifo_.arm(mode, buffer, mask, count, period);
    if (result == ORV_OK) {
        captureThread_ = QThread::currentThread();
        lastTriggerDueMs_ = 0;
        status = &fifo_;
        // The verification takes its points from where the tracker was homed before: the
        // operator carries the target out as soon as the points are asked for.
        if (switches_[int(Switch::AdmVerification)] && inNest_ && model_.beamOnTarget())
            scheduleWalkOut(now(), false);
    }
    return logged("TrackerCapturingOperation", args, result);
}

int SimulatedTracker::fifoInformation(FIFO_INFO& info)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("TrackerFIFOinformation", QString(), ORV_ERR_NOT_CONNECTED);
    flushCapture();
    info = fifo_.info();
    return logged("TrackerFIFOinformation", QString::number(info.recordsCaptured), ORV_OK);
}

int SimulatedTracker::trigger()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("TrackerCommandTrigger", QString(), ORV_ERR_NOT_CONNECTED);
    if (const int fault = injectedFailure("TrackerCommandTrigger"))
        return logged("TrackerCommandTrigger", QString(), fault);
    flushCapture();
    if (servo_.armed()) {
        servo_.writeResponse(pidBlockUnlocked(servo_.capturedLoop()));
        return logged("TrackerCommandTrigger", QString(), ORV_OK);
    }
    if (!fifo_.armed() && sigma_.active())
        return logged("TrackerCommandTrigger", QString(), sigmaTriggerLocked());
    if (!fifo_.armed())
        return logged("TrackerCommandTrigger", QString(), ORV_ERR_CAPTURE_NOT_ARMED);
    if (!fifo_.triggered()) {
        const int result = fifo_.startContinuous(now());
        flushCapture();
        return logged("TrackerCommandTrigger", QString(), result);
    }
    // One record, averaged over the capture's period; then the operator moves on.
    const std::int64_t averaging = fifo_.averagingMs();
    const std::int64_t due = std::max(now(), lastTriggerDueMs_) + averaging;
    const double noiseScale = 1.0 / std::sqrt(double(std::max<std::int64_t>(1, averaging)));
    const int result = fifo_.trigger(model_.sample(now(), noiseScale), due);
    if (result == ORV_OK) {
        lastTriggerDueMs_ = due;
        if (operatorMovesAfterTrigger())
            events_.schedule(due, [this] { operatorStep(); });
        flushCapture();
        wake();
    }
    return logged("TrackerCommandTrigger", QString(), result);
}

void SimulatedTracker::operatorStep()
{
    moveToRest(script_.nextIndex(restIndex_), true);
}

void SimulatedTracker::moveToRest(int index, bool firstArrival)
{
    restIndex_ = index;
    if (restIndex_ < 0)
        return;
    const RestPosition& rest = script_.at(restIndex_);
    inNest_ = false;
    model_.setExtraNoise(rest.extraNoiseMm);
    model_.moveTarget(rest.position, eventNowMs_);
    if (rest.beamBreak && firstArrival)
        model_.breakBeam(eventNowMs_);
    restFailPending_ = rest.failCode != 0;
}

bool SimulatedTracker::waitsForAdmPoints() const
{
    const bool admRun = switches_[int(Switch::AdmCalibration)] || switches_[int(Switch::AdmVerification)];
    return admRun && fifo_.armed() && fifo_.triggered() && !fifo_.full();
}

bool SimulatedTracker::operatorMovesAfterTrigger() const
{
    // A stationary run (thermal data) takes every point where the target was put.
    return !holdingTarget_;
}

void SimulatedTracker::placeForThermalRun()
{
    // The compensation dialog asks for the target to be carried from the birdbath to between 500
    // and 1000 mm, elevation within 1 degree, and to stay there for the whole run. A target the
    // operator already put somewhere else stays where it is.
    holdingTarget_ = true;
    if (!inNest_)
        return;
    restIndex_ = -1;
    inNest_ = false;
    model_.setExtraNoise(0.0);
    model_.moveTarget(toCartesian(Polar{0.0, 0.0, thermalStationMm}), now());
}

void SimulatedTracker::scheduleWalkOut(std::int64_t fromMs, bool backToStation)
{
    if (!waitsForAdmPoints() || script_.size() == 0)
        return;
    events_.schedule(fromMs + walkOutDelayMs, [this, backToStation] {
        if (!inNest_ || tasks_.running() || !waitsForAdmPoints() || !model_.beamOnTarget())
            return;
        if (backToStation && restIndex_ >= 0)
            moveToRest(restIndex_, false);
        else
            moveToRest(script_.nextIndex(restIndex_), true);
    });
    wake();
}

int SimulatedTracker::stopMeasure()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("stopMeasure", QString(), ORV_ERR_NOT_CONNECTED);
    if (const int fault = injectedFailure("stopMeasure"))
        return logged("stopMeasure", QString(), fault);
    flushCapture();
    fifo_.stop();
    servo_.stop();
    scanning_ = false;
    sigma_.stop();
    ++sigmaGeneration_;
    return logged("stopMeasure", QString(), ORV_OK);
}

// ---------------------------------------------------------------------------------------
// Parameters and errors

int SimulatedTracker::uploadPrm()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connected_)
        return logged("uploadPRMFile", QString(), ORV_ERR_NOT_CONNECTED);
    if (const int failure = std::exchange(failNextUpload_, 0))
        return logged("uploadPRMFile", QStringLiteral("failure forced"), failure);
    QString error;
    const QString path = prmPathUnlocked();
    if (!prm_.save(path, trackerId_, &error)) {
        qWarning("Simulated tracker: %s", qPrintable(error));
        return logged("uploadPRMFile", error, ORV_ERR_PRM_WRITE);
    }
    return logged("uploadPRMFile", path, ORV_OK);
}

// ---------------------------------------------------------------------------------------
// ADM calibration

double SimulatedTracker::uncorrectedAdmMm(double trueMm) const
{
    const AdmErrorModel& adm = model_.adm();
    return adm.raw(trueMm) + adm.smrOffsetMm;
}

int SimulatedTracker::currentTask()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    return tasks_.running() ? tasks_.current().code : 0;
}

int SimulatedTracker::admUserParams(float* params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && !params)
        result = ORV_ERR_INVALID_ARGUMENT;
    QString args;
    if (result == ORV_OK) {
        for (int i = 0; i < 4; ++i)
            params[i] = float(prm_.value(PrmStore::admUserParam + QString::number(i)));
        args = QStringLiteral("%1, %2, %3, %4").arg(params[0]).arg(params[1]).arg(params[2]).arg(params[3]);
    }
    return logged("getAdmUserParam", args, result);
}

int SimulatedTracker::setAdmUserParams(const float* params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!params || !finite({params[0], params[1], params[2], params[3]})))
        result = ORV_ERR_INVALID_ARGUMENT;
    QString args;
    if (params)
        args = QStringLiteral("%1, %2, %3, %4").arg(params[0]).arg(params[1]).arg(params[2]).arg(params[3]);
    if (result == ORV_OK) {
        for (int i = 0; i < 4; ++i)
            prm_.setValue(PrmStore::admUserParam + QString::number(i), double(params[i]));
        applyPrmToModel();
    }
    return logged("updateAdmUserParam", args, result);
}

int SimulatedTracker::instanceAbc(const float* params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && !params)
        result = ORV_ERR_INVALID_ARGUMENT;
    QString args;
    if (result == ORV_OK) {
        std::copy(params, params + 4, abcInstance_);
        args = QStringLiteral("%1, %2, %3, %4").arg(params[0]).arg(params[1]).arg(params[2]).arg(params[3]);
    }
    return logged("instanceABCfromPrm", args, result);
}

int SimulatedTracker::birdbathAdmCalibration(bool& done, float& offset, int& status, int smrIndex)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (smrIndex < 0 || smrIndex > 2))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK) {
        const AdmErrorModel& adm = model_.adm();
        const double reading = uncorrectedAdmMm(TrackerModel::nest(smrIndex).distance);
        offset = float(reading - (adm.userSlope * reading + adm.userInterceptMm));
        done = true;
        status = 0;
    }
    return logged("AdmBBCalibration", QString::number(smrIndex), result);
}

int SimulatedTracker::setOpticalSwitchMode(int mode, std::uint32_t parameter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && !(typeForName(typeName_) == TRACKER_VELTAR && opticalSwitch_))
        result = ORV_ERR_NOT_SUPPORTED;
    if (result == ORV_OK) {
        opticalSwitchMode_ = mode;
        opticalSwitchParameter_ = parameter;
    }
    return logged("OpticalSwitchMode", QStringLiteral("%1, %2").arg(mode).arg(parameter), result);
}

int SimulatedTracker::internalData(REALTIMEINFOINTERNAL& info)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!model_.beamOnTarget() || model_.headMoving(now())))
        result = ORV_ERR_BEAM_BROKEN;
    if (result == ORV_OK)
        info.birdbathDistance = float(uncorrectedAdmMm(toPolar(model_.target()).distance));
    return logged("GetRTDataInternal", QString(), result);
}

int SimulatedTracker::abcOffset(float& offset)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK)
        offset = float(uncorrectedAdmMm(TrackerModel::nest(lastHomeSmr_).distance));
    return logged("getABCOffset", QString(), result);
}

int SimulatedTracker::reloadAdmParameters(const char* operation)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK)
        applyPrmToModel();
    return logged(operation, QString(), result);
}

int SimulatedTracker::admSplineFilePresent(bool& present)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK) {
        present = admSplineFile_;
        if (!admSplineFile_)
            result = ORV_ERR_NO_SPLINE_FILE;
    }
    return logged("isADMSplineFilePresent", QString(), result);
}

// ---------------------------------------------------------------------------------------
// ADM temperature compensation

int SimulatedTracker::thermalCompValues(bool& supported, float& t0, float* first, float* second)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!first || !second))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK) {
        supported = prm_.value(PrmStore::atcSupported) != 0.0;
        t0 = float(prm_.value(PrmStore::atcT0));
        for (int i = 0; i < 2; ++i) {
            first[i] = float(prm_.value(PrmStore::atcFirst + QString::number(i)));
            second[i] = float(prm_.value(PrmStore::atcSecond + QString::number(i)));
        }
    }
    return logged("getNewThermalCompValues", QString(), result);
}

int SimulatedTracker::setThermalCoef(const char* operation, float t0, const float* first, const float* second)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    QString args;
    if (first && second)
        args = QStringLiteral("%1, %2, %3, %4, %5").arg(t0).arg(first[0]).arg(first[1]).arg(second[0]).arg(second[1]);
    if (result == ORV_OK && (!first || !second || !finite({t0, first[0], first[1], second[0], second[1]})))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK && prm_.value(PrmStore::atcSupported) == 0.0)
        result = ORV_ERR_NOT_SUPPORTED;
    const bool runStarts = result == ORV_OK && QLatin1String(operation) == QLatin1String("resetThermalCoef")
                           && t0 == 0.0f && second[0] == 0.0f && second[1] == 0.0f;
    if (runStarts)
        placeForThermalRun();
    if (result == ORV_OK) {
        prm_.setValue(PrmStore::atcT0, double(t0));
        for (int i = 0; i < 2; ++i) {
            prm_.setValue(PrmStore::atcFirst + QString::number(i), double(first[i]));
            prm_.setValue(PrmStore::atcSecond + QString::number(i), double(second[i]));
        }
    }
    return logged(operation, args, result);
}

bool SimulatedTracker::errorText(int code, QString& text)
{
    bool known = false;
    text = ErrorCatalog::text(code, &known);
    std::lock_guard<std::mutex> lock(mutex_);
    logged("getORVErrorMessage", QString::number(code), known);
    return known;
}

void SimulatedTracker::displayError(int code)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        logged("DisplayORVErrorMessage", QString::number(code), 0);
    }
    const MessageSeverity severity = code == ORV_OK ? MessageSeverity::Information : MessageSeverity::Error;
    showMessage(severity, QStringLiteral("ORV Tracker"), ErrorCatalog::text(code));
}

// ---------------------------------------------------------------------------------------
// Test control

void SimulatedTracker::setTrackerId(int id)
{
    std::lock_guard<std::mutex> lock(mutex_);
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
    tasks_.setNextDelay(std::max(0, ms));
}

void SimulatedTracker::setTaskDelay(int ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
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
    events_.schedule(now() + std::max(0, afterMs), [this] { model_.breakBeam(eventNowMs_); });
    wake();
}

bool SimulatedTracker::loadScenario(const QString& text, QString* error)
{
    OperatorScript parsed;
    if (!OperatorScript::parse(text, parsed, error))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    script_ = parsed;
    restIndex_ = -1;
    restFailPending_ = false;
    return true;
}

int SimulatedTracker::scenarioStep() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return inNest_ ? -1 : restIndex_;
}

void SimulatedTracker::setTargetPosition(const Vec3& position)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    inNest_ = false;
    model_.moveTarget(position, now());
}

void SimulatedTracker::setClockMode(ClockMode mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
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
    model_.adm().scaleError = scale;
    model_.adm().offsetErrorMm = offsetMm;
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

void SimulatedTracker::clearCallLog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
}

}  // namespace orv
