/*
 * Keeps one list of pointers to the claims still held, shared by the whole program. Construction
 * enters a claim, release() or destruction takes it out, and claimed() looks for one that covers a
 * report. The list has no lock, so claims belong on one thread.
 */
#include "TaskFailureClaim.h"

#include <orvinterface/CORVDevice.h>

#include <QList>

#include <algorithm>

namespace {

QList<const TaskFailureClaim *> &heldClaims()
{
    static QList<const TaskFailureClaim *> claims;
    return claims;
}

} // namespace

TaskFailureClaim::TaskFailureClaim(int taskCode, CORVDevice *device, int errorCode)
    : m_taskCode(taskCode), m_device(device), m_errorCode(errorCode)
{
    heldClaims().append(this);
}

TaskFailureClaim::~TaskFailureClaim()
{
    release();
}

void TaskFailureClaim::release()
{
    // m_held makes release() repeatable, so the destructor may follow an explicit call.
    if (m_held)
        heldClaims().removeOne(this);
    m_held = false;
}

bool TaskFailureClaim::covers(int taskCode, int errorCode) const
{
    // Without a device the test for a running task is skipped.
    return taskCode == m_taskCode && (m_errorCode == 0 || errorCode == m_errorCode)
           && !(m_device && m_device->getCurrentTask() == taskCode);
}

bool TaskFailureClaim::claimed(int taskCode, int errorCode)
{
    const QList<const TaskFailureClaim *> &claims = heldClaims();
    return std::any_of(claims.begin(), claims.end(), [taskCode, errorCode](const TaskFailureClaim *claim) {
        return claim->covers(taskCode, errorCode);
    });
}
