#pragma once

#include <QString>

#include <functional>

class QDateTime;
class QFile;
class QTextStream;

// The tracker log: one plain-text file per tracker ("%d.log", tracker ID) in the process's
// current directory, appended at each connection and disconnection and by the procedures.
// There is one log for the whole process; it is released at exit.
//
// Writers take the stream for each block and must test it: it is null until an open succeeded
// (for example when the current directory is not writable). Whoever shows the user what goes
// wrong installs a report: it hears of every open that fails and of the first failed write after
// each open (a full disk fails every line after it; the user is told once).
class LogFile
{
public:
    enum class Failure { Open, Write };
    using Report = std::function<void(Failure failure, const QString &reason)>;

    static void setReport(Report report);

    static QTextStream *stream();

    static bool open(const char *name);
    static bool release();
    static bool closeIfOpen();
    static bool reopen();

    static QString fileName();   // name of the open (or last opened) file; empty before any open

    // Time and date as the log's block titles carry them: h:m:s, M/d/yyyy without leading zeros.
    static QString timeStamp(const QDateTime &when);
    static QString timeStampNow();

    // Writes `title` with the current time stamp, a line end and `emptyLines` empty lines.
    // False when no stream exists or the lines could not be written (which is reported).
    static bool writeTitleLine(const QString &title, int emptyLines = 0);
    // Writes `line` and a line end, also while the file is closed for a procedure (closeIfOpen):
    // it is opened for the line and closed again. False as for writeTitleLine.
    static bool writeLine(const QString &line);

private:
    LogFile() = delete;
};
