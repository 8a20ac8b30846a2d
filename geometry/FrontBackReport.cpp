/*
 * Builds the HTML pieces of the report and the tab-separated block of the log from the same six
 * values, which are addressed by position: 0 to 3 are angles, 4 and 5 are differences. The helpers
 * at the top turn numbers into fixed-width text for the log block, while the report cells format
 * their own. The verdicts come from FrontBackJudgement, so the colours and the remark follow its
 * limits.
 */
#include "FrontBackReport.h"

#include "AdmLogBlock.h"
#include "FrontBackJudgement.h"
#include "ReportFragment.h"

#include <QDateTime>
#include <QTextStream>

namespace {

QString angle(double value)
{
    // Pads to 12 characters with 4 decimals: 0.0031 gets six leading spaces.
    return QStringLiteral("%1").arg(value, 12, 'f', 4);
}

QString distance(const std::optional<float> &value)
{
    // The words are themselves 12 characters long, so they fill the same width as a number.
    if (!value)
        return QStringLiteral("%1").arg(QStringLiteral("not measured"), 12);
    return QStringLiteral("%1").arg(double(*value), 12, 'f', 3);
}

} // namespace

QString FrontBackReport::section(const double values[6], const QDateTime &when)
{
    // QT_TR_NOOP only marks these texts for translation; the lookup happens in the loop, when the
    // language is known. The first row also opens the table that is closed after the loop.
    static const char *const rows[6] = {
        QT_TR_NOOP("<html><body><table border=\"1\"><tr><th>Front Azimuth(deg)</th><td>"),
        QT_TR_NOOP("<tr><th>Front Elevation(deg)</th><td>"),
        QT_TR_NOOP("<tr><th>Back Azimuth(deg)</th><td>"),
        QT_TR_NOOP("<tr><th>Back Elevation(deg)</th><td>"),
        QT_TR_NOOP("<tr><th>Azimuth Difference(deg)</th><td>"),
        QT_TR_NOOP("<tr><th>Elevation Difference(deg)</th><td>"),
    };
    QString text = ReportFragment(tr("<html><body><b>Tracker System Check : Front-Back Sight Check.</b></body></html>"),
                                  when)
                       .text();
    for (int i = 0; i < 6; ++i) {
        // Only the two differences can turn red; the angles have no limit of their own.
        const bool red = i >= 4 && FrontBackJudgement::flagged(values[i]);
        const QString cell = red ? tr("<font color = red> %1 </font>") : tr("%1");
        text += tr(rows[i]) + cell.arg(values[i], 12, 'f', 4) + tr("</td></tr>");
    }
    text += tr("</table></body></html>");
    const bool azimuthWithin = FrontBackJudgement::within(values[4]);
    const bool elevationWithin = FrontBackJudgement::within(values[5]);
    QString remark;
    // One remark is printed even if both differences are out; it then names the azimuth alone.
    switch (FrontBackJudgement::remark(azimuthWithin, elevationWithin)) {
    case FrontBackJudgement::Remark::Good:
        remark = tr("<html><body><b>Remark:</b></body></html> The front-back check result is good.");
        break;
    case FrontBackJudgement::Remark::ElevationOut:
        remark = tr("<html><body><b>Remark:</b></body></html> Elevation is out of specification. Do Full QVC.");
        break;
    case FrontBackJudgement::Remark::AzimuthOut:
        remark = tr("<html><body><b>Remark:</b></body></html> Azimuth is out of specification. Do Full QVC.");
        break;
    }
    return text + tr("\r\n") + remark + tr("\r\n");
}

QString FrontBackReport::notesBlock(const QString &plainNotes)
{
    QString text;
    // Escaping keeps characters such as < and & in the notes from being read as markup. Without
    // notes the heading is left out and only the spacing below remains.
    if (!plainNotes.isEmpty())
        text = tr("<html><br/><b>Notes:</b> ") + plainNotes.toHtmlEscaped() + tr("</html>");
    return text + tr("<html><br><br></br></br></html>");
}

void FrontBackReport::writeLogBlock(QTextStream &out, const Check &check, CORVDevice *device)
{
    AdmLogBlock::Style style;
    style.titleLine = check.count == 1;
    style.temperatureLabel = "Air Temperature(deg C) : ";
    style.translateNoStation = true;
    AdmLogBlock::writeHead(out, QStringLiteral("FrontBack Sight Check at: "), device, style);
    out << "Count" << "\t" << QString::number(check.count) << Qt::endl;
    out << "F/B Check" << "\t" << "Azimuth(deg)" << "\t" << "Elevation(deg)" << "\t" << "Distance(mm)" << Qt::endl;
    const double *v = check.values;
    std::optional<float> difference;
    // Subtracts back from front, so the sign shows which was longer: 2000.5 and 2000.25 give
    // 0.250. With either distance absent the optional stays empty, and distance() prints the words
    // instead of a misleading zero.
    if (check.frontDistance && check.backDistance)
        difference = *check.frontDistance - *check.backDistance;
    out << QStringLiteral("FrontSight\t%1\t%2\t%3\n").arg(angle(v[0]), angle(v[1]), distance(check.frontDistance));
    out << QStringLiteral("BackSight\t%1\t%2\t%3\n").arg(angle(v[2]), angle(v[3]), distance(check.backDistance));
    out << QStringLiteral("Difference\t%1\t%2\t%3\n").arg(angle(v[4]), angle(v[5]), distance(difference));
    out << Qt::endl << Qt::endl;
}
