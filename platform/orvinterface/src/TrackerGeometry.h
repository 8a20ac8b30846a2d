#pragma once

namespace orv {

// Tracker coordinates: origin in the head's centre, X towards azimuth 0 / elevation 0,
// Z up; lengths in mm, angles in degrees.
struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double degToRad = pi / 180.0;

struct Polar {
    double azimuth = 0.0;
    double elevation = 0.0;
    double distance = 0.0;
};

Vec3 toCartesian(const Polar& p);
Polar toPolar(const Vec3& v);
double distanceBetween(const Vec3& a, const Vec3& b);
// Azimuth difference folded into -180 .. 180.
double azimuthDifference(double from, double to);

}  // namespace orv
