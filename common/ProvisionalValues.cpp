/*
 * Keeps a process-wide list of holds, each marking a device that runs on a procedure's provisional
 * values, and answers which of them stand on a device. hold() shares one record between the list
 * and the object's `current`, so a hold can outlive the object that made it: release() takes it
 * out of both, abandon() gives up only the object's share. The static connection functions work on
 * the list alone; a hold they end has its device pointer cleared, which the owning object notices
 * through held().
 */
#include "ProvisionalValues.h"

#include <orvinterface/ORVErrors.h>

#include <QCoreApplication>

#include <utility>

// One hold on a tracker connection, and every hold standing in the process, also those whose
// procedure has gone.
struct ProvisionalValues::Hold
{
    const CORVDevice *device = nullptr;
    Standing standing;
    Read read;

    // A new connection may end it: its procedure is no longer in its run.
    bool endedByReload() const { return standing.putBackFailed || !standing.procedureOpen; }

    static QList<std::shared_ptr<Hold>> &all()
    {
        static QList<std::shared_ptr<Hold>> holds;
        return holds;
    }

    static void endWhere(const std::function<bool(Hold &)> &ends)
    {
        QList<std::shared_ptr<Hold>> &holds = all();
        // Runs from the newest hold down, so removeAt() shifts no entry still to be visited.
        for (int i = holds.size() - 1; i >= 0; --i) {
            if (ends(*holds.at(i))) {
                // The owner may still share this record: without the null its held() would stay
                // true after the hold left the list.
                holds.at(i)->device = nullptr;
                holds.removeAt(i);
            }
        }
    }
};

ProvisionalValues::ProvisionalValues(QString procedureName)
    : name(std::move(procedureName))
{
}

ProvisionalValues::~ProvisionalValues()
{
    abandon();
}

void ProvisionalValues::hold(const CORVDevice *device, Read read)
{
    // An object has at most one hold: a second call replaces the first, and a null device only
    // releases.
    release();
    if (!device)
        return;
    current = std::make_shared<Hold>();
    current->device = device;
    current->standing.procedure = name;
    current->read = std::move(read);
    Hold::all().append(current);
}

void ProvisionalValues::release()
{
    if (!current)
        return;
    current->device = nullptr;
    Hold::all().removeAll(current);
    current.reset();
}

void ProvisionalValues::putBackFailed(const QString &valuesInForce)
{
    // The hold may already have been ended from the list; a late report is then dropped.
    if (!held())
        return;
    current->standing.putBackFailed = true;
    current->standing.valuesInForce = valuesInForce;
}

void ProvisionalValues::abandon()
{
    // Set on the shared record before the share is dropped: from now on endedByReload() is true,
    // so a new connection or a fresh tracker can end the hold.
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
    for (const std::shared_ptr<Hold> &hold : Hold::all()) {
        // After abandon() `own->current` is null and matches no entry, so a procedure's own
        // abandoned hold counts as another's and refuses its next write too.
        if (hold->device == device && !(own && hold == own->current))
            return hold->standing;
    }
    return std::nullopt;
}

QList<ProvisionalValues::Standing> ProvisionalValues::standingOn(const CORVDevice *device)
{
    QList<Standing> found;
    for (const std::shared_ptr<Hold> &hold : Hold::all()) {
        if (device && hold->device == device)
            found << hold->standing;
    }
    return found;
}

// A tracker without a PRM file to reload keeps the values in force on a connection: only a read
// tells that the provisional ones are gone.
QList<ProvisionalValues::Standing> ProvisionalValues::trackerConnected(const CORVDevice *device)
{
    QList<Standing> staying;
    // The predicate returns true only after a successful read that finds the provisional values
    // gone; a refused read leaves the hold standing.
    Hold::endWhere([&](Hold &hold) {
        if (hold.device != device || !hold.endedByReload())
            return false;
        // A hold made without a read function counts as unread, so a connection cannot end it.
        const Reading inForce =
            hold.read ? readInForce(hold.read) : Reading{ORV_ERR_NOT_CONNECTED, true, QString()};
        if (inForce.result == ORV_OK && !inForce.provisional)
            return true;
        // Also set where the procedure merely closed without a failed put-back. The fields below
        // are rewritten on each connection, so a read that succeeds clears the error of an earlier
        // one.
        hold.standing.putBackFailed = true;
        hold.standing.keptByConnection = inForce.result == ORV_OK;
        hold.standing.unreadResult = inForce.result;
        hold.standing.valuesInForce = inForce.result == ORV_OK ? inForce.text : unreadValuesText();
        // endWhere() visits newest first; prepending restores the oldest-first order of
        // standingOn(). With holds A then B, B is visited first and the result is A, B.
        staying.prepend(hold.standing);
        return false;
    });
    return staying;
}

void ProvisionalValues::trackerMadeFresh(const CORVDevice *device)
{
    // No read is needed here, unlike after a connection; a hold whose procedure is still in its
    // run stays.
    Hold::endWhere([device](const Hold &hold) { return hold.device == device && hold.endedByReload(); });
}

void ProvisionalValues::deviceGone(const CORVDevice *device)
{
    Hold::endWhere([device](const Hold &hold) { return hold.device == device; });
}

QString ProvisionalValues::unreadValuesText()
{
    return QCoreApplication::translate("ProvisionalValues", "values that could not be read");
}

QString ProvisionalValues::reconnectText()
{
    return QCoreApplication::translate("ProvisionalValues", "Operations > Disconnect, then Connect");
}

QString ProvisionalValues::reconnectAdvice()
{
    return QCoreApplication::translate("ProvisionalValues",
                                       "Disconnect and connect the tracker again (%1): it reloads its PRM file.")
        .arg(reconnectText());
}

QString ProvisionalValues::adviceFor(const Standing &standing)
{
    // Tested first because a refused read also leaves keptByConnection false, and the next branch
    // would then promise a reload that no read has confirmed.
    if (standing.unreadResult != ORV_OK)
        return QCoreApplication::translate("ProvisionalValues",
                                           "Disconnect and connect the tracker again (%1): the values in force are "
                                           "read again.")
            .arg(reconnectText());
    if (!standing.keptByConnection)
        return reconnectAdvice();
    return QCoreApplication::translate("ProvisionalValues",
                                       "Connecting again did not bring back the values of its PRM file: put its PRM "
                                       "file back and connect it again (%1), or start it as a fresh tracker on its "
                                       "factory values.")
        .arg(reconnectText());
}
