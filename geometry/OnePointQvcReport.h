#pragma once

#include <QCoreApplication>
#include <QString>

class CORVDevice;
class QDateTime;
class QTextStream;

// The texts a one-point QVC records: its block in the tracker log and its report fragment with
// the calibration written to the tracker.
class OnePointQvcReport
{
    Q_DECLARE_TR_FUNCTIONS(OnePointQvcReport)

public:
    static void writeLogBlock(QTextStream &out, const float beamDeviations[2], CORVDevice *device);
    static QString fragment(const float beamDeviations[2], const QString &plainNotes, const QDateTime &when);

private:
    OnePointQvcReport() = delete;
};
