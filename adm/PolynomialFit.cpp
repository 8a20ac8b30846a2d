/*
 * Fits a polynomial by building a table of powers of x, forming the normal equations from it and
 * its transpose, and solving them with Matrix.
 */
#include "PolynomialFit.h"

#include "Matrix.h"

bool polyFit(const QVector<QPointF> &points, int degree, double *coefficients)
{
    const int n = points.size();
    if (n < 2 || degree < 0)
        return false;
    const unsigned terms = static_cast<unsigned>(degree) + 1;

    Matrix design(static_cast<unsigned>(n), terms);
    Matrix y(static_cast<unsigned>(n), 1);
    for (int i = 0; i < n; ++i) {
        double *row = design.row(static_cast<unsigned>(i));
        row[0] = 1.0;
        // Each power comes from the one before: x = 3 with degree 2 gives the row 1, 3, 9.
        for (unsigned j = 1; j < terms; ++j)
            row[j] = row[j - 1] * points[i].x();
        y.at(static_cast<unsigned>(i), 0) = points[i].y();
    }

    Matrix designT(design);
    designT.transpose();
    Matrix normal(terms, terms);
    normal.multiply(designT, design);
    Matrix rhs(terms, 1);
    rhs.multiply(designT, y);

    // Scaled to the matrix: a largest element of 5000 makes pivots below 5e-7 count as zero.
    const double tolerance = kNegligiblePivotRatio * normal.largestMagnitude();
    if (!normal.solve(rhs, tolerance))
        return false;
    for (unsigned j = 0; j < terms; ++j)
        coefficients[j] = rhs.at(j, 0);
    return true;
}
