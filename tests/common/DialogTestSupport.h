#pragma once

#include "DataSampler.h"
#include "MainWindow.h"
#include "MainWindowHarness.h"

#include <orvinterface/SimulatorControl.h>

#include <QStringList>

// What the dialog tests need beyond the main window harness.
namespace DialogTestSupport {

constexpr double inchFactor = 0.039370007874;

// Runs the simulated clock in task-length steps until done(), for at most 20 simulated seconds.
template <typename Done>
bool runUntil(MainWindowHarness &harness, Done done)
{
    for (int step = 0; step < 400; ++step) {
        if (done())
            return true;
        harness.advance();
    }
    return done();
}

// The device calls named `name` that the simulated tracker logged: "Name(arguments) -> result".
inline QStringList calls(MainWindowHarness &harness, const QString &name)
{
    QStringList found;
    for (const QString &line : harness.simulator().callLog()) {
        if (line.startsWith(name + QLatin1Char('(')))
            found << line;
    }
    return found;
}

// Waits until the sampler holds a record taken after now.
inline bool awaitFreshSample(MainWindowHarness &harness)
{
    REALTIME_INFO first;
    harness.window()->dataSampler()->getSnapshot(first);
    return harness.waitForSample([&](const REALTIME_INFO &info) { return info.timeStamp != first.timeStamp; });
}

// The user chooses inches in the settings.
inline void showInches(MainWindowHarness &harness)
{
    harness.chooseUnit("comboBox", QStringLiteral("Inch"));
}

} // namespace DialogTestSupport
