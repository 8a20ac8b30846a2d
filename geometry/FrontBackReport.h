#pragma once

#include <QCoreApplication>
#include <QString>

class QDateTime;
class QTextStream;
class CORVDevice;

// The texts a front-back sight check records: its report section and notes block, and its
// block in the tracker log. Numbers are formatted here, never by the log's stream.
class FrontBackReport
{
    Q_DECLARE_TR_FUNCTIONS(FrontBackReport)

public:
    // Front azimuth, front elevation, back azimuth, back elevation, azimuth and elevation
    // difference (deg).
    struct Check
    {
        double values[6] = {0, 0, 0, 0, 0, 0};
        int count = 0;             // checks completed in this run, this one included
        float frontDistance = 0;   // mm
        float backDistance = 0;    // mm
    };

    static QString section(const double values[6], const QDateTime &when);
    static QString notesBlock(const QString &plainNotes);
    // The check's log block; the title line only for the run's first check.
    static void writeLogBlock(QTextStream &out, const Check &check, CORVDevice *device);

private:
    FrontBackReport() = delete;
};
