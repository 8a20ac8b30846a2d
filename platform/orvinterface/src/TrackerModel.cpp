/*
 * Simulates a tracker's head, beam and distance meters and turns their state into records.
 * startSlew() releases the beam and sets a timed path, lockOnTarget() ends that path with the head
 * on the target, and breakBeam() leaves the head where it pointed. Nothing advances by itself:
 * headAngles() and sample() work out the situation from the nowMs they are given. sample() also
 * stores the last distances, which later records repeat while no distance source runs.
 */
#include "TrackerModel.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double slewDegPerSecond = 180.0;
constexpr std::int64_t settleMs = 300;

// Standard deviations of the readings.
constexpr double ifmSigmaMm = 0.0015;
constexpr double admSigmaMm = 0.004;
constexpr double angleSigmaDeg = 0.00003;
constexpr double temperatureSigma = 0.01;
constexpr double voltageSigma = 0.004;
constexpr double levelSigmaDeg = 0.0002;

constexpr double admWarmUpC = 8.0;
constexpr double admWarmUpMinutes = 25.0;
constexpr double admSensorVoltsPerC = 0.05;

// The word at 0x88 while a wireless accessory answers the loopback test: 0x3E480000.
constexpr float loopbackPattern = 0.1953125f;

}  // namespace

TrackerModel::TrackerModel() : random_(std::random_device{}()), normal_(0.0, 1.0)
{
    target_ = toCartesian(nest(0));
    slewFrom_ = slewTo_ = Polar{0.0, 0.0, 0.0};
}

Polar TrackerModel::nest(int smrIndex)
{
    static const Polar nests[3] = {
        {-150.0, -24.0, 210.000},
        {-140.0, -24.0, 204.650},
        {-130.0, -24.0, 207.450},
    };
    // An index outside 0 to 2 gets the nearest nest instead of reading past the table.
    return nests[std::clamp(smrIndex, 0, 2)];
}

std::int64_t TrackerModel::slewTimeMs(const Polar& from, const Polar& to)
{
    // Both axes turn together, so the larger turn sets the time: 90 degrees of azimuth with 30 of
    // elevation take 500 ms plus 300 to settle. The azimuths are not folded, which matches the
    // straight interpolation in headAngles().
    const double turn = std::max(std::fabs(to.azimuth - from.azimuth), std::fabs(to.elevation - from.elevation));
    return static_cast<std::int64_t>(turn / slewDegPerSecond * 1000.0) + settleMs;
}

double TrackerModel::noise(double sigma, double scale)
{
    // Returns before drawing, so the random sequence stands still while noise is off.
    if (!noiseEnabled_)
        return 0.0;
    return normal_(random_) * sigma * scale;
}

void TrackerModel::moveTarget(const Vec3& p, std::int64_t nowMs)
{
    // A shift of up to 0.01 mm does not count as a move and leaves the beam alone.
    const bool moved = distanceBetween(p, target_) > 0.01;
    const bool follows = locked_ && mode_ == ORV_MODE_TRACK && !headMoving(nowMs);
    // Has to come before target_ changes: breakBeam() takes the head's angles from target_ while
    // locked, and the head must stay at the old place.
    if (locked_ && moved && !follows)
        breakBeam(nowMs);
    target_ = p;
    if (locked_)
        slewFrom_ = slewTo_ = toPolar(target_);
}

Polar TrackerModel::headAngles(std::int64_t nowMs) const
{
    if (locked_)
        return toPolar(target_);
    // A finished slew gives its goal. The second test also covers a slew without length, which
    // would otherwise divide by zero below.
    if (nowMs >= slewEndMs_ || slewEndMs_ <= slewStartMs_)
        return slewTo_;
    const double f = double(std::max<std::int64_t>(0, nowMs - slewStartMs_)) / double(slewEndMs_ - slewStartMs_);
    Polar p;
    p.azimuth = slewFrom_.azimuth + (slewTo_.azimuth - slewFrom_.azimuth) * f;
    p.elevation = slewFrom_.elevation + (slewTo_.elevation - slewFrom_.elevation) * f;
    return p;
}

void TrackerModel::startSlew(double azimuth, double elevation, std::int64_t nowMs, std::int64_t endMs)
{
    // Taken before anything changes, so the new path begins where the head is now: on the target
    // if locked, or partway along an unfinished slew.
    const Polar from = headAngles(nowMs);
    // Records a loss only while locked_ is still set, so it comes before the release.
    noteBeamLoss(nowMs);
    locked_ = false;
    distanceSource_ = DistanceSource::None;
    slewFrom_ = from;
    slewTo_ = Polar{azimuth, elevation, 0.0};
    slewStartMs_ = nowMs;
    slewEndMs_ = endMs;
    mode_ = ORV_MODE_POSITION;
}

void TrackerModel::stopSlew(std::int64_t nowMs)
{
    // The position is worked out before the times collapse. In the other order headAngles() would
    // return the goal of the slew, and the head would jump there.
    slewTo_ = slewFrom_ = headAngles(nowMs);
    slewStartMs_ = slewEndMs_ = nowMs;
}

void TrackerModel::lockOnTarget(std::int64_t nowMs, DistanceSource source, double ifmOffsetMm)
{
    locked_ = true;
    distanceSource_ = source;
    ifmOffsetMm_ = ifmOffsetMm;
    slewFrom_ = slewTo_ = toPolar(target_);
    // Ends a slew still under way, so headMoving() is false from nowMs on and moveTarget() can let
    // the head follow.
    slewStartMs_ = slewEndMs_ = nowMs;
    mode_ = ORV_MODE_TRACK;
}

void TrackerModel::breakBeam(std::int64_t nowMs)
{
    if (!locked_)
        return;
    slewFrom_ = slewTo_ = headAngles(nowMs);
    slewStartMs_ = slewEndMs_ = nowMs;
    noteBeamLoss(nowMs);
    locked_ = false;
    distanceSource_ = DistanceSource::None;
    // Only Track falls back to its idle form; another mode set meanwhile is kept.
    if (mode_ == ORV_MODE_TRACK)
        mode_ = ORV_MODE_TRACK_IDLE;
}

void TrackerModel::noteBeamLoss(std::int64_t nowMs)
{
    if (!locked_)
        return;
    constexpr std::size_t kept = 32;
    beamLossesMs_.push_back(nowMs);
    if (beamLossesMs_.size() > kept)
        beamLossesMs_.pop_front();
}

bool TrackerModel::beamLostBetween(std::int64_t fromMs, std::int64_t toMs) const
{
    // The start is excluded and the end included, so adjoining periods share no loss: one at 100
    // belongs to 0..100 and not to 100..200.
    return std::any_of(beamLossesMs_.begin(), beamLossesMs_.end(),
                       [fromMs, toMs](std::int64_t lossMs) { return lossMs > fromMs && lossMs <= toMs; });
}

void TrackerModel::applyLevelFrame(bool applied, double levelX, double levelY)
{
    levelApplied_ = applied;
    levelX_ = levelX;
    levelY_ = levelY;
}

Vec3 TrackerModel::toLevelFrame(const Vec3& v) const
{
    if (!levelApplied_)
        return v;
    // Small rotations: the tilt about Y (level X) and about X (level Y) taken out.
    const double a = -levelX_ * degToRad;
    const double b = -levelY_ * degToRad;
    // First the turn about Y, then the one about X on its result; swapping them would give
    // slightly different coordinates.
    const Vec3 r1{v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)};
    return Vec3{r1.x, r1.y * std::cos(b) - r1.z * std::sin(b), r1.y * std::sin(b) + r1.z * std::cos(b)};
}

double TrackerModel::airTemperatureC(std::int64_t nowMs)
{
    return 20.3 + 0.3 * std::sin(2.0 * pi * double(nowMs) / 3.6e6);
}

double TrackerModel::admSensorVolts(std::int64_t nowMs)
{
    const double minutes = double(std::max<std::int64_t>(0, nowMs)) / 60000.0;
    // After 25 minutes the warm-up has reached 1 - 1/e, about 63 %, of its 8 degrees: some 5.06
    // above the air, which adds about 0.25 V.
    const double admC = airTemperatureC(nowMs) + admWarmUpC * (1.0 - std::exp(-minutes / admWarmUpMinutes));
    return admC * admSensorVoltsPerC;
}

double TrackerModel::thermalDriftMm(std::int64_t nowMs) const
{
    const double start = admSensorVolts(0);
    if (nowMs <= thermal_.kneeMs)
        return thermal_.warmUpSlopeMmPerV * (admSensorVolts(nowMs) - start);
    // Past the knee the drift up to it is kept and the rest uses the second slope, so there is no
    // jump at kneeMs. With slopes 0.1 and 0.02, a rise of 0.3 V before the knee and 0.05 V after
    // it gives 0.03 + 0.001 = 0.031 mm.
    const double knee = admSensorVolts(thermal_.kneeMs);
    return thermal_.warmUpSlopeMmPerV * (knee - start) + thermal_.settledSlopeMmPerV * (admSensorVolts(nowMs) - knee);
}

void TrackerModel::fillEnvironment(REALTIME_INFO& info, std::int64_t nowMs, double scale)
{
    const double hour = 2.0 * pi * double(nowMs) / 3.6e6;
    info.weatherStation = weatherStation_;
    // Without a weather station no noise is drawn here or for the pressure, so the fields after
    // them get other values from the same seed.
    info.airTemperature = weatherStation_ ? float(airTemperatureC(nowMs) + noise(temperatureSigma, scale)) : 20.0f;
    info.airPressure = weatherStation_ ? float(758.4 + 0.4 * std::sin(hour / 3.0) + noise(0.02, scale)) : 760.0f;
    info.humidity = float(42.0 + noise(0.05, scale));
    info.materialTemperature = float(20.6 + 0.1 * std::sin(hour) + noise(temperatureSigma, scale));
    info.bodyTemperature = float(27.5 + noise(temperatureSigma, scale));
    info.tubeTemperature = float(35.2 + noise(temperatureSigma, scale));
    info.tubeIntensity = float(0.9 + noise(voltageSigma, scale));
    info.admTemperature1 = float(admSensorVolts(nowMs) + noise(voltageSigma, scale));
    info.admTemperature2 = loopback_ ? loopbackPattern : float(1.25 + noise(voltageSigma, scale));
    info.levelX = float(tiltX_ + noise(levelSigmaDeg, scale));
    info.levelY = float(tiltY_ + noise(levelSigmaDeg, scale));
}

void TrackerModel::fillAccessory(REALTIME_INFO& info) const
{
    const AccessoryReadings::Pose pose{accessoryAttitude_[0], accessoryAttitude_[1], accessoryAttitude_[2], tiltX_,
                                       tiltY_};
    accessoryReadings_.fill(info, accessory_, pose, locked_);
}

REALTIME_INFO TrackerModel::sample(std::int64_t nowMs, double noiseScale)
{
    REALTIME_INFO info;
    const double scale = noiseScale;
    // Already scaled, which is why the calls below pass it with a scale of 1.0.
    const double extra = extraNoiseMm_ * scale;
    info.frontSight = !backFace_;
    info.reserved04 = true;
    info.reserved165 = 1;
    info.operationMode = mode_;
    // Keeps the low 31 bits: the stamp stays non-negative and returns to 0 after 2147483647 ms,
    // about 24.8 days.
    info.timeStamp = static_cast<std::int32_t>(nowMs & 0x7fffffff);

    Polar head = headAngles(nowMs);
    if (locked_) {
        const double trueDistance = toPolar(target_).distance;
        // Read on every locked sample, even when the interferometer supplies the distance, because
        // the record carries both.
        lastAdmMm_ = adm_.reported(trueDistance) + thermalDriftMm(nowMs) + noise(admSigmaMm, scale)
                     + noise(extra, 1.0);
        if (distanceSource_ == DistanceSource::Ifm)
            lastDistanceMm_ = trueDistance + ifmOffsetMm_ + noise(ifmSigmaMm, scale) + noise(extra, 1.0);
        else if (distanceSource_ == DistanceSource::AdmOnly)
            lastDistanceMm_ = lastAdmMm_;
        head.azimuth += noise(angleSigmaDeg, scale);
        head.elevation += noise(angleSigmaDeg, scale);
    }
    const bool distanceValid = locked_ && distanceSource_ != DistanceSource::None;
    info.pathError = !locked_;
    info.distanceError = !distanceValid;
    info.trueIFM = locked_ && distanceSource_ == DistanceSource::Ifm;
    info.azimuth = float(head.azimuth);
    info.elevation = float(head.elevation);
    // With no distance source this repeats the last measured value; distanceError tells the reader
    // that it is not current.
    info.distance = float(lastDistanceMm_);
    info.admDistance = float(lastAdmMm_);
    const Vec3 xyz = toLevelFrame(toCartesian(Polar{head.azimuth, head.elevation, lastDistanceMm_}));
    info.x = float(xyz.x);
    info.y = float(xyz.y);
    info.z = float(xyz.z);
    info.laserIntensity = locked_ ? float(1.85 - 2e-5 * lastDistanceMm_ + noise(voltageSigma, scale)) : 0.04f;
    info.admIntensity = locked_ ? float(2.2 - 1e-5 * lastDistanceMm_ + noise(voltageSigma, scale)) : 0.02f;
    fillEnvironment(info, nowMs, scale);
    fillAccessory(info);
    return info;
}

}  // namespace orv
