/*
 * Builds the report's blocks as strings from device data, the realtime record and fixed text,
 * keeping nothing between calls. The blocks carry their own html and body tags, so they can be
 * inserted one by one. Many texts pass through tr() with their tags and numbered places inside,
 * and a translation has to keep both.
 */
#include "ReportHtml.h"

#include "DeviceInformation.h"
#include "DeviceNames.h"
#include "PressureUnit.h"

#include <orvinterface/ORVRecords.h>


namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString withVersion(const QString &text, const int (&parts)[4])
{
    return text.arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}

} // namespace

QString ReportHtml::deviceBlock(const DeviceInformation &device, int trackerType, const Versions &versions)
{
    QString out = kLineEnd + tr("<html><body><br/><br/><b>DEVICE INFORMATION</b><br/>") + kLineEnd;
    out += tr("Device Type - %1<br/>").arg(DeviceNames::trackerName(trackerType)) + kLineEnd;
    out += tr("Device ID - %1").arg(device.trackerId) + tr("<br/>");
    // Name and serial number are tested separately: an unknown model drops its line, yet a serial
    // other than zero is still listed.
    if (DeviceNames::isKnownAccessory(device.accessoryModel))
        out += tr("Accessory - %1<br/>").arg(DeviceNames::reportAccessoryName(device.accessoryModel)) + kLineEnd;
    if (device.accessorySerial != 0)
        out += tr("Accessory Serial No. - %1").arg(device.accessorySerial) + tr("<br/>");
    out += tr("Firmware Version - %1.%2").arg(device.firmwareMajor).arg(device.firmwareMinor) + tr("<br/>");
    // A "<" or "&" in the owner's name would otherwise be read as markup and could swallow the
    // text after it.
    out += tr("Owner Name - %1").arg(device.licenseOwner.toHtmlEscaped()) + tr("<br/>");
    out += withVersion(tr("Plimcal Version - %1.%2.%3.%4"), versions.program) + tr("<br/>");
    out += withVersion(tr("SDK Version - %1.%2.%3.%4"), versions.deviceLibrary) + tr("<br/><br/><br/>");
    out += tr("</body></html>");
    return out;
}

QString ReportHtml::realtimeBlock(const REALTIME_INFO &record, int pressureUnit)
{
    // The record's value is taken as mmHg, and a pressureUnit other than 1 leaves it so. For 1 it
    // is multiplied in double and narrowed once: 760 mmHg is about 101325 Pa.
    float pressure = record.airPressure;
    QString unit = QStringLiteral("mmHg");
    if (pressureUnit == 1) {
        pressure = float(double(pressure) * PressureUnit::pascalsPerMmHg);
        unit = QStringLiteral("Pa");
    }

    const QString tabs = QStringLiteral("\t\t");
    QString out = kLineEnd + tr("<html><body><b>REALTIME INFORMATION</b> <br/>");
    // Without a weather station the record's three numbers are ignored and the same three lines
    // say so.
    if (record.weatherStation) {
        // Width 6 is a minimum: 21.5 becomes " 21.50" with a space in front, while a longer
        // pressure such as 101325.00 is not cut. Humidity uses the default format, so 45.0 prints
        // as "45".
        out += tr("Air Temperature(C)") + tabs + tr("%1").arg(double(record.airTemperature), 6, 'f', 2) + tr("<br/>");
        out += tr("Air Pressure(%0)").arg(unit) + tabs + tr("%1").arg(double(pressure), 6, 'f', 2) + tr("<br/>");
        out += tr("Air Humidity(%)") + tabs + tr("%1").arg(double(record.humidity)) + tr("<br/><br/>");
    } else {
        out += tr("Air Temperature - No Weather Station Attached") + tr("<br/>");
        out += tr("Air Pressure - No Weather Station Attached") + tr("<br/>");
        out += tr("Air Humidity - No Weather Station Attached") + tr("<br/><br/>");
    }
    out += tr("</body></html>");
    return out;
}

QString ReportHtml::quickCheckBlock()
{
    // tr() runs at each call, so a change of language shows in the next block built.
    return kLineEnd + tr("<html><body><b><br/><br/>QUICK CHECK</b><br/>")
           + tr("1. Make sure the instrument has enough time to warm up.<br/>")
           + tr("2. Fixture for SMR should be clean and stable.<br/>")
           + tr("3. Temperature and pressure sensors should be in an open area free from heat sources.<br/>")
           + tr("<br/>If you are not sure of these items, please verify and do the system check.<br/></body></html>");
}

QString ReportHtml::headerPicture()
{
    // The ":/" path names a Qt resource, which has to be registered in the program for the picture
    // to appear; width and height fix its size in the report whatever the image's own.
    return QStringLiteral("<html><body><img border=\"0\" src=\":/rsc/image/Morvik_Report_Header.png\" "
                          "width=\"610\" height=\"86\"></body></html>");
}

QString ReportHtml::openingParagraph()
{
    // This is the form of HTML that Qt's rich text classes write themselves, with the qrichtext
    // mark and the -qt- property. The span is empty, so the paragraph brings formatting but no
    // visible text.
    return QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; "
        "font-style:normal;\">\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
        "text-indent:0px; font-size:8pt;\"><span style=\" font-size:16pt; color:#00dd00;\"></span></p>"
        "</body></html>");
}
