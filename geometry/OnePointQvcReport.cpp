/*
 * Formats the same two deviations twice, as tab-separated log lines and as an HTML table, with
 * different number formats.
 */
#include "OnePointQvcReport.h"

#include "AdmLogBlock.h"
#include "ReportFragment.h"

#include <QDateTime>
#include <QTextStream>

void OnePointQvcReport::writeLogBlock(QTextStream &out, const float beamDeviations[2], CORVDevice *device)
{
    AdmLogBlock::writeHead(out, QStringLiteral("Result of One Point QVC at: "), device);
    // Six significant digits are kept here and small values switch to exponents: 0.00001 reads
    // 1e-05, whereas the report's six decimals show 0.000010. Converting to text first keeps the
    // stream's own number settings out of it.
    out << "T-axis Beam Deviation(deg) : " << "\t" << QString::number(double(beamDeviations[0]), 'g', 6) << Qt::endl;
    out << "Z-axis Beam Deviation(deg) : " << "\t" << QString::number(double(beamDeviations[1]), 'g', 6) << Qt::endl;
    out << Qt::endl;
}

QString OnePointQvcReport::fragment(const float beamDeviations[2], const QString &plainNotes, const QDateTime &when)
{
    // The notes heading is printed even when the notes are empty. The notes are escaped so that
    // typed < or & stays text.
    return ReportFragment(tr("<html><body><b><br/>Tracker System Check : </b></body></html>One Point QVC"), when).text()
           + tr("<html><body><table border=\"1\"><tr><th>Parameter</th><td>") + tr("Calibration Result")
           + tr("</td></tr>") + tr("<tr><th>T-axis Beam Deviation(deg)</th><td>")
           + tr("%1").arg(double(beamDeviations[0]), 15, 'f', 6) + tr("</td></tr>")
           + tr("<tr><th>Z-axis Beam Deviation(deg)</th><td>") + tr("%1").arg(double(beamDeviations[1]), 15, 'f', 6)
           + tr("</td></tr>") + tr("</table><br></br></body></html>") + tr("<html><b>Notes:</b> ")
           + plainNotes.toHtmlEscaped() + tr("<br><br></br></br></html>");
}
