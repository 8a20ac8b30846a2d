/*
 * Computes simulated time as a base value plus, in real-time mode, the real time elapsed since
 * then multiplied by the speed. Changing the mode or speed, or advancing, first folds the elapsed
 * part into the base, so the reading does not jump.
 */
#include "SimClock.h"

#include <QtGlobal>

#include <cmath>

namespace orv {

SimClock::SimClock()
    : speed_(speedFromEnvironment())
{
    real_.start();
}

double SimClock::speedFromEnvironment()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("VELTAR_SIM_SPEED").toDouble(&ok);
    return ok && factor > 0.0 && std::isfinite(factor) ? factor : 1.0;
}

std::int64_t SimClock::nowMs() const
{
    if (mode_ == ClockMode::Manual)
        return static_cast<std::int64_t>(baseMs_);
    return static_cast<std::int64_t>(baseMs_ + double(real_.nsecsElapsed()) / 1e6 * speed_);
}

void SimClock::rebase()
{
    // The time must be read before the timer restarts, or the elapsed part would be lost.
    baseMs_ = double(nowMs());
    real_.restart();
}

void SimClock::setMode(ClockMode mode)
{
    // Rebasing comes first because nowMs must still use the old mode.
    rebase();
    mode_ = mode;
}

void SimClock::setSpeed(double factor)
{
    // Written as a negation so that not-a-number is refused too.
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    rebase();
    speed_ = factor;
}

void SimClock::advance(std::int64_t ms)
{
    if (ms <= 0)
        return;
    rebase();
    baseMs_ += double(ms);
}

void SimClock::restartAt(std::int64_t ms)
{
    baseMs_ = double(ms);
    real_.restart();
}

std::int64_t SimClock::realDelayUntil(std::int64_t atMs) const
{
    if (mode_ == ClockMode::Manual)
        return -1;
    const std::int64_t remaining = atMs - nowMs();
    if (remaining <= 0)
        return 0;
    // Rounded up so that a timer does not fire early: 10 ms at speed 4 is 2.5, so 3.
    return static_cast<std::int64_t>(std::ceil(double(remaining) / speed_));
}

}  // namespace orv
