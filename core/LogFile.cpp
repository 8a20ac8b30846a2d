#include "LogFile.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <memory>

namespace {

struct TrackerLog
{
    std::unique_ptr<QFile> file;
    std::unique_ptr<QTextStream> textStream;

    ~TrackerLog()
    {
        textStream.reset();   // flushes
        if (file)
            file->close();
    }
};

TrackerLog &log()
{
    static TrackerLog instance;
    return instance;
}

constexpr QIODevice::OpenMode appendText = QIODevice::Append | QIODevice::Text;

} // namespace

QTextStream *LogFile::stream()
{
    return log().textStream.get();
}

bool LogFile::open(const char *name)
{
    TrackerLog &l = log();
    l.textStream.reset();
    if (l.file)
        l.file->close();
    l.file = std::make_unique<QFile>(QString::fromLatin1(name));
    if (!l.file->open(appendText))
        return false;
    l.textStream = std::make_unique<QTextStream>(l.file.get());
    return true;
}

bool LogFile::release()
{
    TrackerLog &l = log();
    l.textStream.reset();
    if (l.file)
        l.file->close();
    l.file.reset();
    return true;
}

bool LogFile::closeIfOpen()
{
    TrackerLog &l = log();
    if (!l.file || !l.file->isOpen())
        return false;
    if (l.textStream)
        l.textStream->flush();
    l.file->close();
    return true;
}

bool LogFile::reopen()
{
    TrackerLog &l = log();
    if (!l.file)
        return false;
    if (!l.file->isOpen())
        l.file->open(appendText);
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
    return out->status() == QTextStream::Ok;
}
