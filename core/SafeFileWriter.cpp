/*
 * Saves a file by letting a callback write to a temporary file that takes the target's place only
 * on commit. save() first turns away special files, then resolves links, runs the callback through
 * a WholeWriteDevice, lets the progress object hold or cancel the save, syncs to disk and commits.
 * A return before the commit leaves an existing target as it was.
 */
#include "SafeFileWriter.h"

#include "WholeWriteDevice.h"
#include "WriteProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bounds the walk along links, so that links pointing in a circle cannot keep it going forever.
constexpr int maxLinkDepth = 40;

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
    // Still a link after 40 steps: the name goes back as it was given.
    return info.isSymLink() ? fileName : info.filePath();
}

QString SafeFileWriter::refusal(const QString &fileName)
{
    struct stat status {};
    // stat follows links, so a link to a folder is refused too. A failed stat, as for a file that
    // does not exist yet, is no refusal.
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return QString();
    return tr("%1 is not a regular file").arg(QDir::toNativeSeparators(fileName));
}

bool SafeFileWriter::save(const QString &fileName, const Content &content, QString *error, QIODevice::OpenMode mode,
                          const WriteProgress *progress)
{
    const QString why = refusal(fileName);
    if (!why.isEmpty()) {
        setError(error, why);
        return false;
    }
    // Unbuffered: a write the file system refuses fails there and then, with its cause. Bytes
    // left in a buffer would go out in commit(), whose flush loses the cause and may even let a
    // cut-off file count as saved.
    QSaveFile file(finalTarget(fileName));
    // Text mode goes to the wrapper below instead, so that line ends are not translated twice.
    if (!file.open((mode & ~QIODevice::Text) | QIODevice::Unbuffered)) {
        setError(error, file.errorString());
        return false;
    }
    WholeWriteDevice whole(file, mode & QIODevice::Text);
    if (!content(whole, error)) {
        file.cancelWriting();
        return false;
    }
    if (progress)
        progress->holdBeforeCommit();
    if (progress && progress->cancelled()) {
        file.cancelWriting();
        setError(error, WriteProgress::cancelledText());
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(file.handle()) != 0) {
        // errno is read before cancelWriting(), whose own system calls may change it.
        setError(error, qt_error_string(errno));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}
