#pragma once

#include <orvinterface/ORVRecords.h>

#include <QString>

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
    enum RecordCell {
        LaserDistanceCell = 4,
        DistanceErrorCell = 11,   // int cell, 0 or 1
        PathErrorCell = 12,       // int cell, 0 or 1
        AirTemperatureCell = 16,
        AdmDistanceCell = 21,
        AdmIntensityCell = 22,
        AdmTemperatureCell = 23,
    };

    static QString fileName(int trackerId);
    static QString header();

    // Writes the whole file or nothing (temporary file, then rename); numbers with `decimals`
    // decimals. False, with the reason in error, when it could not be written.
    static bool write(const QString &fileName, const GDATCAP_TYPE *records, unsigned count, int decimals,
                      QString *error);
    // Scrambles the written file in place; false when it could not be scrambled.
    static bool scramble(const QString &fileName);

private:
    AtcDataFile() = delete;
};
