#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QString>

#include <functional>

class WriteProgress;

// The one way the program saves a file. The file appears whole or not at all (a temporary file
// beside it, renamed over the target when everything was written), with the permissions a new
// file of the user gets, or those of the file it replaces. A symbolic link is followed and its
// target written; a target that exists and is not a regular file (folder, device, pipe, socket) is
// refused, so that saving never turns one into a file. A failure names its cause only, as the
// system gives it ("No space left on device"): what to do next is for the window to ask.
class SafeFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(SafeFileWriter)

public:
    // Writes the content into the device it is given; false with the reason in error.
    using Content = std::function<bool(QIODevice &device, QString *error)>;

    static bool save(const QString &fileName, const Content &content, QString *error,
                     QIODevice::OpenMode mode = QIODevice::WriteOnly, const WriteProgress *progress = nullptr);

    // The file a save of fileName writes: fileName with its symbolic links followed.
    static QString finalTarget(const QString &fileName);

    // Why fileName cannot be saved, or an empty text.
    static QString refusal(const QString &fileName);

private:
    SafeFileWriter() = delete;
};
