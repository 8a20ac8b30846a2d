/*
 * Finds the mean in a first pass over the values and the RMS about it in a second.
 */
#include "SmrSpread.h"

#include <cmath>

SmrSpread SmrSpread::of(const float *values, int count)
{
    SmrSpread spread;
    if (count <= 0)
        return spread;
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += values[i];
    spread.mean = float(sum / double(count));
    double squares = 0.0;
    for (int i = 0; i < count; ++i) {
        const double d = double(values[i]) - double(spread.mean);
        squares += d * d;
    }
    // Values 1 and 3: mean 2, squares 2, RMS 1.
    spread.rms = float(std::sqrt(squares / double(count)));
    return spread;
}
