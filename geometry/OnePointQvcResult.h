#pragma once

#include <orvinterface/ORVRecords.h>

// The outcome of a one-point QVC's back-sight check: valid when the check ended in time and
// every angle and difference is a number of at most 360 degrees in magnitude. The beam
// deviations to write are half the front-back differences, and 0 when the result is invalid.
class OnePointQvcResult
{
public:
    static constexpr double angleLimitDeg = 360.0;

    OnePointQvcResult(const D_VECTOR4 &angles, const D_VECTOR2 &difference, bool timedOut);

    bool valid() const { return isValid; }
    // Front azimuth, front elevation, back azimuth, back elevation, azimuth and elevation difference.
    double value(int index) const { return values[index]; }
    // T-axis and Z-axis beam deviation (deg).
    const float *beamDeviations() const { return deviations; }

private:
    double values[6];
    bool isValid;
    float deviations[2] = {0.0f, 0.0f};
};
