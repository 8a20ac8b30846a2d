#pragma once

// The stable-target test over the last 40 distances. One window serves the whole program: it
// fills once and then always holds the latest 40 values, whoever fed them.
class StabilityWindow
{
public:
    static constexpr int size = 40;
    static constexpr double movingSpread = 1.0;   // mm

    enum Result { Moving = 0, Stable = 1, Settling = 2 };

    // Stable while the window is still filling, or when the sample standard deviation is below
    // threshold; Moving when the spread exceeds 1 mm; Settling otherwise.
    int test(float value, float threshold);

    int count() const { return m_count; }
    const float *values() const { return m_values; }

private:
    int m_count = 0;
    float m_values[size] = {};
};
