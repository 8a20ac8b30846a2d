#pragma once

#include <QString>

class QDateTime;

// Dates and times as the program writes them into its files and into the names it gives them:
// digits 0-9 and English names whatever the user's locale (QDateTime::toString(format) takes the
// user's), so that a file reads, parses and sorts the same whichever machine wrote it.
class FileDateTime
{
public:
    // `pattern` as QDateTime::toString(format) takes it.
    static QString format(const QDateTime &when, const QString &pattern);
};
