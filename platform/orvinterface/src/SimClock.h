#pragma once

#include "SimulatorControl.h"

#include <QElapsedTimer>

#include <cstdint>

namespace orv {

// Simulated time in milliseconds since the device was made. In RealTime mode it follows
// the monotonic clock times a speed factor; in Manual mode it moves only by advance().
// Not locked: the tracker calls it under its own mutex.
class SimClock {
public:
    SimClock();

    // The speed factor named by VELTAR_SIM_SPEED (a positive number), else 1.
    static double speedFromEnvironment();

    std::int64_t nowMs() const;
    ClockMode mode() const { return mode_; }
    void setMode(ClockMode mode);
    double speed() const { return speed_; }
    void setSpeed(double factor);
    void advance(std::int64_t ms);
    // Manual mode: the clock reads ms from now on (a fresh run that starts at a known time).
    void restartAt(std::int64_t ms);
    // Real milliseconds until the simulated time atMs is reached; -1 when the clock does
    // not move by itself (Manual mode).
    std::int64_t realDelayUntil(std::int64_t atMs) const;

private:
    void rebase();

    ClockMode mode_ = ClockMode::RealTime;
    double speed_ = 1.0;
    double baseMs_ = 0.0;   // simulated time at the last rebase
    QElapsedTimer real_;    // real time since the last rebase
};

}  // namespace orv
