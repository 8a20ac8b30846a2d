#include "KVResult.h"
#include "SampleSeries.h"
#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Records with the given angle-clock values; the position clock runs 300, 303, 306, ...
std::vector<double> series(const std::vector<double>& angleTimes, double angleStart = 0.0)
{
    std::vector<double> s(8 * angleTimes.size());
    for (std::size_t i = 0; i < angleTimes.size(); ++i) {
        double* r = &s[8 * i];
        r[0] = 1000.0 + i;
        r[1] = 2000.0 - i;
        r[2] = 50.0;
        r[3] = angleStart + 0.01 * i;
        r[4] = -0.02 * i;
        r[5] = 0.5;
        r[6] = 300.0 + 3.0 * i;
        r[7] = angleTimes[i];
    }
    return s;
}

std::vector<double> angleTimesOf(const std::vector<double>& s)
{
    std::vector<double> t;
    for (std::size_t i = 7; i < s.size(); i += 8)
        t.push_back(s[i]);
    return t;
}

// The counter is unwrapped in place, 65536 added at every jump of more than 32768 either way,
// and to every later record. Without a regular step (25 to 40) nothing more happens.
TEST(ReSample, UnwrapsTheCounterAndRefusesWithoutARegularStep)
{
    struct Case {
        std::vector<double> in, out;
    } cases[] = {
        {{65530, 4, 14}, {65530, 65540, 65550}},
        {{100, 40000, 40010}, {100, 105536, 105546}},
        {{100, 32868, 32878}, {100, 32868, 32878}},
        {{40000, 7232, 7242}, {40000, 7232, 7242}},
    };
    EngineUnderTest engine;
    for (const Case& c : cases) {
        std::vector<double> src = series(c.in);
        std::vector<double> dst(src.size(), -7.0);
        EXPECT_FALSE(engine.ReSample(src.data(), dst.data(), static_cast<int>(c.in.size()), 3));
        EXPECT_EQ(angleTimesOf(src), c.out);
        EXPECT_EQ(dst, std::vector<double>(src.size(), -7.0));
    }
}

// The angle clock moves by the median of (position time - angle time) at its change points:
// the middle one of an odd count, the upper middle one of an even count.
TEST(ReSample, AlignsTheAngleClockByTheMedianOffset)
{
    struct Case {
        std::vector<double> offsets; // per record; record 0 is no change point
        double median;
    } cases[] = {{{0, 5, 1, 9}, 5}, {{0, 5, 1, 9, 7}, 7}};
    EngineUnderTest engine;
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.offsets.size());
        std::vector<double> times;
        for (int i = 0; i < n; ++i)
            times.push_back(30.0 * i);
        std::vector<double> src = series(times);
        for (int i = 0; i < n; ++i)
            src[8 * i + 6] = times[i] + c.offsets[i];
        std::vector<double> dst(src.size());
        ASSERT_TRUE(engine.ReSample(src.data(), dst.data(), n, n));
        const std::vector<double> aligned = angleTimesOf(src);
        EXPECT_EQ(aligned[0], 0.0);
        for (int i = 1; i < n; ++i)
            EXPECT_EQ(aligned[i], times[i] + c.median);
    }
}

// A device series resampled: positions land on the grid unchanged, the angles follow the
// motion as it was when they were measured (latency later), and the calibrations start one
// record past the first regular angle step.
TEST(ReSample, PutsBothChannelsOnTheGrid)
{
    TempDir dir;
    EngineUnderTest engine;
    ASSERT_EQ(readFixture(*engine.getProbePRM(), dir, PrmFixtureOptions()), kv::ok);
    SeriesSpec spec;
    const int n = 600, m = 560;
    const double latency = 15.0;
    std::vector<double> raw = SampleSeries::twoClocks(engine, spec, n, 30.0, latency, 65000.0);
    const std::vector<double> source = raw;
    std::vector<double> dst(8 * m);
    ASSERT_TRUE(engine.ReSample(raw.data(), dst.data(), n, m));
    double firstStep = 0.0;
    for (int i = 1; i < n && firstStep == 0.0; ++i) {
        const double step = std::fabs(source[8 * i + 7] - source[8 * (i - 1) + 7]);
        if (step >= 25.0 && step <= 40.0)
            firstStep = source[8 * i + 6];
    }
    for (int l = 20; l < m - 20; ++l) {
        const double* r = &dst[8 * l];
        const double grid = 3000.0 + 3.0 * l;
        ASSERT_EQ(r[6], grid);
        ASSERT_EQ(r[7], grid);
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(r[c], source[8 * l + c]) << l;
        double angles[3], rollAngles[3];
        SampleSeries::anglesAt(spec.motion, grid - latency, angles);
        SampleSeries::anglesAt(spec.motion, grid - latency - 105.0, rollAngles);
        ASSERT_NEAR(r[3], angles[0], 2e-4) << l;
        ASSERT_NEAR(r[4], angles[1], 2e-4) << l;
        ASSERT_NEAR(r[5], rollAngles[2], 2e-4) << l;
    }
    // The calibrations refuse fewer than 100 records from the start on.
    int start = 0;
    while (start < m && engine.Cal_TipOffset(dst.data(), spec.nest, start + 100, SeriesSpec().parameters, false) == kv::missingArgument)
        ++start;
    ASSERT_GT(start, 0);
    EXPECT_GE(dst[8 * (start - 1) + 7], firstStep);
    EXPECT_LT(dst[8 * (start - 1) + 7], firstStep + 30.0);
}

TEST(ReSample, OddShapesStayInsideTheirArrays)
{
    EngineUnderTest engine;
    std::vector<double> src = series({0, 30, 60, 90});
    std::vector<double> dst(8 * 12, 0.0);
    EXPECT_FALSE(engine.ReSample(src.data(), dst.data(), -1, 4));
    EXPECT_FALSE(engine.ReSample(src.data(), dst.data(), 1, 4));
    EXPECT_FALSE(engine.ReSample(src.data(), dst.data(), 4, 0));
    EXPECT_FALSE(engine.ReSample(nullptr, dst.data(), 4, 4));
    std::vector<double> bad = series({0, 30, NAN, 90});
    EXPECT_FALSE(engine.ReSample(bad.data(), dst.data(), 4, 4));

    // A grid longer than the source holds the last position.
    ASSERT_TRUE(engine.ReSample(src.data(), dst.data(), 4, 12));
    for (int l = 4; l < 12; ++l) {
        EXPECT_EQ(dst[8 * l], src[8 * 3]);
        for (int c = 0; c < 8; ++c)
            EXPECT_TRUE(std::isfinite(dst[8 * l + c]));
    }

    // One change point: no pair to interpolate between, the angles it carries are held.
    src = series({0, 30, 30, 30});
    ASSERT_TRUE(engine.ReSample(src.data(), dst.data(), 4, 6));
    for (int l = 0; l < 6; ++l)
        EXPECT_EQ(dst[8 * l + 3], src[8 + 3]);
}

} // namespace
