/*
 * Converts values kept in fixed units into the units the host has chosen, and hands out the
 * matching labels. Each call asks the host anew, so a changed choice applies from the next call
 * on; the host is not owned and must outlive this object.
 */
#include "convert_unit.h"

#include "SettingsHost.h"

convert_unit::convert_unit(QObject *parent)
    : QObject(parent)
{
}

convert_unit::convert_unit(const SettingsHost *unitHost, QObject *parent)
    : QObject(parent)
    , host(unitHost)
{
}

convert_unit::~convert_unit() = default;

float convert_unit::convertLength(float mm) const
{
    const double factor = host ? host->lengthFactor() : 1.0;
    // Multiplied in double and rounded to float once: with a factor of 1/25.4, 50.8 mm gives 2.
    return float(double(mm) * factor);
}

int convert_unit::lengthUnit(QString &label) const
{
    const int unit = host ? host->lengthUnit() : 0;
    const int decimals = host ? host->precision() : 3;
    switch (unit) {
    case 0:
        label = tr("mm");
        return decimals;
    case 1:
        label = tr("inch");
        // Inches have 4 decimals whatever precision the host has set.
        return 4;
    default:
        // An unknown unit leaves the caller's label unchanged.
        return decimals;
    }
}

float convert_unit::convertTemperature(float celsius) const
{
    double factor = 1.0;
    double offset = 0.0;
    if (host)
        host->temperatureConversion(&factor, &offset);
    // With factor 1.8 and offset 32, 20 degrees Celsius gives 68.
    return float(double(celsius) * factor + offset);
}

void convert_unit::temperatureUnit(QString &label) const
{
    switch (host ? host->temperatureUnit() : 0) {
    case 0: label = tr("C"); break;
    case 1: label = tr("F"); break;
    default: break;
    }
}

int convert_unit::pressureUnit(QString &label) const
{
    switch (host ? host->pressureUnit() : 0) {
    case 0: label = tr("mmHg"); break;
    case 1: label = tr("Pa"); break;
    default: break;
    }
    return 0;
}
