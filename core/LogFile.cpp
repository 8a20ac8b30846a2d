/*
 * Writes the log through a chain of three objects: a text stream, a device that reports failed
 * writes, and the file. open builds the chain and release takes it down. closeIfOpen and reopen
 * close and open the file under a chain that stays in place, so a stream pointer already handed
 * out remains valid across them. All state sits in one process-wide instance, which also remembers
 * whether a write failure has been reported since the last open. Nothing here locks.
 */
#include "LogFile.h"

#include "WholeWriteDevice.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <memory>

namespace {

struct TrackerLog
{
    std::unique_ptr<QFile> file;
    std::unique_ptr<WholeWriteDevice> device;   // between the stream and the file: every write reaches the file
    std::unique_ptr<QTextStream> textStream;
    LogFile::Report report;
    bool writeFailureReported = false;

    ~TrackerLog()
    {
        // Cleared before the flush, which could otherwise fail and call into a receiver that no
        // longer exists.
        report = nullptr;     // the reader of reports is gone by now
        textStream.reset();   // flushes
        if (file)
            file->close();
    }

    void closeStream()
    {
        // Taken down from the top: destroying the stream flushes it into the device, which still
        // needs the open file beneath it.
        textStream.reset();
        device.reset();
        if (file)
            file->close();
    }

    void reportOpenFailure()
    {
        if (report)
            report(LogFile::Failure::Open, file->errorString());
    }

    void reportWriteFailure(const QString &reason)
    {
        // A full disk would otherwise raise one report for each line; open resets the flag.
        if (writeFailureReported)
            return;
        writeFailureReported = true;
        if (report)
            report(LogFile::Failure::Write, reason);
    }
};

TrackerLog &log()
{
    static TrackerLog instance;
    return instance;
}

// Unbuffered, so QFile holds nothing back and a failure shows at the write that caused it.
constexpr QIODevice::OpenMode appendText = QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered;

} // namespace

void LogFile::setReport(Report report)
{
    log().report = std::move(report);
}

QTextStream *LogFile::stream()
{
    return log().textStream.get();
}

bool LogFile::open(const char *name)
{
    TrackerLog &l = log();
    l.closeStream();
    l.writeFailureReported = false;
    l.file = std::make_unique<QFile>(QString::fromLatin1(name));
    if (!l.file->open(appendText)) {
        // The file object is kept after a failure, so fileName still names it, while stream()
        // stays null.
        l.reportOpenFailure();
        return false;
    }
    l.device = std::make_unique<WholeWriteDevice>(*l.file, true);
    // Capturing l by reference holds because it is the static instance, which outlives the device.
    l.device->setFailureHandler([&l](const QString &reason) { l.reportWriteFailure(reason); });
    l.textStream = std::make_unique<QTextStream>(l.device.get());
    return true;
}

bool LogFile::release()
{
    TrackerLog &l = log();
    l.closeStream();
    l.file.reset();
    return true;
}

bool LogFile::closeIfOpen()
{
    TrackerLog &l = log();
    if (!l.file || !l.file->isOpen())
        return false;
    // Text still in the stream must go out before the file closes beneath it.
    if (l.textStream)
        l.textStream->flush();
    l.file->close();
    if (l.device)
        l.device->close();   // the stream's device shows the log closed too
    return true;
}

bool LogFile::reopen()
{
    TrackerLog &l = log();
    if (!l.file)
        return false;
    if (l.file->isOpen())
        return true;
    // The result is true even when this open fails, so a caller that needs an open file must test
    // isOpen as well, as writeLine does.
    if (!l.file->open(appendText))
        l.reportOpenFailure();
    else if (l.device)
        l.device->open(l.file->openMode());
    return true;
}

QString LogFile::fileName()
{
    const TrackerLog &l = log();
    return l.file ? l.file->fileName() : QString();
}

QString LogFile::timeStamp(const QDateTime &when)
{
    const QTime t = when.time();
    const QDate d = when.date();
    // Plain integers give no leading zeros: five minutes and three seconds past nine is "9:5:3".
    return QStringLiteral("%1:%2:%3, %4/%5/%6")
        .arg(t.hour()).arg(t.minute()).arg(t.second())
        .arg(d.month()).arg(d.day()).arg(d.year());
}

QString LogFile::timeStampNow()
{
    return timeStamp(QDateTime::currentDateTime());
}

bool LogFile::writeTitleLine(const QString &title, int emptyLines)
{
    QTextStream *out = stream();
    if (!out)
        return false;
    *out << title << timeStampNow() << Qt::endl;
    for (int i = 0; i < emptyLines; ++i)
        *out << Qt::endl;
    // Qt::endl flushes, so the status already covers the lines just written.
    if (out->status() == QTextStream::Ok)
        return true;
    TrackerLog &l = log();
    // The device exists whenever the stream does: open creates both and closeStream drops both.
    l.reportWriteFailure(l.device->errorString());
    return false;
}

bool LogFile::writeLine(const QString &line)
{
    TrackerLog &l = log();
    if (!l.textStream)
        return false;
    // Remembered so that the file is left as it was found: closed again after the line if a
    // procedure had closed it, open otherwise.
    const bool closedForAProcedure = l.file && !l.file->isOpen();
    if (closedForAProcedure && (!reopen() || !l.file->isOpen()))
        return false;
    *l.textStream << line << Qt::endl;
    const bool written = l.textStream->status() == QTextStream::Ok;
    if (!written) {
        // A stream keeps its error status until it is reset; without this, the next line would
        // count as failed even if it were written.
        l.textStream->resetStatus();
        // The device's handler may have reported this failure already; reportWriteFailure then
        // drops the second one.
        l.reportWriteFailure(l.device->errorString());
    }
    if (closedForAProcedure)
        closeIfOpen();
    return written;
}
