// COrvKV: one raw probe record to the probe result.
#include "COrvKV.h"

#include "KVResult.h"
#include "Mat3.h"
#include "ORVUtil.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double toDegrees = 57.29577951308;

// Shifts the angle by one turn so that it falls within the table's range: with a table from 0.5 to
// 360.5, 0.2 becomes 360.2. rows has to be at least 1.
float wrapIntoTable(float angle, int rows, const float* table)
{
    if (table[0] > angle)
        return angle + 360.0f;
    if (angle > table[2 * (rows - 1)])
        return angle - 360.0f;
    return angle;
}

// One turn is 2^22 counts: 2^21 gives 180 degrees and 2^22 wraps to 0.
float encoderAngle(std::uint32_t counts)
{
    return static_cast<float>(std::fmod(static_cast<double>(counts) * 360.0 * std::ldexp(1.0, -22), 360.0));
}

// A record with a measured field that is not a number measures nothing.
bool measuredFieldsFinite(const KIVOPROBE_RAWINFO& raw)
{
    for (float v : {raw.trackerX, raw.trackerY, raw.trackerZ, raw.signalSum, raw.signal1, raw.signal2, raw.levelSignal})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

// Also sets laserOn_, which the record paths then lower when the attitude fails. In
// positionSensorPath zeroSignalCount_ must be updated first, or the previous record's count
// decides.
bool COrvKV::IsLaserOnKV(const KIVOPROBE_RAWINFO& raw)
{
    bool on = zeroSignalCount_ == 0 && raw.status == 2 && raw.errorFlag == 0 && measuredFieldsFinite(raw);
    // Floats near 640 are about 6e-5 apart, so the tolerance matches the exact value.
    if (kv3_ && std::fabs(raw.signal1 - 640.0f) < 1e-5f && std::fabs(raw.signal2 - 512.0f) < 1e-5f)
        on = false; // the spot sits at the camera's centre: no beam
    laserOn_ = on;
    return on;
}

void COrvKV::updateKVData(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info)
{
    const CKivoProbePRM& prm = *probePrm_;
    F_VECTOR2 band{0.0f, 0.0f};
    prm.getFilterBand(band);
    // Set before the table check, so the limit follows the record even when the tables are
    // missing. Band (0.01, 2) with scale 0.1 gives 0.21.
    stdDevLimit_ = raw.filterScale * band.y + band.x;
    // A copy, because the camera solve can rewrite entries of the array it is given.
    double sys[20];
    std::copy(sysParam_, sysParam_ + 20, sys);
    // Without its tables the record is dropped: info and laserOn_ keep their previous values.
    if (!prm.getYawMatrix() || !prm.getPitchMatrix() || !prm.getDeltaYawMatrix() || !prm.getDeltaPitchMatrix() ||
        !prm.getYawPolynomial() || !prm.getPitchPolynomial() || !prm.getWK1() || !prm.getIWK1() || !prm.getWK2() ||
        !prm.getIWK2() || !prm.getLevelXRawPointer() || !prm.getLevelXCalibTable())
        return;
    if (kv3_)
        cameraPath(raw, info, sys);
    else
        positionSensorPath(raw, info, sys);
}

void COrvKV::positionSensorPath(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info, const double* sys)
{
    info.spotX = raw.signal1 / psdDivisor_;
    info.spotY = raw.signal2 / psdDivisor_;
    // One signal at zero is enough to count; a record with both nonzero clears the count at once.
    if (std::fabs(raw.signal1) > 1e-20f && std::fabs(raw.signal2) > 1e-20f)
        zeroSignalCount_ = 0;
    else
        ++zeroSignalCount_;
    double r[9];
    // Stays the identity when the laser is off, so storeMatrices then records a position without
    // rotation.
    EyeMatrix(r, 3);
    // The transform is stored with the laser off too; a position that is not finite is not kept.
    double tracker[3] = {raw.trackerX, raw.trackerY, raw.trackerZ};
    if (!std::isfinite(tracker[0]) || !std::isfinite(tracker[1]) || !std::isfinite(tracker[2]))
        std::fill(tracker, tracker + 3, 0.0);
    D_VECTOR3 a{0.0, 0.0, 0.0};
    const D_VECTOR4 signals{raw.signalSum, info.spotX, raw.signalSum, info.spotY};
    // Signals that give no attitude measure nothing, as a record without the beam.
    laserOn_ = IsLaserOnKV(raw) && CalcAngles(signals, raw.levelSignal, a);
    if (laserOn_) {
        double t[9] = {};
        CalRotationMatrix(false, D_VECTOR3{tracker[0], tracker[1], tracker[2]}, a, r, t);
        // Needs the rotation just built: -r[6] and r[8] are the pair whose angle
        // angle_compensation uses as phi.
        CrossTalkComp(-r[6], r[8], sys, a);
        F_VECTOR2 scales{0.0f, 0.0f};
        probePrm_->getPNYscales(scales);
        info.pitch = static_cast<float>(scales.x * a.x * toDegrees);
        info.yaw = static_cast<float>(scales.y * a.y * toDegrees);
        info.roll = static_cast<float>(a.z * toDegrees);
        const Vec3 v = Mat3::fromRowMajor(r) * Vec3{tipOffset_.x, tipOffset_.y, tipOffset_.z};
        info.tipX = static_cast<float>(v[0]) + raw.trackerX;
        info.tipY = static_cast<float>(v[1]) + raw.trackerY;
        info.tipZ = static_cast<float>(v[2]) + raw.trackerZ;
        const double length = norm(v);
        if (length > 0.0) {
            // Points from the tip back to the probe: a turned offset of (0, 0, -100) gives (0, 0,
            // 1).
            info.dirX = -static_cast<float>(v[0] / length);
            info.dirY = -static_cast<float>(v[1] / length);
            info.dirZ = -static_cast<float>(v[2] / length);
        } else {
            info.dirX = info.dirY = 0.0f; // a zero tip offset has no direction
            info.dirZ = 1.0f;
        }
    } else {
        info.pitch = info.yaw = info.roll = 0.0f;
        info.tipX = info.tipY = info.tipZ = 0.0f;
        info.dirX = info.dirY = 0.0f;
        info.dirZ = 1.0f;
    }
    storeMatrices(r, tracker);
}

// Camera probe without a measurement: the roll of the level table alone.
void COrvKV::cameraLevelRoll(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info)
{
    // Sets the roll alone; the other angles and the tip in info keep what they held.
    const CKivoProbePRM& prm = *probePrm_;
    bool inRange = false;
    const float roll = CalcSpline(true, prm.getLevelXRawPointer(), prm.getLevelXCalibTable(), prm.getLevelXTableSize() - 1,
                                  raw.levelSignal, &inRange);
    info.roll = std::isfinite(roll) ? roll : 0.0f; // a level that is no number gives no roll
}

void COrvKV::cameraPath(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info, double* sys)
{
    const CKivoProbePRM& prm = *probePrm_;
    info.yawEncoder = encoderAngle(raw.yawCounts);
    info.rollEncoder = encoderAngle(raw.rollCounts);
    if (const int rows = prm.getEncoderRollCompTableSize(); rows > 0 && prm.getEncoderRollCompTable()) {
        // The shift has to come before the correction, so that the lookup lies within the table.
        info.rollEncoder = wrapIntoTable(info.rollEncoder, rows, prm.getEncoderRollCompTable());
        encoderCalibration(info.rollEncoder, rows, prm.getEncoderRollCompTable());
    }
    if (const int rows = prm.getEncoderYawCompTableSize(); rows > 0 && prm.getEncoderYawCompTable()) {
        info.yawEncoder = wrapIntoTable(info.yawEncoder, rows, prm.getEncoderYawCompTable());
        encoderCalibration(info.yawEncoder, rows, prm.getEncoderYawCompTable());
    }
    info.spotX = raw.signal1;
    info.spotY = raw.signal2;
    D_VECTOR3 a{0.0, 0.0, 0.0};
    const D_VECTOR4 signals{raw.signalSum, raw.signal1, raw.signalSum, raw.signal2};
    if (!IsLaserOnKV(raw) || !CalcAngles(signals, raw.levelSignal, a)) {
        laserOn_ = false; // signals that give no attitude measure nothing, as a record without the beam
        cameraLevelRoll(raw, info);
        return;
    }
    const double pitch = a.x * toDegrees, yaw = a.y * toDegrees, roll = a.z * toDegrees;
    // The tracker position goes in twice: SolidCubeError corrects 5 to 7 in place, while 8 to 10
    // keep the measured one for the rotation solve.
    double q[11] = {pitch, yaw, roll, info.rollEncoder, info.yawEncoder, raw.trackerX, raw.trackerY, raw.trackerZ,
                    raw.trackerX, raw.trackerY, raw.trackerZ};
    const int corrected = SolidCubeError(q, sys);
    // Angles and encoders are set again for the tip; the corrected q[5] to q[7] must stay.
    q[0] = pitch;
    q[1] = yaw;
    q[2] = roll;
    q[3] = info.rollEncoder;
    q[4] = info.yawEncoder;
    D_VECTOR3 tip{0.0, 0.0, 0.0}, dir{0.0, 0.0, 0.0};
    // The correction is tested first, so a record without a rotation goes no further. On failure
    // the stored matrices stay those of an earlier record, unlike in positionSensorPath, which
    // stores them with the laser off too.
    if (corrected != kv::ok || Cal_TipPosition3(q, sys, tip, dir) != kv::ok) {
        // No camera rotation for this record: it measures nothing, as one without the beam.
        laserOn_ = false;
        cameraLevelRoll(raw, info);
        return;
    }
    // The reported angles are those from CalcAngles; the compensation stays within the solve.
    info.pitch = static_cast<float>(pitch);
    info.yaw = static_cast<float>(yaw);
    info.roll = static_cast<float>(roll);
    info.tipX = static_cast<float>(tip.x);
    info.tipY = static_cast<float>(tip.y);
    info.tipZ = static_cast<float>(tip.z);
    info.dirX = static_cast<float>(dir.x);
    info.dirY = static_cast<float>(dir.y);
    info.dirZ = static_cast<float>(dir.z);
}
