#include "ORVUtil.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using RowMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using ConstMatrixMap = Eigen::Map<const RowMatrix>;
using MatrixMap = Eigen::Map<RowMatrix>;

// Second derivatives of the natural cubic spline through (x, y), n + 1 knots, n >= 1.
std::vector<double> naturalSecondDerivatives(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::size_t knots = x.size();
    std::vector<double> m(knots, 0.0);
    if (knots < 3)
        return m;
    // Thomas algorithm on the interior equations.
    std::vector<double> diag(knots, 0.0), rhs(knots, 0.0);
    for (std::size_t i = 1; i + 1 < knots; ++i) {
        const double h0 = x[i] - x[i - 1];
        const double h1 = x[i + 1] - x[i];
        diag[i] = 2.0 * (h0 + h1);
        rhs[i] = 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
    }
    for (std::size_t i = 2; i + 1 < knots; ++i) {
        const double lower = x[i] - x[i - 1];
        const double factor = lower / diag[i - 1];
        diag[i] -= factor * lower;
        rhs[i] -= factor * rhs[i - 1];
    }
    for (std::size_t i = knots - 2; i >= 1; --i) {
        const double upper = x[i + 1] - x[i];
        m[i] = (rhs[i] - (i + 2 < knots ? upper * m[i + 1] : 0.0)) / diag[i];
    }
    return m;
}

} // namespace

bool MatrixMultiply(const double* a, const double* b, int m, int n, int p, double* c)
{
    if (!a || !b || !c || m < 1 || n < 1 || p < 1)
        return false;
    // The callers' matrices are tiny: a plain product, without allocation.
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < p; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k)
                sum += a[i * n + k] * b[k * p + j];
            c[i * p + j] = sum;
        }
    return true;
}

bool MatrixInverse(double* a, int n)
{
    if (!a || n < 1)
        return false;
    if (n == 3) {
        // Fixed size: no allocation on the per-record path.
        using Matrix3 = Eigen::Matrix<double, 3, 3, Eigen::RowMajor>;
        Matrix3 inverse;
        bool invertible = false;
        Eigen::Map<const Matrix3>(a).computeInverseWithCheck(inverse, invertible, 1e-300);
        if (!invertible || !inverse.allFinite())
            return false;
        Eigen::Map<Matrix3> target(a);
        target = inverse;
        return true;
    }
    Eigen::FullPivLU<RowMatrix> lu(ConstMatrixMap(a, n, n));
    if (!lu.isInvertible())
        return false;
    const RowMatrix inverse = lu.inverse();
    if (!inverse.allFinite())
        return false;
    MatrixMap(a, n, n) = inverse;
    return true;
}

bool MatrixTransform(double* a, int rows, int cols)
{
    if (!a || rows < 1 || cols < 1)
        return false;
    const RowMatrix transposed = ConstMatrixMap(a, rows, cols).transpose();
    MatrixMap(a, cols, rows) = transposed;
    return true;
}

bool MatrixDeterminant(double& det, const double* a, int n)
{
    if (!a || n < 1)
        return false;
    if (n == 4) {
        det = Eigen::Map<const Eigen::Matrix<double, 4, 4, Eigen::RowMajor>>(a).determinant();
        return true;
    }
    det = ConstMatrixMap(a, n, n).determinant();
    return true;
}

void EyeMatrix(double* a, int n)
{
    if (a && n > 0)
        MatrixMap(a, n, n).setIdentity();
}

void ZeroMatrix(double* a, int n)
{
    if (a && n > 0)
        MatrixMap(a, n, n).setZero();
}

bool CubicSplines(const float* x, const float* y, int n, double* coef)
{
    if (!x || !y || !coef || n < 0)
        return false;
    const std::size_t knots = static_cast<std::size_t>(n) + 1;
    std::vector<double> xs(knots), ys(knots);
    for (std::size_t i = 0; i < knots; ++i) {
        xs[i] = x[i];
        ys[i] = y[i];
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            return false;
        if (i > 0 && !(xs[i] > xs[i - 1]))
            return false;
    }
    if (knots == 1) {
        coef[0] = ys[0];
        coef[1] = coef[2] = coef[3] = 0.0;
        return true;
    }
    const std::vector<double> m = naturalSecondDerivatives(xs, ys);
    for (std::size_t i = 0; i + 1 < knots; ++i) {
        const double h = xs[i + 1] - xs[i];
        double* c = coef + 4 * i;
        c[0] = ys[i];
        c[1] = (ys[i + 1] - ys[i]) / h - h * (2.0 * m[i] + m[i + 1]) / 6.0;
        c[2] = m[i] / 2.0;
        c[3] = (m[i + 1] - m[i]) / (6.0 * h);
    }
    // Linear continuation beyond the last knot: value and slope there (the curvature is 0).
    const std::size_t last = knots - 1;
    const double h = xs[last] - xs[last - 1];
    double* c = coef + 4 * last;
    c[0] = ys[last];
    c[1] = (ys[last] - ys[last - 1]) / h + h * (m[last - 1] + 2.0 * m[last]) / 6.0;
    c[2] = 0.0;
    c[3] = 0.0;
    return true;
}

float CalcSpline(bool extrapolate, const float* x, const double* coef, int n, float v, bool* inRange)
{
    if (inRange)
        *inRange = false;
    if (!x || !coef || n < 0)
        return 0.0f;
    const float* first = x;
    const float* last = x + n;
    const bool inside = v >= *first && v <= *last;
    if (inRange)
        *inRange = inside;
    double at = v;
    if (!inside && !extrapolate)
        at = v < *first ? *first : *last;
    if (at <= *first) {
        const double t = at - *first;
        return static_cast<float>(coef[0] + coef[1] * t); // linear before the first knot
    }
    if (at >= *last) {
        const double* c = coef + 4 * n;
        const double t = at - *last;
        return static_cast<float>(c[0] + c[1] * t);
    }
    const std::size_t segment = static_cast<std::size_t>(std::upper_bound(first, last + 1, static_cast<float>(at)) - first) - 1;
    const double* c = coef + 4 * segment;
    const double t = at - x[segment];
    return static_cast<float>(c[0] + t * (c[1] + t * (c[2] + t * c[3])));
}

float encoderCalibration(float& angle, int n, const float* table)
{
    if (!table || n < 1)
        return angle;
    auto rowAngle = [&](int i) { return static_cast<double>(table[2 * i]); };
    auto rowCorrection = [&](int i) { return static_cast<double>(table[2 * i + 1]); };
    double correction = rowCorrection(0);
    if (n > 1) {
        // Bring the angle into [first, first + 360) and interpolate; the span between the last
        // row and the first row plus 360 closes the circle.
        double a = std::fmod(static_cast<double>(angle) - rowAngle(0), 360.0);
        if (a < 0.0)
            a += 360.0;
        a += rowAngle(0);
        int i = 0;
        while (i + 1 < n && rowAngle(i + 1) <= a)
            ++i;
        const double x0 = rowAngle(i);
        const double c0 = rowCorrection(i);
        const double x1 = i + 1 < n ? rowAngle(i + 1) : rowAngle(0) + 360.0;
        const double c1 = i + 1 < n ? rowCorrection(i + 1) : rowCorrection(0);
        const double span = x1 - x0;
        correction = span > 0.0 ? c0 + (c1 - c0) * (a - x0) / span : c0;
    }
    angle = static_cast<float>(static_cast<double>(angle) + correction);
    return angle;
}
