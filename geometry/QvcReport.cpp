/*
 * Builds the wording of a full QVC as HTML strings and keeps no state. One helper turns a verdict
 * into remark lines, in a screen form and a report form: the first is wrapped in a coloured font,
 * the second ends the report piece. That piece is put together in reading order: title and time
 * from ReportFragment, the table of six values, then the remark. The note that the PRM file was
 * updated is separate, so that it can be appended after a write that succeeded.
 */
#include "QvcReport.h"

#include "ReportFragment.h"

#include <QDateTime>
#include <QStringList>

namespace {

// Good returns at once with a single sentence; the other verdicts collect lines, joined with "\n"
// for the screen and "\r\n" for the report. The closing line break is left to the caller.
QString remarkLines(QvcJudgement::Verdict verdict, bool onScreen)
{
    QStringList lines;
    switch (verdict) {
    case QvcJudgement::Good:
        return QvcReport::tr("The QVC is good. You can safely apply the result to PRM files.");
    case QvcJudgement::OutOfTolerance:
        lines << QvcReport::tr("Some parameters are out of tolerance. \t\t\t\t\t\t\t\tPlease do the following:")
              << QvcReport::tr("1. Apply QVC Result to the current PRM file.")
              << (onScreen ? QvcReport::tr("2. Run front- back sight check.")
                           : QvcReport::tr("2. Run front-back sight check."))
              << QvcReport::tr("3. If the result is within tolerance,") << QvcReport::tr("this QVC is good.")
              << QvcReport::tr("4. Otherwise, check setup, redo QVC or")
              << QvcReport::tr("contact ORV technical support.");
        break;
    case QvcJudgement::RepeatabilityError:
        // The check gave no result: there is nothing to apply to the PRM file.
        lines << (onScreen ? QvcReport::tr(" Target repeatability error! Please do the following:")
                           : QvcReport::tr("Target repeatability error! Please do the following:"))
              << QvcReport::tr("The tracker gave no QVC result: nothing can be applied to the PRM file.")
              << QvcReport::tr("1. Check that the target stays in the beam at every point.")
              << QvcReport::tr("2. Run QVC again.");
        break;
    }
    return lines.join(onScreen ? QvcReport::tr("\n") : QvcReport::tr("\r\n"));
}

} // namespace

QString QvcReport::verdictHtml(QvcJudgement::Verdict verdict)
{
    const QString message = remarkLines(verdict, true) + tr("\r\n");
    const QString frame = verdict == QvcJudgement::Good ? tr("<font color=black>%1</font>")
                                                        : tr("<font color=red>%1</font>");
    return frame.arg(message);
}

QString QvcReport::fragment(const float *results, QvcJudgement::Verdict verdict, const QDateTime &when)
{
    struct Row
    {
        const char *opening;
        int result;
    };
    // Rows stand in printing order, while result is the index into the results array: squareness
    // is results[0] but is printed fifth. The first opening also starts the document and the
    // table, so it must stay first; those tags are closed after the loop. QT_TR_NOOP only marks
    // the texts, and tr() in the loop translates them.
    static const Row rows[6] = {
        {QT_TR_NOOP("<html><body><table border=\"1\"><tr><th>T-Axis Offset(mm)</th><td>"), 1},
        {QT_TR_NOOP("<tr><th>Z-Axis Offset(mm)</th><td>"), 2},
        {QT_TR_NOOP("<tr><th>T-Axis Beam Deviation(deg)</th><td>"), 3},
        {QT_TR_NOOP("<tr><th>Z-Axis Beam Deviation(deg)</th><td>"), 4},
        {QT_TR_NOOP("<tr><th>Squareness(deg)</th><td>"), 0},
        {QT_TR_NOOP("<tr><th>T-V Distance(mm)</th><td>"), 5},
    };
    QString text = ReportFragment(tr("<html><body><b>Operation : Full QVC</b></body></html>"), when).text();
    for (const Row &row : rows) {
        // Six decimals, padded on the left to nine characters: 0.001234 becomes " 0.001234". With
        // null results the array is not touched.
        const QString value = results ? tr("%1").arg(double(results[row.result]), 9, 'f', 6) : tr("not measured");
        text += tr(row.opening) + value + tr("</td></tr>");
    }
    text += tr("</table></body></html>");
    text += tr("<html><body><b>Remark:</b></body></html>") + remarkLines(verdict, false) + tr("\r\n");
    return text + tr("<html><body><br><br></br></br></body></html>");
}

QString QvcReport::updatedPiece()
{
    return tr("\r\n") + tr("<html><body><b>PRM file was updated with full QVC result</b></body></html>") + tr("\r\n")
           + tr("<html><body><br><br></br></br></body></html>");
}
