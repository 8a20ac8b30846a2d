#pragma once

#include <QCoreApplication>
#include <QString>

class QDateTime;
class QTextStream;

// The texts of an SMR check: the tracker-log lines of its pages and its report section.
class SmrCheckReport
{
    Q_DECLARE_TR_FUNCTIONS(SmrCheckReport)

public:
    // One captured or live record of the SMR: X, Y, Z (mm) and ADM intensity.
    struct Record
    {
        float x = 0, y = 0, z = 0, admIntensity = 0;
    };

    // sizeText: "1.5 Inch", "0.5 Inch" or "7/8 Inch".
    static void writeHeader(QTextStream &out, const QString &serialNumber, const QString &sizeText);
    // The line of one pick; lengths already in the display unit. label empty: the 3 m pick.
    static void writePickLine(QTextStream &out, const QString &label, const Record &shown);
    // The four RMS lines over the records (lengths converted by lengthFactor).
    static void writeRmsLines(QTextStream &out, const Record *records, int count, double lengthFactor);
    static QString section(const QString &serialNumber, const QString &sizeText, const Record picks[6],
                           const QDateTime &when);

private:
    SmrCheckReport() = delete;
};
