/*
 * Exercises the matrix, spline, encoder and scattered-data routines on inputs whose results can be
 * worked out by hand or from a closed formula. Matrices are flat row-major arrays, and inversion
 * and transposition overwrite their argument. The scattered-data tests go through interpolate(),
 * whose work arrays belong to the caller because a later call in mode 3 reuses what a call in mode
 * 1 left in them.
 */
#include "ORVUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

TEST(ORVUtilMatrix, MultiplyInverseTransposeDeterminant)
{
    const double a[6] = {1, 2, 3, 4, 5, 6};      // 2 x 3
    const double b[3] = {1, 0, -1};              // 3 x 1
    double c[2];
    ASSERT_TRUE(MatrixMultiply(a, b, 2, 3, 1, c));
    EXPECT_DOUBLE_EQ(c[0], -2);
    EXPECT_DOUBLE_EQ(c[1], -2);

    // The inverse replaces m, so an untouched copy is needed to form the product. In a 3 x 3 array
    // the diagonal sits at 0, 4 and 8, hence the i % 4 test.
    double m[9] = {2, 0, 0, 0, 4, 0, 1, 0, 1};
    const double original[9] = {2, 0, 0, 0, 4, 0, 1, 0, 1};
    ASSERT_TRUE(MatrixInverse(m, 3));
    double product[9];
    MatrixMultiply(original, m, 3, 3, 3, product);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(product[i], i % 4 == 0 ? 1.0 : 0.0, 1e-15);
    double singular[9] = {1, 2, 3, 2, 4, 6, 0, 0, 1};
    EXPECT_FALSE(MatrixInverse(singular, 3));
    EXPECT_EQ(singular[1], 2) << "left as it was";

    // The 2 x 3 rows {1, 2, 3} and {4, 5, 6} become the 3 x 2 rows {1, 4}, {2, 5} and {3, 6} in
    // the same storage.
    double t[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(MatrixTransform(t, 2, 3));
    EXPECT_EQ(std::vector<double>(t, t + 6), (std::vector<double>{1, 4, 2, 5, 3, 6}));

    // Lower triangular, so the determinant is the product of the diagonal: 2 * 3 * 4 * 5 = 120.
    const double four[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 5};
    double det = 0;
    ASSERT_TRUE(MatrixDeterminant(det, four, 4));
    EXPECT_DOUBLE_EQ(det, 120);
    double eye[16];
    EyeMatrix(eye, 4);
    EXPECT_EQ(eye[5], 1);
    EXPECT_EQ(eye[6], 0);
}

TEST(ORVUtilSpline, InterpolatesKnotsAndIsExactOnLines)
{
    // Five unevenly spaced knots make four intervals, and it is the interval count 4 that is
    // passed on.
    const float x[5] = {-2, -1, 0, 1.5f, 3};
    float y[5];
    for (int i = 0; i < 5; ++i)
        y[i] = 2.0f * x[i] - 1.0f;
    double coef[20];
    ASSERT_TRUE(CubicSplines(x, y, 4, coef));
    bool inRange = false;
    EXPECT_FLOAT_EQ(CalcSpline(true, x, coef, 4, 0.75f, &inRange), 0.5f);
    EXPECT_TRUE(inRange);
    EXPECT_FLOAT_EQ(CalcSpline(true, x, coef, 4, 5.0f, &inRange), 9.0f) << "linear beyond the last knot";
    EXPECT_FALSE(inRange);
    // The 5 expected here is the value at the last knot, 2 * 3 - 1, and not the argument handed
    // back. The null pointer shows that the range flag is optional.
    EXPECT_FLOAT_EQ(CalcSpline(false, x, coef, 4, 5.0f, nullptr), 5.0f) << "clamped";
    EXPECT_FLOAT_EQ(CalcSpline(true, x, coef, 4, -4.0f, nullptr), -9.0f);

    const float wavy[5] = {0, 1, 0, -1, 0.5f};
    ASSERT_TRUE(CubicSplines(x, wavy, 4, coef));
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(CalcSpline(true, x, coef, 4, x[i], nullptr), wavy[i], 1e-6);
    // Continuous across a knot.
    EXPECT_NEAR(CalcSpline(true, x, coef, 4, 1.4999f, nullptr), CalcSpline(true, x, coef, 4, 1.5001f, nullptr), 1e-3);
}

TEST(ORVUtilSpline, RefusesKnotsThatDoNotAscend)
{
    const float duplicate[3] = {0, 1, 1};
    const float descending[3] = {0, 2, 1};
    const float y[3] = {0, 1, 2};
    double coef[12] = {};
    EXPECT_FALSE(CubicSplines(duplicate, y, 2, coef));
    EXPECT_FALSE(CubicSplines(descending, y, 2, coef));
    // The count is of intervals, so -1 means no knots and is refused, while 0 means the single
    // knot y[0] = 0 and gives 0 everywhere.
    EXPECT_FALSE(CubicSplines(y, y, -1, coef));
    EXPECT_TRUE(CubicSplines(y, y, 0, coef)) << "one knot: a constant";
    EXPECT_FLOAT_EQ(CalcSpline(true, y, coef, 0, 7.0f, nullptr), 0.0f);
}

// The table holds pairs of angle and correction. At 60 the correction is midway between 0.1 and
// -0.2, so -0.05; at 300 it is midway between 0.4 and the first entry's 0.1 taken again at 360, so
// 0.25. An angle of -60 uses the correction for 300, yet the result stays near -60.
TEST(ORVUtilEncoder, InterpolatesAndClosesTheCircle)
{
    const float table[6] = {0, 0.1f, 120, -0.2f, 240, 0.4f};
    struct Case {
        float angle, expected;
    } cases[] = {{0, 0.1f}, {60, 60 - 0.05f}, {240, 240.4f}, {300, 300 + 0.25f}, {360, 360.1f}, {-60, -60 + 0.25f}};
    for (const Case& c : cases) {
        // The routine changes its argument as well as returning the result, so it needs a writable
        // copy of the table's angle.
        float angle = c.angle;
        EXPECT_NEAR(encoderCalibration(angle, 3, table), c.expected, 1e-4) << c.angle;
        EXPECT_NEAR(angle, c.expected, 1e-4);
    }
    float untouched = 12.0f;
    EXPECT_EQ(encoderCalibration(untouched, 0, table), 12.0f);
}

struct Scattered {
    std::vector<double> x, y, z;
};

// Points fall in the square from -1 to 1 and depend only on n and the seed, so repeated calls give
// the same set, and a larger n extends a smaller one.
Scattered scattered(int n, const std::function<double(double, double)>& f, unsigned seed = 3)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Scattered s;
    for (int i = 0; i < n; ++i) {
        s.x.push_back(u(random));
        s.y.push_back(u(random));
        s.z.push_back(f(s.x.back(), s.y.back()));
    }
    return s;
}

// Wraps the call, which takes all its arguments by pointer, for a single output point. ier starts
// at -1 so that a routine that never sets it cannot pass for success. For n points the callers
// size wk at 17 * n and iwk at 39 * n.
int interpolate(const Scattered& s, int md, double xi, double yi, double& zi, std::vector<double>& wk, std::vector<int>& iwk,
                int* extrapolated = nullptr, int* nearest = nullptr)
{
    const int ndp = static_cast<int>(s.x.size()), nip = 1;
    int ier = -1, e = 0, n = 0;
    sdbi3p_(&md, &ndp, s.x.data(), s.y.data(), s.z.data(), &nip, &xi, &yi, &zi, &ier, wk.data(), iwk.data(), &e, &n);
    if (extrapolated)
        *extrapolated = e;
    if (nearest)
        *nearest = n;
    return ier;
}

TEST(ORVUtilScattered, ReproducesQuadraticsAndDataPoints)
{
    auto quadratic = [](double x, double y) { return 0.5 + 2 * x - y + 0.75 * x * x - 0.5 * x * y + 1.25 * y * y; };
    const Scattered s = scattered(60, quadratic);
    std::vector<double> wk(17 * 60);
    std::vector<int> iwk(39 * 60);
    double z = 0;
    int extrapolated = -1, nearest = 0;
    // Mode 1 prepares the work arrays, and the two mode 3 calls below depend on them. The expected
    // value is 0.5 + 0.2 + 0.2 + 0.0075 + 0.01 + 0.05 = 0.9675.
    ASSERT_EQ(interpolate(s, 1, 0.1, -0.2, z, wk, iwk, &extrapolated, &nearest), 0);
    EXPECT_NEAR(z, quadratic(0.1, -0.2), 1e-9);
    EXPECT_EQ(extrapolated, 0);
    ASSERT_EQ(interpolate(s, 3, s.x[7], s.y[7], z, wk, iwk, &extrapolated, &nearest), 0);
    EXPECT_DOUBLE_EQ(z, s.z[7]);
    EXPECT_EQ(nearest, 8) << "1-based";
    // All data have x below 1, so 1.5 lies outside them and must be flagged. The tolerance is
    // looser here, 1e-6 against 1e-9 inside.
    ASSERT_EQ(interpolate(s, 3, 1.5, 0.0, z, wk, iwk, &extrapolated), 0);
    EXPECT_EQ(extrapolated, 1);
    EXPECT_NEAR(z, quadratic(1.5, 0.0), 1e-6);
}

TEST(ORVUtilScattered, SmoothDataIsCloseAndGridsWork)
{
    // On a regular grid the four corners of each cell lie on one circle, the tie case for a
    // Delaunay triangulation, which random points hardly ever produce.
    Scattered grid;
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 21; ++c) {
            grid.x.push_back(-1 + c * 0.1);
            grid.y.push_back(-1 + r * 0.1);
            grid.z.push_back(std::sin(grid.x.back()) * std::cos(grid.y.back()));
        }
    std::vector<double> wk(17 * grid.x.size());
    std::vector<int> iwk(39 * grid.x.size());
    double z = 0;
    ASSERT_EQ(interpolate(grid, 1, 0.333, -0.271, z, wk, iwk), 0);
    EXPECT_NEAR(z, std::sin(0.333) * std::cos(-0.271), 1e-4);
}

TEST(ORVUtilScattered, ErrorCodes)
{
    auto flat = [](double, double) { return 1.0; };
    std::vector<double> wk(17 * 100);
    std::vector<int> iwk(39 * 100);
    double z;
    EXPECT_EQ(interpolate(scattered(9, flat), 1, 0, 0, z, wk, iwk), 1) << "nine points are too few";
    EXPECT_EQ(interpolate(scattered(12, flat), 4, 0, 0, z, wk, iwk), 1) << "no such mode";
    // Must succeed first: it leaves the work arrays set up for 12 points, which is what makes the
    // 13 points of the next call a mismatch.
    ASSERT_EQ(interpolate(scattered(12, flat), 1, 0, 0, z, wk, iwk), 0);
    EXPECT_EQ(interpolate(scattered(13, flat), 3, 0, 0, z, wk, iwk), 2) << "other points than set up";

    // Moving the points onto y = 2x + 1 leaves no triangle with area, apart from rounding. Two
    // coinciding points, tried next, give the same code 9.
    Scattered line = scattered(12, flat);
    for (std::size_t i = 0; i < line.x.size(); ++i)
        line.y[i] = 2 * line.x[i] + 1;
    EXPECT_EQ(interpolate(line, 1, 0, 0, z, wk, iwk), 9);
    Scattered twice = scattered(12, flat);
    twice.x[3] = twice.x[4];
    twice.y[3] = twice.y[4];
    EXPECT_EQ(interpolate(twice, 1, 0, 0, z, wk, iwk), 9);

    const Scattered s = scattered(12, flat);
    const int md = 1, ndp = 12, none = 0;
    double xi = 0, yi = 0;
    int ier = -1, e, n;
    // Called directly because interpolate() fixes the number of output points at 1, and this case
    // needs 0.
    sdbi3p_(&md, &ndp, s.x.data(), s.y.data(), s.z.data(), &none, &xi, &yi, &z, &ier, wk.data(), iwk.data(), &e, &n);
    EXPECT_EQ(ier, 3);
}

} // namespace
