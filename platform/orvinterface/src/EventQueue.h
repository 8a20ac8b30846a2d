#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <utility>

namespace orv {

// Things the simulated tracker does at a simulated time: the end of a task, the operator
// moving the target, a scheduled fault. Events due at the same time run in the order they
// were scheduled.
class EventQueue {
public:
    using Action = std::function<void()>;
    static constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

    std::uint64_t schedule(std::int64_t atMs, Action action);
    bool cancel(std::uint64_t id);
    // Takes the earliest event due at or before nowMs; false when there is none.
    bool takeDue(std::int64_t nowMs, std::int64_t& atMs, Action& action);
    std::int64_t nextDue() const;
    bool empty() const { return events_.empty(); }
    void clear() { events_.clear(); }

private:
    using Key = std::pair<std::int64_t, std::uint64_t>;
    std::map<Key, Action> events_;
    std::uint64_t nextId_ = 1;
};

}  // namespace orv
