#include "ProcedureClock.h"

#include <QThread>

#include <atomic>
#include <cmath>

namespace {

std::atomic<double> clockSpeed{1.0};
std::atomic<bool> manualClock{false};

ProcedureClock::Observer &observer()
{
    static ProcedureClock::Observer installed;
    return installed;
}

} // namespace

void ProcedureClock::setSpeed(double factor)
{
    clockSpeed = (std::isfinite(factor) && factor > 0.0) ? factor : 1.0;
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
    if (manualClock)
        return 0;
    const double scaled = std::round(nominalMs / clockSpeed.load());
    return scaled < 1.0 ? 1 : static_cast<int>(std::fmin(scaled, 2147483647.0));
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
