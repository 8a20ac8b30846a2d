#pragma once

#include <QString>

class CORVDevice;
class QTextStream;

// The head of an ADM procedure's block in the tracker log: the title with the time stamp,
// the tracker's firmware, this program, and the air temperature and pressure of the weather
// station (or that there is none).
class AdmLogBlock
{
public:
    static void writeHead(QTextStream &out, const QString &title, CORVDevice *device);

private:
    AdmLogBlock() = delete;
};
