/*
 * Decides on each tick whether to send the tracker home while the beam is lost, sharing one count
 * between automatic homes and the page's own. A good beam clears that count, except while the
 * page's own home still runs.
 */
#include "BeamLossRehome.h"

#include <orvinterface/CORVDevice.h>

BeamLossRehome::BeamLossRehome(int limit) : homesPerLoss(limit < 0 ? 0 : limit)
{
}

void BeamLossRehome::reset()
{
    lost = false;
    homes = 0;
    ownHomeSent = false;
}

bool BeamLossRehome::tick(CORVDevice *device, bool beamGood, int smrIndex)
{
    // With a good beam and no own home pending the task cannot change the result, so the device is
    // not asked.
    const bool taskMatters = device && (!beamGood || ownHomeSent);
    return tick(device, taskMatters ? device->getCurrentTask() : 0, beamGood, smrIndex);
}

bool BeamLossRehome::tick(CORVDevice *device, int currentTask, bool beamGood, int smrIndex)
{
    if (beamGood) {
        // The page's own home has only just started: the beam it sees is the one the home takes.
        if (!(ownHomeSent && device && currentTask == kHomeTask))
            reset();
        return false;
    }
    lost = true;
    if (!device || currentTask == kHomeTask)
        return false;
    // With a limit of 2, the third tick that finds no home running sends nothing.
    if (homesPerLoss != 0 && homes >= homesPerLoss)
        return false;
    ++homes;
    device->Home(smrIndex);
    return true;
}

bool BeamLossRehome::homesUsedUp(int currentTask) const
{
    return lost && homesPerLoss != 0 && homes >= homesPerLoss && currentTask != kHomeTask;
}

void BeamLossRehome::homeSent()
{
    lost = true;
    homes = 1;
    ownHomeSent = true;
}
