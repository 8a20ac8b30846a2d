#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;
class WriteProgress;

// Runs a long file write on a worker thread while the windows go on painting and a progress
// dialog says what is written and how far it is. The dialog's Cancel asks the writer to stop; a
// writer stopped so leaves no file. The data the job reads must not change until it returns:
// run() returns only after the job ended. Meanwhile the windows that stood when it began take no
// input (KeptApartInput), so that nothing starts a second write or lets go of the data.
class BackgroundSave
{
public:
    enum class Outcome { Saved, Failed, Cancelled };
    using Job = std::function<bool(WriteProgress &progress, QString *error)>;

    // what: the file or document being written, shown in the dialog. workerObject, when given, is
    // an object only the job uses: it is moved to the worker thread before the job starts, and the
    // job deletes it. A job that reports no total shows a busy indicator.
    static Outcome run(QWidget *parent, const QString &what, const Job &job, QString *error,
                       QObject *workerObject = nullptr);

    // Milliseconds a save may take before the dialog shows.
    static constexpr int showAfterMs = 100;

private:
    BackgroundSave() = delete;
};
