#pragma once

// The device library: everything the program uses.
#include "CDevController.h"
#include "CORVDevice.h"
#include "ORVErrors.h"
#include "ORVMessageHook.h"
#include "ORVRecords.h"
