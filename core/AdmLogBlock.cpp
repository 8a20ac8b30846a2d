/*
 * Reads the firmware version and weather from the device and writes them with the program name to
 * a log stream; the overload without a Style forwards to the other with the default one.
 */
#include "AdmLogBlock.h"

#include "AppVersion.h"
#include "LogFile.h"

#include <orvinterface/CORVDevice.h>

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Six significant digits without trailing zeros: 23.456789 gives 23.4568 and 760.0 gives 760.
QString shortest(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void AdmLogBlock::writeHead(QTextStream &out, const QString &title, CORVDevice *device)
{
    writeHead(out, title, device, Style());
}

void AdmLogBlock::writeHead(QTextStream &out, const QString &title, CORVDevice *device, const Style &style)
{
    // Without a device these stay 0 and the firmware line reads 0.0.
    std::uint32_t major = 0, minor = 0;
    REALTIME_INFO weather;
    if (device) {
        device->getFirmwareVersion(major, minor);
        device->getRTData(weather);
    }
    if (style.titleLine)
        out << title << LogFile::timeStampNow() << Qt::endl;
    out << "Firmware version used : " << QStringLiteral("%1.%2").arg(major).arg(minor) << Qt::endl;
    out << "Software used : " << QCoreApplication::translate("MainWindow", appTitle) << Qt::endl;
    if (weather.weatherStation) {
        out << style.temperatureLabel << shortest(weather.airTemperature) << Qt::endl;
        out << "Air Pressure-mm/Hg : " << shortest(weather.airPressure) << Qt::endl;
    } else {
        const char *noStation = "No Weather Station Attached";
        // The style decides only whether this text is translated; the labels go out as given.
        const QString text = style.translateNoStation ? QCoreApplication::translate("AdmLogBlock", noStation)
                                                      : QString::fromLatin1(noStation);
        out << style.temperatureLabel << text << Qt::endl;
        out << "Air Pressure-mm/Hg : " << text << Qt::endl;
    }
}
