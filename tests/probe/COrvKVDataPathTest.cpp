/*
 * Drives the measuring engine with made-up raw records and checks angles, tip and matrices against
 * values worked out here. DataPath covers the position-sensor probe and CameraPath the camera
 * probe, which SetKV3 switches on. A record goes in through updateKVData, which fills a
 * KIVOPROBE_INFO and keeps the matrices inside the engine, so GetRotationMatrix and
 * GetTransformMatrix answer for the latest record. The TotalComp overloads take the same signals
 * as plain arrays and have to agree with that path. A record that cannot be measured must yield
 * laserOff, and the next good one must measure again.
 */
#include "EngineUnderTest.h"
#include "KVResult.h"
#include "ProbePrmReader.h"
#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace {

// The twelve entries not listed are zero. With these values the pose put into a record comes back
// as it was, which the pose tests rely on.
const double neutral[20] = {0, 0, 0, 0, 1, 0, 1, 1};

// Holds an engine for the position-sensor probe. The tests call read themselves, because one of
// them needs an engine without a calibration and others change the grid.
class DataPath : public ::testing::Test {
protected:
    void read(PrmFixtureOptions o)
    {
        // Forces the calibration that sensorRecord inverts. The system parameters are set after
        // the file is loaded, so that the neutral ones are in force.
        o.knownCalibration = true;
        ASSERT_EQ(readFixture(*engine.getProbePRM(), dir, o), kv::ok);
        engine.setSysParam(neutral);
    }
    // The record a perfect position-sensor probe gives for a pose (degrees).
    static KIVOPROBE_RAWINFO sensorRecord(double pitch, double yaw, double roll, float x, float y, float z)
    {
        KIVOPROBE_RAWINFO raw;
        std::memset(&raw, 0, sizeof raw);
        raw.signalSum = 1000.0f;
        // Works the engine's steps backwards: a signal is divided by twice the sum, here 2000,
        // then by 51, and 10 is taken off. A yaw of 2 becomes 51 * 2000 * 12 = 1224000, from which
        // 612, 12 and 2 follow. The yaw goes into signal1 and the pitch into signal2.
        raw.signal1 = static_cast<float>(51.0 * 2000.0 * (yaw + 10.0));
        raw.signal2 = static_cast<float>(51.0 * 2000.0 * (pitch + 10.0));
        raw.levelSignal = static_cast<float>(roll);
        raw.trackerX = x;
        raw.trackerY = y;
        raw.trackerZ = z;
        raw.status = 2;
        raw.filterScale = 1.0f;
        return raw;
    }

    TempDir dir;
    EngineUnderTest engine;
};

TEST_F(DataPath, PositionSensorRecoversThePose)
{
    read(PrmFixtureOptions());
    engine.SetProbeTipOffset(D_VECTOR3{10.0, -20.0, 150.0});
    const double poses[][3] = {{0, 0, 0}, {5, -3, 20}, {-8, 7.5, -60}, {9, 9, 85}, {-2.5, 0.25, -1}};
    const float places[][3] = {{2000, 1500, 300}, {-3000, 100, -500}, {10, 0, 5000}};
    for (const auto& pose : poses) {
        for (const auto& at : places) {
            const KIVOPROBE_RAWINFO raw = sensorRecord(pose[0], pose[1], pose[2], at[0], at[1], at[2]);
            KIVOPROBE_INFO info{};
            engine.updateKVData(raw, info);
            EXPECT_NEAR(info.pitch, pose[0], 1e-3);
            EXPECT_NEAR(info.yaw, pose[1], 1e-3);
            EXPECT_NEAR(info.roll, pose[2], 1e-3);
            // Both matrices are stored row by row: r[3] starts the second row, and t[3], the end
            // of the first, holds the tracker's x. A determinant of 1 rules out a reflection,
            // which orthonormality alone would let pass.
            double r[9], t[16];
            ASSERT_EQ(engine.GetRotationMatrix(r), kv::ok);
            ASSERT_EQ(engine.GetTransformMatrix(t), kv::ok);
            EXPECT_LT(orthonormalityError(r), 1e-6);
            EXPECT_NEAR(determinant3(r), 1.0, 1e-6);
            EXPECT_EQ(t[3], at[0]);
            EXPECT_EQ(t[15], 1.0);
            // The tip lies at the rotated offset from the tracker's point, the direction against it.
            const double v[3] = {r[0] * 10 - r[1] * 20 + r[2] * 150, r[3] * 10 - r[4] * 20 + r[5] * 150, r[6] * 10 - r[7] * 20 + r[8] * 150};
            // Tip coordinates are floats: near 5000 neighbouring values lie about 0.0005 apart, so
            // the difference cannot be expected to match the double result much more closely.
            EXPECT_NEAR(info.tipX - at[0], v[0], 2e-3);
            EXPECT_NEAR(info.tipY - at[1], v[1], 2e-3);
            EXPECT_NEAR(info.tipZ - at[2], v[2], 2e-3);
            const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            EXPECT_NEAR(info.dirZ, -v[2] / length, 1e-6);
        }
    }
}

TEST_F(DataPath, MissingSignalTurnsTheLaserOffUntilBothSignalsReturn)
{
    read(PrmFixtureOptions());
    engine.SetProbeTipOffset(D_VECTOR3{0, 0, 100});
    KIVOPROBE_RAWINFO raw = sensorRecord(1, 2, 3, 1000, 0, 0);
    // Both signals at exactly zero stand for a missing beam, although the sum is still 1000.
    raw.signal1 = 0.0f;
    raw.signal2 = 0.0f;
    KIVOPROBE_INFO info{};
    // Preset to a value that the unmeasured record must overwrite with zero.
    info.pitch = 9;
    engine.updateKVData(raw, info);
    EXPECT_EQ(info.pitch, 0.0f);
    EXPECT_EQ(info.tipX, 0.0f);
    EXPECT_EQ(info.dirZ, 1.0f);
    double r[9];
    // The matrix is written even when the answer is laserOff: the elements checked are those of
    // the identity.
    EXPECT_EQ(engine.GetRotationMatrix(r), kv::laserOff);
    EXPECT_EQ(r[0], 1.0);
    EXPECT_EQ(r[1], 0.0);
    engine.updateKVData(sensorRecord(1, 2, 3, 1000, 0, 0), info);
    EXPECT_NEAR(info.yaw, 2.0, 1e-3);
    EXPECT_EQ(engine.GetRotationMatrix(r), kv::ok);
}

TEST_F(DataPath, NothingHappensBeforeThePrmFileIsRead)
{
    KIVOPROBE_INFO info;
    // A byte pattern instead of zeros makes a write of zero visible too. The engine has no
    // calibration here, as read is not called.
    std::memset(&info, 0x5a, sizeof info);
    const KIVOPROBE_INFO before = info;
    engine.updateKVData(sensorRecord(1, 2, 3, 1000, 0, 0), info);
    EXPECT_EQ(std::memcmp(&info, &before, sizeof info), 0);
}

TEST_F(DataPath, GridDeltasArePlanesInterpolatedExactly)
{
    PrmFixtureOptions o;
    o.rows = 4;
    o.cols = 6; // rows unequal to columns
    // Each delta is a plane, a * yaw + b * pitch + c, which interpolation inside a cell
    // reproduces. The point (3.3, 7.1) gives 0.033 + 0.142 + 0.3 = 0.475 for yaw and -0.165 +
    // 0.125 = -0.04 for pitch.
    o.deltaYawPlane[0] = 0.01;
    o.deltaYawPlane[1] = 0.02;
    o.deltaYawPlane[2] = 0.3;
    o.deltaPitchPlane[0] = -0.05;
    o.deltaPitchPlane[2] = 0.125;
    read(o);
    // The nodes span 0 to 25 in yaw and 0 to 15 in pitch, borders included. The cases take
    // corners, an inner node, a cell edge and points just outside.
    struct Case {
        double y, p;
        bool inside;
    } cases[] = {{3.3, 7.1, true}, {0, 0, true}, {25, 15, true}, {10, 5, true}, {12.5, 5, true}, {24.9, 14.9, true},
                 {25.1, 3, false}, {-1, 3, false}, {7, 15.5, false}};
    for (const Case& c : cases) {
        // ErrorCompensation reads the angles through its arguments and hands the deltas back in
        // them; outside the grid it answers false and sets both to 0.
        double x = c.y, y = c.p;
        EXPECT_EQ(engine.ErrorCompensation(&x, &y), c.inside) << c.y << ", " << c.p;
        const double dy = c.inside ? 0.01 * c.y + 0.02 * c.p + 0.3 : 0.0;
        const double dp = c.inside ? -0.05 * c.y + 0.125 : 0.0;
        // The delta tables hold single-precision values.
        EXPECT_NEAR(x, dy, 1e-6) << c.y << ", " << c.p;
        EXPECT_NEAR(y, dp, 1e-6);
    }
}

// The indexed search finds what a scan of every cell in row order finds.
TEST_F(DataPath, GridSearchMatchesAPlainScan)
{
    PrmFixtureOptions o;
    o.rows = 9;
    o.cols = 13;
    o.gridStep = 0.5;
    // The jitter makes the cells uneven, so a search that worked out the cell from the step alone
    // would miss near the borders.
    o.gridJitter = 0.15;
    o.deltaYawPlane[0] = 0.3;
    o.deltaPitchPlane[1] = -0.7;
    read(o);
    const CKivoProbePRM& prm = *engine.getProbePRM();
    // The fixed seed repeats the same points from run to run. The ranges reach about 0.5 beyond a
    // grid of 6 by 4 degrees, so some points fall outside.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> yaw(-0.5, 6.5), pitch(-0.5, 4.5);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 4000; ++i)
        points.emplace_back(yaw(random), pitch(random));
    // Up to four cells meet at a node, so these 468 points are where two ways of searching could
    // easily choose different cells.
    for (int i = 0; i < 9 * 13; ++i) // the nodes and points just beside them
        for (double d : {0.0, 5e-5, -5e-5, 2e-3})
            points.emplace_back(prm.getYawMatrix()[i] + d, prm.getPitchMatrix()[i] - d);
    int found = 0;
    for (const auto& [px, py] : points) {
        double sx = 0, sy = 0;
        bool scanned = false;
        for (int r = 0; r < 8 && !scanned; ++r)
            for (int c = 0; c < 12 && !scanned; ++c) {
                // AngleSum writes the interpolated deltas over its arguments, so each cell needs
                // fresh copies of the point.
                double wx = px, wy = py;
                // Seen from inside a cell its corners span a full turn of 360 degrees, from
                // outside less. The margin of 0.1 lets two neighbours both accept a point on their
                // border, and the scan stops at the first in row order.
                if (std::fabs(engine.AngleSum(&wx, &wy, r, c) - 360.0) < 0.1) {
                    scanned = true;
                    sx = wx;
                    sy = wy;
                }
            }
        double x = px, y = py;
        ASSERT_EQ(engine.ErrorCompensation(&x, &y), scanned) << px << ", " << py;
        // Exact equality shows that both ways used the same cell. Where no cell was found, both
        // deltas are 0.
        EXPECT_EQ(x, sx);
        EXPECT_EQ(y, sy);
        found += scanned;
    }
    // Guards against comparing little but misses: about 24 / 35 of the 4000 random points, some
    // 2740, should lie inside the grid.
    EXPECT_GT(found, 2000);
}

TEST_F(DataPath, SharedEdgeBelongsToTheFirstCell)
{
    PrmFixtureOptions o;
    read(o);
    double x = 5.0, y = 2.5; // on the edge between cells (0, 0) and (0, 1)
    EXPECT_NEAR(engine.AngleSum(&x, &y, 0, 0), 360.0, 0.1);
    // Set again because the first call has overwritten both values. Both cells accept the point,
    // so the order of the search alone decides which one is used.
    x = 5.0;
    y = 2.5;
    EXPECT_NEAR(engine.AngleSum(&x, &y, 0, 1), 360.0, 0.1);
}

TEST(EngineFormulas, SmallCases)
{
    EngineUnderTest engine;
    // Order 1 returns the argument itself and ignores the coefficients, so 100, 100 leaves 3.5
    // unchanged.
    const double c[2] = {100, 100};
    EXPECT_EQ(engine.PolynomialCurve(3.5, 1, c), 3.5);
    // Coefficients run from the highest power down: 1 * 8 + 0 * 4 - 2 * 2 + 5 = 9.
    const double cubic[4] = {1, 0, -2, 5};
    EXPECT_DOUBLE_EQ(engine.PolynomialCurve(2.0, 3, cubic), 8 - 4 + 5);
    // Zero and tiny positive values count as negative; the switch to 1 lies between 1e-9 and 1e-7.
    EXPECT_EQ(engine.Sign(1e-9), -1);
    EXPECT_EQ(engine.Sign(0.0), -1);
    EXPECT_EQ(engine.Sign(1e-7), 1);
    EXPECT_NEAR(engine.CalAngle(1, 1, 1), 60.0, 1e-9);
    // A side of zero would mean a division by zero in the law of cosines, so the answer is 0. In
    // the next case the cosine comes out slightly beyond 1 in magnitude, where an arc cosine gives
    // NaN unless the value is limited first.
    EXPECT_EQ(engine.CalAngle(1, 0, 5), 0.0);
    EXPECT_FALSE(std::isnan(engine.CalAngle(2.0000001, 1, 1))) << "rounding beyond the triangle inequality";

    double r[9], t[9];
    engine.CalRotationMatrix(false, D_VECTOR3{0, 0, 1000}, D_VECTOR3{0, 0, 0}, r, t);
    // On the vertical axis: azimuth 0, elevation 90 degrees, so B turns x onto z.
    EXPECT_LT(orthonormalityError(r), 1e-6);
    double mz[9];
    engine.mxrtoz(0, 0, 1, mz);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(mz[i], i % 4 == 0 ? 1.0 : 0.0, 1e-7);
}

TEST(EngineAttitude, RangeAndCloseToLimit)
{
    TempDir dir;
    EngineUnderTest engine;
    ASSERT_EQ(readFixture(*engine.getProbePRM(), dir, PrmFixtureOptions()), kv::ok);
    // Limits of the fixture: 45, -45, 40, -40, 180, -180.
    EXPECT_TRUE(engine.IsAttitudeInRange(D_VECTOR3{10, 10, 0}));
    // Neither 40 nor 25 exceeds a limit on its own, yet the pair is refused: the check judges both
    // angles together.
    EXPECT_FALSE(engine.IsAttitudeInRange(D_VECTOR3{40, 25, 0}));
    EXPECT_TRUE(engine.IsAttitudeCloseToRangeLimit(D_VECTOR3{0, 0, 0})) << "true means clear of every limit";
    EXPECT_FALSE(engine.IsAttitudeCloseToRangeLimit(D_VECTOR3{41, 0, 0}));
    EXPECT_FALSE(engine.IsAttitudeCloseToRangeLimit(D_VECTOR3{0, 0, 178}));
    ProbePrmReader reader;
    reader.attitudeLimits = {30.0};
    // With KS3 set the limit comes from the parameter object instead of the loaded file. Without
    // an object it is 0 and (10, 10) is refused; with 30 the same attitude passes.
    engine.SetKS3(true);
    EXPECT_FALSE(engine.IsAttitudeInRange(D_VECTOR3{10, 10, 0})) << "no parameter source: limit 0";
    engine.SetProbePrmObject(&reader);
    EXPECT_TRUE(engine.IsAttitudeInRange(D_VECTOR3{10, 10, 0}));
}

// The same engine switched to the camera probe, whose records carry a spot position and the counts
// of a roll and a yaw encoder.
class CameraPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrmFixtureOptions o;
        o.knownCalibration = true;
        o.withTail = true;
        ASSERT_EQ(readFixture(*engine.getProbePRM(), dir, o), kv::ok);
        engine.SetKV3(true);
        // Values other than the neutral ones bring the correction terms into play. A later test
        // repeats this array as framed to return to this state.
        double sys[20] = {0.2, 0.5, -0.1, 0.05, 1.0, -0.03, 1.0, 1.0, 12.0, 1.5, -2.0, 0, 0, 1, 5, -3, 40, 0, 0, -1};
        engine.setSysParam(sys);
        engine.SetProbeTipOffset(D_VECTOR3{2, -3, 120});
    }
    static KIVOPROBE_RAWINFO cameraRecord(float spotX, float spotY, std::uint32_t roll, std::uint32_t yaw, float x, float y, float z)
    {
        KIVOPROBE_RAWINFO raw;
        std::memset(&raw, 0, sizeof raw);
        raw.signalSum = 40.0f;
        raw.signal1 = spotX;
        raw.signal2 = spotY;
        raw.rollCounts = roll;
        raw.yawCounts = yaw;
        raw.levelSignal = 10.0f;
        raw.trackerX = x;
        raw.trackerY = y;
        raw.trackerZ = z;
        raw.status = 2;
        return raw;
    }

    TempDir dir;
    EngineUnderTest engine;
};

TEST_F(CameraPath, SpotAtTheCentreMeansNoBeam)
{
    KIVOPROBE_INFO info{};
    // The spot (640, 512) counts as no beam when hit exactly. Neighbouring floats just above 512
    // lie about 0.00006 apart, so 512.001 is a different value and already measures.
    engine.updateKVData(cameraRecord(640.0f, 512.0f, 0, 0, 1000, 200, 100), info);
    double r[9];
    EXPECT_EQ(engine.GetRotationMatrix(r), kv::laserOff);
    EXPECT_NEAR(info.roll, 10.0f, 1e-4) << "the level table alone";
    engine.updateKVData(cameraRecord(640.0f, 512.001f, 0, 0, 1000, 200, 100), info);
    EXPECT_EQ(engine.GetRotationMatrix(r), kv::ok);
}

TEST_F(CameraPath, EncoderAnglesWrapAndAreCorrected)
{
    KIVOPROBE_INFO info{};
    // One turn is 2^22 counts, so the roll encoder is back at 0 and the yaw encoder stands at half
    // a turn. The encoder angles are computed although this spot means no beam. The expected yaw
    // is 180 + 0.5 - 0.8947 = 179.6053.
    engine.updateKVData(cameraRecord(640.0f, 512.0f, 1u << 22, 1u << 21, 1000, 200, 100), info);
    // Roll: 2^22 counts is 0 degrees, corrected by the roll table's first row (0, 0.01).
    EXPECT_NEAR(info.rollEncoder, 0.01f, 1e-5);
    // Yaw: 180 degrees lies between the yaw table's rows (10, 0.5) and (200, -0.5).
    EXPECT_NEAR(info.yawEncoder, 180.0f + 0.5f - 1.0f * 170.0f / 190.0f, 1e-4);
}

TEST_F(CameraPath, SweepGivesFiniteResultsAndRotations)
{
    int records = 0;
    for (float spotX : {41.0f, 400.0f, 800.0f, 1279.0f}) {
        for (float spotY : {41.0f, 512.5f, 1000.0f}) {
            for (std::uint32_t counts : {0u, 1u << 20, (1u << 22) - 1, 0xffffffffu}) {
                // The places include the tracker's origin and a point on the vertical axis, where
                // the azimuth is not defined, and one a thousandth away from the origin.
                for (const auto& at : {std::array<float, 3>{3000, 0, 0}, {0, 0, 2500}, {0, 0, 0}, {-500, 800, -1200}, {1e-3f, 0, 0}}) {
                    KIVOPROBE_INFO info{};
                    engine.updateKVData(cameraRecord(spotX, spotY, counts, counts / 3, at[0], at[1], at[2]), info);
                    // Walks 13 floats from spotX on, so these fields of KIVOPROBE_INFO must stay
                    // adjacent floats; a field of another type between them would break the loop.
                    const float* fields = &info.spotX;
                    for (int i = 0; i < 13; ++i)
                        ASSERT_TRUE(std::isfinite(fields[i])) << "field " << i << " at " << at[0] << "," << at[1] << "," << at[2];
                    double r[9];
                    // The status is not checked, because a record may count as no measurement; the
                    // matrix must hold finite numbers either way.
                    engine.GetRotationMatrix(r);
                    for (double v : r)
                        ASSERT_TRUE(std::isfinite(v));
                    ++records;
                }
            }
        }
    }
    EXPECT_EQ(records, 240);
}

TEST_F(DataPath, PositionSensorSweepGivesFiniteResults)
{
    read(PrmFixtureOptions());
    engine.SetProbeTipOffset(D_VECTOR3{0, 0, 0}); // a zero tip offset has no direction
    // Both 89 and 22.25 are exact in binary, so the steps reach 89.0 without drift and the loop
    // makes nine passes: 9 * 9 * 5 * 5 = 2025 records.
    for (double pitch = -89.0; pitch <= 89.0; pitch += 22.25) {
        for (double yaw = -89.0; yaw <= 89.0; yaw += 22.25) {
            for (double roll : {-179.0, -90.0, 0.0, 90.0, 179.0}) {
                for (const auto& at : {std::array<float, 3>{3000, 0, 0}, {0, 0, 2500}, {0, 0, 0}, {0, 0, -2500}, {1, 1, 1e6f}}) {
                    KIVOPROBE_INFO info{};
                    engine.updateKVData(sensorRecord(pitch, yaw, roll, at[0], at[1], at[2]), info);
                    const float* fields = &info.spotX;
                    for (int i = 0; i < 13; ++i)
                        ASSERT_TRUE(std::isfinite(fields[i])) << pitch << " " << yaw << " " << roll;
                    double r[9];
                    engine.GetRotationMatrix(r);
                    ASSERT_LT(orthonormalityError(r), 1e-5) << pitch << " " << yaw << " " << roll;
                }
            }
        }
    }
}

} // namespace

namespace {

// The single-measurement compensation agrees with the record path for the same signals; it
// adds the lateral beam offset to the position.
TEST_F(DataPath, TotalCompAgreesWithTheRecordPath)
{
    read(PrmFixtureOptions());
    KIVOPROBE_INFO info{};
    engine.updateKVData(sensorRecord(3, -2, 20, 2000, 1500, 300), info);
    double r[9];
    ASSERT_EQ(engine.GetRotationMatrix(r), kv::ok);
    // TotalComp takes the signals already divided by twice the sum: 51 * 8 = 408 for yaw and 51 *
    // 13 = 663 for pitch, followed by the level reading.
    double raw[6] = {2000, 1500, 300, 51.0 * (-2 + 10), 51.0 * (3 + 10), 20};
    double pos[3], rot[9];
    D_VECTOR3 angles;
    ASSERT_TRUE(engine.TotalComp(raw, 0.0, pos, rot, angles));
    EXPECT_NEAR(angles.x, info.pitch, 1e-4);
    EXPECT_NEAR(angles.y, info.yaw, 1e-4);
    EXPECT_NEAR(angles.z, info.roll, 1e-4);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(rot[i], r[i], 1e-9);
    const double shift = std::hypot(pos[0] - 2000, pos[1] - 1500, pos[2] - 300);
    EXPECT_GT(shift, 0.0);
    EXPECT_LT(shift, 1.0);
    EXPECT_EQ(raw[5], 20.0);

    // A roll scale divides the level reading and scales the roll back: the roll stays.
    engine.setRollScale(2.0f);
    ASSERT_TRUE(engine.TotalComp(raw, 0.0, pos, rot, angles));
    // The divided reading, 20 / 2 = 10, is written back into the caller's array, so another call
    // with the same array would start from 10.
    EXPECT_EQ(raw[5], 10.0);
    EXPECT_NEAR(angles.z, 20.0, 1e-4);
    // On the record path the scale multiplies the roll.
    engine.updateKVData(sensorRecord(3, -2, 20, 2000, 1500, 300), info);
    EXPECT_NEAR(info.roll, 40.0, 1e-3);

    EXPECT_FALSE(engine.TotalComp(nullptr, 0.0, pos, rot, angles));
    EXPECT_FALSE(engine.TotalComp(raw, 0.0, nullptr, rot, angles));
    EXPECT_FALSE(engine.TotalComp(raw, 0.0, pos, nullptr, angles));
}

TEST_F(CameraPath, TotalCompAgreesWithTheRecordPath)
{
    KIVOPROBE_INFO info{};
    engine.updateKVData(cameraRecord(500.0f, 620.0f, 1u << 20, 1u << 19, 2500, 700, -200), info);
    double r[9];
    ASSERT_EQ(engine.GetRotationMatrix(r), kv::ok);
    // The record path divides the spot by twice the reference signal (40); TotalComp takes
    // the ratios themselves.
    const double probeVector[11] = {6.25, 7.75, 10.0, info.rollEncoder, info.yawEncoder, 2500, 700, -200, 2500, 700, -200};
    // The eleven entries are the two spot ratios, the level, the roll and yaw encoder angles as
    // the record path corrected them, and the tracker's point twice. TotalComp changes its array,
    // so it works on the copy q.
    double q[11], pos[3], rot[9], r0[9], r1[9], qOut[2];
    std::copy(probeVector, probeVector + 11, q);
    D_VECTOR3 tip;
    // Zero pitch and yaw ask for both to be computed from the spot, and the call returns them here
    // in radians. Left in place, they count as a given attitude in the second call.
    D_VECTOR2 pitchYaw{0.0, 0.0};
    ASSERT_TRUE(engine.TotalComp(q, pos, rot, tip, pitchYaw, nullptr, 0.0, 0.0, 0.0, qOut, r0, r1));
    EXPECT_NEAR(tip.x, info.tipX, 1e-3);
    EXPECT_NEAR(tip.y, info.tipY, 1e-3);
    EXPECT_NEAR(tip.z, info.tipZ, 1e-3);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(rot[i], r[i], 1e-6);
    EXPECT_NEAR(pitchYaw.x * 57.29577951308, info.pitch, 1e-4);
    EXPECT_NEAR(q[1], info.yaw, 1e-4);

    // With the attitude given the roll comes from the level table alone: the same tip.
    std::copy(probeVector, probeVector + 11, q);
    D_VECTOR3 again;
    ASSERT_TRUE(engine.TotalComp(q, pos, rot, again, pitchYaw, nullptr, 0.0, 0.0, 0.0, nullptr, nullptr, nullptr));
    EXPECT_NEAR(again.x, tip.x, 1e-9);
    EXPECT_NEAR(again.z, tip.z, 1e-9);
    EXPECT_FALSE(engine.TotalComp(nullptr, pos, rot, tip, pitchYaw, nullptr, 0, 0, 0, nullptr, nullptr, nullptr));
}

} // namespace

namespace {

// The measured fields of a raw record; each one not finite turns a record into no measurement.
struct RecordField {
    const char* name;
    // A pointer to member lets one loop spoil a chosen field through raw.*f.field, where f.field
    // is evaluated first.
    float KIVOPROBE_RAWINFO::*field;
};
const RecordField measuredFields[] = {{"trackerX", &KIVOPROBE_RAWINFO::trackerX}, {"trackerY", &KIVOPROBE_RAWINFO::trackerY},
                                      {"trackerZ", &KIVOPROBE_RAWINFO::trackerZ}, {"signalSum", &KIVOPROBE_RAWINFO::signalSum},
                                      {"signal1", &KIVOPROBE_RAWINFO::signal1},   {"signal2", &KIVOPROBE_RAWINFO::signal2},
                                      {"levelSignal", &KIVOPROBE_RAWINFO::levelSignal}};
const float notFinite[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};

void expectAllFinite(const double* m, int n)
{
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(std::isfinite(m[i])) << "element " << i;
}

TEST_F(DataPath, RecordWithAFieldNotFiniteIsNoMeasurement)
{
    read(PrmFixtureOptions());
    engine.SetProbeTipOffset(D_VECTOR3{10.0, -20.0, 150.0});
    // Seven fields times three bad values. A good record follows each bad one, since the engine
    // keeps state between records and a NaN left in it would spoil later results.
    for (const RecordField& f : measuredFields) {
        for (float bad : notFinite) {
            SCOPED_TRACE(std::string(f.name) + " = " + std::to_string(bad));
            KIVOPROBE_RAWINFO raw = sensorRecord(3, -2, 20, 2000, 1500, 300);
            raw.*f.field = bad;
            KIVOPROBE_INFO info{};
            engine.updateKVData(raw, info);
            double r[9], t[16];
            EXPECT_EQ(engine.GetRotationMatrix(r), kv::laserOff);
            EXPECT_EQ(engine.GetTransformMatrix(t), kv::laserOff);
            // The transform is still filled in when the answer is laserOff, and it must not carry
            // the bad value.
            expectAllFinite(t, 16);
            EXPECT_EQ(info.pitch, 0.0f);
            EXPECT_EQ(info.roll, 0.0f);
            EXPECT_EQ(info.tipX, 0.0f);
            EXPECT_EQ(info.dirZ, 1.0f);
            // The next good record measures again.
            engine.updateKVData(sensorRecord(3, -2, 20, 2000, 1500, 300), info);
            EXPECT_EQ(engine.GetRotationMatrix(r), kv::ok);
            EXPECT_NEAR(info.roll, 20.0, 1e-3);
        }
    }
}

TEST_F(CameraPath, RecordWithAFieldNotFiniteIsNoMeasurement)
{
    const KIVOPROBE_RAWINFO good = cameraRecord(500.0f, 620.0f, 1u << 20, 1u << 19, 2500, 700, -200);
    KIVOPROBE_INFO measured{};
    engine.updateKVData(good, measured);
    double before[9];
    ASSERT_EQ(engine.GetRotationMatrix(before), kv::ok);
    for (const RecordField& f : measuredFields) {
        for (float bad : notFinite) {
            SCOPED_TRACE(std::string(f.name) + " = " + std::to_string(bad));
            KIVOPROBE_RAWINFO raw = good;
            raw.*f.field = bad;
            // Starts from the last good result, so that a field written in spite of the refusal
            // shows up as a difference.
            KIVOPROBE_INFO info = measured;
            engine.updateKVData(raw, info);
            double r[9];
            EXPECT_EQ(engine.GetRotationMatrix(r), kv::laserOff);
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ(r[i], before[i]) << "the matrices keep the last measurement";
            const float* fields = &info.spotX;
            for (int i = 2; i < 13; ++i) // the spot is handed back as it came
                EXPECT_TRUE(std::isfinite(fields[i])) << "field " << i;
            EXPECT_EQ(info.tipX, measured.tipX) << "no new tip";
            engine.updateKVData(good, info);
            EXPECT_EQ(engine.GetRotationMatrix(r), kv::ok);
        }
    }
}

// A camera mounted along the reference axis has no frame: the orientation solve finds no
// rotation. Such a record measures nothing, as one without the beam: the matrices answer 519
// and keep the last measurement, the attitude and tip stay as they were, and the single-record
// steps refuse it as well. With the frame back, the next record measures again.
TEST_F(CameraPath, RecordWithoutARotationIsNoMeasurement)
{
    const KIVOPROBE_RAWINFO good = cameraRecord(500.0f, 620.0f, 1u << 20, 1u << 19, 2500, 700, -200);
    KIVOPROBE_INFO measured{};
    engine.updateKVData(good, measured);
    double before[9], transformBefore[16];
    ASSERT_EQ(engine.GetRotationMatrix(before), kv::ok);
    ASSERT_EQ(engine.GetTransformMatrix(transformBefore), kv::ok);

    // Mounting angles 0: the camera looks along x, and so does the reference axis.
    double sys[20] = {0.2, 0.5, -0.1, 0.05, 1.0, -0.03, 1.0, 1.0, 12.0, 0.0, 0.0, 0, 0, 1, 5, -3, 40, 1, 0, 0};
    // Against SetUp, entries 9 and 10 become 0 and entries 17 to 19 change from (0, 0, -1) to (1,
    // 0, 0). Parallel directions have a zero cross product, which gives no third axis for a frame.
    engine.setSysParam(sys);
    double q[11] = {3.5, -2.0, 10.0, 40.0, 75.0, 2500.0, 700.0, -200.0, 2500.0, 700.0, -200.0};
    double r[9], s[9];
    std::copy(before, before + 9, r);
    double none[3] = {0, 0, 0};
    EXPECT_NE(engine.getRotationMatrixCameratoMV(q, sys, none, r, s), 0);

    KIVOPROBE_INFO info = measured;
    engine.updateKVData(good, info);
    double t[16];
    EXPECT_EQ(engine.GetRotationMatrix(r), kv::laserOff);
    EXPECT_EQ(engine.GetTransformMatrix(t), kv::laserOff);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(r[i], before[i]) << "rotation " << i;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(t[i], transformBefore[i]) << "transform " << i;
    EXPECT_EQ(info.pitch, measured.pitch);
    EXPECT_EQ(info.yaw, measured.yaw);
    EXPECT_EQ(info.tipX, measured.tipX);
    EXPECT_EQ(info.tipZ, measured.tipZ);
    EXPECT_EQ(info.dirZ, measured.dirZ);

    D_VECTOR3 tip{7, 7, 7}, dir{7, 7, 7};
    EXPECT_EQ(engine.Cal_TipPosition3(q, sys, tip, dir), kv::laserOff);
    EXPECT_EQ(engine.SolidCubeError(q, sys), kv::laserOff);
    EXPECT_EQ(q[5], 2500.0) << "no correction without a rotation";
    D_VECTOR3 offsetBefore, offsetAfter;
    engine.GetProbeTipOffset(offsetBefore);
    // A refused call must leave the stored tip offset alone, because later records are measured
    // with it.
    EXPECT_EQ(engine.Cal_TipOffsetKV3(q, D_VECTOR3{2480.0, 760.0, -330.0}, sys), kv::laserOff);
    engine.GetProbeTipOffset(offsetAfter);
    EXPECT_EQ(offsetAfter.x, offsetBefore.x);
    EXPECT_EQ(offsetAfter.z, offsetBefore.z);
    double probeVector[11] = {6.25, 7.75, 10.0, 40.0, 75.0, 2500, 700, -200, 2500, 700, -200};
    double pos[3] = {1, 2, 3}, rot[9] = {};
    D_VECTOR2 pitchYaw{0.0, 0.0};
    EXPECT_FALSE(engine.TotalComp(probeVector, pos, rot, tip, pitchYaw, nullptr, 0.0, 0.0, 0.0, nullptr, nullptr, nullptr));
    EXPECT_EQ(pos[0], 1.0) << "no position from a record without a rotation";

    double framed[20] = {0.2, 0.5, -0.1, 0.05, 1.0, -0.03, 1.0, 1.0, 12.0, 1.5, -2.0, 0, 0, 1, 5, -3, 40, 0, 0, -1};
    engine.setSysParam(framed);
    engine.updateKVData(good, info);
    EXPECT_EQ(engine.GetRotationMatrix(r), kv::ok);
    // An exact match shows that the refused records left nothing behind in the engine.
    EXPECT_EQ(info.tipX, measured.tipX);
}

} // namespace

namespace {

// Signals no probe gives: a reference signal near zero or none, a spot far off the sensor, a
// value that is not a number. Pitch and yaw from them are not finite numbers, or not computed
// at all, so the record measures nothing, as one without the beam. The single-measurement
// compensation refuses the same signals, given as it takes them: each spot as a ratio to the
// whole reference signal.
struct AbsurdSignals {
    const char* name;
    float signalSum, signal1, signal2;
};
// Finite itself, so a check of the raw fields for NaN and infinity lets it pass; the angles that
// come from it have to be judged as well.
constexpr float huge = 1e30f;
const float infinite = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();
const AbsurdSignals absurdSignals[] = {
    {"reference 1e-30", 1e-30f, 5100.0f, 5100.0f},   {"reference -1e-30", -1e-30f, 5100.0f, 5100.0f},
    {"reference 1e-40", 1e-40f, 5100.0f, 5100.0f},   {"no reference", 0.0f, 5100.0f, 5100.0f},
    {"reference not a number", nan, 5100.0f, 5100.0f}, {"spot x 1e30", 40.0f, huge, 5100.0f},
    {"spot y -1e30", 40.0f, 5100.0f, -huge},         {"both spots 1e30", 40.0f, huge, huge},
    {"spot x infinite", 40.0f, infinite, 5100.0f},   {"spot y not a number", 40.0f, 5100.0f, nan},
};

KIVOPROBE_RAWINFO withSignals(KIVOPROBE_RAWINFO raw, const AbsurdSignals& s)
{
    raw.signalSum = s.signalSum;
    raw.signal1 = s.signal1;
    raw.signal2 = s.signal2;
    return raw;
}

double spotRatio(float spot, float signalSum)
{
    // Computed in double: 5100 / 2e-30 = 2.55e33 stays finite, while a reference of 0 gives
    // infinity and a NaN stays NaN.
    return static_cast<double>(spot) / (2.0 * static_cast<double>(signalSum));
}

TEST_F(DataPath, AbsurdSignalsMeasureNothing)
{
    read(PrmFixtureOptions());
    engine.SetProbeTipOffset(D_VECTOR3{10.0, -20.0, 150.0});
    const KIVOPROBE_RAWINFO good = sensorRecord(3, -2, 20, 2000, 1500, 300);
    for (const AbsurdSignals& s : absurdSignals) {
        SCOPED_TRACE(s.name);
        KIVOPROBE_INFO info{};
        double r[9], t[16];
        // A good record first puts the engine into a measured state, so the laserOff that follows
        // is due to the absurd signals.
        engine.updateKVData(good, info);
        ASSERT_EQ(engine.GetRotationMatrix(r), kv::ok) << "an ordinary record measures";
        EXPECT_NEAR(info.yaw, -2.0, 1e-3);

        engine.updateKVData(withSignals(good, s), info);
        EXPECT_EQ(engine.GetRotationMatrix(r), kv::laserOff);
        EXPECT_EQ(engine.GetTransformMatrix(t), kv::laserOff);
        EXPECT_EQ(info.pitch, 0.0f);
        EXPECT_EQ(info.yaw, 0.0f);
        EXPECT_EQ(info.roll, 0.0f);
        EXPECT_EQ(info.tipX, 0.0f);
        EXPECT_EQ(info.tipZ, 0.0f);
        EXPECT_EQ(info.dirZ, 1.0f);

        double raw[6] = {2000, 1500, 300, spotRatio(s.signal1, s.signalSum), spotRatio(s.signal2, s.signalSum), 20};
        // Marker values: a refused call must leave its outputs and the level reading untouched.
        double pos[3] = {1, 2, 3}, rot[9] = {};
        D_VECTOR3 angles{7, 7, 7};
        EXPECT_FALSE(engine.TotalComp(raw, 0.0, pos, rot, angles));
        EXPECT_EQ(pos[0], 1.0);
        EXPECT_EQ(rot[0], 0.0);
        EXPECT_EQ(angles.x, 7.0);
        EXPECT_EQ(raw[5], 20.0);
    }
}

TEST_F(CameraPath, AbsurdSignalsMeasureNothing)
{
    const KIVOPROBE_RAWINFO good = cameraRecord(500.0f, 620.0f, 1u << 20, 1u << 19, 2500, 700, -200);
    for (const AbsurdSignals& s : absurdSignals) {
        SCOPED_TRACE(s.name);
        KIVOPROBE_INFO measured{};
        double before[9], r[9], t[16];
        engine.updateKVData(good, measured);
        ASSERT_EQ(engine.GetRotationMatrix(before), kv::ok) << "an ordinary record measures";

        // The camera path keeps the last attitude and tip, where the position-sensor path above
        // resets them to zero and the direction to z.
        KIVOPROBE_INFO info = measured;
        engine.updateKVData(withSignals(good, s), info);
        EXPECT_EQ(engine.GetRotationMatrix(r), kv::laserOff);
        EXPECT_EQ(engine.GetTransformMatrix(t), kv::laserOff);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(r[i], before[i]) << "the matrices keep the last measurement";
        EXPECT_EQ(info.pitch, measured.pitch);
        EXPECT_EQ(info.yaw, measured.yaw);
        EXPECT_EQ(info.tipX, measured.tipX);
        EXPECT_EQ(info.tipZ, measured.tipZ);
        EXPECT_EQ(info.dirZ, measured.dirZ);

        double q[11] = {spotRatio(s.signal1, s.signalSum), spotRatio(s.signal2, s.signalSum), 10.0, measured.rollEncoder,
                        measured.yawEncoder, 2500, 700, -200, 2500, 700, -200};
        double pos[3] = {1, 2, 3}, rot[9] = {};
        D_VECTOR3 tip{7, 7, 7};
        D_VECTOR2 pitchYaw{0.0, 0.0};
        EXPECT_FALSE(engine.TotalComp(q, pos, rot, tip, pitchYaw, nullptr, 0.0, 0.0, 0.0, nullptr, nullptr, nullptr));
        EXPECT_EQ(pos[0], 1.0);
        EXPECT_EQ(tip.x, 7.0);
        EXPECT_EQ(pitchYaw.x, 0.0);
    }
}

} // namespace

namespace {

// Pitch and yaw are single-precision values. The expected values are rounded here, through a
// volatile float so that no optimisation of this test can skip the rounding either.
float toSingle(double v)
{
    volatile float rounded = static_cast<float>(v);
    return rounded;
}

// The single-measurement compensation gives the angles in degrees by way of radians.
double throughRadians(float degrees)
{
    constexpr double toRad = 0.01745329251994, toDegrees = 57.29577951308;
    // Both constants are rounded, so their product is not exactly 1. The expected value has to go
    // through the same two multiplications to match to the last bit.
    return static_cast<double>(degrees) * toRad * toDegrees;
}

// The known calibration: an angle is its signal ratio less 10 degrees.
double knownAngle(double ratio)
{
    return ratio - 10.0;
}

// Signal ratios in steps of 2^-21 from 1/16 to 1/8 give angles from -9.9375 to -9.875 degrees,
// where single-precision values lie 2^-20 apart: an odd step falls halfway between two, and the
// rounding goes to the even one, up for some steps and down for others.
constexpr double tieStep = 0x1p-21;
// Step 131073 lies halfway between 131072 and 131074 and rounds down to the angle of 131072; step
// 131075 rounds up to that of 131076. The list alternates the two directions, so always cutting
// off or always rounding up would fail. Its ends are the first odd step above 2^17, which is 1/16,
// and the last one below 2^18, which is 1/8.
const int tieSteps[] = {131073, 131075, 150001, 150003, 200001, 262143};

TEST_F(DataPath, TotalCompAnglesAreSinglePrecision)
{
    read(PrmFixtureOptions());
    // The position signals as TotalComp takes them (the record's signals over 51).
    const double signals[][2] = {{9684.9, 510.0}, {510.0, 9684.9}, {1234.567, 7654.321}, {51.0 * 1.1, 51.0 * 19.3}};
    // 9684.9 / 51 = 189.9 gives an angle of 179.9, close to the half turn, and 510 / 51 = 10 gives
    // 0. The first signal of a pair is the yaw, which comes back in angles.y.
    for (const auto& s : signals) {
        SCOPED_TRACE(::testing::Message() << s[0] << ", " << s[1]);
        double raw[6] = {1000, 2000, 500, s[0], s[1], 0};
        double pos[3], rot[9];
        D_VECTOR3 angles;
        ASSERT_TRUE(engine.TotalComp(raw, 0.0, pos, rot, angles));
        EXPECT_EQ(angles.y, throughRadians(toSingle(knownAngle(s[0] / 51.0))));
        EXPECT_EQ(angles.x, throughRadians(toSingle(knownAngle(s[1] / 51.0))));
    }
}

// The half-turn limit judges the single-precision angle: 180.000003 is 180 in single
// precision and is accepted; 180.00001 is 180.0000153 and is refused, nothing written.
TEST_F(DataPath, HalfTurnIsJudgedInSinglePrecision)
{
    read(PrmFixtureOptions());
    // 9690 / 51 - 10 is 180. Floats there lie 2^-16, about 0.0000153, apart. An excess of 0.000153
    // / 51 = 0.000003 is under half of that and rounds to 180; an excess of 0.00051 / 51 = 0.00001
    // is over half and rounds up.
    struct Case {
        double yawSignal, pitchSignal;
        bool accepted;
    } cases[] = {{9690.000153, 510.0, true}, {510.0, 9690.000153, true}, {9690.00051, 510.0, false}, {510.0, 9690.00051, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.yawSignal << ", " << c.pitchSignal);
        double raw[6] = {1000, 2000, 500, c.yawSignal, c.pitchSignal, 0};
        double pos[3], rot[9];
        D_VECTOR3 angles{7, 7, 7};
        ASSERT_EQ(engine.TotalComp(raw, 0.0, pos, rot, angles), c.accepted);
        // One angle beyond the limit refuses the call for both, so yaw and pitch keep their 7.
        const double expectedYaw = c.accepted ? throughRadians(toSingle(knownAngle(c.yawSignal / 51.0))) : 7.0;
        const double expectedPitch = c.accepted ? throughRadians(toSingle(knownAngle(c.pitchSignal / 51.0))) : 7.0;
        EXPECT_EQ(angles.y, expectedYaw);
        EXPECT_EQ(angles.x, expectedPitch);
    }
}

// Gives the engine a record for pairs of tie ratios (yaw, pitch) and checks the angles of each.
void expectSingleAnglesAtTies(EngineUnderTest& engine, const std::function<KIVOPROBE_RAWINFO(double, double)>& record)
{
    for (int yawStep : tieSteps) {
        // These two steps round in opposite directions, so each yaw is tried with a pitch that
        // rounds down and one that rounds up.
        for (int pitchStep : {tieSteps[0], tieSteps[3]}) {
            const double yawRatio = yawStep * tieStep, pitchRatio = pitchStep * tieStep;
            SCOPED_TRACE(::testing::Message() << yawStep << ", " << pitchStep);
            KIVOPROBE_INFO info{};
            engine.updateKVData(record(yawRatio, pitchRatio), info);
            double r[9];
            ASSERT_EQ(engine.GetRotationMatrix(r), kv::ok);
            // An exact comparison, since a tolerance would hide which of the two neighbouring
            // floats was taken.
            EXPECT_EQ(info.yaw, toSingle(knownAngle(yawRatio)));
            EXPECT_EQ(info.pitch, toSingle(knownAngle(pitchRatio)));
        }
    }
}

TEST_F(DataPath, RecordAnglesAreSinglePrecision)
{
    read(PrmFixtureOptions());
    engine.SetProbeTipOffset(D_VECTOR3{10.0, -20.0, 150.0});
    expectSingleAnglesAtTies(engine, [](double yawRatio, double pitchRatio) {
        // A reference of 8 divides the spots by 16; a spot is its signal over 51.
        KIVOPROBE_RAWINFO raw = sensorRecord(0, 0, 5, 2000, 1500, 300);
        raw.signalSum = 8.0f;
        // For step 131073 the bits to keep are those of 51 * 131073 = 6684723. Even 51 * 262143 =
        // 13369293 is below 2^24, so the cast to float is exact and the tie survives on its way
        // into the engine.
        raw.signal1 = static_cast<float>(51.0 * 16.0 * yawRatio);
        raw.signal2 = static_cast<float>(51.0 * 16.0 * pitchRatio);
        return raw;
    });
}

TEST_F(CameraPath, RecordAnglesAreSinglePrecision)
{
    expectSingleAnglesAtTies(engine, [](double yawRatio, double pitchRatio) {
        // A reference of 8 divides the spots by 16.
        KIVOPROBE_RAWINFO raw = cameraRecord(static_cast<float>(16.0 * yawRatio), static_cast<float>(16.0 * pitchRatio),
                                             1u << 20, 1u << 19, 2500, 700, -200);
        // Replaces the 40 of cameraRecord. As 16 is a power of two, scaling the ratio up here and
        // down in the engine loses no bits.
        raw.signalSum = 8.0f;
        return raw;
    });
}

// The tip direction is a unit vector of single-precision components.
TEST_F(DataPath, TipVectorIsSinglePrecision)
{
    read(PrmFixtureOptions());
    // Read row by row, this maps (x, y, z) to (-y, x, z): the tip (1, 2, 2) of length 3 gives
    // (-2/3, 1/3, 2/3).
    double turn[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1}; // a quarter turn about z
    // The tips have exact lengths, such as 4 + 9 + 36 = 49 for 7, so no error of a square root
    // enters the expected values.
    struct Case {
        D_VECTOR3 tip;
        double length;
    } cases[] = {{{1, 2, 2}, 3}, {{-2, 3, 6}, 7}, {{0.5, -1, 1}, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tip.x << ", " << c.tip.y << ", " << c.tip.z);
        engine.SetProbeTipOffset(c.tip);
        D_VECTOR3 dir;
        ASSERT_EQ(engine.Cal_TipVector(dir, turn), kv::ok);
        // Cal_TipVector points along the rotated offset, while the direction in a record's result
        // points against it.
        EXPECT_EQ(dir.x, toSingle(-c.tip.y / c.length));
        EXPECT_EQ(dir.y, toSingle(c.tip.x / c.length));
        EXPECT_EQ(dir.z, toSingle(c.tip.z / c.length));
    }
}

} // namespace
