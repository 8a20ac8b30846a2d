/*
 * Checks the least-squares code from the bottom up: matrix arithmetic and solving, then polynomial
 * fits over points, then the line fit of the ADM error. The helpers build inputs from known
 * coefficients, so each successful fit is compared with the numbers that went in. Much of the
 * weight lies on refusals: mismatched shapes, singular systems, too few points, one shared
 * distance and values that are not finite. A refused solve or polynomial fit must leave the
 * caller's storage as it was, while a refused ADM line reads as zero slope and intercept.
 */
#include "AdmLineFit.h"
#include "Matrix.h"
#include "PolynomialFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// Fills row by row, so the list must hold rows * cols values. In a 2 x 3 matrix the fourth value
// has k = 3 and lands in row 1, column 0.
Matrix matrixOf(unsigned rows, unsigned cols, std::initializer_list<double> values)
{
    Matrix m(rows, cols);
    unsigned k = 0;
    for (double v : values) {
        m.at(k / cols, k % cols) = v;
        ++k;
    }
    return m;
}

// The fixed seed repeats the same noise on each call, which keeps the tolerances below meaningful.
// A step of 0 puts all points at x = 0, and a sigma of 0 gives the exact line.
QVector<QPointF> lineWithNoise(double intercept, double slope, int count, double step, double sigma)
{
    std::mt19937 random(20240611);
    std::normal_distribution<double> noise(0.0, sigma);
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double x = i * step;
        points.append(QPointF(x, intercept + slope * x + (sigma > 0 ? noise(random) : 0.0)));
    }
    return points;
}

} // namespace

TEST(Matrix, ZeroDimensionsBecomeOne)
{
    Matrix m(0, 3);
    EXPECT_EQ(m.rowCount(), 1u);
    EXPECT_EQ(m.columnCount(), 3u);
    EXPECT_EQ(m.largestMagnitude(), 0.0);
}

// The first product has inner sizes 3 and 2 and must change nothing. The second fits: its top left
// element is 1*1 + 2*0 + 3*1 = 4.
TEST(Matrix, MultiplyWithMismatchedShapesKeepsTarget)
{
    Matrix target = matrixOf(2, 2, {7, 7, 7, 7});
    target.multiply(matrixOf(2, 3, {1, 2, 3, 4, 5, 6}), matrixOf(2, 2, {1, 0, 0, 1}));
    EXPECT_EQ(target.at(0, 0), 7.0);
    EXPECT_EQ(target.at(1, 1), 7.0);

    target.multiply(matrixOf(2, 3, {1, 2, 3, 4, 5, 6}), matrixOf(3, 2, {1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(target.at(0, 0), 4.0);
    EXPECT_EQ(target.at(0, 1), 5.0);
    EXPECT_EQ(target.at(1, 0), 10.0);
    EXPECT_EQ(target.at(1, 1), 11.0);
}

TEST(Matrix, TransposeSwapsShape)
{
    Matrix m = matrixOf(2, 3, {1, 2, 3, 4, 5, 6});
    m.transpose();
    ASSERT_EQ(m.rowCount(), 3u);
    ASSERT_EQ(m.columnCount(), 2u);
    EXPECT_EQ(m.at(2, 0), 3.0);
    EXPECT_EQ(m.at(0, 1), 4.0);
}

TEST(Matrix, SolvePivotsThroughPermutationAndKeepsRowOrder)
{
    // The larger magnitude of the first column is in the second row.
    Matrix a = matrixOf(2, 2, {1, 2, 3, 4});
    // Each column of b is a right-hand side of its own, and solve overwrites it with the solution.
    // The first asks for x + 2y = 5 and 3x + 4y = 11, giving x = 1, y = 2; the second gives -2 and
    // 1.5.
    Matrix b = matrixOf(2, 2, {5, 1, 11, 0});
    ASSERT_EQ(a.solve(b, 0.0), 1);
    EXPECT_NEAR(b.at(0, 0), 1.0, 1e-12);
    EXPECT_NEAR(b.at(1, 0), 2.0, 1e-12);
    EXPECT_NEAR(b.at(0, 1), -2.0, 1e-12);
    EXPECT_NEAR(b.at(1, 1), 1.5, 1e-12);
}

TEST(Matrix, SolveOneByOneDivides)
{
    Matrix a = matrixOf(1, 1, {4});
    Matrix b = matrixOf(1, 1, {10});
    ASSERT_EQ(a.solve(b, 0.0), 1);
    EXPECT_EQ(b.at(0, 0), 2.5);
}

// The matrix 1, 2, 2, 4 shows why a tolerance of 0 still needs a zero check: after pivoting on 2,
// elimination leaves 2 - 0.5 * 4 = 0, which is not below the tolerance.
TEST(Matrix, SolveRefusesWithoutTouchingB)
{
    struct Case {
        const char *name;
        Matrix a;
        double tolerance;
    };
    const std::vector<Case> cases = {
        {"not square", matrixOf(2, 3, {1, 0, 0, 0, 1, 0}), 0.0},
        {"other row count than b", matrixOf(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), 0.0},
        {"pivot below tolerance", matrixOf(2, 2, {1e-3, 0, 0, 1e-3}), 1e-2},
        {"zero pivot with tolerance 0", matrixOf(2, 2, {1, 2, 2, 4}), 0.0},
        {"zero matrix", matrixOf(2, 2, {0, 0, 0, 0}), 0.0},
        {"not finite", matrixOf(2, 2, {std::numeric_limits<double>::infinity(), 0, 0, 1}), 0.0},
    };
    for (const Case &c : cases) {
        Matrix a(c.a);
        Matrix b = matrixOf(2, 1, {3, 4});
        EXPECT_EQ(a.solve(b, c.tolerance), 0) << c.name;
        EXPECT_EQ(b.at(0, 0), 3.0) << c.name;
        EXPECT_EQ(b.at(1, 0), 4.0) << c.name;
    }
}

// Coefficients come in ascending powers, intercept first. The points (1, 1) and (3, 2) give slope
// 1/2 and intercept 1 - 0.5 = 0.5.
TEST(PolyFit, TableOfPointSets)
{
    struct Case {
        const char *name;
        QVector<QPointF> points;
        bool fitted;
        double intercept;
        double slope;
        double tolerance;
    };
    const std::vector<Case> cases = {
        {"exact line", {{0, 1}, {1, 3}, {2, 5}}, true, 1.0, 2.0, 1e-12},
        {"noisy line", lineWithNoise(2.0, 0.5, 200, 0.5, 0.01), true, 2.0, 0.5, 1e-2},
        {"two points", {{1, 1}, {3, 2}}, true, 0.5, 0.5, 1e-12},
        {"one point", {{1, 1}}, false, 0, 0, 0},
        {"no points", {}, false, 0, 0, 0},
        {"constant distance", {{2500, 0.1}, {2500, 0.2}, {2500, 0.15}}, false, 0, 0, 0},
        {"constant small x", {{0.5, 1}, {0.5, 2}, {0.5, 3}}, false, 0, 0, 0},
        {"constant distance with rounding", lineWithNoise(0, 0, 1500, 0, 0.5), false, 0, 0, 0},
        {"not finite", {{0, 1}, {1, std::numeric_limits<double>::quiet_NaN()}}, false, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // No case expects -99, so a refused fit that wrote anything would show.
        double coefficients[2] = {-99.0, -99.0};
        ASSERT_EQ(polyFit(c.points, 1, coefficients), c.fitted) << c.name;
        if (c.fitted) {
            EXPECT_NEAR(coefficients[0], c.intercept, c.tolerance) << c.name;
            EXPECT_NEAR(coefficients[1], c.slope, c.tolerance / 10) << c.name;
        } else {
            EXPECT_EQ(coefficients[0], -99.0) << c.name << ": coefficients untouched";
            EXPECT_EQ(coefficients[1], -99.0) << c.name;
        }
    }
}

TEST(PolyFit, ConstantDistanceAtLargeOffset)
{
    // Points all at one x far from 0: the normal matrix is singular up to rounding only.
    QVector<QPointF> points;
    // The x values cycle through 45000 and 1e-9 and 2e-9 above it. They differ as doubles, so a
    // plain comparison for equal x would not catch this case.
    for (int i = 0; i < 1500; ++i)
        points.append(QPointF(45000.0 + 1e-9 * (i % 3), 0.01 * (i % 7)));
    double coefficients[2] = {-99.0, -99.0};
    EXPECT_FALSE(polyFit(points, 1, coefficients));
    EXPECT_EQ(coefficients[0], -99.0);
}

TEST(PolyFit, QuadraticAndNegativeDegree)
{
    QVector<QPointF> points;
    for (int i = -3; i <= 3; ++i)
        points.append(QPointF(i, 1.0 - 2.0 * i + 0.25 * i * i));
    double c[3] = {0, 0, 0};
    ASSERT_TRUE(polyFit(points, 2, c));
    EXPECT_NEAR(c[0], 1.0, 1e-12);
    EXPECT_NEAR(c[1], -2.0, 1e-12);
    EXPECT_NEAR(c[2], 0.25, 1e-12);

    // The points are the ones just fitted, so the refusal can come only from the degree. One
    // double is enough because nothing may be written.
    double untouched = 5.0;
    EXPECT_FALSE(polyFit(points, -1, &untouched));
    EXPECT_EQ(untouched, 5.0);
}

namespace {

// The two vectors run in parallel: index i in both is the same measurement, and the fit gets one
// count for both.
struct AdmPoints {
    std::vector<float> ifm;
    std::vector<float> adm;
};

// adm = ifm + (slope * adm + intercept): the ADM error the calibration fits.
AdmPoints admPoints(std::initializer_list<double> distances, double slope, double intercept,
                    double sigma = 0.0)
{
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, sigma);
    AdmPoints p;
    for (double adm : distances) {
        p.adm.push_back(static_cast<float>(adm));
        const double error = slope * adm + intercept + (sigma > 0 ? noise(random) : 0.0);
        // For adm = 1000, slope 1e-5 and intercept 0.1 the error is 0.11 and ifm is 999.89. Near
        // 45000 neighbouring floats lie about 0.004 apart, so even a line without noise comes back
        // only to about that resolution.
        p.ifm.push_back(static_cast<float>(adm - error));
    }
    return p;
}

} // namespace

// Three points are the minimum here, although polyFit accepts two. In the constant distance case
// the noise changes ifm only; adm stays at 5000, so no slope can be determined.
TEST(AdmLineFit, TableOfPointSets)
{
    using Outcome = AdmLineFit::Outcome;
    const auto stations = {2500.0, 5000.0, 10000.0, 15000.0, 20000.0,
                           25000.0, 30000.0, 35000.0, 40000.0, 45000.0};
    struct Case {
        const char *name;
        AdmPoints points;
        Outcome outcome;
        double slope;
        double intercept;
        double slopeTolerance;
        double interceptTolerance;
    };
    const std::vector<Case> cases = {
        {"exact line", admPoints(stations, 12e-6, 0.35), Outcome::Fitted, 12e-6, 0.35, 1e-8, 2e-3},
        {"noisy line", admPoints(stations, -8e-6, -0.2, 0.005), Outcome::Fitted, -8e-6, -0.2, 5e-7, 1e-2},
        {"three points", admPoints({1000.0, 2000.0, 4000.0}, 1e-5, 0.1), Outcome::Fitted, 1e-5, 0.1, 1e-7, 1e-3},
        {"two points", admPoints({1000.0, 2000.0}, 1e-5, 0.1), Outcome::TooFewPoints, 0, 0, 0, 0},
        {"no points", AdmPoints{}, Outcome::TooFewPoints, 0, 0, 0, 0},
        {"constant distance", admPoints({5000.0, 5000.0, 5000.0, 5000.0}, 1e-5, 0.1, 0.01),
         Outcome::OneDistance, 0, 0, 0, 0},
        {"constant zero distance", admPoints({0.0, 0.0, 0.0}, 0, 0.1), Outcome::OneDistance, 0, 0, 0, 0},
        {"not finite", AdmPoints{{1, 2, NAN}, {1, 2, 3}}, Outcome::NotFinite, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const AdmLineFit line = AdmLineFit::fit(c.points.ifm.data(), c.points.adm.data(), c.points.adm.size());
        ASSERT_EQ(line.result(), c.outcome) << c.name;
        EXPECT_EQ(line.isValid(), c.outcome == Outcome::Fitted) << c.name;
        if (line.isValid()) {
            EXPECT_NEAR(line.slopeA(), c.slope, c.slopeTolerance) << c.name;
            EXPECT_NEAR(line.interceptB(), c.intercept, c.interceptTolerance) << c.name;
            // The slope is returned as a double but must already have float precision, so
            // converting it to float loses nothing.
            EXPECT_EQ(line.slopeA(), static_cast<double>(static_cast<float>(line.slopeA()))) << c.name;
        } else {
            EXPECT_EQ(line.slopeA(), 0.0) << c.name;
            EXPECT_EQ(line.interceptB(), 0.0) << c.name;
        }
    }
}
