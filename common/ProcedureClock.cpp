/*
 * Turns nominal durations into real ones by dividing them by a speed factor, and reports elapsed
 * nominal time to one process-wide observer. The two speeds and the manual flag are atomics that
 * every conversion reads afresh, so a change takes effect from the next call on. sleep() joins
 * both halves: it waits the real time, then reports the nominal time.
 */
#include "ProcedureClock.h"

#include <QThread>

#include <atomic>
#include <cmath>

namespace {

std::atomic<double> clockSpeed{1.0};
std::atomic<double> trackerClockSpeed{1.0};
std::atomic<bool> manualClock{false};

ProcedureClock::Observer &observer()
{
    static ProcedureClock::Observer installed;
    return installed;
}

double validSpeed(double factor)
{
    // Zero, negative, infinite and NaN factors become 1, so scaledMs() has a usable divisor.
    return (std::isfinite(factor) && factor > 0.0) ? factor : 1.0;
}

int scaledMs(int nominalMs, double speed)
{
    if (manualClock)
        return 0;
    const double scaled = std::round(nominalMs / speed);
    // 20 ms at speed 100 rounds to 0 and returns 1; the upper cap keeps the cast within int.
    return scaled < 1.0 ? 1 : static_cast<int>(std::fmin(scaled, 2147483647.0));
}

} // namespace

void ProcedureClock::setSpeed(double factor)
{
    clockSpeed = validSpeed(factor);
}

double ProcedureClock::speed()
{
    return clockSpeed;
}

void ProcedureClock::setObserver(Observer newObserver)
{
    observer() = std::move(newObserver);
}

void ProcedureClock::setManual(bool manual)
{
    manualClock = manual;
}

bool ProcedureClock::manual()
{
    return manualClock;
}


int ProcedureClock::realMs(int nominalMs)
{
    return scaledMs(nominalMs, clockSpeed.load());
}

void ProcedureClock::setTrackerSpeed(double factor)
{
    trackerClockSpeed = validSpeed(factor);
}

double ProcedureClock::trackerSpeed()
{
    return trackerClockSpeed;
}

int ProcedureClock::trackerRealMs(int nominalMs)
{
    // The factors multiply: 1000 ms at speeds 2 and 5 lasts 100 ms.
    return scaledMs(nominalMs, clockSpeed.load() * trackerClockSpeed.load());
}

void ProcedureClock::sleep(int nominalMs)
{
    if (nominalMs <= 0)
        return;
    if (!manualClock)
        QThread::msleep(static_cast<unsigned long>(realMs(nominalMs)));
    passed(nominalMs);
}

void ProcedureClock::passed(int nominalMs)
{
    if (observer())
        observer()(nominalMs);
}
