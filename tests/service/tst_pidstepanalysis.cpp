#include "PidStepAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Gains = PidStepAnalysis::Gains;
using Verdict = PidStepAnalysis::Verdict;
constexpr unsigned n = PidStepAnalysis::sampleCount;

std::vector<double> response(const std::function<double(unsigned)> &shape)
{
    std::vector<double> s(n);
    for (unsigned i = 0; i < n; ++i)
        s[i] = shape(i);
    return s;
}

// A second-order step response of the given damping, natural frequency (rad per sample) and
// final value.
double secondOrder(unsigned i, double zeta, double omega, double finalValue)
{
    const double wd = omega * std::sqrt(1.0 - zeta * zeta);
    const double t = double(i);
    return finalValue
           * (1.0 - std::exp(-zeta * omega * t) * (std::cos(wd * t) + zeta / std::sqrt(1.0 - zeta * zeta) * std::sin(wd * t)));
}

struct Case
{
    std::string name;
    PidStepAnalysis::LoopKind kind;
    bool veltar;
    float step;
    std::function<double(unsigned)> shape;
    Gains before;
    Verdict verdict;
    Gains after;
};

class StepResponseTable : public ::testing::TestWithParam<Case>
{
};

TEST_P(StepResponseTable, MovesOneGainOrEnds)
{
    const Case &c = GetParam();
    PidStepAnalysis analysis;
    analysis.setLoop(c.kind, c.veltar);
    const auto s = response(c.shape);
    float target = c.kind == PidStepAnalysis::Track ? 2000.0f : c.step;
    Gains gains = c.before;
    EXPECT_EQ(analysis.analyse(s.data(), n, c.step, target, gains), c.verdict);
    EXPECT_FLOAT_EQ(gains.p, c.after.p);
    EXPECT_FLOAT_EQ(gains.i, c.after.i);
    EXPECT_FLOAT_EQ(gains.d, c.after.d);
}

const Case cases[] = {
    // Settles quickly onto the target: done, first style.
    {"TrackSettled", PidStepAnalysis::Track, true, 2000.0f, [](unsigned i) { return 2000.0 * (1.0 - std::exp(-double(i) / 20.0)); },
     {100.0f, 5.0f, 300.0f}, Verdict::DoneSettled, {100.0f, 5.0f, 300.0f}},
    // 37 % overshoot against the 20 % limit: P goes up one step.
    {"TrackOvershoot", PidStepAnalysis::Track, true, 2000.0f, [](unsigned i) { return secondOrder(i, 0.3, 0.05, 2000.0); },
     {100.0f, 5.0f, 300.0f}, Verdict::Continue, {100.1f, 5.0f, 300.0f}},
    // Reaches the target but keeps ringing: D goes up, and the Servo loop lowers I.
    {"ServoOscillating", PidStepAnalysis::Servo, false, 1.0f,
     [](unsigned i) { return 1.0 - std::exp(-double(i) / 10.0) + 0.05 * std::sin(double(i) / 7.0); },
     {1000.0f, 4.0f, 5000.0f}, Verdict::Continue, {1000.0f, 3.9f, 5010.0f}},
    // Still climbing far below the target at the end: too slow, P goes down.
    {"TrackPeakAtEnd", PidStepAnalysis::Track, false, 2000.0f, [](unsigned i) { return double(i); },
     {80.0f, 6.0f, 500.0f}, Verdict::Continue, {79.9f, 6.0f, 500.0f}},
    // Stops short of the band early on: neither rule applies, done with the second style.
    {"TrackStopsShort", PidStepAnalysis::Track, false, 2000.0f,
     [](unsigned i) { return 1200.0 * (1.0 - std::exp(-double(i) / 20.0)) - 0.01 * double(i); },
     {80.0f, 6.0f, 500.0f}, Verdict::DonePlain, {80.0f, 6.0f, 500.0f}},
    // Gains read outside their ranges fall to the lower ends first: a Servo P of 2000 becomes
    // 900 and, on a response that overshoots by more than one step, 910.
    {"ServoClampThenOvershoot", PidStepAnalysis::Servo, false, 1.0f,
     [](unsigned i) { return i < 50 ? double(i) * 0.05 : 1.0 + 1.5 * std::exp(-double(i - 50) / 5.0); },
     {2000.0f, 4.0f, 8000.0f}, Verdict::Continue, {910.0f, 4.0f, 3000.0f}},
    // The Track loop never changes I beyond the clamp: 9.5 on another tracker becomes 5.
    {"TrackIClampedOnly", PidStepAnalysis::Track, false, 2000.0f,
     [](unsigned i) { return 2000.0 * (1.0 - std::exp(-double(i) / 20.0)) + 100.0 * std::sin(double(i) / 3.0); },
     {80.0f, 9.5f, 500.0f}, Verdict::Continue, {80.0f, 5.0f, 501.0f}},
};

INSTANTIATE_TEST_SUITE_P(Responses, StepResponseTable, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &info) { return info.param.name; });

TEST(PidStepAnalysis, NeverSettlingResponseSettlesAt900AndTailCoversTheLastSamples)
{
    PidStepAnalysis analysis;
    analysis.setLoop(PidStepAnalysis::Servo, false);
    // Square ripple of 0.1 around the target: every window misses the tolerance.
    const auto s = response([](unsigned i) { return i == 0 ? 0.0 : 1.0 + ((i / 5) % 2 ? 0.1 : -0.1); });
    float target = 1.0f;
    Gains gains{1000.0f, 4.0f, 5000.0f};
    analysis.analyse(s.data(), n, 1.0f, target, gains);
    EXPECT_EQ(analysis.settlingIndex(), 900u);
    EXPECT_NEAR(analysis.tailRms(), 0.1, 1e-6);
    EXPECT_FLOAT_EQ(gains.d, 5010.0f);
}

TEST(PidStepAnalysis, EarliestOfEqualMaximaIsThePeakAndTheLastSampleIsIgnored)
{
    PidStepAnalysis analysis;
    analysis.setLoop(PidStepAnalysis::Track, true);
    auto s = response([](unsigned i) { return (i == 300 || i == 600) ? 2100.0 : 2000.0; });
    s[n - 1] = 9999.0;
    float target = 2000.0f;
    Gains gains{100.0f, 5.0f, 300.0f};
    analysis.analyse(s.data(), n, 2000.0f, target, gains);
    EXPECT_EQ(analysis.peakIndex(), 300u);
    EXPECT_FLOAT_EQ(analysis.peakValue(), 2100.0f);
    EXPECT_FALSE(analysis.overshoot());
}

TEST(PidStepAnalysis, ServoTargetAddsTheFirstSampleAndIgnoresTheOvershootFraction)
{
    PidStepAnalysis analysis;
    analysis.setLoop(PidStepAnalysis::Servo, false);
    analysis.setOvershootFraction(0.4f);
    const auto s = response([](unsigned i) { return 0.25 + (i == 0 ? 0.0 : 1.0); });
    float target = 1.0f;
    Gains gains{1000.0f, 4.0f, 5000.0f};
    analysis.analyse(s.data(), n, 1.0f, target, gains);
    EXPECT_FLOAT_EQ(target, 1.25f);
    EXPECT_FLOAT_EQ(analysis.overshootLimit(), 2.25f);
}

TEST(PidStepAnalysis, TrackOvershootLimitFollowsTheChosenFraction)
{
    PidStepAnalysis analysis;
    analysis.setLoop(PidStepAnalysis::Track, false);
    const auto s = response([](unsigned i) { return secondOrder(i, 0.35, 0.05, 2000.0); });   // 31 % overshoot
    for (const auto &[fraction, moved] : {std::pair<float, bool>{0.2f, true}, {0.3f, true}, {0.4f, false}}) {
        analysis.setOvershootFraction(fraction);
        float target = 2000.0f;
        Gains gains{80.0f, 6.0f, 500.0f};
        analysis.analyse(s.data(), n, 2000.0f, target, gains);
        EXPECT_EQ(gains.p > 80.0f, moved) << fraction;
    }
}

// A sample that is not a finite number makes the whole response unusable: no rating, no gain
// moves, not even the range clamp.
TEST(PidStepAnalysis, ResponseWithANonFiniteSampleIsNotRated)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto &[index, bad] : {std::pair<unsigned, double>{0, nan}, {500, nan}, {998, -inf}, {999, nan}, {300, inf}}) {
        PidStepAnalysis analysis;
        analysis.setLoop(PidStepAnalysis::Track, true);
        auto s = response([](unsigned i) { return 2000.0 * (1.0 - std::exp(-double(i) / 20.0)); });
        s[index] = bad;
        float target = 2000.0f;
        Gains gains{200.0f, 5.0f, 300.0f};
        EXPECT_EQ(analysis.analyse(s.data(), n, 2000.0f, target, gains), Verdict::Invalid) << index;
        EXPECT_FLOAT_EQ(gains.p, 200.0f) << index;
        EXPECT_FLOAT_EQ(gains.i, 5.0f) << index;
        EXPECT_FLOAT_EQ(gains.d, 300.0f) << index;
    }
}

// A gain read as not-a-number or infinite is out of every range: it goes to the range's low end.
TEST(PidStepAnalysis, NonFiniteGainsGoToTheLowEndOfTheirRange)
{
    PidStepAnalysis analysis;
    analysis.setLoop(PidStepAnalysis::Track, true);
    const auto s = response([](unsigned i) { return 2000.0 * (1.0 - std::exp(-double(i) / 20.0)); });
    float target = 2000.0f;
    Gains gains{std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(),
                std::numeric_limits<float>::infinity()};
    EXPECT_EQ(analysis.analyse(s.data(), n, 2000.0f, target, gains), Verdict::DoneSettled);
    EXPECT_FLOAT_EQ(gains.p, 70.0f);
    EXPECT_FLOAT_EQ(gains.i, 3.0f);
    EXPECT_FLOAT_EQ(gains.d, 100.0f);
}

TEST(PidStepAnalysis, GainStepsFollowLoopAndFamily)
{
    EXPECT_FLOAT_EQ(PidStepAnalysis::gainSteps(PidStepAnalysis::Track, false).d, 1.0f);
    EXPECT_FLOAT_EQ(PidStepAnalysis::gainSteps(PidStepAnalysis::Track, true).d, 10.0f);
    EXPECT_FLOAT_EQ(PidStepAnalysis::gainSteps(PidStepAnalysis::Servo, true).i, 0.1f);
}

} // namespace
