#include "SafeFileWriter.h"

#include "WriteProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

constexpr int maxLinkDepth = 40;

QString tr(const char *text)
{
    return QCoreApplication::translate("SafeFileWriter", text);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QString SafeFileWriter::finalTarget(const QString &fileName)
{
    QFileInfo info(fileName);
    for (int depth = 0; depth < maxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? fileName : info.filePath();
}

QString SafeFileWriter::refusal(const QString &fileName)
{
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return QString();
    return tr("%1 is not a regular file; please choose another name.").arg(QDir::toNativeSeparators(fileName));
}

bool SafeFileWriter::save(const QString &fileName, const Content &content, QString *error, QIODevice::OpenMode mode,
                          const WriteProgress *progress)
{
    const QString why = refusal(fileName);
    if (!why.isEmpty()) {
        setError(error, why);
        return false;
    }
    QSaveFile file(finalTarget(fileName));
    if (!file.open(mode)) {
        setError(error, file.errorString());
        return false;
    }
    if (!content(file, error)) {
        file.cancelWriting();
        return false;
    }
    if (progress && progress->cancelled()) {
        file.cancelWriting();
        setError(error, WriteProgress::cancelledText());
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}
