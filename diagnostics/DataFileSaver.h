#pragma once

#include <QString>

#include <functional>

class QWidget;
class WriteProgress;

// Asks for a file name and writes the file on a worker thread behind a progress dialog. A write
// that fails is reported, and one the user cancels is not; either leaves no file. Unless the file
// was saved, the caller keeps the data and the wizard open for another try, so that collected
// data is lost neither to a full disk or a read-only folder nor to a cancelled dialog.
class DataFileSaver
{
public:
    enum class Outcome { Saved, Cancelled, Failed };
    // Runs on a worker thread: it must read nothing that changes meanwhile.
    using Writer = std::function<bool(const QString &fileName, QString *error, WriteProgress &progress)>;

    // The dialog starts at startPath; chosenName receives the name the dialog returned (also an
    // empty one when cancelled), for callers that remember it.
    static Outcome save(QWidget *parent, const QString &startPath, const QString &filter, const Writer &write,
                        const std::function<void(const QString &)> &chosenName = {});

private:
    DataFileSaver() = delete;
};
