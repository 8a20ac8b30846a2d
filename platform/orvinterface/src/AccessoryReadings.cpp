/*
 * Copies the pose of the attached accessory into the real-time record, choosing the fields by
 * device model. The DRX operation mode is written first, beam or not; everything after it needs a
 * six-degree-of-freedom accessory in the beam. Fields that are skipped keep what the caller had in
 * the record.
 */
#include "AccessoryReadings.h"

namespace orv {
namespace {

bool isDrx(ORVDEVICE_MODEL model)
{
    return model == ORV_MODEL_DRX || model == ORV_MODEL_DRX2;
}

bool hasProbeOptics(ORVDEVICE_MODEL model)
{
    return model == ORV_MODEL_KIVO_PROBE || model == ORV_MODEL_KV360 || model == ORV_MODEL_KS360
           || model == ORV_MODEL_LUMOPROBE || model == ORV_MODEL_LUMOPROBE2;
}

}  // namespace

// Works by exclusion, so a model added to the enumeration counts as six-degree-of-freedom until it
// is listed here.
bool AccessoryReadings::isSixDof(ORVDEVICE_MODEL model)
{
    return model != ORV_MODEL_NONE && model != ORV_MODEL_KIVOSCAN3D;
}

void AccessoryReadings::fill(REALTIME_INFO& info, ORVDEVICE_MODEL model, const Pose& pose, bool inBeam) const
{
    if (isDrx(model))
    {
        // The beam decides the mode only while drxMode_ holds the drxOwnMode marker; any other
        // value wins.
        const int ownMode = inBeam ? int(ORV_MODE_TRACK) : int(ORV_MODE_IDLE);
        info.drxOperationMode = std::int16_t(drxMode_ != drxOwnMode ? drxMode_ : ownMode);
    }
    if (!isSixDof(model) || !inBeam)
        return;
    info.accPitch = pose.pitch;
    info.accYaw = pose.yaw;
    info.accRoll = pose.roll;
    info.accLevelX = float(pose.tiltX);
    if (isDrx(model)) {
        info.drxLevelY = float(pose.tiltY);
        // Yaw 30 gives azimuth 210, and pitch 10 gives elevation -10.
        info.drxAzimuth = float(pose.yaw + 180.0);
        info.drxElevation = float(-pose.pitch);
        return;
    }
    if (hasProbeOptics(model)) {
        info.accEncoderYaw = float(pose.yaw);
        info.accEncoderRoll = float(pose.roll);
        info.centroidX = float(0.0125 + 0.001 * pose.pitch);
        info.centroidY = float(-0.0075 + 0.001 * pose.yaw);
        info.accIndicator = indicator_;
        info.probeTrigger = trigger_ ? 1 : 0;
        info.probeStylus = stylus_;
    }
}

}  // namespace orv
