/*
 * Formats through the C locale, so the default locale has no part in the result.
 */
#include "FileDateTime.h"

#include <QDateTime>
#include <QLocale>

QString FileDateTime::format(const QDateTime &when, const QString &pattern)
{
    return QLocale::c().toString(when, pattern);
}
