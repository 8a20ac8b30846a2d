#pragma once
#include <mutex>

// A recursive lock that belongs to one object: copying the object gives the copy a lock of its own.
class FreshMutex {
public:
    FreshMutex() = default;
    FreshMutex(const FreshMutex&) {}
    FreshMutex& operator=(const FreshMutex&) { return *this; }

    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }
    bool try_lock() { return mutex_.try_lock(); }

private:
    std::recursive_mutex mutex_;
};
