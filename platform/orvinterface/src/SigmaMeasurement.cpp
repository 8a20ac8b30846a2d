/*
 * Reduces the position samples of one averaging period to a mean and its error figures, and queues
 * the results of finished triggers. evaluate is static and works only on its arguments; start,
 * stop, finished and take share the trigger count and the queue, which hands results out in the
 * order they were added.
 */
#include "SigmaMeasurement.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

Vec3 meanOf(const std::vector<Vec3>& samples)
{
    Vec3 sum;
    for (const Vec3& p : samples) {
        sum.x += p.x;
        sum.y += p.y;
        sum.z += p.z;
    }
    const double n = double(samples.size());
    return Vec3{sum.x / n, sum.y / n, sum.z / n};
}

double rmsDistance(const std::vector<Vec3>& samples, const Vec3& centre)
{
    double squares = 0.0;
    for (const Vec3& p : samples) {
        const double d = distanceBetween(p, centre);
        squares += d * d;
    }
    return std::sqrt(squares / double(samples.size()));
}

}  // namespace

SigmaMeasurement::Result SigmaMeasurement::evaluate(const std::vector<Vec3>& samples, int band)
{
    Result result;
    if (samples.empty())
        return result;
    const Vec3 firstMean = meanOf(samples);
    // An out-of-range band acts as the nearest limit. Samples at x = 0, 0, 0, 0, 10 have mean 2
    // and RMS distance 4, so band 1 drops the 10 and the second mean is 0.
    const double limit = double(std::clamp(band, minBand, maxBand)) * rmsDistance(samples, firstMean);
    std::vector<Vec3> kept;
    kept.reserve(samples.size());
    for (const Vec3& p : samples) {
        if (distanceBetween(p, firstMean) <= limit)
            kept.push_back(p);
    }
    // Coordinates that are not numbers fail every comparison above; falling back to all samples
    // avoids dividing by zero below.
    if (kept.empty())
        kept = samples;

    result.mean = meanOf(kept);
    double sum = 0.0;
    for (const Vec3& p : kept) {
        const double d = distanceBetween(p, result.mean);
        sum += d;
        result.maximumError = std::max(result.maximumError, d);
    }
    result.averageError = sum / double(kept.size());
    result.rmsError = rmsDistance(kept, result.mean);
    return result;
}

void SigmaMeasurement::start(std::uint32_t periodMs, int band)
{
    stop();
    active_ = true;
    periodMs_ = periodMs;
    band_ = band;
}

void SigmaMeasurement::stop()
{
    active_ = false;
    running_ = 0;
    results_.clear();
}

void SigmaMeasurement::finished(const Result& result)
{
    // A result can arrive after stop has zeroed the count, which must not go negative.
    if (running_ > 0)
        --running_;
    results_.push_back(result);
}

bool SigmaMeasurement::take(Result& result)
{
    if (results_.empty())
        return false;
    result = results_.front();
    results_.pop_front();
    return true;
}

}  // namespace orv
