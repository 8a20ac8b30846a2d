/*
 * Rates each new reading by the spread and sample deviation of the last ones kept; until the
 * window is full, readings are only stored and count as Stable.
 */
#include "StabilityWindow.h"

#include <algorithm>
#include <cmath>

int StabilityWindow::test(float value, float threshold)
{
    if (m_count < size) {
        m_values[m_count++] = value;
        return Stable;
    }
    std::copy(m_values + 1, m_values + size, m_values);
    m_values[size - 1] = value;

    double sum = 0.0;
    double low = m_values[0];
    double high = m_values[0];
    for (const float v : m_values) {
        sum += v;
        low = std::min(low, double(v));
        high = std::max(high, double(v));
    }
    const double mean = sum / size;
    double squares = 0.0;
    for (const float v : m_values)
        squares += (v - mean) * (v - mean);
    const double deviation = std::sqrt(squares / (size - 1));

    if (std::fabs(high - low) > movingSpread)
        return Moving;
    // The comparison is strict: with a threshold of 0, equal readings, whose deviation is 0, give
    // Settling.
    return double(threshold) > deviation ? Stable : Settling;
}
