/*
 * Chains three layers in one save: the CSV writer fills a scrambling device, which passes its
 * output on to the device that the file save supplies.
 */
#include "DiagnosticDataFile.h"

#include "CaptureCsvWriter.h"
#include "SafeFileWriter.h"
#include "ScramblingDevice.h"

bool DiagnosticDataFile::save(const QString &fileName, const CaptureCsvWriter &writer, const void *records,
                              unsigned count, QString *error, WriteProgress *progress)
{
    return SafeFileWriter::save(
        fileName,
        [&](QIODevice &device, QString *why) {
            ScramblingDevice scrambled(device, scrambleKey);
            if (!writer.write(scrambled, records, count, why, progress))
                return false;
            // finish() can fail after every write has succeeded, so its result decides the save.
            if (scrambled.finish())
                return true;
            *why = scrambled.errorString();
            return false;
        },
        error, QIODevice::WriteOnly, progress);
}
