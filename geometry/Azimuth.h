#pragma once

// Differences of azimuths, which run round the circle: the difference from one direction to
// another is the short way round, in (-180, 180] degrees, also across the seam of the range.
class Azimuth
{
public:
    static double wrap(double degrees);
    static double difference(double fromDegrees, double toDegrees) { return wrap(toDegrees - fromDegrees); }

private:
    Azimuth() = delete;
};
