#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CORVDevice;

// Values a procedure has put in force on a tracker for its own run only, such as the zeroed ADM
// correction of an ADM calibration. The tracker's PRM upload stores every value in force, so
// while a hold stands no write of calibration values other than that procedure's own may upload:
// it would store the provisional values as the tracker's calibration.
//
// A procedure keeps one object, holds it when it puts its provisional values in force and
// releases it only once the user's values are confirmed back in force, or its own result is
// written. Where putting them back failed the hold stays, even after the procedure's window has
// gone or the user gave up putting them back: only a new connection, on which the tracker
// reloads its PRM file, ends it then.
class ProvisionalValues
{
public:
    // What stands on a tracker, as the refusal of another write tells it.
    struct Standing
    {
        QString procedure;
        QString valuesInForce;   // empty until a put-back failed
        bool putBackFailed = false;
        bool procedureOpen = true;   // false once the procedure's window has gone
    };

    explicit ProvisionalValues(QString procedureName);
    // A hold still standing is left standing: the values it guards may still be in force.
    ~ProvisionalValues();
    ProvisionalValues(const ProvisionalValues &) = delete;
    ProvisionalValues &operator=(const ProvisionalValues &) = delete;

    void hold(const CORVDevice *device);
    // The user's values are confirmed back in force, or the procedure's own result is written.
    void release();
    // Putting the user's values back failed: the hold stays, saying what the tracker runs on.
    void putBackFailed(const QString &valuesInForce);
    // The procedure closes without its values back: the hold stays on the tracker, no longer this
    // object's, until a new connection ends it.
    void abandon();
    bool held() const;

    // The hold of a procedure other than `own` on the device, if any.
    static std::optional<Standing> otherOn(const CORVDevice *device, const ProvisionalValues *own);
    // Every hold on the device, oldest first.
    static QList<Standing> standingOn(const CORVDevice *device);
    // A new connection: the tracker has reloaded its PRM file, so values left in force by a failed
    // put-back are gone with it. A procedure still in its run keeps its hold.
    static void trackerReloaded(const CORVDevice *device);
    // The device is destroyed: nothing can stand on it any more.
    static void deviceGone(const CORVDevice *device);

private:
    struct Hold;
    using HoldPointer = std::shared_ptr<Hold>;
    // Every hold standing in the process, also those whose procedure has gone; the device says on
    // which tracker connection each stands.
    static QList<HoldPointer> &standingHolds();
    static void endHoldsWhere(const std::function<bool(const Hold &)> &ends);

    QString name;
    HoldPointer current;
};
