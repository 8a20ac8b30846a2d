#pragma once

#include "AccessoryReadings.h"
#include "AdmErrorModel.h"
#include "ORVRecords.h"
#include "TrackerGeometry.h"

#include <cstdint>
#include <deque>
#include <random>

namespace orv {

// The physical tracker: head angles, the target, the beam, the distance meters, the
// environment. It turns its state into real-time records; tasks and the operator change
// the state. Not locked: the simulated tracker calls it under its own mutex.
class TrackerModel {
public:
    enum class DistanceSource {
        None,     // no valid distance (beam broken since the last home or search)
        Ifm,      // interferometer, established by a home
        AdmOnly,  // absolute distance meter, established by a target search
    };

    TrackerModel();

    // The birdbath nest of an SMR size (0 = 1.5", 1 = 0.5", 2 = 7/8"), true geometry.
    static Polar nest(int smrIndex);
    static std::int64_t slewTimeMs(const Polar& from, const Polar& to);

    void setNoiseSeed(std::uint32_t seed)
    {
        random_.seed(seed);
        normal_.reset();   // a value kept from the generator before would follow the new seed
    }
    void setNoiseEnabled(bool enabled) { noiseEnabled_ = enabled; }
    void setExtraNoise(double mm) { extraNoiseMm_ = mm; }

    Vec3 target() const { return target_; }
    // The operator puts the target at p. With the beam on the target in Track mode the head
    // follows it; otherwise a target that moves leaves the beam.
    void moveTarget(const Vec3& p, std::int64_t nowMs);
    // The operator sets the target down at p without the tracker noticing (no beam change).
    void placeTarget(const Vec3& p) { target_ = p; }

    Polar headAngles(std::int64_t nowMs) const;
    bool headMoving(std::int64_t nowMs) const { return nowMs < slewEndMs_; }
    // The head turns to (azimuth, elevation), arriving at endMs; the beam leaves the target.
    void startSlew(double azimuth, double elevation, std::int64_t nowMs, std::int64_t endMs);
    // The head stops where it is (an aborted move).
    void stopSlew(std::int64_t nowMs);

    bool beamOnTarget() const { return locked_; }
    DistanceSource distanceSource() const { return distanceSource_; }
    // The head points at the target and tracks it; ifmOffsetMm is the difference between
    // the distance the tracker believes and the true one.
    void lockOnTarget(std::int64_t nowMs, DistanceSource source, double ifmOffsetMm = 0.0);
    void breakBeam(std::int64_t nowMs);
    // The beam left the target at some moment after fromMs and up to toMs (a record averaged
    // over that period holds no valid distance, whatever the beam does by its end).
    bool beamLostBetween(std::int64_t fromMs, std::int64_t toMs) const;
    // The tracker measures a distance now: the beam holds the target and a distance source runs.
    bool distanceValid() const { return locked_ && distanceSource_ != DistanceSource::None; }

    // The head sights in back face (during a back-sight check).
    bool backFace() const { return backFace_; }
    void setBackFace(bool back) { backFace_ = back; }

    std::uint32_t mode() const { return mode_; }
    void setMode(std::uint32_t mode) { mode_ = mode; }

    AdmErrorModel& adm() { return adm_; }
    const AdmErrorModel& adm() const { return adm_; }

    // The ADM's temperature and its drift. From clock 0 (power on) the ADM warms up above the
    // air: air + 8 degC x (1 - exp(-t / 25 min)); its sensor reads 0.05 V per degC. Its distance
    // drifts by warmUpSlope mm per volt of sensor change until kneeMs, by settledSlope after.
    struct ThermalDrift {
        double warmUpSlopeMmPerV = 0.0;
        double settledSlopeMmPerV = 0.0;
        std::int64_t kneeMs = 3600 * 1000;
    };
    void setThermalDrift(const ThermalDrift& drift) { thermal_ = drift; }
    static double airTemperatureC(std::int64_t nowMs);
    static double admSensorVolts(std::int64_t nowMs);
    double thermalDriftMm(std::int64_t nowMs) const;
    void setAccessoryModel(ORVDEVICE_MODEL model) { accessory_ = model; }
    // The attitude of a six-degree-of-freedom accessory, degrees.
    void setAccessoryAttitude(double pitch, double yaw, double roll)
    {
        accessoryAttitude_[0] = pitch;
        accessoryAttitude_[1] = yaw;
        accessoryAttitude_[2] = roll;
    }
    void setLoopbackPattern(bool on) { loopback_ = on; }
    AccessoryReadings& accessoryReadings() { return accessoryReadings_; }
    // Without a weather station the air values are fixed defaults, not measurements.
    void setWeatherStation(bool present) { weatherStation_ = present; }

    // Level: the tilt of the tracker in degrees, and the virtual level frame in use.
    double tiltX() const { return tiltX_; }
    double tiltY() const { return tiltY_; }
    void applyLevelFrame(bool applied, double levelX = 0.0, double levelY = 0.0);

    // One real-time record at nowMs; noiseScale < 1 for averaged records.
    REALTIME_INFO sample(std::int64_t nowMs, double noiseScale = 1.0);

private:
    double noise(double sigma, double scale);
    Vec3 toLevelFrame(const Vec3& v) const;
    void fillEnvironment(REALTIME_INFO& info, std::int64_t nowMs, double scale);
    void fillAccessory(REALTIME_INFO& info) const;

    std::mt19937 random_;
    std::normal_distribution<double> normal_;
    bool noiseEnabled_ = true;
    double extraNoiseMm_ = 0.0;

    Vec3 target_;
    Polar slewFrom_;
    Polar slewTo_;
    std::int64_t slewStartMs_ = 0;
    std::int64_t slewEndMs_ = 0;

    bool locked_ = false;
    void noteBeamLoss(std::int64_t nowMs);
    // The latest moments the beam left the target, oldest first; enough for any averaging period.
    std::deque<std::int64_t> beamLossesMs_;
    DistanceSource distanceSource_ = DistanceSource::None;
    double ifmOffsetMm_ = 0.0;
    double lastDistanceMm_ = 0.0;
    double lastAdmMm_ = 0.0;
    std::uint32_t mode_ = ORV_MODE_IDLE;
    bool backFace_ = false;

    AdmErrorModel adm_;
    ThermalDrift thermal_;
    ORVDEVICE_MODEL accessory_ = ORV_MODEL_NONE;
    double accessoryAttitude_[3] = {2.5, -1.25, 0.75};
    bool loopback_ = false;
    AccessoryReadings accessoryReadings_;
    bool weatherStation_ = true;

    double tiltX_ = 0.0123;
    double tiltY_ = -0.0087;
    bool levelApplied_ = false;
    double levelX_ = 0.0;
    double levelY_ = 0.0;
};

}  // namespace orv
