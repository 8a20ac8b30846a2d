#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;
class WriteProgress;

// The one way a window saves the data it recorded. It asks for a file name and writes the file
// whole or not at all on a worker thread behind a progress dialog. A write that fails is reported
// with the system's cause; after it, or after Cancel in the progress dialog, the name is asked
// again, the dialog proposing the name just tried. A name dialog that is cancelled asks whether
// the records may go: only a yes lets them go (Discarded); a no leaves them with the window
// (Kept), which offers its Save again. The window frees its records only on Saved or Discarded.
class RecordSaver
{
    Q_DECLARE_TR_FUNCTIONS(RecordSaver)

public:
    enum class Outcome { Saved, Kept, Discarded };
    // Runs on a worker thread: it must read nothing that changes meanwhile.
    using Writer = std::function<bool(const QString &fileName, QString *error, WriteProgress &progress)>;

    struct Request
    {
        QString startPath;   // where the name dialog starts: a folder or a proposed name
        QString filter;
        quint32 records = 0;   // how many records a discard would lose, as the question names them
        Writer write;
        // Every name the dialog returned (an empty one when it was cancelled), for windows that
        // remember the last one.
        std::function<void(const QString &)> chosenName;
    };

    static Outcome save(QWidget *parent, const Request &request);
    // For a window that wrote its records under a name of its own, and the write failed: the
    // failure is told as that of any save, then the name is asked as after it, the dialog
    // proposing failedName.
    static Outcome saveElsewhere(QWidget *parent, Request request, const QString &failedName, const QString &why);

private:
    RecordSaver() = delete;
};
