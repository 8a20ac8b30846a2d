#pragma once

#include <orvinterface/SimulatorControl.h>

#include <QStringList>

#include <algorithm>

// The calls named `name` that the simulated tracker logged, oldest first: "Name(arguments) -> result".
inline QStringList callsNamed(orv::SimulatorControl &simulator, const QString &name)
{
    QStringList calls;
    for (const QString &call : simulator.callLog())
        if (call.startsWith(name + QLatin1Char('(')))
            calls << call;
    return calls;
}

inline int countCalls(orv::SimulatorControl &simulator, const QString &name)
{
    return callsNamed(simulator, name).size();
}

// The calls the simulated tracker logged, oldest first, without the real-time record polls
// ("getRTData") that the main window's sampler thread makes every few milliseconds on its own.
inline QStringList callsBesidesPolling(orv::SimulatorControl &simulator)
{
    QStringList calls = simulator.callLog();
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const QString &call) { return call.startsWith(QLatin1String("getRTData(")); }),
                calls.end());
    return calls;
}
