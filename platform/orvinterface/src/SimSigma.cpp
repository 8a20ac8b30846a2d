// The simulated tracker's sigma measurement, and call failures a test injects (also writes that
// answer success and change nothing).

#include "SimulatedTracker.h"

#include "ORVErrors.h"

#include <algorithm>

namespace orv {

int SimulatedTracker::injectedFailure(const char* operation)
{
    if (injectedFailures_.empty())   // the usual case: no name to convert and look up
        return ORV_OK;
    const auto found = injectedFailures_.find(QLatin1String(operation));
    if (found == injectedFailures_.end())
        return ORV_OK;
    if (found->second.passing > 0) {
        --found->second.passing;
        return ORV_OK;
    }
    const int code = found->second.code;
    if (--found->second.times <= 0)
        injectedFailures_.erase(found);
    return code;
}

bool SimulatedTracker::callIgnored(const char* operation)
{
    if (ignoredCalls_.empty())
        return false;
    const auto found = ignoredCalls_.find(QLatin1String(operation));
    if (found == ignoredCalls_.end())
        return false;
    if (--found->second <= 0)
        ignoredCalls_.erase(found);
    return true;
}

void SimulatedTracker::ignoreNextCall(const QString& operation, int times)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (times <= 0)
        ignoredCalls_.erase(operation);
    else
        ignoredCalls_[operation] = times;
}

void SimulatedTracker::failNextCall(const QString& operation, int errorCode, int times, int after)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (times <= 0 || errorCode == ORV_OK)
        injectedFailures_.erase(operation);
    else
        injectedFailures_[operation] = InjectedFailure{errorCode, times, std::max(0, after)};
}

int SimulatedTracker::startSigma(std::uint32_t periodMs, void*& handle, int band, bool synchronous)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3").arg(periodMs).arg(band).arg(synchronous ? "true" : "false");
    if (!connected_)
        return logged("startSigmaMeasure", args, ORV_ERR_NOT_CONNECTED);
    if (const int fault = injectedFailure("startSigmaMeasure"))
        return logged("startSigmaMeasure", args, fault);
    if (synchronous || !SigmaMeasurement::validPeriod(periodMs) || !SigmaMeasurement::validBand(band))
        return logged("startSigmaMeasure", args, ORV_ERR_INVALID_ARGUMENT);
    sigma_.start(periodMs, band);
    ++sigmaGeneration_;
    lastSigmaDueMs_ = 0;
    handle = &sigma_;
    return logged("startSigmaMeasure", args, ORV_OK);
}

// Called by trigger() with the mutex held, when no capture is armed and the sigma measurement runs.
int SimulatedTracker::sigmaTriggerLocked()
{
    if (!model_.beamOnTarget())
        return ORV_ERR_BEAM_BROKEN;
    const std::int64_t from = std::max(now(), lastSigmaDueMs_);
    const std::int64_t to = from + std::int64_t(sigma_.periodMs());
    lastSigmaDueMs_ = to;
    sigma_.triggered();
    const std::uint64_t generation = sigmaGeneration_;
    events_.schedule(to, [this, generation, from, to] { finishSigma(generation, from, to); });
    wake();
    return ORV_OK;
}

void SimulatedTracker::finishSigma(std::uint64_t generation, std::int64_t fromMs, std::int64_t toMs)
{
    if (generation != sigmaGeneration_ || !sigma_.active())
        return;
    // The samples' noise depends only on the seed and on the result's number, not on how many
    // real-time records were read meanwhile: a scripted run gives the same figures every time.
    TrackerModel sampler = model_;
    sampler.setNoiseSeed(sigmaSeed_ + ++sigmaResults_);
    std::vector<Vec3> samples;
    bool beamBroken = false;
    for (std::int64_t at = fromMs; at < toMs; at += SigmaMeasurement::sampleIntervalMs) {
        const REALTIME_INFO record = sampler.sample(at);
        beamBroken = beamBroken || record.distanceError;
        samples.push_back(Vec3{record.x, record.y, record.z});
    }
    SigmaMeasurement::Result result = SigmaMeasurement::evaluate(samples, sigma_.band());
    result.beamBroken = beamBroken;
    sigma_.finished(result);
    // The scripted operator carries the target on to the next station of the scenario.
    if (scriptedOperator_)
        operatorStep();
}

int SimulatedTracker::sigmaResult(D_VECTOR3& position, bool& running, bool& beamBroken, double& average,
                                  double& maximum, double& rms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("getSigmaMeasurement", QString(), ORV_ERR_NOT_CONNECTED);
    if (!sigma_.active())
        return logged("getSigmaMeasurement", QString(), ORV_ERR_SIGMA_NOT_STARTED);
    SigmaMeasurement::Result result;
    if (!sigma_.take(result))
        return ORV_ERR_NO_SIGMA_RESULT;   // polled every tick: not logged
    position.x = result.mean.x;
    position.y = result.mean.y;
    position.z = result.mean.z;
    running = sigma_.running() > 0;
    beamBroken = result.beamBroken;
    average = result.averageError;
    maximum = result.maximumError;
    rms = result.rmsError;
    return logged("getSigmaMeasurement", QString(), ORV_OK);
}

}  // namespace orv

namespace orv {

// Accessory readings a test sets.

void SimulatedTracker::setProbeButtons(bool triggerPressed, int stylus)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.accessoryReadings().setProbeButtons(triggerPressed, stylus);
}

void SimulatedTracker::setAccessoryIndicator(int indicator)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.accessoryReadings().setIndicator(indicator);
}

void SimulatedTracker::setDrxOperationMode(int mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.accessoryReadings().setDrxOperationMode(mode);
}

}  // namespace orv

namespace orv {

// Clock.

void SimulatedTracker::startManualClockAt(std::int64_t ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    clock_.setMode(ClockMode::Manual);
    clock_.restartAt(ms);
    eventNowMs_ = ms;
}

}  // namespace orv
