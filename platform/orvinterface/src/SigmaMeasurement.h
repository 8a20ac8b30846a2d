#pragma once

#include "TrackerGeometry.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace orv {

// The tracker's sigma service: once started with an averaging period and a sigma band, each
// trigger averages the position over the period and yields the mean position with the average,
// maximum and RMS distance of the samples from it. Samples farther from the mean than band
// times the RMS distance are left out before the figures are taken (band 1 to 5).
class SigmaMeasurement {
public:
    struct Result {
        Vec3 mean;
        double averageError = 0.0;
        double maximumError = 0.0;
        double rmsError = 0.0;
        bool beamBroken = false;   // a sample of the period had no valid distance
    };

    static constexpr int minBand = 1;
    static constexpr int maxBand = 5;
    static constexpr std::int64_t sampleIntervalMs = 10;
    static constexpr std::uint32_t maxPeriodMs = 60000;

    static bool validBand(int band) { return band >= minBand && band <= maxBand; }
    static bool validPeriod(std::uint32_t periodMs) { return periodMs > 0 && periodMs <= maxPeriodMs; }
    // The figures of one period's samples (not empty).
    static Result evaluate(const std::vector<Vec3>& samples, int band);

    void start(std::uint32_t periodMs, int band);
    void stop();
    bool active() const { return active_; }
    std::uint32_t periodMs() const { return periodMs_; }
    int band() const { return band_; }

    // Triggers whose period has not ended yet.
    int running() const { return running_; }
    void triggered() { ++running_; }
    void finished(const Result& result);
    // The oldest result not yet read; false when there is none.
    bool take(Result& result);

private:
    bool active_ = false;
    std::uint32_t periodMs_ = 0;
    int band_ = 0;
    int running_ = 0;
    std::deque<Result> results_;
};

}  // namespace orv
