/*
 * Returns SimulatorControl's own default state directory, so the two cannot differ.
 */
#include "TrackerStateFolder.h"

#include <orvinterface/SimulatorControl.h>

QString TrackerStateFolder::path()
{
    return orv::SimulatorControl::defaultStateDirectory();
}
