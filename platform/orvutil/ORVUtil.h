#pragma once
// Numeric helpers used by the probe library. Matrices are row-major arrays of double that
// belong to the caller; nothing here keeps state between calls beyond the caller's arrays.

// c (m x p) = a (m x n) times b (n x p). c may not alias a or b. False for bad sizes.
bool MatrixMultiply(const double* a, const double* b, int m, int n, int p, double* c);
// Replaces the n x n matrix a by its inverse; false (a unchanged) when a is singular.
bool MatrixInverse(double* a, int n);
// Transposes the rows x cols matrix a in place (it becomes cols x rows, row-major).
bool MatrixTransform(double* a, int rows, int cols);
// det = determinant of the n x n matrix a.
bool MatrixDeterminant(double& det, const double* a, int n);
void EyeMatrix(double* a, int n);
void ZeroMatrix(double* a, int n);

// Natural cubic spline through n + 1 knots x (strictly ascending) with values y. coef needs
// room for 4 (n + 1) doubles: for knot i the polynomial a + b t + c t^2 + d t^3, t = v - x[i],
// of the segment that starts there; the last knot holds the linear continuation. False, with
// coef untouched, for n < 0, knots that do not ascend strictly (duplicates) or non-finite input.
bool CubicSplines(const float* x, const float* y, int n, double* coef);
// The spline of one CubicSplines call at v. Outside the knots the spline continues linearly
// when extrapolate is set, else the end value is returned. inRange (may be null) tells whether
// v lay within the knots. Returns 0 for a missing table or n < 0.
float CalcSpline(bool extrapolate, const float* x, const double* coef, int n, float v, bool* inRange);

// Encoder correction: table holds n rows (angle in degrees, correction in degrees) with
// ascending angles. The correction at angle is interpolated linearly between the rows, cyclically
// across 360 degrees, and added; the corrected angle replaces the input and is returned.
// With n < 1 or a null table the angle stays as it is.
float encoderCalibration(float& angle, int n, const float* table);

// Scattered-data bivariate interpolation with the calling convention of SDBI3P (all arguments
// by pointer, Fortran style). It is our own method, a modified Shepard interpolation: every data
// point carries a weighted least-squares quadratic fitted to its nearest neighbours, and the
// value at a point is the inverse-distance-weighted blend of the quadratics of the data points
// within their radii of influence. It reproduces quadratic data exactly.
//   md  1: new data points (set-up of wk and iwk, then interpolation); 2: same points, new z
//       (fits recomputed); 3: same points and z (only interpolation).
//   ndp number of data points xd, yd, zd; nip number of points xi, yi; zi receives the values.
//   wk  17 x ndp doubles, iwk 39 x ndp ints: the set-up, kept between calls.
//   extrpi[k] 1 when point k lies outside the bounding box of the data (value extrapolated),
//   near[k] the 1-based index of the data point nearest to point k.
//   ier 0 no error; 1 ndp below 10 or md not 1..3; 2 ndp differs from the set-up's (md 2, 3);
//       3 nip below 1; 9 unusable data: identical points, all points on one line, or values
//       that are not finite.
extern "C" void sdbi3p_(const int* md, const int* ndp, const double* xd, const double* yd,
                        const double* zd, const int* nip, const double* xi, const double* yi,
                        double* zi, int* ier, double* wk, int* iwk, int* extrpi, int* near);
