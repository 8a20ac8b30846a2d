/*
 * Poses the search for a quaternion as four equations in its four components: three dot-product
 * conditions on rotated vectors and one for unit length. evaluate() stores the negated residuals
 * in r_ and the derivatives in j_, solveStep() replaces r_ by the step and overwrites j_, and
 * applyStep() adds that step to q_. They must therefore run in this order, with a fresh evaluate()
 * before each solve.
 */
#include "JStaticOpKX360.h"

#include "CameraOrientation.h"

#include <algorithm>
#include <cmath>

namespace KV360Model {

namespace {

// The smallest pivot the step accepts: a smaller one means the geometry does not fix q.
constexpr double pivotThreshold = 1e-13;

// The homogeneous rotation R_h(q) x and its derivatives by q0 ... q3.
void rotateWithDerivatives(const double* q, const double* x, double* rx, double d[4][3])
{
    const double w = q[0];
    const double v[3] = {q[1], q[2], q[3]};
    const double vx = v[0] * x[0] + v[1] * x[1] + v[2] * x[2];
    const double vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    const double c[3] = {v[1] * x[2] - v[2] * x[1], v[2] * x[0] - v[0] * x[2], v[0] * x[1] - v[1] * x[0]};
    for (int i = 0; i < 3; ++i) {
        // Nothing is divided by the squared length of q, so the result scales with it: q = (2, 0,
        // 0, 0) turns x into 4x. The fourth equation in evaluate() pulls q back to unit length.
        rx[i] = (w * w - vv) * x[i] + 2 * vx * v[i] + 2 * w * c[i];
        d[0][i] = 2 * w * x[i] + 2 * c[i];
    }
    // Differentiating by v[k]: -vv gives the first term, vx * v gives the two middle ones because
    // vx depends on v[k] as well, and the cross product leaves ek cross x.
    for (int k = 0; k < 3; ++k) {
        double ek[3] = {0, 0, 0};
        ek[k] = 1;
        const double ekx[3] = {ek[1] * x[2] - ek[2] * x[1], ek[2] * x[0] - ek[0] * x[2], ek[0] * x[1] - ek[1] * x[0]};
        for (int i = 0; i < 3; ++i)
            d[k + 1][i] = -2 * v[k] * x[i] + 2 * x[k] * v[i] + 2 * vx * ek[i] + 2 * w * ekx[i];
    }
}

} // namespace

JStaticOpKX360::JStaticOpKX360(const double* a, const double* b, const double* c, const double* u, const double* v, double s, const double* q)
    : s_(s)
{
    std::copy(a, a + 3, a_);
    std::copy(b, b + 3, b_);
    std::copy(c, c + 3, c_);
    std::copy(u, u + 3, u_);
    std::copy(v, v + 3, v_);
    std::copy(q, q + 4, q_);
    std::fill(r_, r_ + 4, 0.0);
    std::fill(j_, j_ + 16, 0.0);
}

int JStaticOpKX360::evaluate()
{
    double ru[3], rv[3], du[4][3], dv[4][3];
    rotateWithDerivatives(q_, u_, ru, du);
    rotateWithDerivatives(q_, v_, rv, dv);
    r_[0] = -dotProduct(a_, ru, 3);
    r_[1] = -dotProduct(b_, ru, 3);
    r_[2] = s_ - dotProduct(c_, rv, 3);
    // Taken alone, this equation at q = (1.1, 0, 0, 0) has r = -0.21 and a slope of 2.2, so the
    // step is about -0.095 and q0 becomes about 1.005.
    r_[3] = 1.0 - dotProduct(q_, q_, 4);
    for (int k = 0; k < 4; ++k) {
        j_[0 + k] = dotProduct(a_, du[k], 3);
        j_[4 + k] = dotProduct(b_, du[k], 3);
        j_[8 + k] = dotProduct(c_, dv[k], 3);
        j_[12 + k] = 2 * q_[k];
    }
    return 1;
}

int JStaticOpKX360::solveStep()
{
    return solveLinearSystem(j_, r_, 4, pivotThreshold) ? 1 : 0;
}

int JStaticOpKX360::applyStep(double** measures)
{
    double step = 0.0, size = 0.0;
    for (int k = 0; k < 4; ++k) {
        q_[k] += r_[k];
        step = std::max(step, std::fabs(r_[k]));
        size = std::max(size, std::fabs(q_[k]));
    }
    if (measures && *measures)
        (*measures)[0] = step / (size + 1.0);
    return 1;
}

void quaternionToRotation(const double* q, double* r)
{
    const double q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
    // The diagonal form holds only for unit length: q = (2, 0, 0, 0) would give 7 here, not 4.
    r[0] = 2 * (q0 * q0 + q1 * q1) - 1;
    r[1] = 2 * (q1 * q2 - q0 * q3);
    r[2] = 2 * (q1 * q3 + q0 * q2);
    r[3] = 2 * (q1 * q2 + q0 * q3);
    r[4] = 2 * (q0 * q0 + q2 * q2) - 1;
    r[5] = 2 * (q2 * q3 - q0 * q1);
    r[6] = 2 * (q1 * q3 - q0 * q2);
    r[7] = 2 * (q2 * q3 + q0 * q1);
    r[8] = 2 * (q0 * q0 + q3 * q3) - 1;
}

} // namespace KV360Model
