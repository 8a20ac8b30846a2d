#pragma once

#include "HostWindow.h"

#include <QString>
#include <QtGlobal>

// The user's choices a procedure follows or changes: display units and precision, user rights
// and procedure mask, the last folder, the home SMR size and the stable-target test.
class SettingsHost : public virtual HostWindow
{
public:
    // Stable-target test over the last 40 distances (0 moving, 1 stable or filling, 2 not yet).
    virtual int stabilityTest(float value) = 0;
    virtual float stabilityThreshold() const = 0;

    // Display units.
    virtual double lengthFactor() const = 0;
    virtual int precision() const = 0;
    virtual void setDisplayPrecision(int decimals) = 0;
    virtual int pressureUnit() const = 0;   // 0 mmHg, 1 Pa
    virtual int lengthUnit() const = 0;     // 0 mm, 1 inch
    virtual int temperatureUnit() const = 0;   // 0 Celsius, 1 Fahrenheit
    // Shown temperature = Celsius * factor + offset.
    virtual void temperatureConversion(double *factor, double *offset) const = 0;

    // Modes and settings shared with the procedures.
    virtual bool serviceMode() const = 0;
    virtual bool isAdministrator() const = 0;
    virtual void setAdministrator(bool administrator) = 0;
    virtual bool isBuiltInAdministrator() = 0;
    virtual quint32 customMask() const = 0;
    virtual void setCustomMask(quint32 mask) = 0;
    virtual int homeSmrIndex() const = 0;
    virtual void setHomeSmrIndex(int smrIndex) = 0;
    virtual QString lastPath() const = 0;
    virtual void setLastPath(const QString &path) = 0;
    virtual bool onePointQvcUpdated() const = 0;
    virtual void setOnePointQvcUpdated(bool updated) = 0;
};
