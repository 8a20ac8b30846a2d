#pragma once

#include <orvinterface/SimulatorControl.h>

#include <QStringList>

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
