/*
 * Counts the guards per device in one shared hash: constructing a guard raises the count,
 * releasing it lowers the count, and the step to zero switches the mode off.
 */
#include "DiagnosticModeGuard.h"

#include <orvinterface/ORVInterface.h>

#include <QHash>

namespace {

QHash<CORVDevice *, int> &holderCounts()
{
    static QHash<CORVDevice *, int> counts;
    return counts;
}

} // namespace

DiagnosticModeGuard::DiagnosticModeGuard(CORVDevice *device)
    : m_device(device)
{
    if (!m_device)
        return;
    m_holds = true;
    // Switched on by every new holder: the mode may have been ended on the tracker meanwhile.
    CDevController(m_device).SetDiagnostic(true);
    ++holderCounts()[m_device];
}

DiagnosticModeGuard::~DiagnosticModeGuard()
{
    release();
}

void DiagnosticModeGuard::release()
{
    if (!m_holds)
        return;
    // Cleared before anything else, so the destructor's call after an early release returns at
    // once and does not count this guard down twice.
    m_holds = false;
    auto &counts = holderCounts();
    if (--counts[m_device] > 0)
        return;
    counts.remove(m_device);
    CDevController(m_device).SetDiagnostic(false);
}

int DiagnosticModeGuard::holders(CORVDevice *device)
{
    return holderCounts().value(device, 0);
}
