/*
 * Runs the job on a worker thread while a local event loop waits for its end, then restores the
 * window's former enabled state.
 */
#include "BlockingJob.h"

#include <QEventLoop>
#include <QThread>
#include <QWidget>

#include <memory>

void BlockingJob::run(QWidget *window, const std::function<void()> &job)
{
    const bool wasEnabled = window && window->isEnabled();
    if (window)
        window->setEnabled(false);

    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create(job));
    // Queued, so a quit sent before exec begins is not lost.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();

    if (window)
        window->setEnabled(wasEnabled);
}
