/*
 * Checks the arithmetic behind a birdbath calibration on plain numbers, without a tracker or
 * wizard. The solve tests fill a record with sightings(), let computeDistanceOffset() write its
 * two results into it and compare them with values worked out by hand or with an error added to
 * random geometry. The limit checks run through tables that include the limits themselves and
 * values that are not finite. No state passes from one test to the next.
 */
#include "Azimuth.h"
#include "BirdbathDistancePage.h"
#include "DistanceOffsetRecord.h"
#include "bbinputdist.h"
#include "bbresultwzd.h"
#include "bbscalebar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Angles are in degrees, lengths in millimetres. The results distanceError and estimatedDistance
// are not set here; a test that reads them after a refused solve sets them itself.
DistanceOffsetRecord sightings(double length, double az1, double el1, double d1, double az2, double el2, double d2,
                               double current = 1800.0)
{
    DistanceOffsetRecord r;
    r.referenceLength = length;
    r.currentDistance = current;
    r.azimuth1 = az1;
    r.elevation1 = el1;
    r.distance1 = d1;
    r.azimuth2 = az2;
    r.elevation2 = el2;
    r.distance2 = d2;
    return r;
}

struct Point
{
    double x, y, z;
};

Point cartesian(double az, double el, double d)
{
    const double a = az * M_PI / 180.0, e = el * M_PI / 180.0;
    return {d * std::cos(e) * std::cos(a), d * std::cos(e) * std::sin(a), d * std::sin(e)};
}

} // namespace

TEST(ReferenceLengthSolve, HandComputedCases)
{
    // Two sightings 90 degrees apart, each 10 um long: the true distances are 1000 / sqrt(2).
    DistanceOffsetRecord square = sightings(1000.0, 0.0, 0.0, 707.116781, 90.0, 0.0, 707.116781);
    // Both distances share one error e, so 2 * (707.116781 - e)^2 = 1000^2, which gives e = 0.010
    // or 1414.224. The second would make the true distances negative. The error is measured minus
    // true, hence 1800 - 0.010 = 1799.990.
    ASSERT_EQ(computeDistanceOffset(&square), 1);
    EXPECT_NEAR(square.distanceError, 0.010, 1e-6);
    EXPECT_NEAR(square.estimatedDistance, 1799.990, 1e-6);

    // True distances 2000 and 2500 mm, 90 degrees apart, both measured 20 um long.
    DistanceOffsetRecord wide = sightings(std::sqrt(2000.0 * 2000.0 + 2500.0 * 2500.0), 10.0, 0.0, 2000.02, 100.0, 0.0,
                                          2500.02);
    ASSERT_EQ(computeDistanceOffset(&wide), 1);
    EXPECT_NEAR(wide.distanceError, 0.020, 1e-7);
    // Rounded to three decimals the length is 0.00012 mm short of 3201.56212. That moves the
    // solved error by almost 0.0001 mm, too much for the 1e-7 above, so 1e-3 is allowed here.
    DistanceOffsetRecord rounded = sightings(3201.562, 10.0, 0.0, 2000.02, 100.0, 0.0, 2500.02);
    ASSERT_EQ(computeDistanceOffset(&rounded), 1);
    EXPECT_NEAR(rounded.distanceError, 0.020, 1e-3);
}

TEST(ReferenceLengthSolve, AnswersNotSolvedWhereTheGeometryHasNoSolution)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *what;
        DistanceOffsetRecord record;
    };
    // On one line the distances differ by 500 mm whatever the error, so a length of 1000 is never
    // reached. In opposite directions (100 - e) + (3000 - e) = 1000 gives e = 1050, a first
    // distance of -950.
    const Case cases[] = {
        {"both sightings on one line", sightings(1000.0, 30.0, 5.0, 2000.0, 30.0, 5.0, 2500.0)},
        {"negative discriminant: the bar shorter than the distances differ", sightings(10.0, 0.0, 0.0, 2000.0, 1.0, 0.0, 3000.0)},
        {"a true distance that is not positive", sightings(1000.0, 0.0, 0.0, 100.0, 180.0, 0.0, 3000.0)},
        {"no length", sightings(0.0, 0.0, 0.0, 2000.0, 90.0, 0.0, 2000.0)},
        {"a negative length", sightings(-1000.0, 0.0, 0.0, 2000.0, 90.0, 0.0, 2000.0)},
        {"a distance that is no number", sightings(1000.0, 0.0, 0.0, nan, 90.0, 0.0, 2000.0)},
        {"an infinite current distance", sightings(1000.0, 0.0, 0.0, 2000.0, 90.0, 0.0, 2000.0, INFINITY)},
    };
    for (const Case &c : cases) {
        DistanceOffsetRecord r = c.record;
        // Markers that must survive: a refused solve returns 0 and leaves both results untouched.
        r.distanceError = 7.0;
        r.estimatedDistance = 8.0;
        EXPECT_EQ(computeDistanceOffset(&r), 0) << c.what;
        EXPECT_EQ(r.distanceError, 7.0) << c.what;
        EXPECT_EQ(r.estimatedDistance, 8.0) << c.what;
    }
    EXPECT_EQ(computeDistanceOffset(nullptr), 0);
}

TEST(ReferenceLengthSolve, RecoversTheOffsetOfRandomGeometry)
{
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> azimuth(-180.0, 180.0), elevation(-40.0, 60.0), distance(500.0, 20000.0),
        offset(-0.2, 0.2);
    int solved = 0;
    for (int i = 0; i < 2000; ++i) {
        const double az1 = azimuth(random), el1 = elevation(random), r1 = distance(random);
        const double az2 = azimuth(random), el2 = elevation(random), r2 = distance(random);
        const Point p1 = cartesian(az1, el1, r1), p2 = cartesian(az2, el2, r2);
        // The length comes from the true points, while the record below gets both distances
        // lengthened by the same e, which the solve has to find again.
        const double length = std::hypot(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z);
        const double cosine = (p1.x * p2.x + p1.y * p2.y + p1.z * p2.z) / (r1 * r2);
        if (cosine > std::cos(20.0 * M_PI / 180.0))
            continue;   // sightings close together: the solve is ill-conditioned there
        const double e = offset(random);
        DistanceOffsetRecord r = sightings(length, az1, el1, r1 + e, az2, el2, r2 + e, 1000.0);
        ASSERT_EQ(computeDistanceOffset(&r), 1) << i;
        EXPECT_NEAR(r.distanceError, e, 1e-6) << i;
        EXPECT_NEAR(r.estimatedDistance, 1000.0 - e, 1e-6) << i;
        ++solved;
    }
    EXPECT_GT(solved, 1000);
}

TEST(BirdbathTolerance, CorrectionsWithinFiveMicrometres)
{
    struct Case
    {
        float correction;
        bool within;
    };
    // The limit itself counts as within, for either sign. An ordered comparison with NaN is false,
    // so the check has to accept what is inside rather than refuse what is outside.
    const Case cases[] = {{0.0f, true},    {0.005f, true},   {-0.005f, true},
                          {0.00501f, false}, {-0.00501f, false}, {0.012f, false},
                          {std::nanf(""), false}, {INFINITY, false}};
    for (const Case &c : cases)
        EXPECT_EQ(bbresultwzd::withinTolerance(c.correction), c.within) << c.correction;
}

TEST(BirdbathTolerance, SeriesSpreadIsHalfTheDifferenceOfTheTwoDistances)
{
    // The third argument is the mean of the two as a float. Floats near 2000 lie 0.00012 apart, so
    // 2000.004f can be off by 0.00006; hence the 1e-4.
    EXPECT_NEAR(BirdbathDistancePage::spread(2000.000, 2000.008, 2000.004f), 0.004, 1e-4);
    EXPECT_NEAR(BirdbathDistancePage::spread(2000.000, 2000.012, 2000.006f), 0.006, 1e-4);
    EXPECT_LE(BirdbathDistancePage::spread(1000.000, 1000.008, 1000.004f), BirdbathDistancePage::kSpreadLimitMm);
    EXPECT_GT(BirdbathDistancePage::spread(1000.000, 1000.012, 1000.006f), BirdbathDistancePage::kSpreadLimitMm);
}

TEST(BirdbathTolerance, ASeriesPassesOnlyWithAFiniteSpreadWithinTheLimit)
{
    struct Case
    {
        double spread;
        bool passes;
    };
    const double limit = BirdbathDistancePage::kSpreadLimitMm;
    const Case cases[] = {{0.0, true},          {limit, true},          {0.00501, false},
                          {0.006, false},       {std::nan(""), false},  {INFINITY, false}};
    for (const Case &c : cases)
        EXPECT_EQ(BirdbathDistancePage::seriesPasses(c.spread), c.passes) << c.spread;
    // A NaN coordinate in a capture makes the spread NaN, never a pass.
    const double nan = std::nan("");
    EXPECT_FALSE(BirdbathDistancePage::seriesPasses(BirdbathDistancePage::spread(nan, 2000.0, float(nan))));
}

TEST(BirdbathTolerance, NoCorrectionBeyondTheBoundIsEverWritten)
{
    struct Case
    {
        float correction;
        bool writable;
    };
    // Writable is wider than within tolerance: 0.012 mm fails the tolerance check above and may
    // still be written. The bound itself is allowed in both directions.
    const float bound = float(bbresultwzd::kLargestCorrectionMm);
    const Case cases[] = {{0.0f, true},           {0.012f, true},        {-0.3f, true},
                          {bound, true},          {-bound, true},        {bound * 1.001f, false},
                          {-70708424.0f, false},  {std::nanf(""), false}, {-INFINITY, false}};
    for (const Case &c : cases)
        EXPECT_EQ(bbresultwzd::writable(c.correction), c.writable) << c.correction;
}

TEST(ScaleBarLength, PlausibleOnlyBetweenWhatTheTwoDistancesAllow)
{
    struct Case
    {
        double length, distance1, distance2;
        bool plausible;
    };
    // The bar and the two distances form a triangle: with 2000 and 2500 its length lies between
    // 500 and 4500. Both extremes are accepted, 10 mm beyond either is refused.
    const Case cases[] = {{3201.562, 2000.0, 2500.0, true},  {4500.0, 2000.0, 2500.0, true},
                          {500.0, 2000.0, 2500.0, true},     {4510.0, 2000.0, 2500.0, false},
                          {490.0, 2000.0, 2500.0, false},    {99999999.0, 2000.0, 2500.0, false},
                          {1e308, 2000.0, 2500.0, false},    {std::nan(""), 2000.0, 2500.0, false},
                          {3000.0, std::nan(""), 2500.0, false}};
    for (const Case &c : cases)
        EXPECT_EQ(bbscalebar::lengthPlausible(c.length, c.distance1, c.distance2), c.plausible) << c.length;
}

TEST(AzimuthDifference, TakesTheShortWayRound)
{
    struct Case
    {
        double from, to, difference;
    };
    // The answer is to minus from, brought above -180 and up to 180 inclusive: 179 to -179 is
    // -358, plus 360 gives 2. A half turn is +180 either way round.
    const Case cases[] = {{10, 20, 10},    {179, -179, 2},  {-179, 179, -2}, {10, 190, 180},
                          {190, 10, 180},  {0, 360, 0},     {-90, 90, 180},  {170, -110, 80},
                          {-170, 110, -80}};
    for (const Case &c : cases)
        EXPECT_NEAR(Azimuth::difference(c.from, c.to), c.difference, 1e-9) << c.from << " " << c.to;
    EXPECT_TRUE(std::isnan(Azimuth::wrap(std::nan(""))));
}

TEST(ScaleBarLength, OnlyAPositiveNumberWithinTheTrackersRangeIsTaken)
{
    struct Case
    {
        const char *typed;
        double length;
    };
    const Case cases[] = {{"1000", 1000.0}, {" 12.5 ", 12.5},   {"1e3", 1000.0},   {"1,000", 0.0},    {"", 0.0},
                          {"-5", 0.0},      {"0", 0.0},         {"abc", 0.0},      {"nan", 0.0},      {"inf", 0.0},
                          {"80000", 80000.0}, {"80000.5", 0.0}, {"99999999", 0.0}, {"1e308", 0.0}};
    for (const Case &c : cases)
        EXPECT_EQ(bbinputdist::parseLength(QString::fromLatin1(c.typed)), c.length) << c.typed;
}
