/*
 * Runs the compensation on a hand-made parameter set simple enough to follow on paper.
 * flatSource() supplies linear polynomials, constant surfaces and proportional level tables, and
 * the tests switch on one correction at a time. They also check that a source lacking the needed
 * data gives false.
 */
#include "ProbeCompensation.h"
#include "ProbePrmReader.h"

#include <gtest/gtest.h>

namespace {

// Polynomial coefficients run from the highest power down. The surfaces are constant at 0 and 1
// and are subtracted from the polynomial values, which leaves dA = 2a + 1 and dB = 3 - b - 1.
ProbePrmReader flatSource()
{
    ProbePrmReader s;
    s.hasData = true;
    s.firstPolynomial = {0.0, 2.0, 1.0};  // 2a + 1
    s.secondPolynomial = {0.0, -1.0, 3.0}; // -b + 3
    s.secondOrderRows = {std::vector<double>(6, 0.0), std::vector<double>(6, 0.0)};
    s.thirdOrderRows = {std::vector<double>(9, 0.0), std::vector<double>(9, 0.0)};
    for (int k = 0; k < 6; ++k)
        s.levelTables[k] = {{-100, 0, 100}, {-100.0 * (k + 1), 0, 100.0 * (k + 1)}, 0.5};
    s.encoderAngles = {0, 180};
    s.encoderCorrections = {1, -1};
    const std::vector<double> x = {-10, 0, 10}, y = {-10, 10};
    s.firstSurface = {x, y, {{0, 0, 0}, {0, 0, 0}}};
    s.secondSurface = {x, y, {{1, 1, 1}, {1, 1, 1}}};
    return s;
}

TEST(ProbeCompensation, SecondAndThirdOrderCorrections)
{
    ProbePrmReader source = flatSource();
    {
        ProbeCompensation c(&source);
        float second = 0, first = 0;
        ASSERT_TRUE(c.Calculate2DAngles(1.5, 2.0, second, first));
        EXPECT_FLOAT_EQ(first, 4.0f);         // dA = 2 * 1.5 + 1 - 0
        EXPECT_FLOAT_EQ(second, 0.0f);        // dB = -2 + 3 - 1
    }
    // The first coefficient belongs to dA squared and the last is a constant, so dA = 4 gives 4 +
    // 16 + 0.5 = 20.5.
    source.secondOrderRows[0] = {1, 0, 0, 0, 0, 0.5}; // first += dA^2 + 0.5
    {
        ProbeCompensation c(&source);
        float second = 0, first = 0;
        ASSERT_TRUE(c.Calculate2DAngles(1.5, 2.0, second, first));
        EXPECT_FLOAT_EQ(first, 4.0f + 16.0f + 0.5f);
    }
    // The second-order row is still set, yet the result falls back to 4: third order replaces
    // second order and is not added to it.
    source.useThirdOrder = true;
    {
        ProbeCompensation c(&source);
        float second = 0, first = 0;
        ASSERT_TRUE(c.Calculate2DAngles(1.5, 2.0, second, first));
        EXPECT_FLOAT_EQ(first, 4.0f) << "third order with zero coefficients";
    }
    // The offset acts as a factor on dA: 4 + 0.5 * 4 = 6.
    source.thirdOrderOffsets[0] = 0.5;
    {
        ProbeCompensation c(&source);
        float second = 0, first = 0;
        ASSERT_TRUE(c.Calculate2DAngles(1.5, 2.0, second, first));
        EXPECT_FLOAT_EQ(first, 1.5f * 4.0f);
    }
}

TEST(ProbeCompensation, LevelAnglesUseTheirOwnRawValue)
{
    const ProbePrmReader source = flatSource();
    ProbeCompensation c(&source);
    const int raw[3] = {10, 20, 30};
    float angles[6];
    bool flags[6];
    ASSERT_TRUE(c.CalculateLevelAngles(raw, angles, flags));
    // Three raw values feed six tables, the last three taking them again in the same order: 10 *
    // 4, 20 * 5 and 30 * 6.
    const float expected[6] = {10, 40, 90, 40, 100, 180}; // table k scales by k + 1
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(angles[k], expected[k], 1e-4) << k;
        EXPECT_TRUE(flags[k]);
    }
}

TEST(ProbeCompensation, EncoderLookUpWrapsIntoTheTable)
{
    const ProbePrmReader source = flatSource();
    ProbeCompensation c(&source);
    float corrected = 0;
    // The result stays in the wrapped range: the correction is about 0.967, so -3 comes back as
    // about 357.967.
    ASSERT_TRUE(c.EncoderCompensation(-3.0f, corrected));
    // -3 is looked up as 357: between (180, -1) and (360, 1).
    EXPECT_NEAR(corrected, 357.0f + (-1.0f + 2.0f * 177.0f / 180.0f), 1e-4);
    ProbePrmReader empty = source;
    empty.encoderAngles.clear();
    ProbeCompensation none(&empty);
    corrected = 42;
    EXPECT_FALSE(none.EncoderCompensation(10.0f, corrected));
    EXPECT_EQ(corrected, 42.0f);
}

TEST(ProbeCompensation, SourceWithoutDataAnswersFalse)
{
    ProbePrmReader source;
    ProbeCompensation c(&source);
    float a = 7, b = 7;
    EXPECT_FALSE(c.Calculate2DAngles(1, 2, a, b));
    EXPECT_EQ(a, 7.0f);
    ProbeCompensation nothing(nullptr);
    const int raw[3] = {1, 2, 3};
    float angles[6];
    bool flags[6];
    EXPECT_FALSE(nothing.CalculateLevelAngles(raw, angles, flags));
}

} // namespace
