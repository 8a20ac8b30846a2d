#include "TaskFailureClaim.h"

#include <QHash>

namespace {

QHash<int, int> &claimsByTask()
{
    static QHash<int, int> claims;
    return claims;
}

} // namespace

TaskFailureClaim::TaskFailureClaim(int taskCode) : m_taskCode(taskCode)
{
    ++claimsByTask()[taskCode];
}

TaskFailureClaim::~TaskFailureClaim()
{
    QHash<int, int> &claims = claimsByTask();
    if (--claims[m_taskCode] <= 0)
        claims.remove(m_taskCode);
}

bool TaskFailureClaim::claimed(int taskCode)
{
    return claimsByTask().value(taskCode) > 0;
}
