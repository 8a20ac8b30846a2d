/*
 * Keeps a fixed-length window by shifting both arrays down one place per sample; a length below 1
 * becomes 1, so back() has an element.
 */
#include "SampleTrail.h"

#include <algorithm>

SampleTrail::SampleTrail(int length)
    : m_x(std::size_t(std::max(length, 1)), 0.0)
    , m_y(m_x.size(), 0.0)
{
}

void SampleTrail::push(double x, double y)
{
    std::move(m_x.begin() + 1, m_x.end(), m_x.begin());
    std::move(m_y.begin() + 1, m_y.end(), m_y.begin());
    m_x.back() = x;
    m_y.back() = y;
}

void SampleTrail::clear()
{
    std::fill(m_x.begin(), m_x.end(), 0.0);
    std::fill(m_y.begin(), m_y.end(), 0.0);
}
