#pragma once
#include <functional>
#include <string>

#define MESSAGESINK_EXPORT __attribute__((visibility("default")))

// Messages for the user from code that has no window of its own. The host installs a handler
// (for example one that shows a message box); without one, messages go to standard error.
// Handlers run synchronously on the caller's thread.
class MessageSink {
public:
    enum class Icon { Error, Warning, Information };
    struct Message {
        std::string caption;
        std::string text;
        Icon icon;
    };
    using Handler = std::function<void(const Message&)>;

    MESSAGESINK_EXPORT static void show(const std::string& caption, const std::string& text, Icon icon);
    // Installs handler (an empty one restores standard error) and returns the previous one.
    MESSAGESINK_EXPORT static Handler install(Handler handler);
};
