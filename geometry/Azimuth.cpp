/*
 * Folds finite degrees into the range above -180 up to 180: 190 becomes -170, -180 becomes 180.
 */
#include "Azimuth.h"

#include <cmath>

double Azimuth::wrap(double degrees)
{
    if (!std::isfinite(degrees))
        return degrees;
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped <= -180.0)
        wrapped += 360.0;
    else if (wrapped > 180.0)
        wrapped -= 360.0;
    return wrapped;
}
