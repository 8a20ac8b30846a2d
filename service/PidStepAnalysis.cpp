/*
 * Rates one captured step response in a fixed chain: squared errors, peak and band, settling
 * point, gain clamp, then the decision that moves a gain or ends the tuning. The stages pass their
 * results on through members, so their order in analyse() matters. setLoop() has to come first:
 * until then the ranges are all zero and the clamp would turn every gain into 0.
 */
#include "PidStepAnalysis.h"

#include <cmath>

namespace {

// The settling tolerance and the tail threshold of a Servo step are this fraction of the step.
constexpr double kToleranceFactor = 0.010000000000000002;
constexpr double kTrackSettlingTolerance = 50.0;

// Anything not inside the range, a value that is not a number included, restarts at its low end.
float clampedToRange(float value, PidStepAnalysis::Range range)
{
    return (value >= range.low && value <= range.high) ? value : range.low;
}

} // namespace

PidStepAnalysis::Gains PidStepAnalysis::gainSteps(LoopKind kind, bool veltarFamily)
{
    // Gains is filled in the order p, i, d: a Servo step is 10 for p, 0.1 for i and 10 for d.
    if (kind == Servo)
        return {10.0f, 0.1f, 10.0f};
    return {0.1f, 0.01f, veltarFamily ? 10.0f : 1.0f};
}

PidStepAnalysis::Ranges PidStepAnalysis::gainRanges(LoopKind kind, bool veltarFamily)
{
    // Ranges is filled in the order p, d, i, unlike Gains: here d runs from 3000 to 7000 and i
    // from 3 to 20.
    if (kind == Servo)
        return {{900.0f, 1500.0f}, {3000.0f, 7000.0f}, {3.0f, 20.0f}};
    if (veltarFamily)
        return {{70.0f, 150.0f}, {100.0f, 600.0f}, {3.0f, 9.0f}};
    return {{60.0f, 90.0f}, {400.0f, 600.0f}, {5.0f, 9.0f}};
}

void PidStepAnalysis::setLoop(LoopKind kind, bool veltarFamily)
{
    m_kind = kind;
    m_veltarFamily = veltarFamily;
    m_steps = gainSteps(kind, veltarFamily);
    m_ranges = gainRanges(kind, veltarFamily);
}

PidStepAnalysis::Verdict PidStepAnalysis::analyse(const double *samples, unsigned n, float stepValue,
                                                  float &target, Gains &gains)
{
    // The shortest accepted capture, 102 samples, gives 101 errors and two window positions.
    // Returning here also keeps the measurements of the analysis before.
    if (n < windowLength + 2 || n > sampleCount || !allFinite(samples, n))
        return Verdict::Invalid;
    // The first sample counts as the starting position: from 0.25 a step of 1 aims at 1.25. A
    // Track target stays as the caller gave it.
    if (m_kind == Servo)
        target = float(double(stepValue) + samples[0]);
    fillErrors(samples, n, target);
    measure(samples, n, stepValue, target);
    findSettling(n, stepValue);
    // Clamped before the decision, so a gain can leave one step outside its range: a Servo p of
    // 1500 may go out as 1510 and, when passed in again, restarts at 900.
    clamp(gains);
    const Verdict verdict = decide(n, stepValue, gains);
    if (m_kind == Servo) {
        countExtrema(samples, n);
        if (m_extrema > 1)
            gains.i -= m_steps.i;
    }
    return verdict;
}

bool PidStepAnalysis::allFinite(const double *samples, unsigned n)
{
    for (unsigned i = 0; i < n; ++i) {
        if (!std::isfinite(samples[i]))
            return false;
    }
    return true;
}

void PidStepAnalysis::fillErrors(const double *samples, unsigned n, float target)
{
    for (unsigned i = 0; i + 1 < n; ++i) {
        const double error = samples[i] - double(target);
        m_errors[i] = float(error * error);
    }
}

void PidStepAnalysis::measure(const double *samples, unsigned n, float stepValue, float target)
{
    m_limit = m_kind == Servo ? target + stepValue : target + m_overshootFraction * stepValue;
    m_peakIndex = 0;
    for (unsigned i = 1; i + 1 < n; ++i) {
        if (samples[i] > samples[m_peakIndex])
            m_peakIndex = i;
    }
    m_peakValue = float(samples[m_peakIndex]);
    m_overshoot = m_peakValue > m_limit;

    // The band reaches half the allowed overshoot below the target up to the overshoot limit:
    // a response whose peak lies in it has risen to the target. A response that never got
    // there and still rises in the last window has its peak at the end: the loop is too slow.
    const float halfBand = 0.5f * (m_limit - target);
    // For a Track step of 100 to target 100 with fraction 0.2, the limit is 120 and the band runs
    // from 90 to 120.
    m_band = !m_overshoot && m_peakValue >= target - halfBand;
    m_peakAtEnd = m_peakIndex + windowLength >= n - 1;
}

void PidStepAnalysis::findSettling(unsigned n, float stepValue)
{
    const double tolerance = m_kind == Servo ? kToleranceFactor * stepValue : kTrackSettlingTolerance;
    // Used when no window settles: with 1000 samples the tail then starts at 900 and holds the
    // last 99 errors.
    m_settlingIndex = n - windowLength;
    for (unsigned w = 0; w + windowLength < n; ++w) {
        float sum = 0.0f;
        for (unsigned k = w; k < w + windowLength; ++k)
            sum += m_errors[k];
        if (std::sqrt(sum / float(windowLength)) < tolerance) {
            m_settlingIndex = w;
            break;
        }
    }
}

void PidStepAnalysis::clamp(Gains &gains) const
{
    gains.p = clampedToRange(gains.p, m_ranges.p);
    gains.d = clampedToRange(gains.d, m_ranges.d);
    gains.i = clampedToRange(gains.i, m_ranges.i);
}

PidStepAnalysis::Verdict PidStepAnalysis::decide(unsigned n, float stepValue, Gains &gains)
{
    m_tailRms = 0.0f;
    if (m_overshoot) {
        gains.p += m_steps.p;
        return Verdict::Continue;
    }
    if (m_band) {
        double sum = 0.0;
        for (unsigned i = m_settlingIndex; i + 1 < n; ++i)
            sum += m_errors[i];
        // The settling index is at most n - 100, so the divisor is at least 99.
        m_tailRms = float(std::sqrt(sum / double(n - 1 - m_settlingIndex)));
        if (m_tailRms > kToleranceFactor * stepValue) {
            gains.d += m_steps.d;
            return Verdict::Continue;
        }
        return Verdict::DoneSettled;
    }
    if (m_peakAtEnd) {
        gains.p -= m_steps.p;
        return Verdict::Continue;
    }
    return Verdict::DonePlain;
}

void PidStepAnalysis::countExtrema(const double *samples, unsigned n)
{
    m_extrema = 0;
    // Starts after the peak, so measure() must have run. Both comparisons are strict, so flat
    // stretches do not count: 1, 5, 3, 4, 2, 2 has its peak at 5 and two extrema after it, 3 and
    // 4.
    for (unsigned j = m_peakIndex + 1; j + 1 < n; ++j) {
        const bool maximum = samples[j] > samples[j - 1] && samples[j] > samples[j + 1];
        const bool minimum = samples[j] < samples[j - 1] && samples[j] < samples[j + 1];
        if (maximum || minimum)
            ++m_extrema;
    }
}
