/*
 * Solves a quadratic for the true distance to the first sighted point. The offset is the same in
 * both distances and cancels in their difference, which leaves one unknown. Outputs are written
 * only after the last check has passed.
 */
#include "DistanceOffsetRecord.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kMinimumA = 1e-7;

bool finite(const DistanceOffsetRecord &r)
{
    const double inputs[] = {r.referenceLength, r.currentDistance, r.distance1, r.azimuth1, r.elevation1,
                             r.distance2, r.azimuth2, r.elevation2};
    for (double value : inputs) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

} // namespace

double sightCosine(const DistanceOffsetRecord &r)
{
    const double a1 = r.azimuth1 * kPi / 180.0;
    const double e1 = r.elevation1 * kPi / 180.0;
    const double a2 = r.azimuth2 * kPi / 180.0;
    const double e2 = r.elevation2 * kPi / 180.0;
    // Dot product of the two unit direction vectors: 1 for equal directions, 0 for perpendicular
    // ones.
    return (std::sin(a2) * std::cos(e2)) * (std::sin(a1) * std::cos(e1))
           + (std::cos(a2) * std::cos(e2)) * (std::cos(a1) * std::cos(e1)) + std::sin(e2) * std::sin(e1);
}

double sightedLength(const DistanceOffsetRecord &r)
{
    const double squared =
        r.distance1 * r.distance1 + r.distance2 * r.distance2 - 2.0 * r.distance1 * r.distance2 * sightCosine(r);
    // Rounding can take the square of a zero length just below zero, where the root would be NaN.
    return squared > 0.0 ? std::sqrt(squared) : 0.0;
}

int computeDistanceOffset(DistanceOffsetRecord *r)
{
    if (!r || !finite(*r) || !(r->referenceLength > 0.0))
        return 0;
    // Putting r2 = r1 + delta into the law of cosines gives A*r1^2 + B*r1 + C = 0. For distances
    // 310 and 410 at a right angle and a length of 500, A = 2, B = 200 and C = -240000, so r1 =
    // (1400 - 200) / 4 = 300 and the offset is 10.
    const double k = 1.0 - sightCosine(*r);
    const double A = 2.0 * k;
    const double delta = r->distance2 - r->distance1;
    const double B = 2.0 * delta * k;
    const double C = delta * delta - r->referenceLength * r->referenceLength;
    if (std::fabs(A) < kMinimumA)
        return 0;
    const double discriminant = B * B - 4.0 * A * C;
    // Written as a negated comparison so that NaN is turned away too.
    if (!(discriminant >= 0.0))
        return 0;
    const double r1 = (std::sqrt(discriminant) - B) / (2.0 * A);
    const double r2 = r1 + delta;
    if (!(r1 > 0.0) || !(r2 > 0.0))
        return 0;
    const double error = r->distance1 - r1;
    const double estimated = r->currentDistance - error;
    if (!std::isfinite(error) || !std::isfinite(estimated))
        return 0;
    r->distanceError = error;
    r->estimatedDistance = estimated;
    return 1;
}
