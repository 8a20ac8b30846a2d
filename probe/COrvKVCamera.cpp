// COrvKV: the camera probe's geometry (camera rotation, reflector correction, tip position).
#include "COrvKV.h"

#include "CameraOrientation.h"
#include "KVResult.h"
#include "Mat3.h"
#include "ORVUtil.h"
#include "SinglePrecision.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

constexpr double toRad = 0.01745329251994;
constexpr double toDegrees = 57.29577951308;
constexpr double plainPi = 3.1415926;

// Rounding can give 1.0000000000000002, for which asin is NaN; the clamp makes it 90 degrees. A
// NaN still passes through.
double safeAsin(double v) { return std::asin(std::clamp(v, -1.0, 1.0)); }
double safeAcos(double v) { return std::acos(std::clamp(v, -1.0, 1.0)); }

Vec3 vec(const double* p) { return {p[0], p[1], p[2]}; }

// The inverse of a rotation-like matrix; its transpose when it cannot be inverted.
Mat3 inverseOf(const Mat3& m)
{
    Mat3 inverse = m;
    if (!MatrixInverse(inverse.m.data(), 3))
        return m.transposed();
    return inverse;
}

void store3(double* out, const Vec3& v)
{
    std::copy(v.begin(), v.end(), out);
}

// The probe's mounting rotation at the yaw encoder angle (degrees); mz from mxrtoz.
Mat3 mounting(double yawEncoder, const double* mz)
{
    return Mat3::rz(-yawEncoder * plainPi / 180.0) * Mat3::fromRowMajor(mz);
}

// a + b, each component of both rounded to single precision first.
D_VECTOR3 singleSum(const Vec3& a, const Vec3& b)
{
    return {single(a[0]) + single(b[0]), single(a[1]) + single(b[1]), single(a[2]) + single(b[2])};
}

// Largest departure of R Rt from the identity a solved rotation may show.
constexpr double rotationTolerance = 1e-6;

// Whether m (3 x 3, row-major) is a rotation: finite and R Rt the identity.
bool isRotation(const double* m)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double product = m[3 * i] * m[3 * j] + m[3 * i + 1] * m[3 * j + 1] + m[3 * i + 2] * m[3 * j + 2];
            // Negated so that a NaN or infinite product fails too: a comparison with NaN is false.
            if (!(std::fabs(product - (i == j ? 1.0 : 0.0)) <= rotationTolerance))
                return false;
        }
    }
    return true;
}

// The answer to a missing probe vector q or parameter array P: 0 when both are there.
int missingCameraArrays(const double* q, const double* P)
{
    if (!q)
        return kv::missingArgument;
    return P ? kv::ok : kv::missingParameters;
}

} // namespace

// Solves the camera-to-tracker rotation into R, and a second matrix into S if given; 0 means
// success. q holds pitch, yaw, roll, roll encoder and yaw encoder in degrees, the reflector
// position in 5 to 7 and the measured tracker position in 8 to 10. q comes back unchanged, but
// P[17] to P[19] may be rewritten.
int COrvKV::getRotationMatrixCameratoMV(double* q, double* P, double* Q, double* R, double* S)
{
    double kept[11];
    // The angle steps below overwrite q[0] to q[2], and the second one builds on the first.
    std::copy(q, q + 11, kept);
    angle_rotation_roll(q, P);
    angle_compensation(q, P, Q[0], Q[1], Q[2]);
    double view[9], roll[9];
    rotationmatrix(q, view);
    roll_enc_rotation(q[3], P, roll);
    (Mat3::fromRowMajor(view) * Mat3::fromRowMajor(roll)).copyTo(R);
    // Restored before the solver's inputs are gathered: it takes the uncompensated angles, while
    // the compensated ones went into R.
    std::copy(kept, kept + 11, q);
    // These three must form a unit vector; zeros, with norm 0, are replaced by (0, 0, -1).
    if (std::fabs(norm({P[17], P[18], P[19]}) - 1.0) > 0.001) {
        P[17] = 0.0;
        P[18] = 0.0;
        P[19] = -1.0;
    }
    const double target[3] = {q[8], q[9], q[10]};
    const double angles[4] = {q[0], q[1], q[2], q[3]};
    const double reference[3] = {0.0, 0.0, -1.0};
    const int solved = KV360Model::cameraToTrackerRotation(target, angles, reference, P, Q, R, S);
    // A solve that stopped short, or ended on a matrix that turns no frame, gives no rotation.
    return solved == 0 && isRotation(R) && (!S || isRotation(S)) ? 0 : 1;
}

// Carries pitch and yaw through the roll encoder's turn: the direction meets the plane x = 1
// turned back by rho, and the meeting point is turned forward again, so its y and z are the
// tangents of the new yaw and pitch. Without turn and tilt it is (1, ty, tp) and both angles stay.
void COrvKV::angle_rotation_roll(double* q, double* P)
{
    const double rho = (q[3] - P[8]) * toRad;
    const Mat3 d = Mat3::ry(-P[9] * toRad) * Mat3::rz(P[10] * toRad);
    const double tp = std::tan(q[0] * toRad), ty = std::tan(q[1] * toRad);
    const Vec3 u = (1.0 / std::sqrt(1.0 + tp * tp + ty * ty)) * Vec3{1.0, ty, tp};
    const Mat3 e = Mat3::fromColumns({1, 0, 0}, {1, 0, 1}, {1, 1, 0});
    const Mat3 h = Mat3::rx(-rho) * d.transposed() * e;
    const Vec3 turned = d.transposed() * u;
    // Where the line along the turned direction meets the plane through the columns of h.
    double a[16] = {1, 1, 1, 1}, b[16] = {1, 1, 1, 0};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            a[4 * (r + 1) + c] = h(r, c);
            b[4 * (r + 1) + c] = h(r, c);
        }
        a[4 * (r + 1) + 3] = 0.0;
        b[4 * (r + 1) + 3] = turned[r];
    }
    double detA = 0.0, detB = 0.0;
    MatrixDeterminant(detA, a, 4);
    MatrixDeterminant(detB, b, 4);
    // Distance to the plane. Without turn and tilt detA is 1 and detB is -u[0], so t is 1 / u[0].
    // A detB near 0 means a line parallel to the plane.
    const double t = std::fabs(detB) > 1e-6 ? -detA / detB : 0.0;
    const Vec3 w = d * (Mat3::rx(rho) * (t * turned));
    if (!std::isfinite(w[0]) || !std::isfinite(w[1]) || !std::isfinite(w[2]))
        return;
    q[0] = std::atan2(w[2], w[0]) * toDegrees;
    q[1] = std::atan2(w[1], w[0]) * toDegrees;
}

// Takes crosstalk out of the three angles and scales them. SolidCubeError and Cal_TipPosition3
// pass zeros for x, y, z, which drops the atan term on v.
void COrvKV::angle_compensation(double* q, double* P, double x, double y, double z)
{
    // Offset before gain: 1.0 with P[1] = 0.2 and P[4] = 1.1 gives 1.32. Stored now because
    // rotationmatrix reads q[2].
    q[2] = (q[2] + P[1]) * P[4];
    double r[9];
    rotationmatrix(q, r);
    const Mat3 rm = Mat3::fromRowMajor(r);
    const Vec3 v = inverseOf(rm) * Vec3{x, y, z};
    const double a0 = q[0] * toRad, a1 = q[1] * toRad;
    double roll = q[2] * toRad;
    roll -= std::atan(v[1] / 9800.0);
    const double phi = std::atan2(-rm(2, 0), rm(2, 2));
    const double p0 = P[0] * toRad, p2 = P[2] * toRad, p3 = P[3] * toRad, p5 = P[5] * toRad;
    roll = roll - safeAsin(std::sin(phi) * std::sin(p0)) - (std::atan(std::cos(phi) * std::tan(p2)) - p2);
    const double pitch = a0 - safeAsin(std::sin(a1) * std::sin(p3));
    // Needs the corrected pitch, so it has to follow the line above.
    const double yaw = a1 - safeAsin(std::sin(pitch) * std::sin(p5));
    const double out[3] = {P[6] * pitch * toDegrees, yaw * P[7] * toDegrees, roll * toDegrees};
    if (std::isfinite(out[0]) && std::isfinite(out[1]) && std::isfinite(out[2]))
        std::copy(out, out + 3, q);
}

// Aims along the line of sight to q[8] to q[10] with b, then adds pitch, yaw and a turn r about
// that line which accounts for the roll. On a level line with zero yaw and a positive roll, g is
// 0, h is 90 degrees, k is sin(a2) and r equals the roll.
void COrvKV::rotationmatrix(double* q, double* R)
{
    const double x = q[8], y = q[9], z = q[10];
    const double a0 = q[0] * toRad, a1 = q[1] * toRad, a2 = q[2] * toRad;
    const double az = std::atan2(y, x);
    const double el = std::atan2(z, std::sqrt(x * x + y * y));
    const Mat3 b = Mat3::rz(az) * Mat3::ry(-el);
    const double t = std::atan(std::tan(a1) * std::cos(a0));
    const double se = std::sin(el), ce = std::cos(el), s2 = std::sin(a2);
    const double g = std::atan2(std::cos(t) * se, s2 - std::sin(t) * se);
    const double h = g + 1.5707963;
    double k;
    // Near a level line se and sin(g) both go to zero, so their quotient gives way to the second
    // form.
    if (std::fabs(el) > 1e-5 && std::fabs(std::sin(g)) > 1e-12)
        k = se / std::sin(g);
    else
        k = std::fabs(std::sin(h - t)) > 1e-12 ? s2 / std::sin(h - t) : 0.0;
    const double m = std::tan(safeAsin(std::sin(h) * k));
    const double r = std::atan2(m, ce);
    (b * (Mat3::rx(r) * Mat3::rz(-t) * Mat3::ry(a0))).copyTo(R);
}

void COrvKV::roll_enc_rotation(double e, double* P, double* R)
{
    (Mat3::rz(P[10] * toRad) * Mat3::ry(-P[9] * toRad) * Mat3::rx((e - P[8]) * toRad)).copyTo(R);
}

// Turns (x, y, z) onto the z axis, first back by its azimuth, then by its angle from z; for (0, 0,
// 1) the result is close to the identity.
void COrvKV::mxrtoz(double x, double y, double z, double* R)
{
    const double az = std::atan2(y, x);
    const double ez = 1.5707963 - std::atan2(z, std::sqrt(x * x + y * y));
    (Mat3::ry(-ez) * Mat3::rz(-az)).copyTo(R);
}

// Shifts q[5] to q[7] in place by the reflector's offset at this beam incidence. Run it once per
// record, before the tip is computed: a second run would shift the shifted position. q[8] to q[10]
// stay as measured for the later solves.
int COrvKV::SolidCubeError(double* q, double* P)
{
    if (const int missing = missingCameraArrays(q, P); missing != kv::ok)
        return missing;
    double r0[9];
    Mat3::identity().copyTo(r0);
    double noCorrection[3] = {0.0, 0.0, 0.0};
    if (getRotationMatrixCameratoMV(q, P, noCorrection, r0, nullptr) != 0)
        return kv::laserOff; // no rotation: nothing to correct with, the record measures nothing
    const Mat3 m = Mat3::fromRowMajor(r0);
    const Vec3 beam = vec(q + 5);
    if (!(norm(beam) > 0.0))
        return 0; // no direction to the probe: nothing to correct
    const Vec3 w = inverseOf(m) * normalized(beam);

    F_VECTOR2 offset{0.0f, 0.0f};
    probePrm_->getPNYOffset(offset);
    const float squared = 1.0f - offset.x * offset.x - offset.y * offset.y;
    // Completes the two offsets to a unit vector: (0.6, 0) gives x = 0.8.
    const Vec3 v = {single(std::sqrt(std::fabs(squared))), offset.x, offset.y};
    const double e = norm(v - w);
    // Unit vectors with chord e have cosine 1 - e * e / 2; e * e = 2 means 90 degrees.
    const double angle = safeAcos(1.0 - e * e / 2.0);

    F_VECTOR3 lateral{0.0f, 0.0f, 0.0f};
    probePrm_->getLateralParam(lateral);
    double prm[3] = {lateral.z, lateral.x, lateral.y};
    double offsets[2] = {0.0, 0.0};
    AdmOffsetKV3(angle * 180.0 / plainPi, prm, offsets);
    const Vec3 p = offsets[1] * w;
    const Vec3 n = v - std::cos(angle) * w;
    const double nLength = norm(n);
    const Vec3 s = nLength > 0.0 ? (offsets[0] / nLength) * n : Vec3{0.0, 0.0, 0.0};
    // Has to branch at the same value as AdmOffsetKV3, since polynomial and plate offsets enter
    // with opposite signs.
    const Vec3 correction = m * (lateral.x < -260.0f ? p - s : s - p);
    if (std::isfinite(correction[0]) && std::isfinite(correction[1]) && std::isfinite(correction[2]))
        store3(q + 5, beam - correction);
    return 0;
}

// Gives the lateral offset in out[0] and the longitudinal one in out[1] for an incidence angle in
// degrees. A selector below -260 picks the polynomials; otherwise it serves as a reference angle
// for the plate formula.
int COrvKV::AdmOffsetKV3(double angle, double* prm, double* out)
{
    if (!prm)
        return kv::missingParameters;
    if (!out)
        return kv::missingArgument;
    const double index = prm[0], selector = prm[1], thickness = prm[2];
    if (selector < -260.0) {
        const int n = probePrm_->getADMPolynomialSize();
        out[0] = PolynomialCurve(angle, n, probePrm_->getADMLateralPolynomialCoef());
        out[1] = PolynomialCurve(angle, n, probePrm_->getADMLongitudinalPolynomialCoef());
        return 0;
    }
    out[0] = 0.0;
    out[1] = 0.0;
    if (!(std::fabs(index) > 0.0))
        return 0; // no refraction index: no plate to correct for
    const double a = angle * plainPi / 180.0, a0 = selector * plainPi / 180.0;
    // Snell's law: 30 degrees at index 1.5 gives sin(b) = 0.333, so b is about 19.5 degrees.
    const double b = safeAsin(std::sin(a) / index), b0 = safeAsin(std::sin(a0) / index);
    if (!(std::fabs(std::cos(b)) > 0.0) || !(std::fabs(std::cos(b0)) > 0.0))
        return 0;
    const double lateral = -(std::cos(a0) / std::cos(b0) - std::cos(a) / std::cos(b)) * (thickness / index) * std::sin(a);
    const double m = thickness - (thickness / index) * std::cos(a0) / std::cos(b0);
    const double along = m * std::cos(a) - (std::cos(a - b) - index) * thickness / std::cos(b);
    // Takes off the value at normal incidence, so the offset is zero at a = 0, as the lateral one
    // is through sin(a).
    const double longitudinal = -(along - (m - thickness * (1.0 - index)));
    if (std::isfinite(lateral) && std::isfinite(longitudinal)) {
        out[0] = lateral;
        out[1] = longitudinal;
    }
    return 0;
}

// Takes the tip offset through mounting and camera rotation and adds the probe origin w. q[5] to
// q[7] should already be corrected by SolidCubeError. Matrices are stored after a solved rotation,
// so a failed record leaves the previous ones in place.
int COrvKV::Cal_TipPosition3(double* q, double* P, D_VECTOR3& tip, D_VECTOR3& dir)
{
    if (const int missing = missingCameraArrays(q, P); missing != kv::ok)
        return missing;
    double r0[9], r1[9];
    Mat3::identity().copyTo(r0);
    Mat3::identity().copyTo(r1);
    double noCorrection[3] = {0.0, 0.0, 0.0};
    if (getRotationMatrixCameratoMV(q, P, noCorrection, r0, r1) != 0)
        return kv::laserOff; // no tip and no matrices from a record without a rotation
    double mz[9];
    mxrtoz(P[11], P[12], P[13], mz);
    const Vec3 a = {P[14], P[15], P[16]};
    D_VECTOR3 offset;
    GetProbeTipOffset(offset);
    Vec3 b = {offset.x, offset.y, offset.z};
    const Mat3 rotation = Mat3::fromRowMajor(r0);
    const Vec3 w = rotation * a + vec(q + 5);
    const Mat3 qm = rotation * inverseOf(mounting(q[4], mz));
    Vec3 t = qm * b;
    tip = singleSum(t, w);
    storeMatrices(qm.m.data(), w.data());

    CTipOffset current;
    if (probePrm_->getTipOffsetOEM(current, static_cast<unsigned>(probePrm_->getCurrentStylusIndex())) == kv::ok && current.type == 0) {
        // Affects the direction alone: tip was computed above with the full offset.
        b[2] = 0.0;
        t = qm * b;
    }
    const Vec3 unit = singleUnit(t); // a tip at the probe's origin has no direction: (0, 0, 1)
    dir = {unit[0], unit[1], unit[2]};
    return 0;
}

// Cal_TipPosition3 solved for the offset: take the reflector position and P[14] to P[16] off the
// known tip position ref, then apply the mounting rather than its inverse.
int COrvKV::Cal_TipOffsetKV3(double* q, D_VECTOR3 ref, double* P)
{
    if (const int missing = missingCameraArrays(q, P); missing != kv::ok)
        return missing;
    double r0[9];
    Mat3::identity().copyTo(r0);
    double noCorrection[3] = {0.0, 0.0, 0.0};
    if (getRotationMatrixCameratoMV(q, P, noCorrection, r0, nullptr) != 0)
        return kv::laserOff; // the tip offset stays as it was
    double mz[9];
    mxrtoz(P[11], P[12], P[13], mz);
    const Vec3 nest = {ref.x, ref.y, ref.z};
    const Vec3 d = inverseOf(Mat3::fromRowMajor(r0)) * (nest - vec(q + 5)) - Vec3{P[14], P[15], P[16]};
    const Vec3 t = mounting(q[4], mz) * d;
    if (!(norm(t) < static_cast<double>(tipLengthLimit_)))
        return kv::tipTooLong;
    std::lock_guard<FreshMutex> guard(lock_);
    tipOffset_ = {t[0], t[1], t[2]};
    return kv::ok;
}

// q arrives with the spot in 0 and 1 and the level signal in 2, and leaves with degrees there once
// the angles are known. q[5] to q[7] keep the corrected position, so refill q before another call.
bool COrvKV::TotalComp(double* q, double* pos, double* rot, D_VECTOR3& tip, D_VECTOR2& pitchYaw, double* point, double qa,
                       double qb, double qc, double* qOut, double* R0out, double* R1out)
{
    if (!q || !pos || !rot)
        return false;
    double P[20];
    std::copy(sysParam_, sysParam_ + 20, P);
    double pitch, yaw, roll; // rad
    // Both zero means no angles were given: they come from the spot and go back through pitchYaw.
    // Otherwise pitchYaw is read as radians and the level table supplies the roll.
    if (std::fabs(pitchYaw.x) < 1e-12 && std::fabs(pitchYaw.y) < 1e-12) {
        D_VECTOR3 a{0.0, 0.0, 0.0};
        if (!CalcAngles(D_VECTOR4{0.5, q[0], 0.5, q[1]}, q[2], a))
            return false; // a spot that gives no attitude measures nothing
        pitch = a.x;
        yaw = a.y;
        roll = a.z;
        pitchYaw = {pitch, yaw};
    } else {
        const CKivoProbePRM& prm = *probePrm_;
        bool inRange = false;
        pitch = pitchYaw.x;
        yaw = pitchYaw.y;
        roll = CalcSpline(true, prm.getLevelXRawPointer(), prm.getLevelXCalibTable(), prm.getLevelXTableSize() - 1,
                          static_cast<float>(q[2]), &inRange) *
               toRad;
    }
    const auto restoreAngles = [&] {
        q[0] = pitch * toDegrees;
        q[1] = yaw * toDegrees;
        q[2] = roll * toDegrees;
    };
    restoreAngles();
    if (SolidCubeError(q, P) != kv::ok) {
        restoreAngles();
        return false;
    }
    // A point is carried with zero roll, but SolidCubeError above needed the real one;
    // restoreAngles brings it back.
    if (point)
        q[2] = 0.0;

    double r0[9], r1[9];
    Mat3::identity().copyTo(r0);
    Mat3::identity().copyTo(r1);
    double solver[3] = {qa, qb, qc};
    if (getRotationMatrixCameratoMV(q, P, solver, r0, r1) != 0) {
        restoreAngles(); // nothing measured: no output is written
        return false;
    }
    if (R0out)
        std::copy(r0, r0 + 9, R0out);
    if (R1out)
        std::copy(r1, r1 + 9, R1out);
    if (qOut)
        std::copy(solver, solver + 2, qOut);
    const Vec3 reflector = vec(q + 5);
    if (point)
        store3(point, Mat3::fromRowMajor(r1) * vec(point) + reflector);

    const Mat3 rotation = Mat3::fromRowMajor(r0);
    const Vec3 w = rotation * Vec3{P[14], P[15], P[16]} + reflector;
    Mat3 qm = rotation;
    // With the head tip in use and no scanner, the mounting and the yaw encoder stay out of the
    // rotation.
    if (!headTipInUse_ || scannerInUse_) {
        double mz[9];
        mxrtoz(P[11], P[12], P[13], mz);
        qm = rotation * inverseOf(mounting(q[4], mz));
    }
    D_VECTOR3 offset;
    GetProbeTipOffset(offset);
    tip = singleSum(qm * Vec3{offset.x, offset.y, offset.z}, w);
    store3(pos, w);
    qm.copyTo(rot);
    restoreAngles();
    return true;
}

void COrvKV::storeMatrices(const double* rotation, const double* position)
{
    std::lock_guard<FreshMutex> guard(lock_);
    std::copy(rotation, rotation + 9, rotation_);
    // Row-major 4 x 4: the position goes into the last column, and the fill leaves zeros in the
    // bottom row before its final 1.
    std::fill(transform_, transform_ + 16, 0.0);
    for (int r = 0; r < 3; ++r) {
        std::copy(rotation + 3 * r, rotation + 3 * r + 3, transform_ + 4 * r);
        transform_[4 * r + 3] = position[r];
    }
    transform_[15] = 1.0;
}
