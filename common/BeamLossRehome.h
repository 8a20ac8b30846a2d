#pragma once

#include <orvinterface/ORVRecords.h>

class CORVDevice;

// The procedure pages' automatic re-home after a beam loss. On each tick the page says whether
// its beam is good; while it is not, the tracker is sent home whenever no home task runs, up to
// a number of homes per loss (0: no limit). A good beam ends the loss and restarts the count;
// a page resets the helper when it is shown.
class BeamLossRehome
{
public:
    static constexpr int kHomeTask = ORV_TASK_HOME;

    explicit BeamLossRehome(int homesPerLoss = 0);

    void reset();
    // Returns true when this tick sent a home command. Reads the tracker's task when it needs it.
    bool tick(CORVDevice *device, bool beamGood, int smrIndex);
    // The same with the tracker's task (ORV_TASK_CODE, 0 for none) the page read on this tick.
    bool tick(CORVDevice *device, int currentTask, bool beamGood, int smrIndex);
    // The page has sent a home of its own, which takes the beam off the target: it is the first
    // home of that loss.
    void homeSent();

    bool beamLost() const { return lost; }
    int homesThisLoss() const { return homes; }
    // The loss goes on, its homes are used up and none runs (the tracker's task read on this
    // tick): the helper sends no more.
    bool homesUsedUp(int currentTask) const;

private:
    int homesPerLoss;
    bool lost = false;
    int homes = 0;
    bool ownHomeSent = false;   // homeSent() in this loss
};
