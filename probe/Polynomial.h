#pragma once

// The probe tables' polynomial of degree n, coefficients highest power first, each power formed
// by repeated multiplication. Below degree 2 (or without coefficients) the argument itself is the
// value: a first-degree table is not evaluated.
inline double evaluatePolynomial(double x, int n, const double* c)
{
    if (n < 2 || !c)
        return x;
    double sum = 0.0;
    for (int j = 0; j <= n; ++j) {
        double power = 1.0;
        for (int k = 0; k < n - j; ++k)
            power *= x;
        sum += c[j] * power;
    }
    return sum;
}
