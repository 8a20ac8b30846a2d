#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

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
        int count = 0;   // checks completed in this run, this one included
        // The distances (mm) the tracker measured in front and in back sight; none when no
        // record of the check showed it.
        std::optional<float> frontDistance;
        std::optional<float> backDistance;
    };

    static QString section(const double values[6], const QDateTime &when);
    static QString notesBlock(const QString &plainNotes);
    // The check's log block; the title line only for the run's first check. A distance the
    // check did not give, and a difference without both, read "not measured".
    static void writeLogBlock(QTextStream &out, const Check &check, CORVDevice *device);

private:
    FrontBackReport() = delete;
};
