/*
 * Publishes the progress of a save through atomics and, while writers are held, keeps them waiting
 * in sleeps of 1 ms.
 */
#include "WriteProgress.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace {

std::atomic<bool> writersHeld{false};

} // namespace

void WriteProgress::setDone(qint64 done)
{
    m_done.store(done, std::memory_order_relaxed);
    // Only a partial count waits: with a total of 100, a report of 40 is held and one of 100
    // passes, to be held in holdBeforeCommit() instead.
    while (writersHeld.load() && done < total() && !cancelled())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void WriteProgress::holdBeforeCommit() const
{
    while (writersHeld.load() && !cancelled())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void WriteProgress::holdWritersForTest(bool hold)
{
    writersHeld.store(hold);
}

QString WriteProgress::cancelledText()
{
    return QCoreApplication::translate("WriteProgress", "The save was cancelled.");
}
