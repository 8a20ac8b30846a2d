/*
 * Fills, multiplies, transposes and solves small dense matrices held in one row-major vector. A
 * caller forms a square system with transpose() and multiply(), takes a pivot threshold from
 * largestMagnitude(), then calls solve(), which overwrites the system and puts the answer in the
 * right-hand side. Shape mismatches are reported by an unchanged target or a 0, not by an
 * exception.
 */
#include "Matrix.h"

#include <cmath>
#include <numeric>

Matrix::Matrix(unsigned rowCount, unsigned colCount)
    : rows(rowCount ? rowCount : 1), cols(colCount ? colCount : 1),
      elements(static_cast<std::size_t>(rows) * cols, 0.0)
{
}

Matrix &Matrix::multiply(const Matrix &a, const Matrix &b)
{
    if (rows != a.rows || cols != b.cols || a.cols != b.rows)
        return *this;
    for (unsigned i = 0; i < rows; ++i) {
        const double *aRow = a.row(i);
        double *out = row(i);
        for (unsigned j = 0; j < cols; ++j) {
            double sum = 0.0;
            for (unsigned k = 0; k < a.cols; ++k)
                sum += aRow[k] * b.at(k, j);
            out[j] = sum;
        }
    }
    return *this;
}

Matrix &Matrix::transpose()
{
    std::vector<double> turned(elements.size());
    // Element (i, j) moves to (j, i) of a matrix that is rows wide: in a 2 x 3 matrix, (0, 2) goes
    // from index 2 to 2 * 2 + 0 = 4. The loop reads through at(), so rows and cols must keep their
    // old values until it ends.
    for (unsigned i = 0; i < rows; ++i)
        for (unsigned j = 0; j < cols; ++j)
            turned[static_cast<std::size_t>(j) * rows + i] = at(i, j);
    elements.swap(turned);
    std::swap(rows, cols);
    return *this;
}

double Matrix::largestMagnitude() const
{
    // fmax returns the other operand when one is NaN, so NaN elements are passed over.
    double largest = 0.0;
    for (double value : elements)
        largest = std::fmax(largest, std::fabs(value));
    return largest;
}

int Matrix::solve(Matrix &b, double tolerance)
{
    if (rows != cols || rows != b.rows)
        return 0;
    const unsigned n = rows;
    const unsigned m = b.cols;
    // The work is done on a copy, so a return of 0 leaves b as it was.
    Matrix w(b);
    std::vector<unsigned> p(n);
    std::iota(p.begin(), p.end(), 0u);

    for (unsigned k = 0; k < n; ++k) {
        double largest = std::fabs(at(p[k], k));
        unsigned candidate = k;
        for (unsigned r = k + 1; r < n; ++r) {
            const double magnitude = std::fabs(at(p[r], k));
            if (magnitude > largest) {
                largest = magnitude;
                candidate = r;
            }
        }
        // A zero (or non-finite) pivot would only spread inf and NaN through the solution.
        if (tolerance > largest || largest == 0.0 || !std::isfinite(largest))
            return 0;
        if (candidate != k)
            std::swap(p[k], p[candidate]);

        double *pivotRow = row(p[k]);
        const double pivot = pivotRow[k];
        // The pivot itself is not written as 1, nor are the entries below it as 0: later steps do
        // not read those places.
        for (unsigned c = k + 1; c < n; ++c)
            pivotRow[c] /= pivot;
        double *pivotRhs = w.row(p[k]);
        for (unsigned j = 0; j < m; ++j)
            pivotRhs[j] /= pivot;

        for (unsigned r = k + 1; r < n; ++r) {
            double *target = row(p[r]);
            const double f = target[k];
            for (unsigned c = k + 1; c < n; ++c)
                target[c] -= f * pivotRow[c];
            double *targetRhs = w.row(p[r]);
            for (unsigned j = 0; j < m; ++j)
                targetRhs[j] -= f * pivotRhs[j];
        }
    }

    // Back substitution from the last row but one upwards. For n = 3, i takes 1 and 0; for n = 1
    // the loop is not entered.
    for (unsigned j = 0; j < m; ++j)
        for (unsigned i = n - 1; i-- > 0;)
            for (unsigned c = i + 1; c < n; ++c)
                w.at(p[i], j) -= w.at(p[c], j) * at(p[i], c);

    for (unsigned i = 0; i < n; ++i)
        for (unsigned j = 0; j < m; ++j)
            if (!std::isfinite(w.at(p[i], j)))
                return 0;
    // Unknown i was solved in row p[i], so the copy also undoes the row order.
    for (unsigned i = 0; i < n; ++i)
        for (unsigned j = 0; j < m; ++j)
            b.at(i, j) = w.at(p[i], j);
    return 1;
}
