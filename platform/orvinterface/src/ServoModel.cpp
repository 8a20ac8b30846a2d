/*
 * Computes the samples that a capture of a servo loop's step would hold. command records where a
 * loop's last step began and ended, arm takes the caller's buffer and the loop to watch, and
 * writeResponse fills that buffer from both. The buffer is borrowed, so it must stay valid until
 * stop or the next arm. Gains are passed in at each write and not kept here.
 */
#include "ServoModel.h"

#include "ORVErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {

namespace {

struct LoopPlant {
    double bestP;           // the P at which the overshoot is just acceptable
    double pSpan;           // how sharply the damping turns around bestP
    double bestD;           // from here on the tail is quiet
    double dStep;           // the ripple grows by rippleFraction per dStep below bestD
    double omega;           // natural frequency at bestP, rad per sample
    double noiseFraction;   // noise as a fraction of the step
};

constexpr double rippleFraction = 0.004;
constexpr double rippleStepsAtMost = 10.0;   // far below the best D the ripple stays this size
constexpr double rippleFrequency = 0.3;   // rad per sample

LoopPlant plantOf(int loop)
{
    if (ServoModel::isServoLoop(loop))
        return {1000.0, 100.0, 5040.0, 10.0, 0.08, 0.001};
    return {60.5, 0.2, 350.0, 10.0, 0.05, 0.001};
}

}  // namespace

QString ServoModel::key(int loop, const char* member)
{
    return QStringLiteral("Servo%1.%2").arg(loop).arg(QLatin1String(member));
}

PIDBLK ServoModel::factoryBlock(int loop)
{
    if (isServoLoop(loop))
        return PIDBLK(1000.0f, 4.0f, 5000.0f, 1000.0f);
    return PIDBLK(100.0f, 6.0f, 300.0f, 200.0f);
}

int ServoModel::loopOfMask(TCKDATAMASK mask)
{
    switch (mask.bits()) {
    case 0x8: return 1;
    case 0x4: return 2;
    case 0x40: return 3;
    case 0x100: return 4;
    default: return 0;
    }
}

void ServoModel::rezero()
{
    for (Loop& loop : loops_)
        loop = Loop();
}

void ServoModel::command(int loop, float value)
{
    Loop& l = loops_[loop];
    // A step starts at the previous target. With that target at 5, a value of 2 leads to 7 on
    // loops 1 and 2, but to 2 on loops 3 and 4.
    l.from = l.to;
    l.to = isServoLoop(loop) ? l.from + double(value) : double(value);
}

int ServoModel::arm(TCKDATAMASK mask, GDATCAP_TYPE* buffer, std::uint32_t count, std::uint32_t period)
{
    // Dropped before the checks, so a refused call also ends an earlier capture.
    buffer_ = nullptr;
    if (!buffer || count == 0 || period != 1 || mask.fieldCount() > 1)
        return ORV_ERR_INVALID_ARGUMENT;
    buffer_ = buffer;
    // An empty mask still arms the capture, but for no records.
    count_ = mask.fieldCount() == 0 ? 0 : count;
    written_ = 0;
    capturedLoop_ = loopOfMask(mask);
    return ORV_OK;
}

double ServoModel::responseAt(int loop, const PIDBLK& gains, double from, double to, unsigned i)
{
    const LoopPlant plant = plantOf(loop);
    const double p = std::max(1.0, double(gains.proportional));
    // tanh holds zeta between 0.38 and 0.54, so the response is underdamped and the square root
    // below is real. The floor on p prevents a division by zero.
    const double zeta = 0.46 + 0.08 * std::tanh((p - plant.bestP) / plant.pSpan);
    const double omega = plant.omega * plant.bestP / p;
    const double wd = omega * std::sqrt(1.0 - zeta * zeta);
    const double t = double(i);
    const double shape = 1.0
                         - std::exp(-zeta * omega * t)
                               * (std::cos(wd * t) + zeta / std::sqrt(1.0 - zeta * zeta) * std::sin(wd * t));
    // At their factory D of 5000, loops 1 and 2 are 4 steps short of 5040, which gives a ripple of
    // 1.6 % of the step size.
    const double stepsShort = std::clamp((plant.bestD - double(gains.derivative)) / plant.dStep, 0.0, rippleStepsAtMost);
    const double ripple = rippleFraction * stepsShort * std::sin(rippleFrequency * t);
    const double size = to - from;
    return from + size * shape + std::fabs(size) * ripple;
}

void ServoModel::writeResponse(const PIDBLK& gains)
{
    if (!buffer_)
        return;
    if (capturedLoop_ != 0) {
        const Loop& l = loops_[capturedLoop_];
        // The floor of 1 keeps the deviation positive even for a step of zero size, as
        // normal_distribution requires.
        const double noiseSize = plantOf(capturedLoop_).noiseFraction * std::max(1.0, std::fabs(l.to - l.from));
        std::normal_distribution<double> noise(0.0, noiseSize);
        const std::uint32_t filled = fillLimit_ < 0 ? count_ : std::uint32_t(std::min<std::int64_t>(fillLimit_, count_));
        for (std::uint32_t i = 0; i < filled; ++i)
            buffer_[i].f = float(responseAt(capturedLoop_, gains, l.from, l.to, i) + noise(noise_));
        if (nanIndex_ >= 0 && nanIndex_ < std::int64_t(filled))
            buffer_[nanIndex_].f = std::numeric_limits<float>::quiet_NaN();
        written_ = filled;
    }
}

}  // namespace orv
