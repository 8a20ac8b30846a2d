// The laser photo sensor and encoder read heads of the simulated tracker.
#include "AlignmentModel.h"
#include "ORVEncoder.h"
#include "ORVErrors.h"

#include <gtest/gtest.h>

#include <cmath>

using orv::AlignmentModel;

namespace {

// A read-head byte back to its signed value (the inverse of the byte encoding).
int signedOfByte(std::uint8_t b)
{
    // Negative values wrap at 255 and not at 256: byte 254 is -1 and byte 128 is -127. Byte 255
    // also decodes to 0.
    return b < 128 ? b : b - 255;
}

struct HeadSample {
    int sine;
    int cosine;
};

// Heads are numbered azimuth R1, azimuth R2, elevation R1, elevation R2. The command tables and
// correctionApplied() below use the same order; the index is not checked.
HeadSample head(const TCKDIAGDATA& r, int index)
{
    const std::uint8_t pairs[4][2] = {{r.azR1Sin, r.azR1Cos}, {r.azR2Sin, r.azR2Cos}, {r.elR1Sin, r.elR1Cos}, {r.elR2Sin, r.elR2Cos}};
    return {signedOfByte(pairs[index][0]), signedOfByte(pairs[index][1])};
}

TCKDIAGDATA sampleAt(const AlignmentModel& model, std::int64_t ms, bool beam = true)
{
    TCKDIAGDATA record;
    model.fill(record, ms, beam);
    return record;
}

}  // namespace

TEST(AlignmentModel, SignalBytesAreSignedValuesWrappedAt255)
{
    // The cases cover rounding (99.6 gives 100), clamping to 127 on both sides, and the wrap: -127
    // becomes 255 - 127 = 128.
    const struct {
        double value;
        int byte;
    } cases[] = {{0.0, 0}, {127.0, 127}, {-127.0, 128}, {-1.0, 254}, {99.6, 100}, {300.0, 127}, {-300.0, 128}};
    for (const auto& c : cases)
        EXPECT_EQ(AlignmentModel::byteOfSignal(c.value), c.byte) << c.value;
}

TEST(AlignmentModel, CentredSpotReadsMidScaleAndFollowsTheOffsets)
{
    AlignmentModel model;
    // Without wobble the reading depends only on the distance between spot and offsets, so
    // mid-scale can be compared exactly.
    model.setWobble(0.0);
    model.setSpotCentre(1.5f, 2.0f);
    ASSERT_EQ(model.setHd({{1.5f, 2.0f, 0.7f, 0.9f}}), ORV_OK);
    TCKDIAGDATA centred = sampleAt(model, 1234);
    EXPECT_EQ(centred.laserVx, 32768);
    EXPECT_EQ(centred.laserVy, 32768);
    EXPECT_EQ(centred.laserFlag1, 0);
    EXPECT_EQ(centred.laserFlag2, 0);
    EXPECT_EQ(centred.hdParams.value[2], 0.7f);
    EXPECT_EQ(centred.hdParams.value[3], 0.9f);

    // 0.33 V right and 1.1 V down: a tenth of full scale, and beyond the sensor's good range.
    ASSERT_EQ(model.setHd({{1.83f, 0.9f, 0.7f, 0.9f}}), ORV_OK);
    TCKDIAGDATA moved = sampleAt(model, 1234);
    // Full scale is 3.3 V over 65536 steps: (1.83 - 1.5) / 3.3 * 65536 is about 6554, and (0.9 -
    // 2.0) / 3.3 * 65536 is about -21845.
    EXPECT_NEAR(moved.laserVx, 32768 + 6554, 2);
    EXPECT_NEAR(moved.laserVy, 32768 - 21845, 2);
    EXPECT_EQ(moved.laserFlag2, 1);

    // laserFlag1 reports the missing beam, laserFlag2 a spot outside the good range.
    EXPECT_EQ(sampleAt(model, 1234, false).laserFlag1, 1);
}

TEST(AlignmentModel, OffsetsOutsideTheSensorRangeAreRefused)
{
    AlignmentModel model;
    const HDPARAMS before = model.hd();
    // Just below 0, just above 3.3, and a NaN in the third value. A refused set must leave the
    // stored offsets as they were.
    for (HDPARAMS bad : {HDPARAMS{{-0.01f, 1.0f, 0.0f, 0.0f}}, HDPARAMS{{1.0f, 3.31f, 0.0f, 0.0f}},
                         HDPARAMS{{1.0f, 1.0f, std::nanf(""), 0.0f}}}) {
        EXPECT_EQ(model.setHd(bad), ORV_ERR_INVALID_ARGUMENT);
        EXPECT_EQ(model.hd().value[0], before.value[0]);
        EXPECT_EQ(model.hd().value[1], before.value[1]);
    }
    // Both limits of the range are themselves allowed, and the last two values are not held to it.
    EXPECT_EQ(model.setHd({{0.0f, 3.3f, 5.0f, -5.0f}}), ORV_OK);
}

TEST(AlignmentModel, CalibrationTurnsEachHeadsEllipseIntoACentredCircle)
{
    AlignmentModel model;
    for (int h = 0; h < AlignmentModel::headCount; ++h) {
        double smallest = 1e9;
        double largest = 0.0;
        for (int ms = 0; ms < 4000; ms += 100) {
            const HeadSample s = head(sampleAt(model, ms), h);
            const double radius = std::hypot(s.sine, s.cosine);
            smallest = std::min(smallest, radius);
            largest = std::max(largest, radius);
        }
        // A centred circle would keep the radius constant. The spread of more than 6 cannot pass
        // the corrected check below, which allows 1.5 either way and so a spread of 3 at most.
        EXPECT_GT(largest - smallest, 6.0) << "head " << h << " uncorrected";
    }

    const int prepare[4] = {ENC_AZ_PREPARE, ENC_AZ_PREPARE, ENC_EL_PREPARE, ENC_EL_PREPARE};
    const int calibrate[4] = {ENC_AZR1_CAL, ENC_AZR2_CAL, ENC_ELR1_CAL, ENC_ELR2_CAL};
    for (int h = 0; h < AlignmentModel::headCount; ++h) {
        // The calibrate command is accepted only after the prepare command of the same axis, so
        // the two tables must stay in step.
        ASSERT_EQ(model.setEncoderMode(prepare[h]), ORV_OK);
        ASSERT_EQ(model.setEncoderMode(calibrate[h]), ORV_OK);
        EXPECT_TRUE(model.correctionApplied(h));
        bool quadrants[4] = {false, false, false, false};
        for (int ms = 0; ms < 4000; ms += 100) {
            const HeadSample s = head(sampleAt(model, ms), h);
            EXPECT_NEAR(std::hypot(s.sine, s.cosine), AlignmentModel::encoderAmplitude, 1.5) << "head " << h;
            // A negative sine adds 2 and a negative cosine adds 1, so (-5, 3) falls in quadrant 2.
            // All four must be seen, as a signal standing still at the right radius would pass the
            // check above.
            quadrants[(s.sine >= 0 ? 0 : 2) + (s.cosine >= 0 ? 0 : 1)] = true;
        }
        EXPECT_TRUE(quadrants[0] && quadrants[1] && quadrants[2] && quadrants[3]) << "head " << h << " turns";
    }
}

TEST(AlignmentModel, HeadCommandsNeedThePrepareCommandOfTheirAxis)
{
    AlignmentModel model;
    EXPECT_EQ(model.setEncoderMode(ENC_AZR1_CAL), ORV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(model.setEncoderMode(ENC_EL_PREPARE), ORV_OK);
    // Preparing the elevation axis does not open the azimuth heads, and the refused command leaves
    // head 0 uncorrected.
    EXPECT_EQ(model.setEncoderMode(ENC_AZR1_CAL), ORV_ERR_INVALID_ARGUMENT);
    EXPECT_FALSE(model.correctionApplied(0));

    // Toggling needs a calibration; then it switches the correction off and on.
    EXPECT_EQ(model.setEncoderMode(ENC_AZ_PREPARE), ORV_OK);
    EXPECT_EQ(model.setEncoderMode(ENC_AZR2_TOGGLE), ORV_ERR_HEAD_NOT_CALIBRATED);
    // Calibrating switches the correction on, so the first toggle turns it off and the second,
    // further down, turns it on again.
    for (int mode : {ENC_AZ_PREPARE, ENC_AZR2_CAL, ENC_AZ_PREPARE, ENC_AZR2_TOGGLE})
        EXPECT_EQ(model.setEncoderMode(mode), ORV_OK);
    EXPECT_FALSE(model.correctionApplied(1));
    EXPECT_EQ(model.setEncoderMode(ENC_AZ_PREPARE), ORV_OK);
    EXPECT_EQ(model.setEncoderMode(ENC_AZR2_TOGGLE), ORV_OK);
    EXPECT_TRUE(model.correctionApplied(1));

    EXPECT_EQ(model.setEncoderMode(7), ORV_ERR_INVALID_ARGUMENT);
}

TEST(AlignmentModel, EnableCommandsChooseTheHeadsThatSignal)
{
    AlignmentModel model;
    // Both signals must be zero: a turning head passes through zero on one of them, but not on
    // both at once.
    const auto silent = [&](int h) {
        const TCKDIAGDATA r = sampleAt(model, 700);
        const HeadSample s = head(r, h);
        return s.sine == 0 && s.cosine == 0;
    };
    // R1 is the first head of each axis, so heads 0 and 2 signal while 1 and 3 are silent.
    ASSERT_EQ(model.setEncoderMode(ENC_ENABLE_R1), ORV_OK);
    EXPECT_FALSE(silent(0));
    EXPECT_TRUE(silent(1));
    EXPECT_FALSE(silent(2));
    EXPECT_TRUE(silent(3));
    ASSERT_EQ(model.setEncoderMode(ENC_DISABLE), ORV_OK);
    for (int h = 0; h < AlignmentModel::headCount; ++h)
        EXPECT_TRUE(silent(h)) << h;
    ASSERT_EQ(model.setEncoderMode(ENC_DUAL_ENABLE), ORV_OK);
    for (int h = 0; h < AlignmentModel::headCount; ++h)
        EXPECT_FALSE(silent(h)) << h;
}

// The read heads turn at the pace of the hand that turns them: a faster simulated clock must not
// make the trail of 10 ms samples jump round the circle in a few clusters.
TEST(AlignmentModel, ReadHeadTrailKeepsItsShapeAtAnyClockSpeed)
{
    constexpr double degreesPerRadian = 180.0 / 3.14159265358979323846;
    for (const double speed : {1.0, 60.0, 600.0}) {
        AlignmentModel model;
        for (int h = 0; h < AlignmentModel::headCount; ++h) {
            double previous = 0.0;
            double largestStep = 0.0;
            for (int sample = 0; sample < 30; ++sample) {
                TCKDIAGDATA record;
                // Samples are 10 ms apart in real time, which at x600 is 6000 ms of simulated
                // time. The model is given the speed as well, and the step between samples must
                // stay small all the same.
                model.fill(record, std::int64_t(sample * 10 * speed), true, speed);
                const HeadSample s = head(record, h);
                const double angle = std::atan2(s.sine, s.cosine) * degreesPerRadian;
                // The first sample has nothing to compare with. remainder() takes the short way
                // round: from 179 to -179 degrees counts as 2 and not 358.
                if (sample > 0)
                    largestStep = std::max(largestStep, std::fabs(std::remainder(angle - previous, 360.0)));
                previous = angle;
            }
            EXPECT_LT(largestStep, 10.0) << "head " << h << " at x" << speed;
        }
    }
}
