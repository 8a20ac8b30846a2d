#pragma once

#include <functional>

class QWidget;

// Runs a blocking job (a network transfer, an external program) on a worker thread and
// returns when it has ended. Meanwhile the window is disabled, so it takes no input, and the GUI
// thread's event loop keeps every window painted.
class BlockingJob
{
public:
    static void run(QWidget *window, const std::function<void()> &job);

private:
    BlockingJob() = delete;
};
