#pragma once

#include "ORVExport.h"

// The tracker behind this library is simulated; its clock runs this many times faster than
// real time (set by the environment variable VELTAR_SIM_SPEED, a positive number; 1 without
// it). Long procedures such as an hour of thermal data then end sooner.
ORVINTERFACE_EXPORT double simulatedClockSpeed();
