#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

class memFile;

// One procedure's piece of the run report: the title, the "Done at" line and the body the
// procedure adds (tables, remarks), appended to the report buffer as one piece.
class ReportFragment
{
    Q_DECLARE_TR_FUNCTIONS(ReportFragment)

public:
    explicit ReportFragment(const QString &titleHtml, const QDateTime &when = QDateTime::currentDateTime());

    void add(const QString &html) { body += html; }
    QString text() const;
    void appendTo(memFile *report) const;

    static QString tableOpen();
    // Column table: one header row and one data row.
    static QString headerRow(const QStringList &labels);
    static QString dataRow(const QStringList &values);
    // Row table: one labelled value a row.
    static QString labelledRow(const QString &label, const QString &value);
    // Text typed by the user, shown as typed and unable to break the report's markup.
    static QString userText(const QString &plain) { return plain.toHtmlEscaped(); }

private:
    QString head;
    QString body;
};
