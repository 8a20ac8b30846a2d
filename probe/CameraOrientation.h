#pragma once
// The camera probe's orientation: the rotation that carries the camera frame into the tracker's
// frame, found by a Newton solve for a unit quaternion. Angles in degrees; matrices 3 x 3
// row-major; quaternions (q0, q1, q2, q3) with q0 the scalar part.
namespace KV360Model {

// One solve: 0 converged within 20 iterations, 1 not (M and q then hold the last step, or stay
// as they came in when that step is not finite).
int solveProbeOrientation(double azimuth, double elevation, const double* d, double alpha, double beta, double gamma,
                          double sigma, const double* Mk, const double* U, double* M, double* q);

// T the target position, A pitch, yaw, roll and roll encoder (degrees), d the reference
// direction, P the 20 system parameters, Q in and out, M the start rotation in and the solved
// one out, S (may be null) the camera-to-tracker rotation out. A second solve aims at the roll
// corrected by Q. Returns 0 when both solves converged, else 1; when only the second failed, M
// and S hold the first solve's rotation.
int cameraToTrackerRotation(const double* T, const double* A, const double* d, const double* P, double* Q, double* M, double* S);

void rotationToQuaternion(const double* R, double* q);

// Gaussian elimination with partial pivoting; false when a pivot is below threshold (or not a
// number). The solution replaces rhs; the matrix is overwritten.
bool solveLinearSystem(double* matrix, double* rhs, int n, double threshold);

double dotProduct(const double* p, const double* q, int n);

} // namespace KV360Model
