#pragma once

#include "PrmWriteBack.h"

#include <orvinterface/ORVRecords.h>

class DeviceHost;

// The write of a servo loop's gains into the PRM file, as the PID tools make it: the block put
// in force and uploaded; when that fails, the block in force before goes back.
class PidGainsWrite
{
public:
    static PrmWriteBack::Update update(int blockId, const PIDBLK &gains);
    // Writes without a wait window (the tools write between the steps of their own runs); a
    // failure shows the device library's message. True when the gains are in the PRM file.
    static bool write(DeviceHost *host, int blockId, const PIDBLK &gains);
};
