#include "KVResult.h"
#include "SampleSeries.h"
#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The parameters the nine sets follow; fits start from them with some changed.
const double truth[8] = {0.3, 1.5, -0.4, 0.2, 1.01, -0.3, 0.998, 1.003};

class GlobalCompensation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(readFixture(*engine.getProbePRM(), dir, PrmFixtureOptions()), kv::ok);
        KIVOPROBE_RAWINFO raw;
        std::memset(&raw, 0, sizeof raw);
        raw.filterScale = 16.0f; // a spread limit of 0.01 mm
        KIVOPROBE_INFO info{};
        engine.updateKVData(raw, info);
        makeSets(150);
    }
    void makeSets(int count, double noise = 0.0)
    {
        SampleSeries::calibrationSets(engine, truth, count, noise, calibration);
    }
    D_VECTOR3 tip()
    {
        D_VECTOR3 t;
        engine.GetProbeTipOffset(t);
        return t;
    }

    TempDir dir;
    EngineUnderTest engine;
    const D_VECTOR3 nest = SeriesSpec().nest;
    CalibrationSets calibration;
    double** const sets = calibration.sets;
    int* const counts = calibration.counts;
};

// Each cost, minimised alone with the other parameters right, finds the value the data
// follows.
TEST_F(GlobalCompensation, EachCostIsLeastAtTheGeneratingValue)
{
    struct Case {
        int k;
        COrvKV::CostFunction cost;
        double halfWidth, within;
    } cases[] = {{0, COrvKV::Local_Error_0, 0.2, 2e-3}, {1, COrvKV::Local_Error_1, 0.2, 2e-3}, {2, COrvKV::Local_Error_2, 0.2, 5e-3},
                 {4, COrvKV::Local_Error_4, 0.01, 1e-4}, {6, COrvKV::Local_Error_6, 0.01, 1e-4}, {7, COrvKV::Local_Error_7, 0.01, 2e-3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_LT(c.cost(&engine, truth[c.k], nest, sets, counts, truth), 1e-6);
        EXPECT_GT(c.cost(&engine, truth[c.k] + c.halfWidth, nest, sets, counts, truth), 1e-5);
        // An interval off centre, so that the search does not start on the answer.
        const double found = engine.FMinBound(truth[c.k] - 0.6 * c.halfWidth, truth[c.k] + 1.4 * c.halfWidth, nest, 1e-7, 60, sets, counts,
                                              truth, c.cost);
        EXPECT_NEAR(found, truth[c.k], c.within);
    }
}

TEST_F(GlobalCompensation, FitRecoversTheParametersAndPassesTheCheck)
{
    double p[8];
    std::copy(truth, truth + 8, p);
    p[1] += 0.04; // the roll offset, fitted first
    ASSERT_TRUE(engine.RuledOptimization(nest, sets, counts, p, 0.05, 1e-7, 60));
    const double within[8] = {2e-3, 2e-3, 5e-3, 0, 1e-4, 0, 1e-4, 1e-3};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(p[k], truth[k], within[k]) << k;

    double values[27];
    EXPECT_TRUE(engine.CheckAccuracy(nest, values, sets, counts, p));
    for (double v : values)
        EXPECT_LT(std::fabs(v), 0.03);
}

// Sets that no calibration accepts: the fit refuses instead of settling on a failure, and
// leaves the parameters and the tip offset as they were.
TEST_F(GlobalCompensation, RefusesDataThatCannotFit)
{
    const D_VECTOR3 before{4, 5, 6};
    struct Case {
        const char* name;
        int tipSetCount;
        double noise;
    } cases[] = {{"tip set too short", 90, 0.0}, {"too spread", 150, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeSets(150, c.noise);
        counts[0] = c.tipSetCount;
        engine.SetProbeTipOffset(before);
        double p[8];
        std::copy(truth, truth + 8, p);
        p[0] += 0.1;
        EXPECT_FALSE(engine.RuledOptimization(nest, sets, counts, p, 0.05, 1e-7, 20));
        EXPECT_EQ(p[0], truth[0] + 0.1);
        EXPECT_EQ(tip().x, before.x);
        EXPECT_EQ(COrvKV::Local_Error_0(&engine, truth[0], nest, sets, counts, truth), COrvKV::failedStepCost);
    }
    makeSets(150);
    double p[8];
    std::copy(truth, truth + 8, p);
    sets[6] = nullptr;
    EXPECT_FALSE(engine.RuledOptimization(nest, sets, counts, p, 0.05, 1e-7, 20));
    EXPECT_EQ(COrvKV::Local_Error_1(&engine, truth[1], nest, sets, counts, truth), COrvKV::missingSetCost);
    EXPECT_EQ(COrvKV::Local_Error_1(&engine, truth[1], nest, sets, nullptr, truth), COrvKV::missingSetCost);
    EXPECT_EQ(engine.RuledOptimization(nest, sets, counts, nullptr, 0.05, 1e-7, 20), false);
}

TEST_F(GlobalCompensation, CheckFailsOnAnUnmeasuredSet)
{
    double values[27];
    EXPECT_TRUE(engine.CheckAccuracy(nest, values, sets, counts, truth));
    counts[3] = 60; // too short for a tip position: its slot keeps the nest
    EXPECT_FALSE(engine.CheckAccuracy(nest, values, sets, counts, truth));
    EXPECT_EQ(values[9], 0.0);
    // Parameters the data do not follow spread the tips beyond 0.1 mm.
    double wrong[8];
    std::copy(truth, truth + 8, wrong);
    wrong[6] += 0.01;
    counts[3] = 150;
    EXPECT_FALSE(engine.CheckAccuracy(nest, values, sets, counts, wrong));
    EXPECT_FALSE(engine.CheckAccuracy(nest, nullptr, sets, counts, truth));
}

int evaluations = 0;
double minimumAt = 0.0;
double parabola(COrvKV*, double x, D_VECTOR3, double** const, const int*, const double* const)
{
    ++evaluations;
    return (x - minimumAt) * (x - minimumAt);
}

TEST(FMinBound, BrentSearch)
{
    COrvKV engine;
    const D_VECTOR3 none{0, 0, 0};
    struct Case {
        double a, b, minimum;
        int maxIter;
        double expected;
        int evaluations;
    } cases[] = {
        {1.0, 0.0, 0.3, 50, 0.5, 0},              // an empty interval: its middle, nothing evaluated
        {0.0, 1.0, 0.3, 1, 0.3819660112501051, 2}, // one step from the golden point is worse
        {0.0, 1.0, 0.7, 1, 0.6180339887498949, 2}, // one step that is better is kept
    };
    for (const Case& c : cases) {
        evaluations = 0;
        minimumAt = c.minimum;
        EXPECT_NEAR(engine.FMinBound(c.a, c.b, none, 1e-9, c.maxIter, nullptr, nullptr, nullptr, parabola), c.expected, 1e-12);
        EXPECT_EQ(evaluations, c.evaluations);
    }
    evaluations = 0;
    minimumAt = 0.123456;
    EXPECT_NEAR(engine.FMinBound(-2.0, 3.0, none, 1e-9, 100, nullptr, nullptr, nullptr, parabola), 0.123456, 1e-6);
    EXPECT_LE(evaluations, 100);
}

// A set refused with 518 gives no tip position: the check fails, the set's slot holds no
// difference (not minus the nest's coordinates) and the log says it was not measured.
TEST_F(GlobalCompensation, LogFileHoldsTheLastCheck)
{
    struct Case {
        const char* name;
        int count;
        bool sampleNotANumber;
    } cases[] = {{"set too short", 60, false}, {"a sample that is no number", 150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeSets(150);
        counts[3] = c.count;
        if (c.sampleNotANumber)
            sets[3][8 * 100] = std::numeric_limits<double>::quiet_NaN(); // x of one record
        double values[27];
        EXPECT_FALSE(engine.CheckAccuracy(nest, values, sets, counts, truth));
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(values[9 + axis], 0.0) << axis;
        const std::u16string folder = dir.path16() + u"/";
        ASSERT_TRUE(engine.GlbLogInfo(folder.c_str()));
        const std::string log = dir.read("Global.log");
        EXPECT_EQ(log.rfind("\n\tGlobal Compensation Log File\nGenerated at ", 0), 0u);
        const auto rows = log.find("[Global Comp Result]\n");
        ASSERT_NE(rows, std::string::npos);
        std::string expected;
        for (int i = 0; i < 9; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "%12.5f\t%12.5f\t%12.5f\n", values[3 * i], values[3 * i + 1], values[3 * i + 2]);
            expected += i == 3 ? std::string("not measured\n") : std::string(line);
        }
        EXPECT_EQ(log.substr(rows + 21), expected);
        EXPECT_FALSE(dir.exists("Global.log.tmp"));
    }

    const std::u16string missing = dir.path16() + u"/no/such/folder";
    EXPECT_FALSE(engine.GlbLogInfo(missing.c_str()));
    EXPECT_FALSE(engine.GlbLogInfo(nullptr));
}

} // namespace
