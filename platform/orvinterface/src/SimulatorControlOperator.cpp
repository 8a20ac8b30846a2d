/*
 * Passes the scripted operator's settings, and the request to carry on to the next station, to the
 * tracker.
 */
#include "SimulatorControl.h"

#include "SimulatedTracker.h"

namespace orv {

void SimulatorControl::setScriptedOperator(bool on) { tracker_->setScriptedOperator(on); }
void SimulatorControl::setPutsTargetIntoNestForHome(bool on) { tracker_->setPutsTargetIntoNestForHome(on); }
bool SimulatorControl::carryToNextStation() { return tracker_->carryToNextStation(); }

}  // namespace orv
