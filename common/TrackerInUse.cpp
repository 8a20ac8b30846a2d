#include "TrackerInUse.h"

#include "TrackerHold.h"

bool TrackerInUse::refuses(TrackerHold &hold, QWidget *window)
{
    return hold.refuses(window, tr("While it runs, this window does not move the tracker, change its mode or power, "
                                   "start a task or keep a reading."));
}
