// Pass/fail rules and result computations of the geometric checks.

#include "FrontBackJudgement.h"
#include "OnePointQvcResult.h"
#include "QvcJudgement.h"
#include "QvcPointPage.h"
#include "SmrSpread.h"
#include "measure1PQVC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Feeds chosen numbers straight into the rules and computations behind the geometric checks, with
// no window and no tracker. Most tests walk a table whose rows lie on a limit, just beside it, or
// are not a number. The expectations do not stop at the first failure, and the streamed values
// tell which row went wrong. NaN compares false with everything, so the rows with it make sure
// that an unusable value is not taken for a pass.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Both answers are stored because they are not opposites: exactly at the limit a difference is
// neither within nor flagged.
struct FrontBackCase
{
    double difference;
    bool within;
    bool flagged;
};

} // namespace

TEST(FrontBackJudgement, DifferenceAgainstTheLimit)
{
    // Within means strictly below 0.003 in size, flagged strictly above it. So 0.0029999 gives
    // true/false, 0.003 gives false/false and 0.0030001 gives false/true. The sign plays no part,
    // and NaN is flagged.
    const FrontBackCase cases[] = {
        {0.0, true, false},          {0.0029999, true, false}, {-0.0029999, true, false},
        {0.003, false, false},       {-0.003, false, false},   {0.0030001, false, true},
        {-0.0030001, false, true},   {0.5, false, true},       {kNaN, false, true},
    };
    for (const FrontBackCase &c : cases) {
        EXPECT_EQ(FrontBackJudgement::within(c.difference), c.within) << c.difference;
        EXPECT_EQ(FrontBackJudgement::flagged(c.difference), c.flagged) << c.difference;
    }
}

TEST(FrontBackJudgement, AzimuthRemarkWinsOverElevation)
{
    using R = FrontBackJudgement::Remark;
    EXPECT_EQ(FrontBackJudgement::remark(true, true), R::Good);
    EXPECT_EQ(FrontBackJudgement::remark(true, false), R::ElevationOut);
    EXPECT_EQ(FrontBackJudgement::remark(false, true), R::AzimuthOut);
    // With both out only the azimuth is named, so this remark does not tell that the elevation is
    // fine.
    EXPECT_EQ(FrontBackJudgement::remark(false, false), R::AzimuthOut);
}

TEST(OnePointQvcResult, ValidityOfTheSixAngles)
{
    struct Case
    {
        int index;
        double value;
        bool valid;
    };
    // The range is -360 to 360 with both ends included and applies to the differences as well as
    // the angles: 360.0 passes, 360.0000001 does not. NaN and infinity are invalid.
    const Case cases[] = {
        {0, 360.0, true},   {1, -360.0, true},      {2, 360.0000001, false}, {3, -360.0000001, false},
        {4, 359.0, true},   {5, 1000.0, false},     {0, kNaN, false},         {5, kNaN, false},
        {1, std::numeric_limits<double>::infinity(), false},
    };
    for (const Case &c : cases) {
        D_VECTOR4 angles;
        D_VECTOR2 difference;
        // Maps an index to a field: 0 to 3 are the angles x, y, z, w, and 4 and 5 the differences
        // x, y. The fields not chosen keep their defaults, so the one value decides the row.
        double *fields[6] = {&angles.x, &angles.y, &angles.z, &angles.w, &difference.x, &difference.y};
        *fields[c.index] = c.value;
        const OnePointQvcResult result(angles, difference, false);
        EXPECT_EQ(result.valid(), c.valid) << c.index << " " << c.value;
        // An invalid result must give zero deviations, so that no half of a NaN or of an excessive
        // difference reaches a caller.
        if (!result.valid()) {
            EXPECT_EQ(result.beamDeviations()[0], 0.0f);
            EXPECT_EQ(result.beamDeviations()[1], 0.0f);
        }
    }
}

TEST(OnePointQvcResult, BeamDeviationsAreHalfTheDifferences)
{
    D_VECTOR4 angles;
    angles.x = 10.25;
    angles.z = 9.75;
    D_VECTOR2 difference;
    difference.x = 0.5;
    difference.y = -0.004;
    const OnePointQvcResult result(angles, difference, false);
    ASSERT_TRUE(result.valid());
    // Half of 0.5 is 0.25, and half of -0.004 is -0.002; the sign is kept.
    EXPECT_FLOAT_EQ(result.beamDeviations()[0], 0.25f);
    EXPECT_FLOAT_EQ(result.beamDeviations()[1], -0.002f);
    EXPECT_DOUBLE_EQ(result.value(2), 9.75);

    // The same good numbers with the third argument true are invalid, and their deviations become
    // zero.
    const OnePointQvcResult late(angles, difference, true);
    EXPECT_FALSE(late.valid());
    EXPECT_EQ(late.beamDeviations()[0], 0.0f);
}

TEST(QvcJudgement, EachResultAgainstItsOwnTolerance)
{
    // Tolerances 2 and 4 are never used: set them so small that using them would fail.
    const float tolerances[6] = {0.01f, 0.002f, 0.0f, 0.003f, 0.0f, 0.02f};
    struct Case
    {
        int index;
        float value;
        QvcJudgement::Verdict verdict;
    };
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    // Result 0 is judged by tolerance 3, results 1 and 2 by tolerance 0, results 3 and 4 by
    // tolerance 1, and result 5 by tolerance 5. The absolute value counts and equality passes:
    // -0.01 is good against 0.01, while 0.0101 is out.
    const Case cases[] = {
        {0, 0.003f, QvcJudgement::Good},            // squareness against tolerance 3, equal passes
        {0, 0.0031f, QvcJudgement::OutOfTolerance},
        {0, 0.009f, QvcJudgement::OutOfTolerance},  // would pass against tolerance 0
        {1, -0.01f, QvcJudgement::Good},
        {2, 0.0101f, QvcJudgement::OutOfTolerance},
        {3, 0.002f, QvcJudgement::Good},
        {4, -0.0021f, QvcJudgement::OutOfTolerance},
        {5, 0.02f, QvcJudgement::Good},
        {5, -0.021f, QvcJudgement::OutOfTolerance},
        {2, fnan, QvcJudgement::OutOfTolerance},
    };
    for (const Case &c : cases) {
        // The other five results stay zero, which passes even a tolerance of zero, so the verdict
        // depends on the one value set.
        float results[6] = {0, 0, 0, 0, 0, 0};
        results[c.index] = c.value;
        EXPECT_EQ(QvcJudgement::judge(true, results, tolerances), c.verdict) << c.index << " " << c.value;
    }
}

TEST(QvcJudgement, FailedTaskOrUnreadableTolerances)
{
    const float results[6] = {0, 0, 0, 0, 0, 0};
    const float tolerances[6] = {1, 1, 1, 1, 1, 1};
    // All results would pass here, so this shows that a failed task decides the verdict before any
    // tolerance is looked at.
    EXPECT_EQ(QvcJudgement::judge(false, results, tolerances), QvcJudgement::RepeatabilityError);
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    const float unread[6] = {fnan, fnan, fnan, fnan, fnan, fnan};
    // Even zero results must fail against NaN tolerances. A rule written as "out if greater" would
    // pass them, since that comparison is false.
    EXPECT_EQ(QvcJudgement::judge(true, results, unread), QvcJudgement::OutOfTolerance);
}

TEST(SmrSpread, MeanAndRmsDivideByTheCount)
{
    const float six[6] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    const SmrSpread s = SmrSpread::of(six, 6);
    EXPECT_FLOAT_EQ(s.mean, 3.5f);
    // The squared distances from 3.5 are 6.25, 2.25 and 0.25, each twice, 17.5 in all. Divided by
    // 6 the root is about 1.708; a divisor of 5 would give about 1.871.
    EXPECT_FLOAT_EQ(s.rms, float(std::sqrt(17.5 / 6.0)));   // divisor 6, not 5

    const float one[1] = {1234.5f};
    const SmrSpread single = SmrSpread::of(one, 1);
    EXPECT_FLOAT_EQ(single.mean, 1234.5f);
    EXPECT_EQ(single.rms, 0.0f);
    // A count of zero must give 0 and not the NaN of a division 0/0.
    EXPECT_EQ(SmrSpread::of(six, 0).rms, 0.0f);
}

TEST(QvcPointWindow, BoundsTrackingAndNotANumber)
{
    using Rule = QvcPointPage::DistanceRule;
    // Point a takes distances below 1000, b from 3000 upwards and c any distance. The last two
    // numbers bound the elevation, both ends included.
    const QvcPointPage::Point a{1, "", "", Rule::Below, 1000.0, -0.5, 0.5, "posA"};
    const QvcPointPage::Point b{2, "", "", Rule::AtLeast, 3000.0, -0.5, 0.5, "posB"};
    const QvcPointPage::Point c{3, "", "", Rule::Any, 0.0, 50.0, 60.0, "posC"};
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const QvcPointPage::Point *point;
        std::uint32_t mode;
        bool distanceError;
        float distance;
        float elevation;
        bool distanceInside;
        bool elevationInside;
    };
    // Without tracking, or with a distance error, both halves are outside whatever the numbers
    // say. Otherwise each half is judged alone: a NaN distance leaves the elevation inside, and
    // the reverse. Point c accepts any distance, yet NaN still fails.
    const Case cases[] = {
        {&a, ORV_MODE_TRACK, false, 999.9f, 0.5f, true, true},
        {&a, ORV_MODE_TRACK, false, 1000.0f, -0.5f, false, true},
        {&a, ORV_MODE_TRACK, false, 800.0f, 0.51f, true, false},
        {&a, ORV_MODE_TRACK, false, fnan, 0.0f, false, true},
        {&a, ORV_MODE_TRACK, false, 800.0f, fnan, true, false},
        {&a, ORV_MODE_TRACK_IDLE, false, 800.0f, 0.0f, false, false},
        {&a, ORV_MODE_TRACK, true, 800.0f, 0.0f, false, false},
        {&b, ORV_MODE_TRACK, false, 3000.0f, 0.0f, true, true},
        {&b, ORV_MODE_TRACK, false, 2999.9f, 0.0f, false, true},
        {&b, ORV_MODE_TRACK, false, fnan, 0.0f, false, true},
        {&c, ORV_MODE_TRACK, false, 2000.0f, 50.0f, true, true},
        {&c, ORV_MODE_TRACK, false, 2000.0f, 60.01f, true, false},
        {&c, ORV_MODE_TRACK, false, fnan, 55.0f, false, true},
        {&c, ORV_MODE_TRACK, false, 2000.0f, fnan, true, false},
    };
    for (const Case &t : cases) {
        REALTIME_INFO info;
        info.operationMode = t.mode;
        info.distanceError = t.distanceError;
        info.distance = t.distance;
        info.elevation = t.elevation;
        const QvcPointPage::Window inside = QvcPointPage::window(*t.point, info);
        EXPECT_EQ(inside.distance, t.distanceInside) << t.point->fieldName << " " << t.distance << " " << t.elevation;
        EXPECT_EQ(inside.elevation, t.elevationInside) << t.point->fieldName << " " << t.distance << " " << t.elevation;
    }
}

TEST(OnePointQvcMeasure, OfferedFromTwoMetresOnFiniteDistancesOnly)
{
    // The limit of 2000 is included. Infinity lies above it and is still refused, so a comparison
    // alone would not be enough.
    const struct
    {
        float distance;
        bool offered;
    } cases[] = {
        {210.0f, false},
        {1999.9f, false},
        {2000.0f, true},
        {5000.0f, true},
        {std::numeric_limits<float>::quiet_NaN(), false},
        {std::numeric_limits<float>::infinity(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(measure1PQVC::measureOffered(c.distance), c.offered) << c.distance;
}
