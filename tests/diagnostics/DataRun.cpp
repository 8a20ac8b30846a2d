#include "DataRun.h"

#include "ProcedureClock.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
constexpr double fast = 50.0;
}

DataRun::DataRun()
{
    ProcedureClock::setSpeed(fast);
    ProcedureClock::setObserver([this](int nominalMs) {
        host.simulator().advanceClock(nominalMs);
        ++m_ticks;
        if (onTick)
            onTick(nominalMs);
    });
    m_previousHook = orv::setMessageHook([this](orv::MessageSeverity, const QString &, const QString &text) {
        deviceMessages << text;
    });
    host.simulator().setNoiseEnabled(false);
}

DataRun::~DataRun()
{
    orv::setMessageHook(m_previousHook);
    ProcedureClock::setObserver({});
    ProcedureClock::setSpeed(1.0);
}

bool DataRun::ticksUntil(const std::function<bool()> &predicate, int maxTicks)
{
    const int last = m_ticks + maxTicks;
    while (!predicate()) {
        if (m_ticks >= last)
            return false;
        QTest::qWait(1);
    }
    return true;
}

void DataRun::runTicks(int ticks)
{
    const int target = m_ticks + ticks;
    ticksUntil([&] { return m_ticks >= target; }, ticks + 1);
}

QStringList DataRun::calls(const QString &name)
{
    QStringList found;
    for (const QString &call : host.simulator().callLog()) {
        if (call.startsWith(name + QLatin1Char('(')))
            found << call;
    }
    return found;
}
