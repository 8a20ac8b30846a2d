/*
 * Holds a procedure in a local event loop until its task is over or a limit has passed. The report
 * signal runs hear(), which stores the result and quits the loop through m_loop, while a timer
 * checks the same condition and the limits. waitWhileRunning shares that loop but asks the device
 * instead of a report.
 */
#include "TaskWaiter.h"

#include "KeptApartInput.h"
#include "ProcedureClock.h"
#include "TaskReportSource.h"

#include <orvinterface/CORVDevice.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kPollMs = 20;

} // namespace

TaskWaiter::TaskWaiter(CORVDevice *device, TaskReportSource *reports, int taskCode)
    : m_device(device)
    , m_taskCode(taskCode)
    , m_claim(taskCode, device)
{
    if (reports)
        m_connection = QObject::connect(reports, &TaskReportSource::taskReport, [this](TASK_RESULT *report) { hear(report); });
}

TaskWaiter::~TaskWaiter()
{
    // The connection has no receiver object that would end it, so without this a later report
    // would call into a destroyed waiter.
    QObject::disconnect(m_connection);
}

void TaskWaiter::hear(TASK_RESULT *report)
{
    if (m_reported || !report || report->taskCode != m_taskCode)
        return;
    // A report of an earlier task of this kind, delivered late, while this one still runs.
    if (m_device && m_device->getCurrentTask() == m_taskCode)
        return;
    m_reported = true;
    m_claim.release();
    m_succeeded = report->success;
    m_errorCode = report->success ? 0 : report->errorCode;
    // m_loop is null when the report comes before wait() has started its loop.
    if (m_loop)
        m_loop->quit();
}

TaskWaiter::Outcome TaskWaiter::wait(int limitMs)
{
    if (m_device && !m_reported)
        keepPainted(limitMs, [this] { return m_reported; }, &m_loop);
    // A failure reported after the wait is no longer this waiter's to tell.
    m_claim.release();
    if (!m_device)
        return Outcome::Failed;
    if (!m_reported)
        return Outcome::TimedOut;
    return m_succeeded ? Outcome::Succeeded : Outcome::Failed;
}

bool TaskWaiter::waitWhileRunning(CORVDevice *device, int taskCode, int limitMs)
{
    const auto ended = [device, taskCode] { return !device || device->getCurrentTask() != taskCode; };
    return ended() || keepPainted(limitMs, ended, nullptr);
}

bool TaskWaiter::keepPainted(int limitMs, const std::function<bool()> &done, QEventLoop **running)
{
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    const qint64 realLimit = ProcedureClock::realMs(limitMs);
    int nominalWaited = 0;

    QTimer poll;
    poll.setInterval(ProcedureClock::realMs(kPollMs));
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        ProcedureClock::passed(kPollMs);
        // Ticks count nominal time: a limit of 100 ends at the fifth tick of 20. Late ticks would
        // stretch that, so measured time is a second limit unless the clock is manual.
        if (done() || (nominalWaited += kPollMs) >= limitMs
            || (!ProcedureClock::manual() && elapsed.elapsed() >= realLimit))
            loop.quit();
    });
    poll.start();
    if (running)
        *running = &loop;
    const KeptApartInput shopFloorOnly;
    loop.exec();
    // Cleared before loop goes out of scope, or hear() could quit a loop that no longer exists.
    if (running)
        *running = nullptr;
    // Asked once more, so a task that ended right at the limit still counts as done.
    return done();
}
