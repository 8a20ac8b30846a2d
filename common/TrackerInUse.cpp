#include "TrackerInUse.h"

#include "AppVersion.h"
#include "DeviceHost.h"

#include <MessageBox.h>

bool TrackerInUse::refuses(DeviceHost *host, QWidget *window)
{
    const QString holder = host ? host->trackerHolder() : QString();
    if (holder.isEmpty())
        return false;
    MessageBox::warning(window, tr(appTitle),
                        tr("%1 While it runs, this window does not move the tracker, change its mode or power, start "
                           "a task or keep a reading.")
                            .arg(holder));
    return true;
}
