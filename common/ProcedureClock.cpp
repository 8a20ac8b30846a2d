#include "ProcedureClock.h"

#include <QThread>

#include <atomic>
#include <cmath>

namespace {

std::atomic<double> clockSpeed{1.0};

} // namespace

void ProcedureClock::setSpeed(double factor)
{
    clockSpeed = (std::isfinite(factor) && factor > 0.0) ? factor : 1.0;
}

double ProcedureClock::speed()
{
    return clockSpeed;
}

int ProcedureClock::realMs(int nominalMs)
{
    const double scaled = std::round(nominalMs / clockSpeed.load());
    return scaled < 1.0 ? 1 : static_cast<int>(std::fmin(scaled, 2147483647.0));
}

void ProcedureClock::sleep(int nominalMs)
{
    if (nominalMs > 0)
        QThread::msleep(static_cast<unsigned long>(realMs(nominalMs)));
}
