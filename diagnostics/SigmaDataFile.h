#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

class QIODevice;
class WriteProgress;

// One sigma result: the mean position and the average, maximum and RMS error, all in the display
// length unit in force when the result arrived.
struct sigmaRecord
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double averageError = 0.0;
    double maximumError = 0.0;
    double rmsError = 0.0;
};

// The sigma data file: a header naming the unit, then one line of six values per result, in the
// order the results arrived.
class SigmaDataFile
{
public:
    static QByteArray text(const QString &unitLabel, const std::deque<sigmaRecord> &records);
    // Writes the file fileName whole or not at all. False, with the reason in error, on failure
    // and when progress asks to stop.
    static bool save(const QString &fileName, const QString &unitLabel, const std::deque<sigmaRecord> &records,
                     QString *error, const WriteProgress *progress = nullptr);

private:
    SigmaDataFile() = delete;
};
