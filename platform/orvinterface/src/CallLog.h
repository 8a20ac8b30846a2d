#pragma once

#include <QStringList>

namespace orv {

// The calls a device received, for tests: "Name(arguments) -> result". Bounded so that a
// long run (the sampler polls every 10 ms) does not grow it without end.
class CallLog {
public:
    static constexpr int capacity = 10000;

    void add(const QString& operation, const QString& arguments, int result);
    QStringList entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    QStringList entries_;
};

}  // namespace orv
