/*
 * Counts locks in one atomic integer, so calls from several threads add up.
 */
#include "qub.h"

#include <atomic>

namespace {
std::atomic<int> lockCount{0};
}

extern "C" {

void qubLock(void)
{
    ++lockCount;
}

void qubUnlock(void)
{
    --lockCount;
}

int qubLockCount(void)
{
    return lockCount.load();
}

} // extern "C"
