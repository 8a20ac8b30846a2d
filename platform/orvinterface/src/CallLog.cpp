/*
 * Keeps recent calls in a bounded queue and, beside it, a running total per operation that the
 * bound does not touch.
 */
#include "CallLog.h"

namespace orv {

void CallLog::add(const char* operation, const QString& arguments, int result)
{
    // The oldest entry goes before the new one is added, so the log never exceeds its capacity;
    // its total stays, so count() can exceed the lines in entries().
    if (entries_.size() >= std::size_t(capacity))
        entries_.pop_front();
    // A call repeated shares the name of the one before instead of converting it again.
    const bool sameName = !entries_.empty() && entries_.back().operation == QLatin1String(operation);
    entries_.push_back({sameName ? entries_.back().operation : QString::fromLatin1(operation), arguments, result});
    ++totals_[operation];
}

int CallLog::count(const char* operation) const
{
    const auto found = totals_.find(operation);
    return found == totals_.end() ? 0 : found->second;
}

void CallLog::clear()
{
    entries_.clear();
    totals_.clear();
}

QStringList CallLog::entries() const
{
    QStringList lines;
    lines.reserve(int(entries_.size()));
    for (const Entry& entry : entries_)
        lines << QStringLiteral("%1(%2) -> %3").arg(entry.operation, entry.arguments).arg(entry.result);
    return lines;
}

}  // namespace orv
