/*
 * Fits the line through sums gathered in one pass, then solves the two normal equations; the
 * outcome is set beside the coefficients, which stay zero unless the fit succeeds.
 */
#include "AdmLineFit.h"

#include <cfloat>
#include <cmath>

namespace {

// Checked before narrowing, since converting a finite double beyond float's range is undefined in
// C++.
bool fitsInFloat(double value)
{
    return std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

} // namespace

AdmLineFit AdmLineFit::fit(const float *ifm, const float *adm, std::size_t count)
{
    AdmLineFit line;
    if (count < kMinimumPoints)
        return line;

    double sx = 0.0, sy = 0.0, sxy = 0.0, sxx = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = adm[i];
        const double y = static_cast<float>(adm[i] - ifm[i]);
        sx += x;
        sy += y;
        sxy += x * y;
        sxx += static_cast<float>(adm[i] * adm[i]);
    }
    const double n = static_cast<double>(count);
    const double d = n * sxx - sx * sx;
    // Negated so that a NaN determinant also lands here. Three points at 1000 give 3 * 3000000 -
    // 3000 * 3000 = 0, hence OneDistance.
    if (!(d > kDegenerateRatio * n * sxx)) {
        line.outcome = std::isfinite(d) ? Outcome::OneDistance : Outcome::NotFinite;
        return line;
    }
    const double a = (n * sxy - sx * sy) / d;
    const double b = (sxx * sy - sxy * sx) / d;
    if (!fitsInFloat(a) || !fitsInFloat(b)) {
        line.outcome = Outcome::NotFinite;
        return line;
    }
    line.outcome = Outcome::Fitted;
    line.slope = static_cast<float>(a);
    line.intercept = static_cast<float>(b);
    return line;
}
