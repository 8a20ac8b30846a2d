/*
 * Converts between polar and Cartesian points, measures distances and folds azimuth differences;
 * angles enter and leave in degrees and are radians only for the trigonometry.
 */
#include "TrackerGeometry.h"

#include <cmath>

namespace orv {

Vec3 toCartesian(const Polar& p)
{
    const double az = p.azimuth * degToRad;
    const double el = p.elevation * degToRad;
    return {p.distance * std::cos(el) * std::cos(az), p.distance * std::cos(el) * std::sin(az),
            p.distance * std::sin(el)};
}

Polar toPolar(const Vec3& v)
{
    Polar p;
    p.distance = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    p.azimuth = std::atan2(v.y, v.x) / degToRad;
    const double horizontal = std::sqrt(v.x * v.x + v.y * v.y);
    p.elevation = std::atan2(v.z, horizontal) / degToRad;
    return p;
}

double distanceBetween(const Vec3& a, const Vec3& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double azimuthDifference(double from, double to)
{
    // fmod keeps the sign of its first argument, so one correction of 360 is enough: from 170 to
    // -170 gives -340, then 20.
    double d = std::fmod(to - from, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

}  // namespace orv
