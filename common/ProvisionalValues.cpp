#include "ProvisionalValues.h"

#include <QList>

#include <utility>

namespace {

// Every hold standing in the process; the device says on which tracker connection it stands.
QList<const ProvisionalValues *> &standingHolds()
{
    static QList<const ProvisionalValues *> holds;
    return holds;
}

} // namespace

ProvisionalValues::ProvisionalValues(QString procedureName)
    : name(std::move(procedureName))
{
}

ProvisionalValues::~ProvisionalValues()
{
    release();
}

void ProvisionalValues::hold(const CORVDevice *device)
{
    release();
    if (!device)
        return;
    heldOn = device;
    standingHolds().append(this);
}

void ProvisionalValues::release()
{
    heldOn = nullptr;
    standingHolds().removeAll(this);
}

const ProvisionalValues *ProvisionalValues::otherOn(const CORVDevice *device, const ProvisionalValues *own)
{
    if (!device)
        return nullptr;
    for (const ProvisionalValues *hold : standingHolds()) {
        if (hold != own && hold->heldOn == device)
            return hold;
    }
    return nullptr;
}
