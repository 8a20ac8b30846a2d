/*
 * Exercises the engine through its public calls: what a new object answers, what its setters keep,
 * whether copies outlive their source, how a default tip becomes the current one and how the
 * camera steps refuse null arrays. Each test builds its own engine, so no state passes between
 * tests. Those that depend on a loaded parameter store fill it first with readFixture in a
 * TempDir. Refusals are checked by their kv code together with the values the call had to leave
 * alone.
 */
#include "COrvKV.h"
#include "KVResult.h"
#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(COrvKV, FreshEngine)
{
    COrvKV engine;
    double rotation[9];
    // Filled with 5.0 so that the nine zeros counted below must have been written by the call
    // itself, even though it answers laserOff.
    std::fill(rotation, rotation + 9, 5.0);
    EXPECT_EQ(engine.GetRotationMatrix(rotation), kv::laserOff);
    EXPECT_EQ(std::count(rotation, rotation + 9, 0.0), 9);
    EXPECT_EQ(engine.GetRotationMatrix(nullptr), kv::missingParameters);
    EXPECT_EQ(engine.GetTransformMatrix(nullptr), kv::missingParameters);
    int shift = 0;
    engine.getKVShift(shift);
    EXPECT_EQ(shift, 20);
    ASSERT_NE(engine.getProbePRM(), nullptr);
    EXPECT_FALSE(engine.getProbePRM()->getPrmFileReadStatus());
}

TEST(COrvKV, ParameterAccessors)
{
    COrvKV engine;
    double sys[20];
    for (int i = 0; i < 20; ++i)
        sys[i] = i + 0.5;
    EXPECT_EQ(engine.setSysParam(nullptr), kv::missingParameters);
    ASSERT_EQ(engine.setSysParam(sys), kv::ok);
    EXPECT_EQ(engine.ResetCalibParam(), kv::ok);

    // Starts at 9 so that the 0.0 read back proves that the getter wrote it, and that the refused
    // null left the offset of the new engine at zero.
    D_VECTOR3 tip{9, 9, 9};
    EXPECT_EQ(engine.setTipOffset(nullptr), kv::missingArgument);
    engine.GetProbeTipOffset(tip);
    EXPECT_EQ(tip.x, 0.0);
    // The values are exact in float, so widening them to double loses nothing: the third element,
    // 3.5, comes back as tip.z.
    float rows[12] = {1.5f, 2.5f, 3.5f};
    ASSERT_EQ(engine.setTipOffset(rows), kv::ok);
    engine.GetProbeTipOffset(tip);
    EXPECT_DOUBLE_EQ(tip.z, 3.5);
    engine.SetProbeTipOffset(D_VECTOR3{7, 8, 9});
    engine.GetProbeTipOffset(tip);
    EXPECT_DOUBLE_EQ(tip.y, 8.0);

    // The value needs more than 32 bits; a narrowing on the way through would return 0x34567890.
    // The setter and the getter have different names but must share one value.
    engine.setTaskManagerThreadID(0x1234567890ull);
    EXPECT_EQ(engine.getDataSamplerThreadID(), 0x1234567890ull);
    engine.setDataCollectFile(true);
    EXPECT_TRUE(engine.getDataCollectFile());
    engine.SetKS3(true);
    EXPECT_TRUE(engine.IsKS3());
    EXPECT_FALSE(engine.IsLP2());
}

TEST(COrvKV, CopiesOwnTheirStore)
{
    TempDir dir;
    PrmFixtureOptions options;
    auto engine = std::make_unique<COrvKV>();
    ASSERT_EQ(readFixture(*engine->getProbePRM(), dir, options), kv::ok);
    engine->SetProbeTipOffset(D_VECTOR3{1, 2, 3});
    COrvKV copy(*engine);
    COrvKV assigned;
    assigned = *engine;
    EXPECT_NE(copy.getProbePRM(), engine->getProbePRM());
    // The source is destroyed before the copies are read, so a copy that merely shared its store
    // would be reading freed memory. This also covers the assigned engine, whose store pointer is
    // not compared above.
    engine.reset();
    EXPECT_TRUE(copy.getProbePRM()->getPrmFileReadStatus());
    EXPECT_TRUE(assigned.getProbePRM()->getPrmFileReadStatus());
    D_VECTOR3 tip;
    assigned.GetProbeTipOffset(tip);
    EXPECT_DOUBLE_EQ(tip.z, 3.0);
}

TEST(COrvKV, UseDefaultTipMakesItCurrentAndRewrites)
{
    TempDir dir;
    PrmFixtureOptions options;
    options.withTail = true;
    // The second number of a row is what useDefaultTip is asked for. Rows A and B both have 0, and
    // the test expects B: z 88 and stylus index 1. Row H has 3 and sits at index 3. No row has 1
    // or 5, which the refusals further down rely on.
    options.tipRows = {{100.0f, 0, 1, 1, 1, "A"}, {25.0f, 0, 2.5f, -1.5f, 88.0f, "B"}, {30.0f, 2, 0, 0, 0, "Z"}, {50.0f, 3, 4, 5, 6, "H"}};
    COrvKV engine;
    ASSERT_EQ(readFixture(*engine.getProbePRM(), dir, options), kv::ok);

    ASSERT_EQ(engine.useDefaultTip(0), kv::ok);
    D_VECTOR3 tip;
    engine.GetProbeTipOffset(tip);
    EXPECT_DOUBLE_EQ(tip.z, 88.0);
    EXPECT_EQ(engine.getProbePRM()->getCurrentStylusIndex(), 1);
    EXPECT_FALSE(engine.isHeadTipInUse());

    ASSERT_EQ(engine.useDefaultTip(3), kv::ok);
    EXPECT_TRUE(engine.isHeadTipInUse());
    EXPECT_EQ(engine.getProbePRM()->getCurrentStylusIndex(), 3);

    // Undefined or all-zero defaults leave the engine as it is.
    engine.SetProbeTipOffset(D_VECTOR3{7, 7, 7});
    EXPECT_EQ(engine.useDefaultTip(1), kv::defaultTipUndefined);
    EXPECT_EQ(engine.useDefaultTip(5), kv::defaultTipUndefined);
    // The lambda is called on the spot to build the entry, here for selection 2 with a value of 0,
    // so the next call meets a default that was set but is still refused.
    engine.getProbePRM()->setDefaultTipSelectionNum([] { CTipOffset t; t.type = 2; t.value = 0; return t; }(), true, 2);
    EXPECT_EQ(engine.useDefaultTip(2), kv::defaultTipUndefined);
    // After three refusals the offset of 7 set by hand and the head tip chosen by useDefaultTip(3)
    // must both still be there.
    engine.GetProbeTipOffset(tip);
    EXPECT_DOUBLE_EQ(tip.x, 7.0);
    EXPECT_TRUE(engine.isHeadTipInUse());
}

// The camera probe's steps answer a missing array with the codes of the other calibrations
// (20 for the probe vector or an output, 25 for a parameter array) and touch nothing.
TEST(COrvKV, CameraStepsRefuseMissingArrays)
{
    COrvKV engine;
    engine.SetKV3(true);
    double q[11] = {1, 2, 3, 4, 5, 1000, 10, 20, 1000, 10, 20};
    double P[20] = {0, 0, 0, 0, 1, 0, 1, 1};
    double prm[3] = {1.5, 10.0, 4.0};
    double out[2] = {7, 7};
    D_VECTOR3 tip{7, 7, 7}, dir{7, 7, 7};
    // The lambdas capture by reference, so all cases work on the same q, out and tip. Nothing is
    // reset between them: a refusal that wrote to the checked elements would show up in the checks
    // after its own run.
    struct Case {
        const char* call;
        std::function<int()> run;
        int expected;
    } cases[] = {
        {"SolidCubeError without q", [&] { return engine.SolidCubeError(nullptr, P); }, kv::missingArgument},
        {"SolidCubeError without P", [&] { return engine.SolidCubeError(q, nullptr); }, kv::missingParameters},
        {"AdmOffsetKV3 without prm", [&] { return engine.AdmOffsetKV3(10.0, nullptr, out); }, kv::missingParameters},
        {"AdmOffsetKV3 without out", [&] { return engine.AdmOffsetKV3(10.0, prm, nullptr); }, kv::missingArgument},
        {"Cal_TipPosition3 without q", [&] { return engine.Cal_TipPosition3(nullptr, P, tip, dir); }, kv::missingArgument},
        {"Cal_TipPosition3 without P", [&] { return engine.Cal_TipPosition3(q, nullptr, tip, dir); }, kv::missingParameters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(c.run(), c.expected);
        EXPECT_EQ(q[5], 1000.0);
        EXPECT_EQ(out[0], 7.0);
        EXPECT_EQ(tip.x, 7.0);
    }
}

} // namespace
