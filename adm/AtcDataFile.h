#pragma once

#include "CaptureColumnTable.h"

#include <orvinterface/ORVRecords.h>

#include <QString>

class WriteProgress;

// The data file of an ADM temperature compensation run, "ATC_Data_<tracker ID>.csv" in the
// current directory: the 27 captured fields of every record as comma-separated text with CR LF
// line ends, values as captured (mm, degC, V, deg), then scrambled in place.
class AtcDataFile
{
public:
    static constexpr int kFieldCount = 27;
    static constexpr quint64 kCaptureMask = 0x7FFFFFF;   // fields 0 to 26
    static constexpr unsigned kScrambleKey = 4713;
    static constexpr int kScrambleMode = 1;

    // Where each value sits in a record (cells counted from 0).
    static constexpr int LaserDistanceCell = CaptureColumnTable::cellIndex(kCaptureMask, TCK_FIELD_DISTANCE);
    static constexpr int DistanceErrorCell = CaptureColumnTable::cellIndex(kCaptureMask, TCK_FIELD_DISTANCE_ERROR);
    static constexpr int PathErrorCell = CaptureColumnTable::cellIndex(kCaptureMask, TCK_FIELD_PATH_ERROR);
    static constexpr int AirTemperatureCell = CaptureColumnTable::cellIndex(kCaptureMask, TCK_FIELD_AIR_TEMPERATURE);
    static constexpr int AdmDistanceCell = CaptureColumnTable::cellIndex(kCaptureMask, TCK_FIELD_ADM_DISTANCE);
    static constexpr int AdmIntensityCell = CaptureColumnTable::cellIndex(kCaptureMask, TCK_FIELD_ADM_INTENSITY);
    static constexpr int AdmTemperatureCell = CaptureColumnTable::cellIndex(kCaptureMask, TCK_FIELD_ADM_TEMPERATURE1);

    static QString fileName(int trackerId);
    static QString header();

    // Writes the whole file or nothing (temporary file, then rename); numbers with `decimals`
    // decimals. False, with the reason in error, when it could not be written.
    static bool write(const QString &fileName, const GDATCAP_TYPE *records, unsigned count, int decimals,
                      QString *error, WriteProgress *progress = nullptr);
    // Scrambles the written file in place; false when it could not be scrambled.
    static bool scramble(const QString &fileName);

private:
    AtcDataFile() = delete;
};
