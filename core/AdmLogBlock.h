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
    // How a procedure's head departs from the common one.
    struct Style
    {
        bool titleLine = true;
        const char *temperatureLabel = "Air Temperature-Centigrade : ";
        bool translateNoStation = false;
    };

    static void writeHead(QTextStream &out, const QString &title, CORVDevice *device);
    static void writeHead(QTextStream &out, const QString &title, CORVDevice *device, const Style &style);

private:
    AdmLogBlock() = delete;
};
