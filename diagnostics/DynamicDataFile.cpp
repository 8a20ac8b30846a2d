/*
 * Builds the dynamic capture's file as four head lines followed by the column writer's CSV text.
 * The air values are read from a single record for the head. save() runs write() inside the
 * whole-file save, so a file and a plain device get the same content.
 */
#include "DynamicDataFile.h"

#include "CaptureColumnTable.h"
#include "CaptureCsvWriter.h"
#include "FixedFormat.h"
#include "SafeFileWriter.h"

#include <QIODevice>

namespace {

QByteArray headValue(const GDATCAP_TYPE *records, unsigned count, unsigned cell, int decimals)
{
    QByteArray text;
    if (count == 0)
        return text;
    const unsigned record = count >= 2 ? 1 : 0;
    // Records lie end to end, fieldCount cells each: with two or more records the air temperature
    // is read at 1 * 6 + 4 = 10, with one record at 4.
    FixedFormat::append(text, records[record * DynamicDataFile::fieldCount + cell].f,
                        CaptureCsvWriter::numberWidth, decimals);
    return text;
}

} // namespace

QByteArray DynamicDataFile::headLines(const QString &startTime, const GDATCAP_TYPE *records, unsigned count,
                                      int decimals)
{
    QByteArray head = "Data collection started time," + startTime.toUtf8() + " \n";
    head += "Air_Temp(C)," + headValue(records, count, airTemperatureCell, decimals) + '\n';
    head += "Air_Pressure(mmHg)," + headValue(records, count, airPressureCell, decimals) + '\n';
    head += '\n';
    return head;
}

bool DynamicDataFile::write(QIODevice &device, const QString &startTime, const GDATCAP_TYPE *records,
                            unsigned count, int decimals, QString *error, WriteProgress *progress)
{
    const QByteArray head = headLines(startTime, records, count, decimals);
    // A short write counts as a failure, and the columns are then not started.
    if (device.write(head) != head.size()) {
        if (error)
            *error = device.errorString();
        return false;
    }
    CaptureCsvWriter::Units units;
    units.decimals = decimals;
    // The mask has six bits set, matching fieldCount; the two must change together, or cells would
    // be read from the wrong record.
    const CaptureCsvWriter writer = CaptureCsvWriter::forVariant(CaptureColumnTable::dynamicData(0), maskLowWord,
                                                                 fieldCount, units);
    return writer.write(device, records, count, error, progress);
}

bool DynamicDataFile::save(const QString &fileName, const QString &startTime, const GDATCAP_TYPE *records,
                           unsigned count, int decimals, QString *error, WriteProgress *progress)
{
    return SafeFileWriter::save(
        fileName,
        [&](QIODevice &device, QString *why) {
            return write(device, startTime, records, count, decimals, why, progress);
        },
        error, QIODevice::WriteOnly, progress);
}
