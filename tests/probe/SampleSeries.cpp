/*
 * Generates artificial measurement series by running the engine's geometry backwards. A motion
 * gives the angles at a time, reflectorFor() finds the reflector position that keeps the tip at
 * the nest for those angles, and the series builders pair that position with angles from an
 * earlier time. A record is eight doubles: position, pitch, yaw, roll, the time of the position
 * and the time of the angles.
 */
#include "SampleSeries.h"

#include <cmath>
#include <random>

namespace {

constexpr double toRad = 0.01745329251994;
constexpr double pi = 3.14159265358979323846;
constexpr int rollLag = 35; // records the roll channel lags behind pitch and yaw

// The period must not be zero, even for a wave of zero amplitude, since the sine of the quotient
// would be NaN.
double waveAt(const ProbeMotion::Wave& w, double time)
{
    return w.centre + w.amplitude * std::sin(2.0 * pi * time / w.period + w.phase);
}

// The matrix is row-major. out must not overlap v, because v is read again for each row.
void multiply(const double* m, const double* v, double* out)
{
    for (int r = 0; r < 3; ++r)
        out[r] = m[3 * r] * v[0] + m[3 * r + 1] * v[1] + m[3 * r + 2] * v[2];
}

} // namespace

void SampleSeries::anglesAt(const ProbeMotion& motion, double time, double angles[3])
{
    angles[0] = waveAt(motion.pitch, time);
    angles[1] = waveAt(motion.yaw, time);
    angles[2] = waveAt(motion.roll, time);
}

void SampleSeries::reflectorFor(EngineUnderTest& engine, const SeriesSpec& spec, const double angles[3], double position[3])
{
    F_VECTOR2 offset{0.0f, 0.0f};
    F_VECTOR3 lateral{0.0f, 0.0f, 0.0f};
    engine.getProbePRM()->getPNYOffset(offset);
    engine.getProbePRM()->getLateralParam(lateral);
    const double* p = spec.parameters;
    const double ox = offset.x * toRad, oy = offset.y * toRad;
    const double tp = angles[0] - ox, ty = angles[1] - oy;
    // Combines the two offset-corrected angles into the beam's total tilt and asks the engine for
    // the sideways error at that tilt. It depends on the angles alone, so it is computed once,
    // outside the rounds.
    const double d = engine.Lateral_Error(std::atan(std::sqrt(std::tan(tp) * std::tan(tp) + std::tan(ty) * std::tan(ty))), lateral.y,
                                          lateral.x, lateral.z);
    position[0] = spec.nest.x;
    position[1] = spec.nest.y;
    position[2] = spec.nest.z;
    // The rotation depends on the position only through its direction: a few rounds settle it.
    for (int round = 0; round < 8; ++round) {
        const D_VECTOR3 at{position[0], position[1], position[2]};
        // Built afresh each round, because the angles go through CrossTalkComp below. p[1] is a
        // roll offset in degrees.
        D_VECTOR3 a{angles[0], angles[1], angles[2] + p[1] * toRad};
        double r[9], t[9], rl[9], tl[9];
        engine.CalRotationMatrix(false, at, a, r, t);
        engine.CrossTalkComp(-r[6], r[8], p, a);
        // The first matrix serves to feed CrossTalkComp; this one uses the angles as that call
        // leaves them.
        engine.CalRotationMatrix(false, at, a, r, t);
        engine.CalRotationMatrix(false, at, D_VECTOR3{a.x - ox, a.y - oy, a.z}, rl, tl);
        // The beam's lateral displacement, perpendicular to the beam in the probe frame.
        const double u = tl[0];
        // This is u * (u * t - x axis), which is perpendicular to a unit vector t. For t = (0.8,
        // 0.6, 0) it gives (-0.288, 0.384, 0), whose product with t is 0.
        double w[3] = {u * u * u - u, u * u * tl[1], u * u * tl[2]};
        const double length = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        // Scales w to length d. When the beam is along the probe's x axis or square to it, w has
        // no length and the shift is taken as zero.
        for (double& c : w)
            c = length > 0.0 ? c * d / length : 0.0;
        double lateralShift[3], tipShift[3];
        multiply(rl, w, lateralShift);
        multiply(r, spec.tip, tipShift);
        // Each round starts again from the nest, so the shifts replace those of the round before
        // and do not add up.
        position[0] = spec.nest.x - lateralShift[0] - tipShift[0];
        position[1] = spec.nest.y - lateralShift[1] - tipShift[1];
        position[2] = spec.nest.z - lateralShift[2] - tipShift[2];
    }
}

std::vector<double> SampleSeries::regular(EngineUnderTest& engine, const SeriesSpec& spec, int n, int lag)
{
    std::mt19937 random(spec.seed);
    std::uniform_real_distribution<double> noise(-spec.positionNoise, spec.positionNoise);
    std::vector<double> series(static_cast<std::size_t>(n) * 8);
    for (int j = 0; j < n; ++j) {
        double* record = &series[static_cast<std::size_t>(j) * 8];
        double now[3], angles[3], rollAngles[3];
        anglesAt(spec.motion, 3.0 * j, now);
        reflectorFor(engine, spec, now, record);
        for (int c = 0; c < 3; ++c)
            record[c] += noise(random);
        // The position belongs to record j, the angles to an earlier one. With lag 10, record 100
        // has its position from time 300, pitch and yaw from 270, and roll from 3 * (100 - 10 -
        // 35) = 165.
        anglesAt(spec.motion, 3.0 * (j - lag), angles);
        anglesAt(spec.motion, 3.0 * (j - lag - rollLag), rollAngles);
        record[3] = angles[0];
        record[4] = angles[1];
        record[5] = rollAngles[2];
        record[6] = record[7] = 3.0 * j;
    }
    return series;
}

std::vector<double> SampleSeries::twoClocks(EngineUnderTest& engine, const SeriesSpec& spec, int n, double angleStep, double latency,
                                            double clockOffset)
{
    constexpr double start = 3000.0;
    std::vector<double> series(static_cast<std::size_t>(n) * 8);
    double measured = start - latency - angleStep; // the newest angle sample that has arrived
    for (int i = 0; i < n; ++i) {
        const double time = start + 3.0 * i;
        // Moves on to the newest angle sample that has arrived by now. With step 5 and latency 4,
        // time 3000 uses the sample of 2996, 3003 uses it again, and 3006 uses 3001. angleStep
        // must be positive or the loop would not end.
        while (measured + angleStep + latency <= time)
            measured += angleStep;
        double* record = &series[static_cast<std::size_t>(i) * 8];
        double now[3], angles[3], rollAngles[3];
        anglesAt(spec.motion, time, now);
        reflectorFor(engine, spec, now, record);
        anglesAt(spec.motion, measured, angles);
        anglesAt(spec.motion, measured - 3.0 * rollLag, rollAngles);
        record[3] = angles[0];
        record[4] = angles[1];
        record[5] = rollAngles[2];
        record[6] = time;
        // The angle clock has its own origin and wraps at 65536: 3000 with an offset of 65000 is
        // stored as 2464.
        record[7] = std::fmod(measured + clockOffset, 65536.0);
    }
    return series;
}

// Nine motionless attitudes, so the roll lag has no effect on them. parameters must hold eight
// values.
void SampleSeries::calibrationSets(EngineUnderTest& engine, const double* parameters, int count, double noise, CalibrationSets& out)
{
    static const double attitudes[9][3] = {{0, 0, 0},        {0.4, 0, 0},         {0, 0.4, 0},  {0, -0.4, 0}, {-0.4, 0, 0},
                                           {0.3, 0.3, 0.8}, {-0.3, -0.3, -0.8}, {0, 0, 1.2}, {0, 0, -1.2}};
    for (int k = 0; k < 9; ++k) {
        SeriesSpec spec;
        std::copy(parameters, parameters + 8, spec.parameters);
        spec.motion.pitch = {attitudes[k][0], 0.0, 1.0, 0.0};
        spec.motion.yaw = {attitudes[k][1], 0.0, 1.0, 0.0};
        spec.motion.roll = {attitudes[k][2], 0.0, 1.0, 0.0};
        spec.positionNoise = noise;
        // A different seed for each set keeps the noise from repeating across attitudes.
        spec.seed = 10 + k;
        out.data[k] = regular(engine, spec, count, 0);
        // Points into the vector stored just before, so out.data must not be resized or replaced
        // while out.sets is in use.
        out.sets[k] = out.data[k].data();
        out.counts[k] = count;
    }
}
