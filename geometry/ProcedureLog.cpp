/*
 * Writes lines and block heads to the stream that LogFile hands out, fetched anew for each call.
 * Every writer ends in settle(), whose answer becomes its return value.
 */
#include "ProcedureLog.h"

#include "LogFile.h"

#include <QTextStream>

namespace {

bool settle(QTextStream &out)
{
    // The stream buffers its text, so a write error may show in the status only after the flush.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return true;
    // QTextStream keeps an error until it is reset; without this each later line would be reported
    // as failed too.
    out.resetStatus();
    return false;
}

} // namespace

bool ProcedureLog::isOpen()
{
    return LogFile::stream() != nullptr;
}

QString ProcedureLog::number(double value, int decimals)
{
    // Ten is a minimum width: 3.14159 with 3 decimals gives "3.142" after five spaces, while a
    // longer number is not cut.
    return QStringLiteral("%1").arg(value, 10, 'f', decimals);
}

bool ProcedureLog::line(const QString &text)
{
    QTextStream *out = LogFile::stream();
    if (!out)
        return false;
    *out << text << "\r\n";
    return settle(*out);
}

bool ProcedureLog::endLine(const QString &text)
{
    QTextStream *out = LogFile::stream();
    if (!out)
        return false;
    *out << text << Qt::endl;
    return settle(*out);
}

bool ProcedureLog::head(const QString &title, CORVDevice *device, int emptyLines, const AdmLogBlock::Style &style)
{
    QTextStream *out = LogFile::stream();
    if (!out)
        return false;
    AdmLogBlock::writeHead(*out, title, device, style);
    for (int i = 0; i < emptyLines; ++i)
        *out << Qt::endl;
    return settle(*out);
}
