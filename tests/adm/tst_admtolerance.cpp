// The ADM verification's two tolerance rules as tables of distances.

#include "AdmTolerance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct PointCase {
    float ifm;
    float adm;
    bool out;
};

// Up to 10 m of ADM distance 0.01 mm, beyond it 10 ppm of the ADM distance.
const PointCase kPointCases[] = {
    {5000.005f, 5000.0f, false},     // well inside
    {9999.02f, 9999.0f, true},       // 0.02 mm at 9.999 m
    {10000.01f, 10000.0f, false},    // at 10 m exactly the 0.01 mm rule still holds: 0.01 is not over it
    {10000.02f, 10000.0f, true},
    {10000.15f, 10000.1f, false},    // just above 10 m the limit is about 0.1 mm
    {25000.3f, 25000.0f, true},      // 0.3 mm over a limit of 0.25 mm
    {25000.2f, 25000.0f, false},
    {20000.0f, 20000.3f, true},      // the sign does not matter
    {2499.9875f, 2500.0f, true},     // -0.0125 mm
    {kNaN, 5000.0f, true},           // a value that was not measured never passes
    {5000.0f, kNaN, true},
    {kInf, 20000.0f, true},
    {20000.0f, kInf, true},
};

} // namespace

TEST(AdmTolerance, PointsAreJudgedInMillimetres)
{
    for (const PointCase &c : kPointCases)
        EXPECT_EQ(AdmTolerance::pointOutOfTolerance(c.ifm, c.adm), c.out) << "IFM " << c.ifm << " ADM " << c.adm;
}

TEST(AdmTolerance, PointLimitStepsAtTenMetres)
{
    EXPECT_DOUBLE_EQ(AdmTolerance::pointLimitMm(10000.0f), 0.01);
    EXPECT_NEAR(AdmTolerance::pointLimitMm(10000.1f), 0.100001, 1e-6);
    EXPECT_NEAR(AdmTolerance::pointLimitMm(20000.0f), 0.2, 1e-12);
}

TEST(AdmTolerance, PlotLimitLines)
{
    const struct {
        float ifm;
        double limit;
    } cases[] = {{2000.0f, 0.01}, {13999.9f, 0.01}, {14000.0f, 0.0098}, {50000.0f, 0.035}};
    for (const auto &c : cases)
        EXPECT_NEAR(AdmTolerance::plotLimitMm(c.ifm), c.limit, 1e-9) << c.ifm;
}

TEST(AdmTolerance, LowIntensity)
{
    const struct {
        float volts;
        bool low;
    } cases[] = {{0.5f, false}, {0.15f, false}, {0.1499f, true}, {0.0f, true}, {-1.0f, true}, {kNaN, true}};
    for (const auto &c : cases)
        EXPECT_EQ(AdmTolerance::intensityIsLow(c.volts, 0.15f), c.low) << c.volts;
}
