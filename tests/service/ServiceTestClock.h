#pragma once

#include "FakeProcedureHost.h"
#include "ProcedureClock.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

// Runs the service dialogs' nominal waits and ticks fast and moves the simulated tracker's clock
// by as much, for as long as it lives.
class ServiceTestClock
{
public:
    explicit ServiceTestClock(FakeProcedureHost &host, double speed = 1000.0)
    {
        ProcedureClock::setSpeed(speed);
        ProcedureClock::setObserver([&host](int ms) { host.simulator().advanceClock(ms); });
    }
    ~ServiceTestClock()
    {
        ProcedureClock::setObserver({});
        ProcedureClock::setSpeed(1.0);
    }
    ServiceTestClock(const ServiceTestClock &) = delete;
    ServiceTestClock &operator=(const ServiceTestClock &) = delete;
};

// Forgets what earlier tests asked of the message box, file dialog and sound seams.
inline void resetServiceSeams()
{
    MessageBox::clearShown();
    MessageBox::clearAnswers();
    FileDialog::clearAnswers();
    SoundCue::clearRequested();
}
