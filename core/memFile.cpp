#include "memFile.h"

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
    const QString stamp = tr("%1 on %2").arg(when.time().toString(QStringLiteral("h:m:s ap")),
                                             when.date().toString(Qt::TextDate));
    return QStringLiteral("<html><body><b>Done at : </b>") + stamp + QStringLiteral("</body></html>");
}

void memFile::appendDoneAt()
{
    append(doneAtSnippet(QDateTime::currentDateTime()));
}

void memFile::appendNotes(const QString &plainNotes)
{
    append(QStringLiteral("<html><b>Notes:</b> ") + plainNotes.toHtmlEscaped() + QStringLiteral("</html>"));
}

void memFile::appendSpacer()
{
    append(QStringLiteral("<html><br><br></br></br></html>"));
}
