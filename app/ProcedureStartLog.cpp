/*
 * Appends a procedure's title and the head's position to the tracker log.
 */
#include "ProcedureStartLog.h"

#include "LogFile.h"

#include <orvinterface/ORVInterface.h>

#include <QCoreApplication>
#include <QTextStream>

bool ProcedureStartLog::write(CORVDevice *device, const QString &title)
{
    QTextStream *log = LogFile::stream();
    if (!log)
        return false;
    REALTIME_INFO info;
    // A null device or a failed read still gives an entry, with all three values as zero.
    if (!device || device->getRTData(info) != ORV_OK) {
        info.azimuth = 0.0f;
        info.elevation = 0.0f;
        info.distance = 0.0f;
    }
    *log << title << LogFile::timeStampNow() << '\n';
    *log << QCoreApplication::translate("MainWindow",
                                        "Home Position AZ = %1deg,  EL = %2deg and Laser Distance = %3mm\n")
                .arg(info.azimuth)
                .arg(info.elevation)
                .arg(info.distance)
         << '\n';
    // Flushed first, so that a failure to write shows in the status returned.
    log->flush();
    return log->status() == QTextStream::Ok;
}
