#pragma once

#include <QString>

class CaptureCsvWriter;
class WriteProgress;

// The diagnostic data file: the CSV text scrambled with the program's keyed scrambling. The file
// appears whole and scrambled or not at all: the text is scrambled as it is written into the one
// save of the file, so its plain form never reaches the disk, not even for a moment.
class DiagnosticDataFile
{
public:
    static constexpr unsigned scrambleKey = 4713;
    static constexpr int scrambleMode = 1;

    // False with the reason in error when the file cannot be written or put in place.
    static bool save(const QString &fileName, const CaptureCsvWriter &writer, const void *records, unsigned count,
                     QString *error, WriteProgress *progress = nullptr);

private:
    DiagnosticDataFile() = delete;
};
