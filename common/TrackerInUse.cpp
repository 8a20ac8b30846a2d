#include "TrackerInUse.h"

#include "AppVersion.h"
#include "DeviceHost.h"

#include <MessageBox.h>

bool TrackerInUse::refuses(DeviceHost *host, QWidget *window)
{
    const QString procedure = host ? host->procedureAtWork() : QString();
    if (procedure.isEmpty())
        return false;
    MessageBox::warning(window, tr(appTitle),
                        tr("The %1 is running and works on the tracker: this window does not move the tracker, "
                           "change its mode or power, start a task or keep a reading until it has closed.")
                            .arg(procedure));
    return true;
}
