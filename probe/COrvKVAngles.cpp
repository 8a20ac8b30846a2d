// COrvKV: attitude angles, the compensation grid, the rotation and the cross-talk correction.
#include "COrvKV.h"

#include "KVResult.h"
#include "Mat3.h"
#include "ORVUtil.h"
#include "Polynomial.h"
#include "ProbePrmReader.h"
#include "SinglePrecision.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double toRad = 0.01745329251994;
constexpr double toDegrees = 57.29577951308;
// 2 to the power -26, about 1.5e-8: divisors no larger than this are treated as zero.
const double epsilon = std::sqrt(std::ldexp(1.0, -52));
// Distance, in the grid's own yaw and pitch coordinates, at which a point counts as lying on a
// corner or an edge.
constexpr double within = 1e-4;
constexpr double halfTurn = 180.0; // degrees

// asin and acos of values that rounding pushed just outside [-1, 1].
double safeAsin(double v) { return std::asin(std::clamp(v, -1.0, 1.0)); }
double safeAcos(double v) { return std::acos(std::clamp(v, -1.0, 1.0)); }

// One grid node: its position (y from the yaw matrix, p from the pitch matrix) and the two
// corrections stored for it.
struct Corner {
    double y, p, dy, dp;
};

} // namespace

double COrvKV::PolynomialCurve(double x, int n, const double* c)
{
    return evaluatePolynomial(x, n, c);
}

// Turns the signals into degrees by one of two routes, then converts to radians. With both
// surfaces defined, s.y and s.w enter the polynomials directly and the surface heights are
// subtracted. Otherwise they are first divided by s.x + s.z, and the grid supplies the correction:
// s = (100, 40, 100, 30) gives x = 40 / 200 = 0.2 and y = 0.15. The output is written only after
// the last refusal.
bool COrvKV::CalcAngles(D_VECTOR4 s, double level, D_VECTOR3& a)
{
    const CKivoProbePRM& prm = *probePrm_;
    const int n = prm.getPolynomialSize();
    const JSplineBLandform& yawSurface = prm.getYawSurface();
    const JSplineBLandform& pitchSurface = prm.getPitchSurface();
    double yaw = 0.0, pitch = 0.0; // degrees, in single precision
    if (yawSurface.IsDefined() && pitchSurface.IsDefined()) {
        double yawPoint[3] = {s.y, s.w, 0.0}, pitchPoint[3] = {s.y, s.w, 0.0};
        yawSurface.Zxy(yawPoint);
        pitchSurface.Zxy(pitchPoint);
        yaw = single(PolynomialCurve(s.y, n, prm.getYawPolynomial()) - yawPoint[2]);
        pitch = single(PolynomialCurve(s.w, n, prm.getPitchPolynomial()) - pitchPoint[2]);
    } else {
        const double sum = s.x + s.z;
        // Signals are accepted only with a reference and both position signals of 1 or more.
        if (!(std::fabs(sum) > 0.0 && std::trunc(s.y) > 0.0 && std::trunc(s.w) > 0.0))
            return false;
        double x = s.y / sum, y = s.w / sum;
        yaw = PolynomialCurve(x, n, prm.getYawPolynomial());
        pitch = PolynomialCurve(y, n, prm.getPitchPolynomial());
        // On success x and y no longer hold signals but the yaw and pitch corrections in degrees.
        // The polynomials must therefore be evaluated before this call.
        if (ErrorCompensation(&x, &y)) {
            yaw -= x;
            pitch -= y;
        }
        yaw = single(yaw);
        pitch = single(pitch);
    }
    // A spot far off the sensor or a reference next to nothing gives angles beyond any attitude.
    if (!(std::fabs(yaw) <= halfTurn && std::fabs(pitch) <= halfTurn))
        return false;
    a.x = pitch * toRad;
    a.y = yaw * toRad;
    bool inRange = false;
    // Roll comes from the level table alone, and a result that is not finite becomes zero roll
    // instead of refusing the record.
    const float roll = CalcSpline(true, prm.getLevelXRawPointer(), prm.getLevelXCalibTable(), prm.getLevelXTableSize() - 1,
                                  single(level), &inRange);
    a.z = std::isfinite(roll) ? roll * toRad : 0.0;
    return true;
}

// Replaces the point (x, y) by the corrections of the first grid cell that contains it. When no
// cell does, both become zero and the answer is false.
bool COrvKV::ErrorCompensation(double* x, double* y)
{
    // Cells in row order, as a plain scan would visit them; the index leaves out the cells that
    // cannot pass the test.
    const int cellCols = probePrm_->get2DMatrixSizeCol() - 1;
    const GridCellIndex& index = probePrm_->getCellIndex();
    const int* cell;
    const int* end;
    index.candidates(*x, *y, cell, end);
    for (; cell != end; ++cell) {
        if (!index.mayHold(*cell, *x, *y))
            continue;
        // AngleSum overwrites its arguments when it accepts a cell, so each try works on copies. A
        // cell number splits into row and column by the cells per row: with 5 grid columns there
        // are 4, and cell 6 is row 1, column 2.
        double wx = *x, wy = *y;
        if (std::fabs(AngleSum(&wx, &wy, *cell / cellCols, *cell % cellCols) - 360.0) < 0.1) {
            *x = wx;
            *y = wy;
            return true;
        }
    }
    *x = 0.0;
    *y = 0.0;
    return false;
}

// Tests whether the point lies in a cell by adding the angles that the four edges subtend at it:
// 360 degrees inside, less outside. If it does, x and y are replaced by corrections interpolated
// on a plane through three corners. A missing matrix or a cell outside the grid gives 0, which the
// caller takes as no match.
double COrvKV::AngleSum(double* x, double* y, int row, int col)
{
    const CKivoProbePRM& prm = *probePrm_;
    const int columns = prm.get2DMatrixSizeCol();
    const double* yaw = prm.getYawMatrix();
    const double* pitch = prm.getPitchMatrix();
    const double* dyaw = prm.getDeltaYawMatrix();
    const double* dpitch = prm.getDeltaPitchMatrix();
    if (!yaw || !pitch || !dyaw || !dpitch || row < 0 || col < 0 || row + 1 >= prm.get2DMatrixSizeRow() || col + 1 >= columns)
        return 0.0;
    auto corner = [&](int r, int c) {
        const int i = r * columns + c;
        return Corner{yaw[i], pitch[i], dyaw[i], dpitch[i]};
    };
    // The corners run round the cell, so consecutive entries share an edge; the edge lengths and
    // the choice of leaveOut depend on this order.
    const Corner k[4] = {corner(row, col), corner(row, col + 1), corner(row + 1, col + 1), corner(row + 1, col)};
    auto distance = [](double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); };
    double d[4];
    for (int i = 0; i < 4; ++i)
        d[i] = distance(*x, *y, k[i].y, k[i].p);
    const double e01 = distance(k[0].y, k[0].p, k[1].y, k[1].p);
    const double e12 = distance(k[1].y, k[1].p, k[2].y, k[2].p);
    const double e23 = distance(k[2].y, k[2].p, k[3].y, k[3].p);
    const double e03 = distance(k[0].y, k[0].p, k[3].y, k[3].p);

    // A point on a corner takes that node's corrections directly. Its distance is about zero
    // there, and CalAngle would have no usable angle to add.
    for (int i = 0; i < 4; ++i) {
        if (d[i] <= within) {
            *x = k[i].dy;
            *y = k[i].dp;
            return 360.0;
        }
    }
    int leaveOut;
    double sum = 360.0;
    // On an edge the distances to its two ends add up to its length. Both ends are kept, together
    // with the neighbour of the nearer end: on edge 0-1 close to corner 0, corner 2 is dropped and
    // 0, 1 and 3 remain.
    if (std::fabs(e01 - d[0] - d[1]) <= within)
        leaveOut = d[1] >= d[0] ? 2 : 3;
    else if (std::fabs(e12 - d[1] - d[2]) <= within)
        leaveOut = d[2] >= d[1] ? 3 : 0;
    else if (std::fabs(e23 - d[2] - d[3]) <= within)
        leaveOut = d[3] < d[2] ? 1 : 0;
    else if (std::fabs(e03 - d[0] - d[3]) <= within)
        leaveOut = d[3] < d[0] ? 1 : 2;
    else {
        sum = CalAngle(e12, d[1], d[2]) + CalAngle(e01, d[0], d[1]) + CalAngle(e23, d[2], d[3]) + CalAngle(e03, d[0], d[3]);
        if (!(sum > 359.9 && sum < 360.1))
            return sum;
        // Inside the cell the farthest corner is dropped. In a unit square with corners (0,0),
        // (1,0), (1,1), (0,1), the point (0.2, 0.3) has distances of about 0.36, 0.85, 1.06 and
        // 0.73, so corner 2 goes.
        if (std::max(d[1], d[2]) >= std::max(d[0], d[3]))
            leaveOut = d[2] >= d[1] ? 2 : 1;
        else
            leaveOut = d[3] >= d[0] ? 3 : 0;
    }

    // The plane through the three remaining corners.
    double m[9], dy[3], dp[3];
    int nearest = -1;
    for (int i = 0, row3 = 0; i < 4; ++i) {
        if (i == leaveOut)
            continue;
        m[3 * row3] = k[i].y;
        m[3 * row3 + 1] = k[i].p;
        m[3 * row3 + 2] = 1.0;
        dy[row3] = k[i].dy;
        dp[row3] = k[i].dp;
        if (nearest < 0 || d[i] < d[nearest])
            nearest = i;
        ++row3;
    }
    if (!MatrixInverse(m, 3)) {
        // Corners on one line span no plane: the nearest corner's deltas stand for the cell.
        *x = k[nearest].dy;
        *y = k[nearest].dp;
        return sum;
    }
    // The inverse now in m turns the three corner corrections into plane coefficients: slope along
    // yaw, slope along pitch, and constant.
    double yawPlane[3], pitchPlane[3];
    MatrixMultiply(m, dy, 3, 3, 1, yawPlane);
    MatrixMultiply(m, dp, 3, 3, 1, pitchPlane);
    // The point is saved because x is overwritten before the pitch plane is evaluated.
    const double px = *x, py = *y;
    *x = yawPlane[0] * px + yawPlane[1] * py + yawPlane[2];
    *y = pitchPlane[0] * px + pitchPlane[1] * py + pitchPlane[2];
    return sum;
}

// Law of cosines: the angle in degrees opposite side a, between sides b and c. With b = c = 1 and
// a = 1.414 the cosine is 0 and the angle 90. A product of b and c near zero gives 0.
double COrvKV::CalAngle(double a, double b, double c)
{
    const double e = 2.0 * b * c;
    if (std::fabs(e) > epsilon)
        return safeAcos((b * b + c * c - a * a) / e) * toDegrees;
    return 0.0;
}

// Builds the beam direction b from the azimuth and elevation of position, then the probe's turn tm
// relative to the beam from pitch, yaw and level roll. R receives the combined rotation, T
// (optional) only tm. Both need room for nine values, and a null R ends the call with nothing
// written.
void COrvKV::CalRotationMatrix(bool transposed, D_VECTOR3 position, D_VECTOR3 angles, double* R, double* T)
{
    if (!R)
        return;
    const double x = position.x, y = position.y, z = position.z;
    const double a0 = angles.x, a1 = angles.y, a2 = angles.z;
    double az = single(std::atan2(y, x));
    if (az < 0.0)
        az += 6.2831854820251465;
    const double el = single(std::atan2(z, std::sqrt(x * x + y * y)));
    const Mat3 b = Mat3::rzSinCos(single(std::sin(az)), std::cos(az)) * Mat3::ry(-el);

    // Yaw is reduced by the cosine of the pitch, because tm applies the pitch turn first and then
    // the turn by -t.
    const float t = single(std::atan(std::tan(a1) * std::cos(a0)));
    const float ct = single(std::cos(t)), st = single(std::sin(t));
    const float se = single(std::sin(el)), ce = single(std::cos(el));
    const float s2 = single(std::sin(single(a2)));
    float g = single(std::atan2(ct * se, s2 - st * se));
    if (g < 0.0f)
        g = single(g + single(6.2831854820251465));
    const double h = g + 1.570796326795;
    // Near-zero divisors (a level target, or a yaw of 90 degrees) fall back to the other form.
    double k;
    if (std::fabs(el) >= 1e-20 && std::fabs(std::sin(g)) > epsilon)
        k = single(se / std::sin(g));
    else
        k = std::fabs(std::sin(h - t)) > epsilon ? s2 / std::sin(h - t) : 0.0;
    // The turn about the beam that agrees with the level roll. For a level target with zero pitch
    // and yaw and a2 = 0.1, g is 0, h is 90 degrees and k is sin(0.1), so r comes back as 0.1.
    const double m = single(std::tan(single(safeAsin(std::sin(h) * k))));
    const double r = single(std::atan2(m, ce));
    const Mat3 rx = Mat3::rxSinCos(single(std::sin(r)), single(std::cos(r)));

    Mat3 tm, rm;
    if (!transposed) {
        tm = rx * Mat3::rz(-t) * Mat3::ry(a0);
        rm = b * tm;
    } else {
        // The same factors with opposite angles in reverse order, so rm is the transpose of the
        // other branch's result.
        tm = Mat3::ry(-a0) * Mat3::rz(t) * rx.transposed();
        rm = tm * b.transposed();
    }
    rm.copyTo(R);
    if (T)
        tm.copyTo(T);
}

// Removes the mutual influence of the three angles, with p0, p2, p3 and p5 in degrees and p4, p6
// and p7 as factors. A null p or a result that is not finite leaves a unchanged.
void COrvKV::CrossTalkComp(double y, double x, const double* const p, D_VECTOR3& a)
{
    if (!p)
        return;
    const double phi = std::atan2(y, x);
    const double p0 = p[0] * toRad, p2 = p[2] * toRad, p3 = p[3] * toRad, p5 = p[5] * toRad;
    // The p2 term vanishes at phi = 0 and grows to -2 * p2 at phi = 180 degrees: with p2 = 0.5 it
    // raises the roll there by 1 degree.
    double roll = a.z - safeAsin(std::sin(phi) * std::sin(p0)) - (std::atan(std::cos(phi) * std::tan(p2)) - p2);
    roll = rollScale_ * roll * p[4];
    const double pitch = a.x - safeAsin(std::sin(a.y) * std::sin(p3));
    // Yaw uses the pitch already corrected for p3 but not yet scaled by p6, so these two steps
    // cannot be swapped.
    const double yaw = a.y - safeAsin(std::sin(pitch) * std::sin(p5));
    const D_VECTOR3 corrected{pitch * p[6], yaw * p[7], roll};
    if (std::isfinite(corrected.x) && std::isfinite(corrected.y) && std::isfinite(corrected.z))
        a = corrected;
}

// Value at e on the line through (c, a) and (d, b): a = 10, b = 20, c = 0, d = 4, e = 1 gives
// 12.5. Equal c and d would divide by zero, so b is returned.
double COrvKV::IntPolate(double a, double b, int c, int d, int e)
{
    if (c == d)
        return b;
    return a + (b - a) * (e - c) / (d - c);
}

double COrvKV::CalculateTrackerDistance(double a, double b, double c, double d)
{
    return std::sqrt((b - d) * (b - d) + (a - c) * (a - c));
}

// There is no zero answer: zero and positive values below epsilon give -1.
int COrvKV::Sign(double v)
{
    return v >= epsilon ? 1 : -1;
}

// Pitch and yaw are judged together by their combined tilt: 20 and 20 degrees make 28.3 and fail a
// limit of 25. With ks3_ or lp2_ set, the reader's first limit applies and roll is not tested.
// Missing limits count as 0, which no tilt can pass.
bool COrvKV::IsAttitudeInRange(D_VECTOR3 a)
{
    const double tilt = std::sqrt(a.x * a.x + a.y * a.y);
    if (ks3_ || lp2_) {
        float limit = 0.0f;
        if (probePrmReader_ && !probePrmReader_->attitudeLimits.empty())
            limit = single(probePrmReader_->attitudeLimits[0]);
        return tilt < limit;
    }
    float limits[6] = {};
    if (probePrm_->getAttitudeLimits(limits) != kv::ok)
        std::fill(limits, limits + 6, 0.0f);
    return tilt < limits[0] && limits[5] <= a.z && a.z <= limits[4];
}

// The limits come in pairs, upper before lower, for pitch, yaw and roll, with margins of 5, 5 and
// 3 degrees. Pitch limits of 30 and -30 accept 24.9 but not 25. Limits that cannot be read become
// zero, and the answer is then false.
bool COrvKV::IsAttitudeCloseToRangeLimit(D_VECTOR3 a)
{
    float l[6] = {};
    if (probePrm_->getAttitudeLimits(l) != kv::ok)
        std::fill(l, l + 6, 0.0f);
    return a.x < l[0] - 5.0f && a.x > l[1] + 5.0f && a.y < l[2] - 5.0f && a.y > l[3] + 5.0f && a.z < l[4] - 3.0f && a.z > l[5] + 3.0f;
}
