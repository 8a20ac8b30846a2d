/*
 * Decides on each tick whether the wrapped re-home logic is reset or run.
 */
#include "TaskPageRehome.h"

#include <orvinterface/ORVRecords.h>

bool TaskPageRehome::tick(CORVDevice *device, const REALTIME_INFO &info, bool checkRunning, int smrIndex)
{
    const bool tracking = info.operationMode == ORV_MODE_TRACK;
    const bool beamGood = !info.pathError && tracking;
    bool homed = false;
    if (beamGood)
        rehome.reset();
    else if (!checkRunning)
        homed = rehome.tick(device, false, smrIndex);
    // Forgets the loss just handled, so the next tick may home again.
    if (info.pathError && tracking)
        rehome.reset();
    return homed;
}
