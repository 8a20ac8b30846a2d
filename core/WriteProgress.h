#pragma once

#include <QString>

#include <atomic>

// How far a file write has come, shared between the thread that writes and the window that shows
// it: the writer sets the total and what is done, the window may ask it to stop. Writers look at
// cancelled() between blocks and then give up without leaving a file.
class WriteProgress
{
public:
    void setTotal(qint64 total) { m_total.store(total, std::memory_order_relaxed); }
    // While writers are held (tests), a writer that reports part of its work waits here until it
    // is cancelled or released, so that a test sees the progress of a save however fast it runs.
    void setDone(qint64 done);
    // While writers are held (tests), a writer that wrote everything waits here, before its file
    // takes its place, until it is cancelled or released: a test can cancel even a small save.
    void holdBeforeCommit() const;
    qint64 total() const { return m_total.load(std::memory_order_relaxed); }
    qint64 done() const { return m_done.load(std::memory_order_relaxed); }

    void cancel() { m_cancelled.store(true); }
    bool cancelled() const { return m_cancelled.load(); }

    // The reason a writer gives when it stopped because it was asked to.
    static QString cancelledText();

    static void holdWritersForTest(bool hold);

private:
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_cancelled{false};
};
