/*
 * Puts together one report piece from a head fixed at construction and a body that grows with each
 * add(); the static helpers only return markup and leave adding it to the caller.
 */
#include "ReportFragment.h"

#include "memFile.h"

ReportFragment::ReportFragment(const QString &titleHtml, const QDateTime &when)
    : head(QStringLiteral("\r\n") + titleHtml + QStringLiteral("\r\n") + QStringLiteral("\r\n")
           + memFile::doneAtSnippet(when))
{
}

QString ReportFragment::text() const
{
    return head + body;
}

// A null report is accepted and the piece is then dropped.
void ReportFragment::appendTo(memFile *report) const
{
    if (report)
        report->append(text());
}

QString ReportFragment::tableOpen()
{
    return QStringLiteral("<html><body><table border=\"1\">");
}

// Labels go in as they are, here and in the other row helpers, so text typed by the user has to
// pass through userText() first. An empty list gives an empty row.
QString ReportFragment::headerRow(const QStringList &labels)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &label : labels)
        row += QStringLiteral("<th>") + label + QStringLiteral("</th>");
    return row + QStringLiteral("</tr>");
}

QString ReportFragment::dataRow(const QStringList &values)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &value : values)
        row += QStringLiteral("<td>") + value + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

QString ReportFragment::labelledRow(const QString &label, const QString &value)
{
    return QStringLiteral("<tr><th>") + label + QStringLiteral("</th><td>") + value + QStringLiteral("</td></tr>");
}
