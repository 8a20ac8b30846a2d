#pragma once

#include <QPointF>
#include <QVector>

// Least-squares polynomial y = c0 + c1 x + ... + c_degree x^degree through the points, by the
// normal equations. On success writes degree + 1 coefficients, constant term first, and returns
// true. Returns false with the coefficients untouched for fewer than 2 points, a negative
// degree, a degenerate point set (a zero or negligible pivot) or a result that is not finite.
bool polyFit(const QVector<QPointF> &points, int degree, double *coefficients);

// Pivots smaller than this fraction of the normal matrix's largest element count as zero.
constexpr double kNegligiblePivotRatio = 1e-10;
