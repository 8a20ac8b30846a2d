#include "CallLog.h"

namespace orv {

void CallLog::add(const QString& operation, const QString& arguments, int result)
{
    if (entries_.size() >= capacity)
        entries_.removeFirst();
    entries_.append(QStringLiteral("%1(%2) -> %3").arg(operation, arguments).arg(result));
}

}  // namespace orv
