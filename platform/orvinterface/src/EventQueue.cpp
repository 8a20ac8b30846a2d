/*
 * Holds actions in a map keyed by time and then by a growing id, so the first element is the next
 * one due.
 */
#include "EventQueue.h"

namespace orv {

std::uint64_t EventQueue::schedule(std::int64_t atMs, Action action)
{
    const std::uint64_t id = nextId_++;
    events_.emplace(Key(atMs, id), std::move(action));
    return id;
}

bool EventQueue::cancel(std::uint64_t id)
{
    // The key starts with the time, so an id alone needs a search through the events.
    for (auto it = events_.begin(); it != events_.end(); ++it) {
        if (it->first.second == id) {
            events_.erase(it);
            return true;
        }
    }
    return false;
}

bool EventQueue::takeDue(std::int64_t nowMs, std::int64_t& atMs, Action& action)
{
    if (events_.empty() || events_.begin()->first.first > nowMs)
        return false;
    auto first = events_.begin();
    atMs = first->first.first;
    action = std::move(first->second);
    // Erased before the caller runs the action, which may therefore schedule or cancel events
    // itself.
    events_.erase(first);
    return true;
}

std::int64_t EventQueue::nextDue() const
{
    return events_.empty() ? never : events_.begin()->first.first;
}

}  // namespace orv
