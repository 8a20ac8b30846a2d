#include "DiagnosticDataFile.h"

#include "CaptureCsvWriter.h"
#include "SafeFileWriter.h"
#include "WriteProgress.h"
#include "scrambleFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

constexpr qint64 copyBlock = 1 << 20;

QString tr(const char *text)
{
    return QCoreApplication::translate("DiagnosticDataFile", text);
}

bool copyInto(QIODevice &target, QIODevice &source, const WriteProgress *progress, QString *error)
{
    QByteArray block;
    while (!source.atEnd()) {
        if (progress && progress->cancelled()) {
            *error = WriteProgress::cancelledText();
            return false;
        }
        block = source.read(copyBlock);
        if (block.isEmpty() && !source.atEnd()) {
            *error = source.errorString();
            return false;
        }
        if (target.write(block) != block.size()) {
            *error = target.errorString();
            return false;
        }
    }
    return true;
}

} // namespace

bool DiagnosticDataFile::save(const QString &fileName, const CaptureCsvWriter &writer, const void *records,
                              unsigned count, QString *error, WriteProgress *progress)
{
    const QString refused = SafeFileWriter::refusal(fileName);
    if (!refused.isEmpty()) {
        *error = refused;
        return false;
    }
    // The plain text and its scrambling live beside the target, readable by the user only, and
    // are gone when the save ends; the scrambled text is then saved like any other file.
    const QString target = SafeFileWriter::finalTarget(fileName);
    QTemporaryFile plain(QFileInfo(target).absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!plain.open()) {
        *error = plain.errorString();
        return false;
    }
    if (!writer.write(plain, records, count, error, progress))
        return false;
    if (!plain.flush()) {
        *error = plain.errorString();
        return false;
    }
    plain.close();
    if (!scrambleFile(QFile::encodeName(plain.fileName()).constData(), scrambleKey, scrambleMode)) {
        *error = tr("The data could not be encrypted.");
        return false;
    }
    QFile scrambled(plain.fileName());
    if (!scrambled.open(QIODevice::ReadOnly)) {
        *error = scrambled.errorString();
        return false;
    }
    return SafeFileWriter::save(
        target, [&](QIODevice &device, QString *why) { return copyInto(device, scrambled, progress, why); }, error,
        QIODevice::WriteOnly, progress);
}
