#pragma once

#include <QString>

class CaptureCsvWriter;
class WriteProgress;

// The diagnostic data file: the CSV text scrambled with the program's keyed scrambling. The file
// appears whole and scrambled or not at all: the text is written and scrambled beside it under a
// temporary name, then saved over the target.
class DiagnosticDataFile
{
public:
    static constexpr unsigned scrambleKey = 4713;
    static constexpr int scrambleMode = 1;

    // False with the reason in error when the text cannot be written, scrambled or put in place.
    static bool save(const QString &fileName, const CaptureCsvWriter &writer, const void *records, unsigned count,
                     QString *error, WriteProgress *progress = nullptr);

private:
    DiagnosticDataFile() = delete;
};
