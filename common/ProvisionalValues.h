#pragma once

#include <orvinterface/ORVErrors.h>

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
// gone or the user gave up putting them back: only a new connection on which the provisional
// values are read back as gone, or a tracker made fresh, ends it then.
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
        // What the last new connection found: the provisional values still in force (reloading
        // brought nothing back), or, where not 0, the result of a read that the tracker refused.
        bool keptByConnection = false;
        int unreadResult = 0;
    };

    // The values in force, read from the tracker to tell whether the provisional ones are gone.
    struct Reading
    {
        int result = 0;             // the read's device result
        bool provisional = true;    // the provisional values are still in force
        QString text;               // the values in force, as the messages name them
    };
    using Read = std::function<Reading()>;

    explicit ProvisionalValues(QString procedureName);
    // A hold still standing is left standing: the values it guards may still be in force.
    ~ProvisionalValues();
    ProvisionalValues(const ProvisionalValues &) = delete;
    ProvisionalValues &operator=(const ProvisionalValues &) = delete;

    // `read` tells, after a new connection, whether the provisional values are still in force; it
    // may outlive the procedure, so it holds nothing of its window.
    void hold(const CORVDevice *device, Read read);
    // The user's values are confirmed back in force, or the procedure's own result is written.
    void release();
    // Putting the user's values back failed: the hold stays, saying what the tracker runs on.
    void putBackFailed(const QString &valuesInForce);
    // The procedure closes without its values back: the hold stays on the tracker, no longer this
    // object's, until a new connection or a fresh tracker ends it.
    void abandon();
    bool held() const;

    // The hold of a procedure other than `own` on the device, if any.
    static std::optional<Standing> otherOn(const CORVDevice *device, const ProvisionalValues *own);
    // Every hold on the device, oldest first.
    static QList<Standing> standingOn(const CORVDevice *device);
    // A new connection. A hold whose put-back failed, or whose procedure has gone, ends where the
    // values in force are read and are no longer the provisional ones; the others stay, saying
    // what is in force now, and are returned. A procedure still in its run keeps its hold.
    static QList<Standing> trackerConnected(const CORVDevice *device);
    // The tracker went back to its factory values: what a failed put-back left in force is gone.
    // A procedure still in its run keeps its hold.
    static void trackerMadeFresh(const CORVDevice *device);
    // The device is destroyed: nothing can stand on it any more.
    static void deviceGone(const CORVDevice *device);

    // Reads the values in force: a read that the tracker refuses once is tried again before they
    // count as unknown. The one rule for every read that may end a hold.
    template <typename Read>
    static auto readInForce(const Read &read)
    {
        auto reading = read();
        if (reading.result != ORV_OK)
            reading = read();
        return reading;
    }

    // How the user ends a hold left on the tracker: the menu path of a new connection, and the
    // sentence that advises it.
    static QString reconnectText();
    static QString reconnectAdvice();
    // What can end this hold now: a new connection (which reads again what a refused read left
    // unknown), unless one already found the values still in force; then only the PRM file back,
    // or a fresh tracker.
    static QString adviceFor(const Standing &standing);
    // What a hold says the tracker runs on where the values in force could not be read.
    static QString unreadValuesText();

private:
    struct Hold;

    QString name;
    std::shared_ptr<Hold> current;
};
