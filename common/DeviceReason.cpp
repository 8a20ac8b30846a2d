#include "DeviceReason.h"

#include <orvinterface/CORVDevice.h>

#include <QCoreApplication>

QString DeviceReason::of(CORVDevice *device, int result)
{
    unsigned short reason[CORVDevice::ORV_TEXT_BUFFER_SIZE] = {};
    if (device)
        device->getORVErrorMessage(reason, result);
    reason[CORVDevice::ORV_TEXT_BUFFER_SIZE - 1] = 0;   // a library that fills the whole buffer still ends here
    const QString text = QString::fromUtf16(reason).trimmed();   // a sentence, ended once
    if (text.isEmpty())
        return QCoreApplication::translate("DeviceReason", "Device error %1.").arg(result);
    return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')) ? text : text + QLatin1Char('.');
}
