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
    if (beamGood) {
        // The page's own home has only just started: the beam it sees is the one the home takes.
        if (!(ownHomeSent && device && device->getCurrentTask() == kHomeTask))
            reset();
        return false;
    }
    lost = true;
    if (!device || device->getCurrentTask() == kHomeTask)
        return false;
    if (homesPerLoss != 0 && homes >= homesPerLoss)
        return false;
    ++homes;
    device->Home(smrIndex);
    return true;
}

bool BeamLossRehome::homesUsedUp(CORVDevice *device) const
{
    return lost && homesPerLoss != 0 && homes >= homesPerLoss && device && device->getCurrentTask() != kHomeTask;
}

void BeamLossRehome::homeSent()
{
    lost = true;
    homes = 1;
    ownHomeSent = true;
}
