#pragma once

#include "BeamLossRehome.h"

class CORVDevice;
struct REALTIME_INFO;

// The re-home of the back-sight check pages: one home per loss of the beam (none while a home
// task runs, none while a check runs); while the tracker stays in Track with the beam path
// broken, a home on each tick on which no home task runs.
class TaskPageRehome
{
public:
    void reset() { rehome.reset(); }
    // Returns true when this tick sent a home command.
    bool tick(CORVDevice *device, const REALTIME_INFO &info, bool checkRunning, int smrIndex);
    bool beamLost() const { return rehome.beamLost(); }

private:
    BeamLossRehome rehome{1};
};
