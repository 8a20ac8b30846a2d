#include "BackgroundSave.h"

#include "WriteProgress.h"

#include "KeptApartInput.h"
#include "ModalOwner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

constexpr int updateMs = 50;
constexpr int steps = 1000;

int stepOf(const WriteProgress &progress)
{
    const qint64 total = progress.total();
    if (total <= 0)
        return 0;
    return int(qBound<qint64>(0, progress.done() * steps / total, steps));
}

} // namespace

BackgroundSave::Outcome BackgroundSave::run(QWidget *parent, const QString &what, const Job &job, QString *error,
                                            QObject *workerObject)
{
    WriteProgress progress;
    bool saved = false;
    QString why;
    std::unique_ptr<QThread> worker(QThread::create([&] { saved = job(progress, &why); }));

    QProgressDialog dialog(QCoreApplication::translate("BackgroundSave", "Writing %1 ...")
                               .arg(QDir::toNativeSeparators(what)),
                           QCoreApplication::translate("BackgroundSave", "Cancel"), 0, steps,
                           ModalOwner::windowFor(parent));
    dialog.setObjectName(QStringLiteral("saveProgress"));
    dialog.setWindowTitle(QCoreApplication::translate("BackgroundSave", "Saving"));
    dialog.setWindowModality(Qt::WindowModal);   // the saving window's, not the "Simulated tracker" window
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setMinimumDuration(0);
    dialog.reset();   // keeps the dialog hidden until the save has taken a moment
    QObject::connect(&dialog, &QProgressDialog::canceled, [&progress] { progress.cancel(); });
    if (workerObject)
        workerObject->moveToThread(worker.get());

    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer update;
    QObject::connect(&update, &QTimer::timeout, [&] {
        if (!dialog.isVisible() && elapsed.elapsed() >= showAfterMs && !progress.cancelled())
            dialog.show();
        if (!dialog.isVisible())
            return;
        dialog.setMaximum(progress.total() > 0 ? steps : 0);
        dialog.setValue(stepOf(progress));
    });
    update.start(updateMs);
    worker->start();
    {
        // As any wait: the windows that stood when the save began take no input until it ends
        // (a second Enter meant for the name dialog must not reach the window's Save); the
        // progress dialog's Cancel and the "Simulated tracker" window do.
        const KeptApartInput savingWindowsWait;
        loop.exec();
    }
    worker->wait();
    update.stop();
    if (saved && dialog.isVisible() && dialog.maximum() > 0)
        dialog.setValue(dialog.maximum());   // a save that ended shows it ended, however fast its last steps
    dialog.hide();

    if (saved)
        return Outcome::Saved;
    if (progress.cancelled())
        return Outcome::Cancelled;
    if (error)
        *error = why;
    return Outcome::Failed;
}
