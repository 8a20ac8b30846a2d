/*
 * Does small fixed-size linear algebra by value: results come back as new objects, apart from
 * copyTo(), which writes nine doubles to the caller's array. Products read right to left, so (a *
 * b) * v applies b first. The angle-based rotations call the sine-cosine forms, so both share one
 * sign convention. normalized() and singleUnit() differ in what they return for a vector of length
 * 0, so one cannot simply replace the other.
 */
#pragma once
// 3 x 3 matrices and 3-vectors of doubles, row-major, for the probe geometry.
#include "SinglePrecision.h"

#include <array>
#include <cmath>

using Vec3 = std::array<double, 3>;

// The factories fill m through nested braces, which needs Mat3 to remain an aggregate; a
// user-declared constructor would break them. A plain Mat3 is all zeros, not the identity.
struct Mat3 {
    std::array<double, 9> m{};

    static Mat3 identity() { return {{1, 0, 0, 0, 1, 0, 0, 0, 1}}; }
    static Mat3 fromRowMajor(const double* a)
    {
        Mat3 r;
        for (int i = 0; i < 9; ++i)
            r.m[i] = a[i];
        return r;
    }
    // Elementary rotations by t radians; sine and cosine can be given already rounded.
    static Mat3 rxSinCos(double s, double c) { return {{1, 0, 0, 0, c, -s, 0, s, c}}; }
    // With s = 1 and c = 0 this turns (0, 0, 1) into (1, 0, 0), which is why the minus sign sits
    // below the diagonal, unlike in the x and z rotations.
    static Mat3 rySinCos(double s, double c) { return {{c, 0, s, 0, 1, 0, -s, 0, c}}; }
    static Mat3 rzSinCos(double s, double c) { return {{c, -s, 0, s, c, 0, 0, 0, 1}}; }
    static Mat3 rx(double t) { return rxSinCos(std::sin(t), std::cos(t)); }
    static Mat3 ry(double t) { return rySinCos(std::sin(t), std::cos(t)); }
    static Mat3 rz(double t) { return rzSinCos(std::sin(t), std::cos(t)); }
    static Mat3 fromColumns(const Vec3& a, const Vec3& b, const Vec3& c) { return {{a[0], b[0], c[0], a[1], b[1], c[1], a[2], b[2], c[2]}}; }

    double operator()(int r, int c) const { return m[3 * r + c]; }
    // For a pure rotation this is also the inverse.
    Mat3 transposed() const { return {{m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}}; }
    void copyTo(double* out) const
    {
        for (int i = 0; i < 9; ++i)
            out[i] = m[i];
    }
    bool finite() const
    {
        for (double v : m)
            if (!std::isfinite(v))
                return false;
        return true;
    }
};

inline Mat3 operator*(const Mat3& a, const Mat3& b)
{
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[3 * i + j] = a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + a(i, 2) * b(2, j);
    return r;
}

inline Vec3 operator*(const Mat3& a, const Vec3& v)
{
    return {a(0, 0) * v[0] + a(0, 1) * v[1] + a(0, 2) * v[2], a(1, 0) * v[0] + a(1, 1) * v[1] + a(1, 2) * v[2],
            a(2, 0) * v[0] + a(2, 1) * v[1] + a(2, 2) * v[2]};
}

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 operator*(double s, const Vec3& v) { return {s * v[0], s * v[1], s * v[2]}; }
inline double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double norm(const Vec3& v) { return std::sqrt(dot(v, v)); }
// v / |v|, or v itself when its length is 0.
inline Vec3 normalized(const Vec3& v)
{
    const double n = norm(v);
    return n > 0.0 ? (1.0 / n) * v : v;
}
// The unit vector along v with each component rounded to single precision; (0, 0, 1) when v
// has no direction.
inline Vec3 singleUnit(const Vec3& v)
{
    // norm() squares the components, so lengths near 1e200 overflow to infinity and those near
    // 1e-200 underflow to 0. Both end in the fallback, as does NaN, which fails n > 0.
    const double n = norm(v);
    if (!(n > 0.0) || !std::isfinite(n))
        return {0.0, 0.0, 1.0};
    return {single(v[0] / n), single(v[1] / n), single(v[2] / n)};
}
