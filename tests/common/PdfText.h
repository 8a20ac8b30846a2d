/*
 * Runs pdftotext or pdfinfo as a child process and returns what it prints, so that a test can
 * compare a PDF's text or title.
 */
#pragma once

#include "TestWait.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Reads a PDF back with poppler's command-line tools, as a reader of the file would.
namespace PdfText {

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The exit code counts only once the process has finished. A failure comes back as text, so a
    // failed comparison shows its cause.
    if (!process.waitForFinished(TestWait::kMs) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString text(const QString &pdfFile)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")});
}

inline QString title(const QString &pdfFile)
{
    const QStringList lines = run(QStringLiteral("pdfinfo"), {pdfFile}).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(int(qstrlen("Title:"))).trimmed();
    }
    // Also reached when pdfinfo failed, as that message does not begin with "Title:".
    return QString();
}

} // namespace PdfText
