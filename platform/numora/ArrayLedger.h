#pragma once

#include <cstddef>
#include <set>

// Counts the host arrays alive and tracks the string copies handed to plug-ins,
// so that tests see leaks and double frees of the plug-in at once.
class ArrayLedger {
public:
    static ArrayLedger& instance();

    void arrayCreated() { ++liveArrays_; }
    void arrayDestroyed() { --liveArrays_; }
    size_t liveArrays() const { return liveArrays_; }

    void copyHandedOut(void* memory) { stringCopies_.insert(memory); }
    // False when the memory was never handed out or was already released.
    bool copyReturned(void* memory) { return stringCopies_.erase(memory) == 1; }
    size_t liveStringCopies() const { return stringCopies_.size(); }

private:
    size_t liveArrays_ = 0;
    std::set<void*> stringCopies_;
};
