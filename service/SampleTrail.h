#pragma once

#include <vector>

// The last few (x, y) samples of a live plot, oldest first; starts, and restarts, as points at
// (0, 0).
class SampleTrail
{
public:
    explicit SampleTrail(int length);

    // Drops the oldest sample and puts (x, y) last.
    void push(double x, double y);
    void clear();

    int size() const { return int(m_x.size()); }
    const double *x() const { return m_x.data(); }
    const double *y() const { return m_y.data(); }

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
};
