/*
 * Keeps one process-wide hook behind a mutex and hands each message to it, or to stderr while none
 * is set.
 */
#include "MessageHook.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace orv {
namespace {

std::mutex& hookMutex()
{
    static std::mutex mutex;
    return mutex;
}

MessageHook& installedHook()
{
    static MessageHook hook;
    return hook;
}

}  // namespace

MessageHook setMessageHook(MessageHook hook)
{
    std::lock_guard<std::mutex> lock(hookMutex());
    std::swap(installedHook(), hook);
    return hook;
}

void showMessage(MessageSeverity severity, const QString& title, const QString& text)
{
    // The hook is copied and runs unlocked, since one that calls setMessageHook would otherwise
    // deadlock.
    MessageHook hook;
    {
        std::lock_guard<std::mutex> lock(hookMutex());
        hook = installedHook();
    }
    if (hook) {
        hook(severity, title, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}

}  // namespace orv
