#include "ProvisionalValues.h"

#include <QList>

#include <utility>

struct ProvisionalValues::Hold
{
    const CORVDevice *device = nullptr;
    Standing standing;
};

QList<ProvisionalValues::HoldPointer> &ProvisionalValues::standingHolds()
{
    static QList<HoldPointer> holds;
    return holds;
}

void ProvisionalValues::endHoldsWhere(const std::function<bool(const Hold &)> &ends)
{
    QList<HoldPointer> &holds = standingHolds();
    for (int i = holds.size() - 1; i >= 0; --i) {
        if (ends(*holds.at(i))) {
            holds.at(i)->device = nullptr;
            holds.removeAt(i);
        }
    }
}

ProvisionalValues::ProvisionalValues(QString procedureName)
    : name(std::move(procedureName))
{
}

ProvisionalValues::~ProvisionalValues()
{
    abandon();
}

void ProvisionalValues::hold(const CORVDevice *device)
{
    release();
    if (!device)
        return;
    current = std::make_shared<Hold>();
    current->device = device;
    current->standing.procedure = name;
    standingHolds().append(current);
}

void ProvisionalValues::release()
{
    if (!current)
        return;
    current->device = nullptr;
    standingHolds().removeAll(current);
    current.reset();
}

void ProvisionalValues::putBackFailed(const QString &valuesInForce)
{
    if (!held())
        return;
    current->standing.putBackFailed = true;
    current->standing.valuesInForce = valuesInForce;
}

void ProvisionalValues::abandon()
{
    if (held())
        current->standing.procedureOpen = false;
    current.reset();
}

bool ProvisionalValues::held() const
{
    return current && current->device;
}

std::optional<ProvisionalValues::Standing> ProvisionalValues::otherOn(const CORVDevice *device,
                                                                     const ProvisionalValues *own)
{
    if (!device)
        return std::nullopt;
    for (const HoldPointer &hold : standingHolds()) {
        if (hold->device == device && !(own && hold == own->current))
            return hold->standing;
    }
    return std::nullopt;
}

QList<ProvisionalValues::Standing> ProvisionalValues::standingOn(const CORVDevice *device)
{
    QList<Standing> found;
    for (const HoldPointer &hold : standingHolds()) {
        if (device && hold->device == device)
            found << hold->standing;
    }
    return found;
}

void ProvisionalValues::trackerReloaded(const CORVDevice *device)
{
    endHoldsWhere([device](const Hold &hold) {
        return hold.device == device && (hold.standing.putBackFailed || !hold.standing.procedureOpen);
    });
}

void ProvisionalValues::deviceGone(const CORVDevice *device)
{
    endHoldsWhere([device](const Hold &hold) { return hold.device == device; });
}
