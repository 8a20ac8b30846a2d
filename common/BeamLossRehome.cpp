#include "BeamLossRehome.h"

#include <orvinterface/CORVDevice.h>

BeamLossRehome::BeamLossRehome(int limit) : homesPerLoss(limit < 0 ? 0 : limit)
{
}

void BeamLossRehome::reset()
{
    lost = false;
    homes = 0;
}

bool BeamLossRehome::tick(CORVDevice *device, bool beamGood, int smrIndex)
{
    if (beamGood) {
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
