// COrvKV: tip offset and tip position from sample series of a position-sensor probe.
#include "COrvKV.h"

#include "KVResult.h"
#include "Mat3.h"
#include "SinglePrecision.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

using Guard = std::lock_guard<FreshMutex>;

constexpr double toRad = 0.01745329251994;
constexpr int recordSize = 8;          // doubles per sample record
constexpr int seriesCapacity = 2000;   // values of one scratch series
constexpr int sampleCapacity = 1500;   // samples one calibration processes at most
constexpr int minimumSeries = 100;     // samples from startIndex on that a calibration needs
constexpr int minimumProcessed = 50;
constexpr int sortCapacity = 6000;
const double epsilon = std::sqrt(std::ldexp(1.0, -52));

double safeAsin(double v) { return std::asin(std::clamp(v, -1.0, 1.0)); }

Vec3 positionOf(const double* record) { return {record[0], record[1], record[2]}; }

// Mean of n values and the sum of their squared deviations from it.
struct Moments {
    double mean = 0.0, squares = 0.0;
};

Moments momentsOf(const double* v, int n)
{
    Moments m;
    for (int i = 0; i < n; ++i)
        m.mean += v[i];
    m.mean /= n;
    for (int i = 0; i < n; ++i)
        m.squares += (v[i] - m.mean) * (v[i] - m.mean);
    return m;
}

// The beam's lateral displacement in the probe frame: length d, along the part of the probe
// axis c that is perpendicular to the beam.
Vec3 lateralVector(const Vec3& c, double d)
{
    const double u = c[0];
    // For a unit c this is u * (u * c - x axis), perpendicular to c: (0.6, 0.8, 0) gives (-0.384,
    // 0.288, 0) of length 0.48, so d = 0.01 returns (-0.008, 0.006, 0).
    const Vec3 w = {u * u * u - u, u * u * c[1], u * u * c[2]};
    const double length = norm(w);
    if (!(length > 0.0) || !std::isfinite(length))
        return {0.0, 0.0, 0.0}; // the probe axis lies along the beam: no displacement
    return (d / length) * w;
}

} // namespace

// What one sample says about the probe: its rotation (probe frame to tracker frame), the
// rotation of the attitude less the pitch-yaw offset, and the beam's lateral displacement.
struct COrvKV::SamplePose {
    Vec3 position;
    Mat3 rotation;
    Mat3 lateralRotation;
    // Held in the probe frame; lateralRotation, not rotation, carries it into the tracker frame.
    Vec3 lateral;
};

// Store values that every sample of a calibration uses.
struct COrvKV::BeamModel {
    double pitchOffset = 0.0, yawOffset = 0.0; // rad
    // Not a spatial vector: Lateral_Error takes x as its angle in degrees, y as t and z as n.
    F_VECTOR3 lateral{0.0f, 0.0f, 0.0f};
};

COrvKV::BeamModel COrvKV::beamModel() const
{
    F_VECTOR2 offset{0.0f, 0.0f};
    BeamModel beam;
    probePrm_->getPNYOffset(offset);
    probePrm_->getLateralParam(beam.lateral);
    beam.pitchOffset = offset.x * toRad;
    beam.yawOffset = offset.y * toRad;
    return beam;
}

// The position comes from sample, pitch and yaw from angleSample and the roll from
// rollSample (the channels lag each other). Both calibrations use this one pose, so that a
// tip offset calibrated from a series puts the tips of that series back on the nest.
COrvKV::SamplePose COrvKV::samplePose(const double* sample, const double* angleSample, const double* rollSample,
                                      const double* p, bool crossTalk, const BeamModel& beam)
{
    SamplePose pose;
    pose.position = positionOf(sample);
    const D_VECTOR3 position{sample[0], sample[1], sample[2]};
    const double pitch = angleSample[3], yaw = angleSample[4];
    // tp and ty feed d alone and use pitch and yaw as measured, before cross-talk compensation.
    // The two tilts combine into one angle: 3 and 4 degrees give about 5.
    const double tp = pitch - beam.pitchOffset, ty = yaw - beam.yawOffset;
    const double d = Lateral_Error(std::atan(std::sqrt(std::tan(tp) * std::tan(tp) + std::tan(ty) * std::tan(ty))),
                                   beam.lateral.y, beam.lateral.x, beam.lateral.z);
    D_VECTOR3 a{pitch, yaw, crossTalk ? rollSample[5] + p[1] * toRad : rollSample[5]};
    double r[9], t[9];
    if (crossTalk) {
        // This matrix comes from the uncompensated attitude and supplies the r[6] and r[8] that
        // CrossTalkComp takes; the one the pose keeps is built afterwards from a.
        CalRotationMatrix(false, position, a, r, t);
        CrossTalkComp(-r[6], r[8], p, a);
    }
    CalRotationMatrix(false, position, a, r, t);
    pose.rotation = Mat3::fromRowMajor(r);
    // Has to be the last of these calls: they share t, and lateralVector needs the t that belongs
    // to the attitude less the offsets.
    CalRotationMatrix(false, position, D_VECTOR3{a.x - beam.pitchOffset, a.y - beam.yawOffset, a.z}, r, t);
    pose.lateralRotation = Mat3::fromRowMajor(r);
    pose.lateral = lateralVector({t[0], t[1], t[2]}, d);
    return pose;
}

// The lag of the angle channel behind the position channel, in samples, estimated when the
// probe moved; it also moves the running estimate kvShift.
int COrvKV::channelLag(const double* samples, int n, double* angleSeries, double* distanceSeries)
{
    const int start = startIndex_;
    const int m = std::min(n - start, seriesCapacity);
    double moved = 0.0;
    for (int k = 0; k < m; ++k) {
        const double* record = samples + static_cast<std::size_t>(start + k) * recordSize;
        angleSeries[k] = record[3];
        distanceSeries[k] = norm(positionOf(record));
        if (k > 0)
            moved += (distanceSeries[k] - distanceSeries[k - 1]) * (distanceSeries[k] - distanceSeries[k - 1]);
    }
    // The mean squared step of the distance must exceed 9e-7, a step of about 0.00095, or the
    // probe counts as still. The negated test also returns 0 for NaN, which m = 1 produces as 0 /
    // 0.
    if (!(moved / ((m - 1) * 9e-6) > 0.1))
        return 0;
    const int shift = CoRelationShift(distanceSeries, angleSeries, m);
    Guard guard(lock_);
    // One sample of lag counts as 3, the grid step of ReSample. The estimate accumulates over
    // calls: 95 with a lag of 2 reaches 101 and is held at 99, while 2 with a lag of -1 goes
    // negative and restarts at 20.
    kvShift_ += 3 * shift;
    if (kvShift_ < 0)
        kvShift_ = 20;
    else if (kvShift_ > 99)
        kvShift_ = 99;
    return shift;
}

// Solves nest = position + lateral displacement + rotation * offset for the offset at each sample
// and stores the mean. It starts at the startIndex_ that ReSample sets. An error return leaves
// tipOffset_ as it was, though kvShift_ may have moved.
int COrvKV::Cal_TipOffset(double* samples, D_VECTOR3 ref, int n, const double* const p, bool crossTalk)
{
    const int start = startIndex_;
    if (!samples || !p || n - start < minimumSeries)
        return kv::missingArgument;
    const int shift = channelLag(samples, n, seriesScratch_[0], seriesScratch_[2]);
    std::fill(std::begin(offsetSum_), std::end(offsetSum_), 0.0);
    // With n = 1000, rollLag_ = 5 and a shift of 3, end is 992, so the last i is 991 and its roll
    // record 999. A negative shift can put end past n, hence the extra i < n in the loop.
    const int end = n - rollLag_ - shift; // beyond it the lagging roll runs out
    if (start >= end)
        return kv::missingArgument;

    const BeamModel beam = beamModel();
    const Vec3 nest = {ref.x, ref.y, ref.z};
    int k = 0;
    // A negative lag must not reach before the first sample, a large one not past the last.
    for (int i = std::max(start, -shift); i < end && i < n && k < sampleCapacity; ++i, ++k) {
        const double* record = samples + static_cast<std::size_t>(i) * recordSize;
        const SamplePose pose = samplePose(record, record + shift * recordSize, record + (shift + rollLag_) * recordSize, p,
                                           crossTalk, beam);
        // The transpose of a rotation is its inverse, so this brings the remaining vector to the
        // nest back into the probe frame.
        const Vec3 offset = pose.rotation.transposed() * (nest - pose.position - pose.lateralRotation * pose.lateral);
        for (int axis = 0; axis < 3; ++axis) {
            offsetSamples_[axis][k] = static_cast<float>(offset[axis]);
            offsetSum_[axis] += offset[axis];
        }
    }
    // The lags can eat up a short series: 100 samples from start, a shift of 50 and rollLag_ = 5
    // leave 45, which is refused.
    if (k < minimumProcessed)
        return kv::missingArgument;
    bool spreadsInRange = true;
    for (int axis = 0; axis < 3; ++axis) {
        double trimmedMean = 0.0;
        // The trimmed mean is dropped here; the stored offset is the plain mean over all k
        // samples.
        spreadsInRange = IsStdDevInRange(offsetSamples_[axis], k, trimmedMean, stdDevLimit_) && spreadsInRange;
    }
    if (!spreadsInRange)
        return kv::seriesOutOfLimits;
    const Vec3 mean = (1.0 / k) * Vec3{offsetSum_[0], offsetSum_[1], offsetSum_[2]};
    // Written as a negation so that a NaN mean is rejected too.
    if (!(norm(mean) < static_cast<double>(tipLengthLimit_)))
        return kv::tipTooLong;
    Guard guard(lock_);
    tipOffset_ = {mean[0], mean[1], mean[2]};
    return kv::ok;
}

int COrvKV::Cal_TipPosition(double* samples, int n, double* out, const double* const p, bool crossTalk)
{
    const int start = startIndex_;
    if (!samples || !out || !p)
        return kv::missingArgument;
    if (n - start < minimumSeries)
        return kv::tooFewTipSamples;
    D_VECTOR3 tip;
    GetProbeTipOffset(tip);
    const Vec3 offset = {tip.x, tip.y, tip.z};
    const int shift = channelLag(samples, n, seriesScratch_[1], seriesScratch_[3]);
    // From here on an error return leaves out at zero; the returns above do not touch it.
    std::fill(out, out + 3, 0.0);

    const BeamModel beam = beamModel();
    // The absolute value keeps i and the shifted records below n for a lag of either sign, given a
    // rollLag_ of 0 or more.
    const int end = n - std::abs(shift) - rollLag_;
    int k = 0;
    for (int i = std::max(start, -shift); i < end && k < sampleCapacity; ++i, ++k) {
        const double* record = samples + static_cast<std::size_t>(i) * recordSize;
        const SamplePose pose = samplePose(record, record + shift * recordSize, record + (shift + rollLag_) * recordSize, p,
                                           crossTalk, beam);
        const Vec3 position = pose.position + pose.lateralRotation * pose.lateral + pose.rotation * offset;
        for (int axis = 0; axis < 3; ++axis) {
            const float value = static_cast<float>(position[axis]);
            if (!std::isfinite(value))
                return kv::tooFewTipSamples; // a sample that is no number spoils the whole series
            offsetSamples_[axis][k] = value;
        }
    }
    if (k == 0)
        return kv::tooFewTipSamples;
    for (int axis = 0; axis < 3; ++axis) {
        double sum = 0.0;
        for (int i = 0; i < k; ++i)
            sum += offsetSamples_[axis][i];
        out[axis] = sum / k;
        if (!crossTalk) {
            // Without cross-talk compensation the trimmed mean replaces the plain one. The verdict
            // on the spread is ignored, so a noisy series still returns ok; the start value
            // preserves the plain mean if the call returns early.
            double trimmedMean = out[axis];
            IsStdDevInRange(offsetSamples_[axis], k, trimmedMean, stdDevLimit_);
            out[axis] = trimmedMean;
        }
    }
    return kv::ok;
}

// Rotates the tip offset by the row-major R and passes the product to singleUnit. With kv3_ set
// the offset is the current stylus record of the probe store, otherwise the one from
// GetProbeTipOffset.
int COrvKV::Cal_TipVector(D_VECTOR3& dir, double* R)
{
    if (!R)
        return kv::missingArgument;
    Vec3 tip;
    if (kv3_) {
        CTipOffset current;
        probePrm_->getTipOffsetOEM(current, static_cast<unsigned>(probePrm_->getCurrentStylusIndex()));
        tip = {current.x, current.y, current.type == 0 ? 0.0 : current.z};
    } else {
        D_VECTOR3 offset;
        GetProbeTipOffset(offset);
        tip = {offset.x, offset.y, offset.z};
    }
    const Vec3 unit = singleUnit(Mat3::fromRowMajor(R) * tip);
    dir = {unit[0], unit[1], unit[2]};
    return kv::ok;
}

bool COrvKV::CalStdDeviation(const double* v, int n, double limit)
{
    if (!v || n < 2)
        return false; // no spread without two values
    return limit > std::sqrt(momentsOf(v, n).squares / (n - 1));
}

// Sorts a copy, so v keeps its order. mean receives the trimmed mean, but stays as passed in when
// the count or a non-finite value is refused. A spread equal to the limit passes.
bool COrvKV::IsStdDevInRange(float* v, int n, double& mean, double limit)
{
    if (!v || n <= 0 || n > sortCapacity)
        return false;
    float* sorted = sortScratch_.values;
    std::copy(v, v + n, sorted);
    // NaN breaks the ordering std::sort relies on, so it must be caught before the sort.
    if (!std::all_of(sorted, sorted + n, [](float x) { return std::isfinite(x); }))
        return false;
    std::sort(sorted, sorted + n);
    // A tenth goes at each end to keep outliers out: of 100 values the middle 80 count.
    const int trim = static_cast<int>(0.1 * n);
    double sum = 0.0;
    for (int i = trim; i < n - trim; ++i)
        sum += sorted[i];
    mean = sum / (n - 2 * trim);
    double squares = 0.0;
    for (int i = trim; i < n - trim; ++i)
        squares += single((sorted[i] - mean) * (sorted[i] - mean));
    const int kept = static_cast<int>(0.8 * n);
    if (kept <= 1)
        return false;
    const float spread = single(std::sqrt(squares / (kept - 1)));
    return limit >= std::fabs(spread);
}

// Slides a past a fixed window of b and returns how many samples b lags behind a. A result of 0
// means either no lag or no correlation of at least 0.9.
int COrvKV::CoRelationShift(double* a, double* b, int n)
{
    if (!a || !b || n <= 99)
        return 0;
    // For n = 300 the window is b[50] to b[249], and a is read from a[0] to a[299].
    const int length = n - 100; // the window of b that every lag from -50 to 50 can meet
    if (length == 0 || length > seriesCapacity)
        return 0;
    double* window = seriesScratch_[4];
    std::copy(b + 50, b + 50 + length, window);
    const Moments windowMoments = momentsOf(window, length);
    const double meanB = windowMoments.mean, squaresB = windowMoments.squares;

    double best = 0.0;
    int bestAt = 0;
    for (int i = 0; i <= 100; ++i) {
        double meanA = 0.0;
        for (int k = 0; k < length; ++k)
            meanA += a[i + k];
        meanA /= length;
        double products = 0.0, squaresA = 0.0;
        for (int k = 0; k < length; ++k) {
            const double da = a[i + k] - meanA;
            products += da * (window[k] - meanB);
            squaresA += da * da;
        }
        const double scale = squaresB * squaresA;
        const double r = scale > 0.0 ? products / std::sqrt(scale) : 0.0;
        if (r > best) {
            best = r;
            bestAt = i;
        }
    }
    // A best match at i = 47 means that a[j] resembles b[j + 3], which is a lag of 3.
    return best >= 0.9 ? 50 - bestAt : 0;
}

void COrvKV::TipMeasFail()
{
}

// Sideways shift of a ray through a plate, with sin(alpha) / n as the refraction law; alpha is in
// radians, angle in degrees. The shift is 0 at alpha = 0 and where alpha equals angle. For alpha =
// 30 degrees, t = 3, angle = 0 and n = 1.5 it is (0.9186 - 1) * 2 * 0.5, about -0.081.
double COrvKV::Lateral_Error(double alpha, double t, double angle, double n)
{
    const bool divide = std::fabs(n) > epsilon;
    const double a = angle * toRad;
    const double beta = safeAsin(divide ? std::sin(alpha) / n : std::sin(alpha));
    const double gamma = safeAsin(divide ? std::sin(a) / n : std::sin(a));
    const double q1 = std::fabs(std::cos(beta)) > epsilon ? std::cos(alpha) / std::cos(beta) : std::cos(alpha);
    const double q2 = std::fabs(std::cos(gamma)) > epsilon ? std::cos(a) / std::cos(gamma) : std::cos(a);
    return (q1 - q2) * (divide ? t / n : t) * std::sin(alpha);
}

// Turns one raw record into a displacement-corrected position, a row-major rotation and angles in
// degrees. Unlike samplePose it scales pitch and yaw and corrects the roll before the displacement
// is computed. The outputs are written on success alone.
bool COrvKV::TotalComp(double* raw, double distance, double* pos, double* rot, D_VECTOR3& angles)
{
    if (!raw || !pos || !rot)
        return false;
    double p[8];
    std::copy(sysParam_, sysParam_ + 8, p);
    const double divisor = psdDivisor_;
    double level = raw[5];
    if (std::fabs(rollScale_) > epsilon)
        level /= rollScale_;
    if (std::fabs(p[4]) > epsilon)
        level /= p[4];

    D_VECTOR3 a{0.0, 0.0, 0.0};
    if (!CalcAngles(D_VECTOR4{0.5, raw[3] / divisor, 0.5, raw[4] / divisor}, level, a))
        return false; // signals that give no attitude measure nothing
    // The scaled level goes back into raw, so passing the same record again would scale it twice.
    raw[5] = level;
    a.z += p[1] * toRad;
    const D_VECTOR3 position{raw[0], raw[1], raw[2]};
    double r[9], t[9];
    CalRotationMatrix(false, position, a, r, t);
    CrossTalkComp(-r[6], r[8], p, a);
    F_VECTOR2 scales{0.0f, 0.0f};
    probePrm_->getPNYscales(scales);
    a.x *= scales.x;
    a.y *= scales.y;
    // The roll correction grows with distance: at roll 0 and distance 176.4 the sine becomes
    // -0.01, about -0.57 degrees.
    a.z = safeAsin(std::sin(a.z) - std::cos(a.z) * distance / 17640.0);

    const BeamModel beam = beamModel();
    const double tp = a.x - beam.pitchOffset, ty = a.y - beam.yawOffset;
    CalRotationMatrix(false, position, a, r, t);
    double lateralRotation[9], lateralTransform[9];
    CalRotationMatrix(false, position, D_VECTOR3{tp, ty, a.z}, lateralRotation, lateralTransform);
    const double d = Lateral_Error(std::atan(std::sqrt(std::tan(ty) * std::tan(ty) + std::tan(tp) * std::tan(tp))), beam.lateral.y,
                                   beam.lateral.x, beam.lateral.z);
    const Vec3 lateral = lateralVector({lateralTransform[0], lateralTransform[1], lateralTransform[2]}, d);
    // No tip offset enters here: pos is the corrected probe position, not the tip.
    const Vec3 corrected = positionOf(raw) + Mat3::fromRowMajor(lateralRotation) * lateral;
    std::copy(r, r + 9, rot);
    std::copy(corrected.begin(), corrected.end(), pos);
    constexpr double toDegrees = 57.29577951308;
    angles = {a.x * toDegrees, a.y * toDegrees, a.z * toDegrees};
    return true;
}
