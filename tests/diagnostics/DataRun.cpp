/*
 * Hooks one fake host up to the shared procedure clock and message hook for the object's lifetime,
 * so two runs must not overlap. Each observed interval advances the simulator, then the tick
 * count, then calls onTick. The waiting methods spin the event loop and watch that count; the
 * static file helpers use none of this state.
 */
#include "DataRun.h"

#include "ProcedureClock.h"
#include "TestWait.h"

#include <QFile>
#include <QProcess>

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
    // The simulated clock ran in real time until the host made it manual: move it on to a whole
    // second, so that every run sees the same times.
    host.simulator().advanceClock(1000 - host.simulator().clockMs() % 1000);
}

DataRun::~DataRun()
{
    // The hook and the observer both capture this, so they go before the members they use.
    orv::setMessageHook(m_previousHook);
    ProcedureClock::setObserver({});
    ProcedureClock::setSpeed(1.0);
}

bool DataRun::ticksUntil(const std::function<bool()> &predicate, int maxTicks)
{
    // Counted from the current tick: at tick 40 with maxTicks 200, waiting ends at 240. Only ticks
    // use up the limit, so a poll must be running.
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
    // The limit lies one tick past the target, so the predicate ends the wait.
    ticksUntil([&] { return m_ticks >= target; }, ticks + 1);
}

QStringList DataRun::calls(const QString &name)
{
    QStringList found;
    for (const QString &call : host.simulator().callLog()) {
        // The bracket keeps out longer names with the same beginning.
        if (call.startsWith(name + QLatin1Char('(')))
            found << call;
    }
    return found;
}

QByteArray DataRun::golden(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (qEnvironmentVariableIsSet("VELTAR_WRITE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
        file.write(text);
        file.close();
    }
    // The marker keeps an unreadable file from matching empty output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing golden file>");
}

QByteArray DataRun::descrambled(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(SCRAMBLE_SCRIPT), QStringLiteral("descramble"), QStringLiteral("4713"), path});
    if (!python.waitForFinished(TestWait::kMs) || python.exitCode() != 0)
        return "<descrambling failed: " + python.readAllStandardError() + ">";
    return python.readAllStandardOutput();
}
