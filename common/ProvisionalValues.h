#pragma once

#include <QString>

class CORVDevice;

// Values a procedure has put in force on a tracker for its own run only, such as the zeroed ADM
// correction of an ADM calibration. The tracker's PRM upload stores every value in force, so
// while a hold stands no write of calibration values other than that procedure's own may upload:
// it would store the provisional values as the tracker's calibration.
//
// A procedure keeps one object, holds it when it puts its provisional values in force and
// releases it when it has put the user's values back or written its own result.
class ProvisionalValues
{
public:
    explicit ProvisionalValues(QString procedureName);
    ~ProvisionalValues();
    ProvisionalValues(const ProvisionalValues &) = delete;
    ProvisionalValues &operator=(const ProvisionalValues &) = delete;

    void hold(const CORVDevice *device);
    void release();
    bool held() const { return heldOn != nullptr; }
    const QString &procedureName() const { return name; }

    // The hold of a procedure other than `own` on the device, or null when there is none.
    static const ProvisionalValues *otherOn(const CORVDevice *device, const ProvisionalValues *own);

private:
    QString name;
    const CORVDevice *heldOn = nullptr;
};
