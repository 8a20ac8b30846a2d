#pragma once

#include "FakeProcedureHost.h"

#include <orvinterface/ORVMessageHook.h>

#include <QStringList>

#include <functional>

// One data collection run over the fake host: the poll timers run fast and every nominal interval
// they let pass moves the simulated clock on by as much, so counts of ticks, not real time,
// decide what happens. The device library's messages are recorded.
class DataRun
{
public:
    DataRun();
    ~DataRun();
    DataRun(const DataRun &) = delete;
    DataRun &operator=(const DataRun &) = delete;

    FakeProcedureHost host;
    QStringList deviceMessages;
    // Called after every nominal interval (the end of each poll tick), after the clock moved.
    std::function<void(int nominalMs)> onTick;

    // Lets the timers run until the predicate holds; false after maxTicks ticks.
    bool ticksUntil(const std::function<bool()> &predicate, int maxTicks = 2000);
    // Lets exactly this many poll ticks of the given length pass.
    void runTicks(int ticks);
    int ticks() const { return m_ticks; }

    // The device calls of one name since the log was cleared, with their arguments.
    QStringList calls(const QString &name);
    int callCount(const QString &name) { return host.simulator().callCount(name); }

    // The golden file's bytes; with VELTAR_WRITE_GOLDEN set, text is written there first.
    static QByteArray golden(const QString &path, const QByteArray &text);
    // A scrambled diagnostic data file as plain text.
    static QByteArray descrambled(const QString &path);

private:
    int m_ticks = 0;
    orv::MessageHook m_previousHook;
};
