/*
 * Holds one atomic pointer that claim overwrites unconditionally and release clears only while it
 * still equals the caller's, so a late release cannot undo a newer claim.
 */
#include "CaptureOwner.h"

#include <atomic>

namespace {
std::atomic<const void *> currentOwner{nullptr};
}

void CaptureOwner::claim(const void *owner)
{
    currentOwner = owner;
}

void CaptureOwner::release(const void *owner)
{
    const void *expected = owner;
    if (owner)
        currentOwner.compare_exchange_strong(expected, nullptr);
}

bool CaptureOwner::owns(const void *owner)
{
    return owner && currentOwner == owner;
}
