/*
 * Holds the caller in a local event loop while a repeating timer counts off nominal time.
 */
#include "ServiceWait.h"

#include "KeptApartInput.h"
#include "ProcedureClock.h"

#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kSliceMs = 50;

} // namespace

void ServiceWait::wait(int nominalMs)
{
    if (nominalMs <= 0)
        return;
    QEventLoop loop;
    QTimer slice;
    int waited = 0;
    slice.setInterval(ProcedureClock::realMs(kSliceMs));
    QObject::connect(&slice, &QTimer::timeout, &loop, [&] {
        // The last slice is cut short: 120 ms passes as 50, 50 and 20, so the clock gets exactly
        // the nominal time.
        const int step = qMin(kSliceMs, nominalMs - waited);
        waited += step;
        ProcedureClock::passed(step);
        if (waited >= nominalMs)
            loop.quit();
    });
    slice.start();
    const KeptApartInput shopFloorOnly;
    loop.exec();
}
