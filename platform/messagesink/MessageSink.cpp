/*
 * Passes each message to the one process-wide handler, or prints it to standard error when none is
 * installed. A mutex guards the handler shared by show and install.
 */
#include "MessageSink.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex& handlerLock()
{
    static std::mutex lock;
    return lock;
}

MessageSink::Handler& currentHandler()
{
    static MessageSink::Handler handler;
    return handler;
}

} // namespace

void MessageSink::show(const std::string& caption, const std::string& text, Icon icon)
{
    Handler handler;
    {
        std::lock_guard<std::mutex> guard(handlerLock());
        // Copied so that the handler runs without the lock: it may call show or install itself
        // without deadlock.
        handler = currentHandler();
    }
    const Message message{caption, text, icon};
    if (handler) {
        handler(message);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

MessageSink::Handler MessageSink::install(Handler handler)
{
    std::lock_guard<std::mutex> guard(handlerLock());
    Handler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}
