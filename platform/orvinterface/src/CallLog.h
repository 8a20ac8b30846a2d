#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <string>

namespace orv {

// The calls a device received, for tests: "Name(arguments) -> result". Bounded so that a
// long run (the sampler polls every 10 ms) does not grow it without end. The sampler's calls
// are many and never read in a normal run: a call is kept as it came and written out as text
// only when the log is read.
class CallLog {
public:
    static constexpr int capacity = 10000;

    void add(const char* operation, const QString& arguments, int result);
    QStringList entries() const;
    // Calls of one operation since the last clear, also those the bounded log has let go.
    int count(const char* operation) const;
    void clear();

private:
    struct Entry {
        QString operation;
        QString arguments;
        int result;
    };

    std::deque<Entry> entries_;
    std::map<std::string, int> totals_;
};

}  // namespace orv
