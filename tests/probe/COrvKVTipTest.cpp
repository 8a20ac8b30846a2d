#include "KVResult.h"
#include "SampleSeries.h"
#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

const double neutral[8] = {0, 0, 0, 0, 1, 0, 1, 1};
const double tilted[8] = {0.3, 1.5, -0.4, 0.2, 1.01, -0.3, 0.998, 1.003};

class TipCalibration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture's "[ADM Lateral]" gives a lateral beam offset and a pitch-yaw offset.
        ASSERT_EQ(readFixture(*engine.getProbePRM(), dir, PrmFixtureOptions()), kv::ok);
        setSpreadLimit(0.01);
    }
    // The spread limit comes from the filter band (0.002 + 0.0005 x filterScale with the
    // fixture's band), refreshed by every raw record.
    void setSpreadLimit(double mm)
    {
        KIVOPROBE_RAWINFO raw;
        std::memset(&raw, 0, sizeof raw);
        raw.filterScale = static_cast<float>((mm - 0.002) / 0.0005);
        KIVOPROBE_INFO info{};
        engine.updateKVData(raw, info);
    }
    D_VECTOR3 tip()
    {
        D_VECTOR3 t;
        engine.GetProbeTipOffset(t);
        return t;
    }
    int kvShift()
    {
        int s = 0;
        engine.getKVShift(s);
        return s;
    }
    static void expectNear(const D_VECTOR3& a, const double* b, double within)
    {
        EXPECT_NEAR(a.x, b[0], within);
        EXPECT_NEAR(a.y, b[1], within);
        EXPECT_NEAR(a.z, b[2], within);
    }

    TempDir dir;
    EngineUnderTest engine;
};

// Offset from a series, then tip positions of that series and of another motion: both land
// in the nest, with the channel lag found and the lateral beam offset and the cross-talk
// parameters taken the same way in both directions.
TEST_F(TipCalibration, OffsetAndPositionsRoundTrip)
{
    struct Case {
        int lag;
        const double* parameters;
        bool crossTalk;
        int kvShiftChange; // 3 x lag, but a result below 0 restarts at 20
    } cases[] = {{0, neutral, false, 0}, {7, neutral, false, 21}, {-7, neutral, false, -21}, {5, tilted, true, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lag);
        SeriesSpec spec;
        std::copy(c.parameters, c.parameters + 8, spec.parameters);
        std::vector<double> series = SampleSeries::regular(engine, spec, 1200, c.lag);
        engine.SetProbeTipOffset(D_VECTOR3{0, 0, 0});
        const int before = kvShift();
        ASSERT_EQ(engine.Cal_TipOffset(series.data(), spec.nest, 1200, c.parameters, c.crossTalk), kv::ok);
        expectNear(tip(), spec.tip, 1e-4);
        const int expectedShift = before + c.kvShiftChange < 0 ? 20 : std::min(99, before + c.kvShiftChange);
        EXPECT_EQ(kvShift(), expectedShift);

        // The lag search wants the reflector distance to follow the pitch: no yaw swing here.
        spec.motion.pitch = {-0.1, 0.25, 2500.0, 0.5};
        spec.motion.yaw = {0.04, 0.0, 1.0, 0.0};
        spec.motion.roll = {-0.2, 0.3, 4000.0, 0.0};
        series = SampleSeries::regular(engine, spec, 900, c.lag);
        double out[3] = {};
        ASSERT_EQ(engine.Cal_TipPosition(series.data(), 900, out, c.parameters, c.crossTalk), kv::ok);
        expectNear(spec.nest, out, 1e-4);
    }
}

// The device's series: positions on the tracker's clock, angles on the probe's own 16-bit
// counter (wrapping during the series), arriving late. Resampled, the calibration finds the
// arrival delay as the lag and the offset.
TEST_F(TipCalibration, ResampledTwoClockSeriesCalibrates)
{
    SeriesSpec spec;
    const int n = 1900, m = 1800, lag = 7;
    std::vector<double> raw = SampleSeries::twoClocks(engine, spec, n, 30.0, 3.0 * lag, 60000.0);
    bool wraps = false;
    for (int i = 1; i < n; ++i)
        wraps = wraps || raw[8 * i + 7] < raw[8 * (i - 1) + 7];
    ASSERT_TRUE(wraps);
    std::vector<double> series(8 * m);
    ASSERT_TRUE(engine.ReSample(raw.data(), series.data(), n, m));
    const int before = kvShift();
    ASSERT_EQ(engine.Cal_TipOffset(series.data(), spec.nest, m, neutral, false), kv::ok);
    EXPECT_EQ(kvShift(), before + 3 * lag);
    expectNear(tip(), spec.tip, 0.01);
}

TEST_F(TipCalibration, Refusals)
{
    SeriesSpec spec;
    std::vector<double> series = SampleSeries::regular(engine, spec, 600, 0);
    const D_VECTOR3 kept{1, 2, 3};
    engine.SetProbeTipOffset(kept);
    double out[3] = {7, 7, 7};
    EXPECT_EQ(engine.Cal_TipOffset(series.data(), spec.nest, 99, neutral, false), kv::missingArgument);
    EXPECT_EQ(engine.Cal_TipPosition(series.data(), 99, out, neutral, false), kv::tooFewTipSamples);
    EXPECT_EQ(out[0], 7.0);
    EXPECT_EQ(engine.Cal_TipOffset(nullptr, spec.nest, 600, neutral, false), kv::missingArgument);
    EXPECT_EQ(engine.Cal_TipOffset(series.data(), spec.nest, 600, nullptr, false), kv::missingArgument);
    EXPECT_EQ(engine.Cal_TipPosition(series.data(), 600, nullptr, neutral, false), kv::missingArgument);

    SeriesSpec noisy = spec;
    noisy.positionNoise = 0.1;
    series = SampleSeries::regular(engine, noisy, 600, 0);
    EXPECT_EQ(engine.Cal_TipOffset(series.data(), spec.nest, 600, neutral, false), kv::seriesOutOfLimits);

    SeriesSpec longTip = spec; // held still: a tip this long spoils the lag search
    longTip.tip[2] = -2100.0;
    longTip.motion.pitch.amplitude = longTip.motion.yaw.amplitude = longTip.motion.roll.amplitude = 0.0;
    series = SampleSeries::regular(engine, longTip, 600, 0);
    EXPECT_EQ(engine.Cal_TipOffset(series.data(), spec.nest, 600, neutral, false), kv::tipTooLong);
    EXPECT_EQ(tip().z, kept.z);
}

// A sample that is not a number spoils the series: the offset fails its spread test, and no
// tip position comes back as measured.
TEST_F(TipCalibration, SampleThatIsNotANumberIsNoTipPosition)
{
    SeriesSpec spec;
    const int n = 600;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        int sample, field; // sample -1: every sample
        double value;
    } cases[] = {{"x of one sample", 300, 0, nan},
                 {"z of one sample", 120, 2, std::numeric_limits<double>::infinity()},
                 {"pitch of one sample", 300, 3, nan},
                 {"roll of one sample", 300, 5, nan},
                 {"x of every sample", -1, 0, nan}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> series = SampleSeries::regular(engine, spec, n, 0);
        for (int i = 0; i < n; ++i)
            if (c.sample < 0 || i == c.sample)
                series[static_cast<std::size_t>(i) * 8 + c.field] = c.value;
        engine.SetProbeTipOffset(D_VECTOR3{spec.tip[0], spec.tip[1], spec.tip[2]});
        for (bool crossTalk : {false, true}) {
            double out[3] = {7, 7, 7};
            EXPECT_EQ(engine.Cal_TipPosition(series.data(), n, out, neutral, crossTalk), kv::tooFewTipSamples);
            for (double v : out)
                EXPECT_TRUE(std::isfinite(v));
        }
        EXPECT_EQ(engine.Cal_TipOffset(series.data(), spec.nest, n, neutral, false), kv::seriesOutOfLimits);
    }
}

// A probe held still gives no lag to search: shift 0, the estimate unchanged.
TEST_F(TipCalibration, StillProbeSkipsTheLagSearch)
{
    SeriesSpec spec;
    spec.motion.pitch.amplitude = spec.motion.yaw.amplitude = spec.motion.roll.amplitude = 0.0;
    std::vector<double> series = SampleSeries::regular(engine, spec, 300, 0);
    const int before = kvShift();
    ASSERT_EQ(engine.Cal_TipOffset(series.data(), spec.nest, 300, neutral, false), kv::ok);
    EXPECT_EQ(kvShift(), before);
    expectNear(tip(), spec.tip, 1e-4);
}

// Series longer than the scratch buffers use their first 2000 values for the lag and their
// first 1500 samples for the offset.
TEST_F(TipCalibration, LongSeriesStayInsideTheBuffers)
{
    SeriesSpec spec;
    const int n = 4000;
    std::vector<double> series = SampleSeries::regular(engine, spec, n, 4);
    ASSERT_EQ(engine.Cal_TipOffset(series.data(), spec.nest, n, neutral, false), kv::ok);
    expectNear(tip(), spec.tip, 1e-4);
    double out[3];
    ASSERT_EQ(engine.Cal_TipPosition(series.data(), n, out, neutral, false), kv::ok);
    expectNear(spec.nest, out, 1e-4);
}

TEST(CoRelationShift, FindsTheLagOfAStrongCorrelationOnly)
{
    EngineUnderTest engine;
    const int n = 600;
    std::vector<double> a(n), b(n);
    auto signal = [](double i) { return std::sin(i / 23.0) + 0.5 * std::sin(i / 7.3 + 1.0); };
    struct Case {
        int lag;
        double noise; // share of an unrelated signal in b
        double sign;
        int expected;
    } cases[] = {{12, 0.0, 1.0, 12}, {-12, 0.0, 1.0, -12}, {0, 0.0, 1.0, 0}, {50, 0.0, 1.0, 50},
                 {9, 0.0, -1.0, 0}, {9, 0.6, 1.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lag);
        for (int i = 0; i < n; ++i) {
            a[i] = signal(i);
            b[i] = c.sign * signal(i - c.lag) + c.noise * std::sin(i * 1.37 + std::cos(i * 0.91) * 3.0);
        }
        EXPECT_EQ(engine.CoRelationShift(a.data(), b.data(), n), c.expected);
    }
    // Without a window left over the lags there is nothing to correlate.
    EXPECT_EQ(engine.CoRelationShift(a.data(), b.data(), 100), 0);
    EXPECT_EQ(engine.CoRelationShift(a.data(), b.data(), 99), 0);
}

TEST(SpreadTests, TrimmedAndPlainStandardDeviation)
{
    EngineUnderTest engine;
    // Ten values: one trimmed at each end; the rest 2 .. 9 have squares summing to 42, over 7.
    float values[10] = {10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
    double mean = 0.0;
    EXPECT_TRUE(engine.IsStdDevInRange(values, 10, mean, 2.4495));
    EXPECT_DOUBLE_EQ(mean, 5.5);
    EXPECT_FALSE(engine.IsStdDevInRange(values, 10, mean, 2.4494));
    EXPECT_EQ(values[0], 10.0f); // the caller's series is not sorted

    mean = -1.0;
    EXPECT_FALSE(engine.IsStdDevInRange(values, 0, mean, 100.0));
    EXPECT_FALSE(engine.IsStdDevInRange(values, -1, mean, 100.0));
    EXPECT_FALSE(engine.IsStdDevInRange(nullptr, 10, mean, 100.0));
    values[3] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(engine.IsStdDevInRange(values, 10, mean, 100.0));

    const double plain[3] = {1, 2, 3}; // standard deviation 1
    EXPECT_TRUE(engine.CalStdDeviation(plain, 3, 1.01));
    EXPECT_FALSE(engine.CalStdDeviation(plain, 3, 1.0));
    EXPECT_FALSE(engine.CalStdDeviation(plain, 1, 100.0));
}

TEST_F(TipCalibration, TipVectorTurnsTheOffset)
{
    double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double quarterTurn[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    engine.SetProbeTipOffset(D_VECTOR3{3, 4, 0});
    D_VECTOR3 dir;
    ASSERT_EQ(engine.Cal_TipVector(dir, identity), kv::ok);
    EXPECT_NEAR(dir.x, 0.6, 1e-7);
    EXPECT_NEAR(dir.y, 0.8, 1e-7);
    ASSERT_EQ(engine.Cal_TipVector(dir, quarterTurn), kv::ok);
    EXPECT_NEAR(dir.x, -0.8, 1e-7);
    EXPECT_NEAR(dir.y, 0.6, 1e-7);
    engine.SetProbeTipOffset(D_VECTOR3{0, 0, 0});
    ASSERT_EQ(engine.Cal_TipVector(dir, identity), kv::ok);
    EXPECT_EQ(dir.z, 1.0);
    EXPECT_EQ(engine.Cal_TipVector(dir, nullptr), kv::missingArgument);
}

TEST_F(TipCalibration, CameraOffsetPutsTheTipBackOnTheNest)
{
    double sys[20] = {0.2, 0.5, -0.1, 0.05, 1.0, -0.03, 1.0, 1.0, 12.0, 1.5, -2.0, 0.1, 0.2, 1.0, 5.0, -3.0, 40.0, 0.0, 0.0, -1.0};
    double q[11] = {3.5, -2.0, 10.0, 40.0, 75.0, 2500.0, 700.0, -200.0, 2500.0, 700.0, -200.0};
    const D_VECTOR3 nest{2480.0, 760.0, -330.0};
    ASSERT_EQ(engine.Cal_TipOffsetKV3(q, nest, sys), kv::ok);
    D_VECTOR3 at, dir;
    ASSERT_EQ(engine.Cal_TipPosition3(q, sys, at, dir), kv::ok);
    EXPECT_NEAR(at.x, nest.x, 1e-3);
    EXPECT_NEAR(at.y, nest.y, 1e-3);
    EXPECT_NEAR(at.z, nest.z, 1e-3);
    const D_VECTOR3 far{-2500.0, 700.0, -200.0};
    EXPECT_EQ(engine.Cal_TipOffsetKV3(q, far, sys), kv::tipTooLong);
    EXPECT_EQ(engine.Cal_TipOffsetKV3(nullptr, nest, sys), kv::missingArgument);
    EXPECT_EQ(engine.Cal_TipOffsetKV3(q, nest, nullptr), kv::missingParameters);
}

} // namespace
