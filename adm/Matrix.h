#pragma once

#include <vector>

// A small dense row-major matrix of doubles, just enough for the normal equations of a
// least-squares fit. Element (i, j) sits at index i * cols + j. No access checks its indices.
class Matrix
{
public:
    // A dimension of 0 becomes 1; every element starts at 0.0.
    Matrix(unsigned rows, unsigned cols);
    Matrix(const Matrix &other) = default;
    Matrix &operator=(const Matrix &) = delete;
    ~Matrix() = default;

    unsigned rowCount() const { return rows; }
    unsigned columnCount() const { return cols; }

    double *row(unsigned i) { return elements.data() + static_cast<std::size_t>(i) * cols; }
    const double *row(unsigned i) const { return elements.data() + static_cast<std::size_t>(i) * cols; }
    double &at(unsigned i, unsigned j) { return row(i)[j]; }
    double at(unsigned i, unsigned j) const { return row(i)[j]; }

    // this = a * b. With mismatched dimensions this stays as it was. this must be neither a nor b.
    Matrix &multiply(const Matrix &a, const Matrix &b);

    // Transposes in place.
    Matrix &transpose();

    // Solves this * X = b by Gaussian elimination with partial pivoting (rows are permuted through
    // an index, never moved). On success b holds X and 1 is returned; this is consumed either way.
    // Returns 0 with b unchanged when the shapes do not fit, when a pivot column's largest
    // magnitude is below the tolerance, zero or not finite, or when the solution is not finite.
    int solve(Matrix &b, double tolerance);

    double largestMagnitude() const;

private:
    unsigned rows;
    unsigned cols;
    std::vector<double> elements;
};
