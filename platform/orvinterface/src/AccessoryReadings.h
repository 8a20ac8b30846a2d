#pragma once

#include "ORVRecords.h"

#include <cstdint>

namespace orv {

// What the attached accessory adds to the real-time record, by model: attitude and level of
// every six-degree-of-freedom accessory, the encoder angles and optics centroid of the probes,
// the DRX's own level, angles and operation mode, the probe's buttons and the indicator.
class AccessoryReadings {
public:
    static constexpr int drxOwnMode = -1000;

    struct Pose {
        double pitch = 0.0;
        double yaw = 0.0;
        double roll = 0.0;
        double tiltX = 0.0;
        double tiltY = 0.0;
    };

    static bool isSixDof(ORVDEVICE_MODEL model);

    void setProbeButtons(bool triggerPressed, int stylus)
    {
        trigger_ = triggerPressed;
        stylus_ = std::uint8_t(stylus);
    }
    void setIndicator(int indicator) { indicator_ = std::uint8_t(indicator); }
    void setDrxOperationMode(int mode) { drxMode_ = mode; }

    // Fills the accessory's fields; the accessory is seen only while the beam is on it.
    void fill(REALTIME_INFO& info, ORVDEVICE_MODEL model, const Pose& pose, bool inBeam) const;

private:
    bool trigger_ = false;
    std::uint8_t stylus_ = 0;
    std::uint8_t indicator_ = 0;
    int drxMode_ = drxOwnMode;
};

}  // namespace orv
