#include "TaskWaiter.h"

#include "ProcedureClock.h"

#include <orvinterface/CORVDevice.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kPollMs = 20;

} // namespace

bool TaskWaiter::waitWhileRunning(CORVDevice *device, int taskCode, int limitMs)
{
    if (!device || device->getCurrentTask() != taskCode)
        return true;

    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    const qint64 realLimit = ProcedureClock::realMs(limitMs);
    int nominalWaited = 0;
    bool ended = false;

    QTimer poll;
    poll.setInterval(ProcedureClock::realMs(kPollMs));
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        ProcedureClock::passed(kPollMs);
        if (device->getCurrentTask() != taskCode) {
            ended = true;
            loop.quit();
        } else if ((nominalWaited += kPollMs) >= limitMs || elapsed.elapsed() >= realLimit) {
            loop.quit();
        }
    });
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return ended;
}
