#pragma once

#include <orvinterface/ORVInterface.h>

#include <QByteArray>
#include <QString>

class QIODevice;
class WriteProgress;

// The dynamic data file: four head lines (start time, air temperature, air pressure, an empty
// line), the column header, and one line per record of time stamp, X, Y and Z. Records hold the
// six cells of the dynamic capture; values are written as captured, with the given decimals.
class DynamicDataFile
{
public:
    static constexpr quint32 maskLowWord = 0x3E001;   // time stamp, X, Y, Z, air temperature, air pressure
    static constexpr unsigned fieldCount = 6;
    static constexpr unsigned airTemperatureCell = 4;
    static constexpr unsigned airPressureCell = 5;

    // The head lines. The air values come from the second record, or from the first when only
    // one was captured; without records the values are left empty.
    static QByteArray headLines(const QString &startTime, const GDATCAP_TYPE *records, unsigned count,
                                int decimals);

    // Writes the whole file to device. False, with the reason in error, when a write fails.
    static bool write(QIODevice &device, const QString &startTime, const GDATCAP_TYPE *records, unsigned count,
                      int decimals, QString *error, WriteProgress *progress = nullptr);
    // Writes the file fileName whole or not at all.
    static bool save(const QString &fileName, const QString &startTime, const GDATCAP_TYPE *records,
                     unsigned count, int decimals, QString *error, WriteProgress *progress = nullptr);

private:
    DynamicDataFile() = delete;
};
