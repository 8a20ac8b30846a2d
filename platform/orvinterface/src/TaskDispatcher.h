#pragma once

#include "ORVRecords.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

// Lives in the thread that called Connect: delivers task reports there from its event loop
// and wakes the tracker when its next event is due.
class TaskDispatcher : public QObject {
public:
    // Brings the tracker up to date; returns the real ms until its next event, -1 for none.
    using Pump = std::function<std::int64_t()>;

    TaskDispatcher(Pump pump, std::shared_ptr<std::atomic<bool>> alive);

    // Both may be called from any thread; they never run anything before returning.
    void wake();
    void deliver(ORVTaskCallback callback, void* context, const TASK_RESULT& report);
    void post(std::function<void()> call);

private:
    void pumpNow();

    Pump pump_;
    std::shared_ptr<std::atomic<bool>> alive_;
    QTimer timer_;
};

}  // namespace orv
