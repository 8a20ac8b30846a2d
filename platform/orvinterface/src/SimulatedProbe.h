#pragma once

#include "KVProbeEngine.h"
#include "TrackerGeometry.h"

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace orv {

// The probe accessory (model 330) of the simulated tracker. Its parameter file is made once in
// the probe's folder; its measurements run through the probe compensation library, which gets
// the raw records from the probe's own thread, as the device library feeds it.
class SimulatedProbe {
public:
    // One record as the probe sees it: its attitude (degrees; pitch and yaw within +-9) and the
    // tracker's position of its reflector (mm).
    struct Pose {
        double pitch, yaw, roll;
        double x, y, z;
    };

    // The tip offset of the made-up probe, in the probe's frame (mm).
    static constexpr float tipOffset[3] = {10.5f, -20.25f, 150.0f};

    // Writes the parameter file "<serial>-KivoProbe.prm" into directory unless it is there,
    // loads the library and reads the file; null, with error telling why, on failure.
    static std::unique_ptr<SimulatedProbe> open(const QString& directory, int serial, QString* error);
    ~SimulatedProbe();
    SimulatedProbe(const SimulatedProbe&) = delete;
    SimulatedProbe& operator=(const SimulatedProbe&) = delete;

    // Feeds the records to the library and returns the mean of its tip positions; empty when
    // there were none.
    std::optional<Vec3> measure(const std::vector<Pose>& poses);

private:
    explicit SimulatedProbe(std::unique_ptr<KVProbeEngine> engine);
    void run();

    std::unique_ptr<KVProbeEngine> engine_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Pose> batch_;
    bool pending_ = false;
    bool stopping_ = false;
    std::optional<Vec3> result_;
    std::thread thread_;
};

}  // namespace orv
