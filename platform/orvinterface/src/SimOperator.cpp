// The scripted operator switched off and on, and carried on by hand: whoever stands in for the
// operator then decides when the target moves.

#include "SimulatedTracker.h"

namespace orv {

void SimulatedTracker::setScriptedOperator(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    scriptedOperator_ = on;
}

void SimulatedTracker::setPutsTargetIntoNestForHome(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    intoNestForHome_ = on;
}

bool SimulatedTracker::carryToNextStation()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_ || script_.size() == 0)
        return false;
    moveToRest(script_.nextIndex(restIndex_), true);
    return true;
}

}  // namespace orv
