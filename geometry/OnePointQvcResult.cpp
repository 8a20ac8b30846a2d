/*
 * Judges and halves the values once, at construction.
 */
#include "OnePointQvcResult.h"

#include <cmath>

OnePointQvcResult::OnePointQvcResult(const D_VECTOR4 &angles, const D_VECTOR2 &difference, bool timedOut)
    : values{angles.x, angles.y, angles.z, angles.w, difference.x, difference.y}, isValid(!timedOut)
{
    for (double v : values) {
        // The negated comparison also rejects a value that is not a number.
        if (!(std::fabs(v) <= angleLimitDeg))
            isValid = false;
    }
    if (isValid) {
        // A difference of 0.004 degree gives a deviation of 0.002.
        deviations[0] = float(0.5 * difference.x);
        deviations[1] = float(0.5 * difference.y);
    }
}
