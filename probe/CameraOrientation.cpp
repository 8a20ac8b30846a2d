/*
 * Finds the rotation between camera and tracker from a target position, camera angles and the
 * parameter array P. cameraToTrackerRotation turns these into directions and solves twice, the
 * second time with a corrected roll when Q holds a vector. M carries the start value in and the
 * result out, and a quaternion q passes along with it from one solve to the next. The solve itself
 * reduces the geometry to five vectors and a scalar and leaves the iteration to JStatic.
 */
#include "CameraOrientation.h"

#include "JStatic.h"
#include "JStaticOpKX360.h"
#include "Mat3.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace KV360Model {

namespace {

constexpr double degree = 0.017453292519943295;
constexpr double toDegrees = 57.29577951308238;

Vec3 vec(const double* p) { return {p[0], p[1], p[2]}; }

// Rotation about the x axis applied to a vector: (x, y cos g - z sin g, y sin g + z cos g).
Vec3 aboutX(const Vec3& v, double gammaDegrees)
{
    const double g = gammaDegrees * degree;
    return {v[0], v[1] * std::cos(g) - v[2] * std::sin(g), v[1] * std::sin(g) + v[2] * std::cos(g)};
}

bool finite(const double* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(p[i]))
            return false;
    return true;
}

} // namespace

double dotProduct(const double* p, const double* q, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += p[i] * q[i];
    return sum;
}

// Gaussian elimination on a row-major matrix that marks pivot rows as used instead of swapping
// them. It overwrites a, and rhs becomes the solution; after a false return both may be partly
// reduced.
bool solveLinearSystem(double* a, double* rhs, int n, double threshold)
{
    std::vector<int> order(n);
    std::vector<bool> used(n, false);
    std::vector<double> x(n);
    for (int i = 0; i < n; ++i) {
        int best = -1;
        double largest = -1.0;
        for (int k = 0; k < n; ++k) {
            if (!used[k] && std::fabs(a[k * n + i]) > largest) {
                largest = std::fabs(a[k * n + i]);
                best = k;
            }
        }
        // Besides small pivots this refuses an exact zero, which a threshold of 0 would let
        // through to the division.
        if (best < 0 || !(largest >= threshold) || !std::isfinite(largest) || largest == 0.0)
            return false;
        order[i] = best;
        used[best] = true;
        const double pivot = a[best * n + i];
        for (int j = i + 1; j < n; ++j)
            a[best * n + j] /= pivot;
        rhs[best] /= pivot;
        for (int k = 0; k < n; ++k) {
            if (used[k])
                continue;
            const double f = a[k * n + i];
            for (int j = i + 1; j < n; ++j)
                a[k * n + j] -= f * a[best * n + j];
            rhs[k] -= f * rhs[best];
        }
    }
    // order[i] is the row that supplied pivot i. For rows (0, 1) and (2, 0) with rhs (3, 4), order
    // is 1, 0 and the solution 2, 3.
    for (int i = n - 1; i >= 0; --i) {
        const int row = order[i];
        double v = rhs[row];
        for (int j = i + 1; j < n; ++j)
            v -= a[row * n + j] * x[j];
        x[i] = v;
    }
    std::copy(x.begin(), x.end(), rhs);
    return true;
}

// Scalar part first and not negative; the signs of the rest come from differences of mirrored
// elements. A quarter turn about z gives w2 = z2 = 0.5, so q is (0.707, 0, 0, 0.707). The max
// calls absorb rounding below zero.
void rotationToQuaternion(const double* R, double* q)
{
    const double w2 = std::max(0.0, (R[0] + R[4] + R[8] + 1.0) / 4.0);
    const double x2 = std::max(0.0, (R[0] + 1.0) / 2.0 - w2);
    const double y2 = std::max(0.0, (R[4] + 1.0) / 2.0 - w2);
    const double z2 = std::max(0.0, (R[8] + 1.0) / 2.0 - w2);
    auto withSign = [](double magnitude, double difference) { return difference < 0.0 ? -magnitude : magnitude; };
    q[0] = std::sqrt(w2);
    q[1] = withSign(std::sqrt(x2), R[7] - R[5]);
    q[2] = withSign(std::sqrt(y2), R[2] - R[6]);
    q[3] = withSign(std::sqrt(z2), R[3] - R[1]);
}

// M and q are updated whenever the result is finite, even if the solver did not converge and 1 is
// returned.
int solveProbeOrientation(double azimuth, double elevation, const double* d, double alpha, double beta, double gamma,
                          double sigma, const double* Mk, const double* U, double* M, double* q)
{
    const double az = azimuth * degree, el = elevation * degree;
    const Vec3 n = normalized({-std::sin(az) * std::cos(el), std::cos(az) * std::cos(el), std::sin(el)});
    const Vec3 h = {3.14159265358979, 2.71828182845905, 6.18033988749895};
    // Removing the part of h along n leaves a perpendicular to n; with b it spans the plane across
    // the target direction.
    const Vec3 a = normalized(h - dot(n, h) * n);
    const Vec3 b = normalized(cross(n, a));
    const Vec3 c = normalized(vec(d));
    const Vec3 u = normalized({1.0, std::tan(alpha * degree), std::tan(beta * degree)});
    const Vec3 v = Mat3::fromRowMajor(Mk) * aboutX(vec(U), gamma);
    const double s = std::cos((sigma + 90.0) * degree);

    JStaticOpKX360 op(a.data(), b.data(), c.data(), u.data(), v.data(), s, q);
    JStaticOp* opPointer = &op;
    JStaticOptions options{20, 1, {1e-9, 0, 0, 0, 0, 0, 0}};
    JStaticOptions* optionsPointer = &options;
    JStatic driver;
    driver.setOptions(&optionsPointer);
    driver.setOperator(&opPointer);
    // The finite checks come first, so the solver does not run on NaN or infinite input.
    const bool converged = finite(a.data(), 3) && finite(u.data(), 3) && finite(v.data(), 3) && std::isfinite(s) && driver.run();
    const double* result = op.quaternion();
    if (!finite(result, 4))
        return 1; // M and q stay as they came in
    std::copy(result, result + 4, q);
    quaternionToRotation(q, M);
    return converged ? 0 : 1;
}

// Q is both input and output: its vector is read for the roll correction, then Q[0] and Q[1] are
// overwritten with the corrected roll and the correction in degrees. Refill it before another
// call.
int cameraToTrackerRotation(const double* T, const double* A, const double* d, const double* P, double* Q, double* M, double* S)
{
    const Vec3 v1 = normalized({std::cos(P[9] * degree) * std::cos(P[10] * degree), std::sin(P[10] * degree),
                                std::sin(P[9] * degree) * std::cos(P[10] * degree)});
    const Vec3 v2 = normalized(cross(v1, {P[17], P[18], P[19]}));
    const Vec3 v3 = normalized(cross(v1, v2));
    const Mat3 mk = Mat3::fromColumns(v1, v2, v3);
    const Vec3 U = {-std::sin(P[0] * degree), std::cos(P[0] * degree) * std::cos(P[2] * degree),
                    std::cos(P[0] * degree) * std::sin(P[2] * degree)};

    // The target's direction seen from the tracker; a target on the vertical axis has no
    // azimuth, and 0 stands for it.
    const double rho = std::hypot(T[0], T[1]);
    const double targetDegree = 3.14159265358979 / 180.0;
    double azimuth = 0.0, elevation = 0.0;
    if (rho > 0.0) {
        // Azimuth runs from +y towards -x, as solveProbeOrientation expects: T = (1, 0, 0) gives
        // acos(0) = 90 degrees, turned into 270.
        azimuth = std::acos(std::clamp(T[1] / rho, -1.0, 1.0));
        if (T[0] >= 0.0)
            azimuth = 6.28318530717958 - azimuth;
        azimuth /= targetDegree;
        elevation = std::atan(T[2] / rho) / targetDegree;
    } else if (T[2] != 0.0) {
        elevation = T[2] > 0.0 ? 90.0 : -90.0;
    }
    const double alpha = P[7] * A[1];
    const double beta = P[6] * A[0];
    const double gamma = P[8] - A[3];
    const double sigma0 = (A[2] + P[1]) * P[4];

    double q[4];
    rotationToQuaternion(M, q);
    const int result = solveProbeOrientation(azimuth, elevation, d, alpha, beta, gamma, sigma0, mk.m.data(), U.data(), M, q);
    double sigma1 = sigma0;
    if (norm(vec(Q)) > 1e-6) {
        const Vec3 w = normalized(Mat3::fromRowMajor(M) * (mk * aboutX(U, gamma)));
        // A component of 980 along w gives atan(0.1), about 5.71 degrees, to subtract from the
        // roll.
        const double delta = std::atan(dot(vec(Q), w) / 9800.0) * toDegrees;
        if (std::isfinite(delta)) {
            sigma1 = sigma0 - delta;
            Q[0] = sigma1;
            Q[1] = delta;
        }
    }
    const Mat3 first = Mat3::fromRowMajor(M);
    // Starts from the M and q of the first solve.
    const int corrected = solveProbeOrientation(azimuth, elevation, d, alpha, beta, gamma, sigma1, mk.m.data(), U.data(), M, q);
    if (corrected != 0)
        first.copyTo(M); // no rotation reaches the corrected roll: the last step is no rotation either
    if (S) {
        const double g = gamma * degree;
        (Mat3::fromRowMajor(M) * mk * Mat3::rx(g)).copyTo(S);
    }
    // A failure of the first solve is reported even if the second converged.
    return result != 0 ? result : corrected;
}

} // namespace KV360Model
