/*
 * Makes the clock speed from the environment available outside namespace orv.
 */
#include "SimulatedClock.h"

#include "SimClock.h"

double simulatedClockSpeed()
{
    return orv::SimClock::speedFromEnvironment();
}
