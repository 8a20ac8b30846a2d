/*
 * Formats the results of an SMR check in two forms: plain lines streamed to a log and an HTML
 * fragment returned as a string. The line writers get their figures through
 * ProcedureLog::number(), the fragment through reportValue(), and the spreads come from SmrSpread.
 * Nothing is kept between calls, so the log reads in the order in which the caller uses the
 * writers.
 */
#include "SmrCheckReport.h"

#include "ProcedureLog.h"
#include "SmrSpread.h"
#include "ReportFragment.h"

#include <QDateTime>
#include <algorithm>
#include <QTextStream>

namespace {

QString reportValue(double value)
{
    // Pads on the left to 12 characters: 1.5 becomes six spaces and "1.5000".
    return QStringLiteral("%1").arg(value, 12, 'f', 4);
}

} // namespace

void SmrCheckReport::writeHeader(QTextStream &out, const QString &serialNumber, const QString &sizeText)
{
    out << "SMR Check:" << "\n";
    out << "SMR Serial Number :  " << serialNumber << "\r\n";
    out << "SMR Size : " << sizeText << "\r\n";
    out << Qt::endl;
}

void SmrCheckReport::writePickLine(QTextStream &out, const QString &label, const Record &shown)
{
    const QString x = ProcedureLog::number(shown.x, 4);
    const QString y = ProcedureLog::number(shown.y, 4);
    const QString z = ProcedureLog::number(shown.z, 4);
    const QString adm = ProcedureLog::number(shown.admIntensity, 4);
    // Without a label the line has no "at" part and is followed by a blank line.
    if (label.isEmpty()) {
        out << QStringLiteral("X = %1\tY = %2\tZ = %3\tADM Intensity =%4").arg(x, y, z, adm) << Qt::endl << Qt::endl;
        return;
    }
    out << QStringLiteral("at %1:\t").arg(label, 8)
        << QStringLiteral("X = %1\tY = %2\tZ = %3\tADM_Intensity = %4").arg(x, y, z, adm) << Qt::endl;
}

void SmrCheckReport::writeRmsLines(QTextStream &out, const Record *records, int count, double lengthFactor)
{
    float xs[6], ys[6], zs[6], adms[6];
    // Caps the copy at the size of the local arrays. With a count of 0 the arrays stay unfilled,
    // and SmrSpread::of() returns zeros without reading them.
    const int n = std::min(count, 6);
    for (int i = 0; i < n; ++i) {
        xs[i] = records[i].x;
        ys[i] = records[i].y;
        zs[i] = records[i].z;
        adms[i] = records[i].admIntensity;
    }
    // A spread scales with the unit, so converting the RMS once replaces converting every record.
    const auto length = [lengthFactor](float rms) {
        return ProcedureLog::number(double(float(rms * lengthFactor)), 6);
    };
    out << Qt::endl;
    out << "SMR Check at BirdBath X Position Measurement - RMS: " << length(SmrSpread::of(xs, n).rms) << Qt::endl;
    out << "SMR Check at BirdBath y Position Measurement - RMS: " << length(SmrSpread::of(ys, n).rms) << Qt::endl;
    out << "SMR Check at BirdBath z Position Measurement - RMS: " << length(SmrSpread::of(zs, n).rms) << Qt::endl;
    // The intensity is not a length, so lengthFactor must not touch it.
    out << "SMR Check at BirdBath ADM Intensity Measurement - RMS: " << ProcedureLog::number(SmrSpread::of(adms, n).rms, 6)
        << Qt::endl;
    out << Qt::endl;
}

QString SmrCheckReport::section(const QString &serialNumber, const QString &sizeText, const Record picks[6],
                                const QDateTime &when)
{
    // The rows fix the meaning of picks by position: picks[1] is always printed as 90 degrees.
    // QT_TR_NOOP only marks the texts; tr(rows[i]) below translates them.
    static const char *const rows[6] = {
        QT_TR_NOOP("<tr><th>0 degrees (x, y, z)</th><td>"),       QT_TR_NOOP("<tr><th>90 degrees (x, y, z)</th><td>"),
        QT_TR_NOOP("<tr><th>180 degrees (x, y, z)</th><td>"),     QT_TR_NOOP("<tr><th>270 degrees (x, y, z)</th><td>"),
        QT_TR_NOOP("<tr><th>20 Left degrees (x, y, z)</th><td>"), QT_TR_NOOP("<tr><th>20 Right degrees (x, y, z)</th><td>"),
    };
    double admSum = 0.0;
    for (int i = 0; i < 6; ++i)
        admSum += picks[i].admIntensity;
    QString text
        = ReportFragment(tr("<html><body><b>Tracker System Check : SMR Quality Check.</b></body></html>"), when).text();
    // Both values go into one arg() call, so a "%2" inside the serial number is not taken for a
    // placeholder.
    text += tr("<html><body><table border=\"1\"><tr><th>SMR SN/Size</th><td>")
            + tr("%1, %2").arg(serialNumber.toHtmlEscaped(), sizeText) + tr("</td></tr>");
    text += tr("<tr><th>ADM Intensity (6 points) at BB</th><td>") + tr("%1").arg(admSum / 6.0, 12, 'f', 4)
            + tr("</td></tr>");
    for (int i = 0; i < 6; ++i)
        text += tr(rows[i])
                + tr("%1, %2, %3").arg(reportValue(picks[i].x), reportValue(picks[i].y), reportValue(picks[i].z))
                + tr("</td></tr>");
    return text + tr("</table></body></html>");
}
