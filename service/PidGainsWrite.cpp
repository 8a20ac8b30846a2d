/*
 * Packs a gain block with the calls that read and set it into one PrmWriteBack update, which
 * write() runs on its own.
 */
#include "PidGainsWrite.h"

#include <orvinterface/CDevController.h>

PrmWriteBack::Update PidGainsWrite::update(int blockId, const PIDBLK &gains)
{
    return PrmWriteBack::replacing<PIDBLK>(
        [blockId](CDevController &controller, PIDBLK &block) { return controller.GetSystemParams(&block, blockId); },
        [blockId](CDevController &controller, const PIDBLK &block) {
            // The setter is handed a writable copy, because block is const here.
            PIDBLK copy = block;
            return controller.SetSystemParams(&copy, blockId);
        },
        gains);
}

bool PidGainsWrite::write(DeviceHost *host, int blockId, const PIDBLK &gains)
{
    PrmWriteBack writeBack(host);
    writeBack.setWaitWindowShown(false);
    return writeBack.run({update(blockId, gains)});
}
