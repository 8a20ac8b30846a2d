/*
 * Builds a report by adding HTML snippets to one string. The methods for titles, date, notes and
 * spacer all go through append(), so the report grows in the order of the calls. The pieces go to
 * the `text` member and not to the bytes of the underlying QBuffer, so reading the object as a
 * device does not give the report.
 */
#include "memFile.h"

#include "FileDateTime.h"

#include <QDateTime>

memFile::memFile(QObject *parent)
    : QBuffer(parent)
{
}

memFile::~memFile() = default;

void memFile::append(QString piece)
{
    text += piece;
    text += tr("\r\n");
}

void memFile::appendOperationTitle(const QString &procedure)
{
    append(QStringLiteral("<html><body><b>Operation : ") + procedure + QStringLiteral("</b></body></html>"));
}

void memFile::appendCheckTitle(const QString &check)
{
    append(QStringLiteral("<html><body><b>Tracker System Check : ") + check + QStringLiteral("</b></body></html>"));
}

QString memFile::doneAtSnippet(const QDateTime &when)
{
    // Day and month in English whatever the user's locale, as the report's other words are:
    // "9:5:7 pm on Mon Dec 14 2026".
    const QString stamp = tr("%1 on %2").arg(FileDateTime::format(when, QStringLiteral("h:m:s ap")),
                                             FileDateTime::format(when, QStringLiteral("ddd MMM d yyyy")));
    return QStringLiteral("<html><body><b>Done at : </b>") + stamp + QStringLiteral("</body></html>");
}

void memFile::appendDoneAt()
{
    // The stamp is the moment of this call, so it belongs where the procedure ends.
    append(doneAtSnippet(QDateTime::currentDateTime()));
}

void memFile::appendNotes(const QString &plainNotes)
{
    // Only the notes are escaped; the tags around them have to stay markup.
    append(QStringLiteral("<html><b>Notes:</b> ") + plainNotes.toHtmlEscaped() + QStringLiteral("</html>"));
}

void memFile::appendSpacer()
{
    append(QStringLiteral("<html><br><br></br></br></html>"));
}
