#include "convert_unit.h"

#include "GlobalData.h"
#include "ProcedureHost.h"

convert_unit::convert_unit(QObject *parent)
    : QObject(parent)
{
}

convert_unit::convert_unit(const SettingsHost *procedureHost, QObject *parent)
    : QObject(parent)
    , host(procedureHost)
{
}

convert_unit::~convert_unit() = default;

const SettingsHost *convert_unit::unitSource() const
{
    return host ? host : GlobalData::mainWindow;
}

float convert_unit::convertLength(float mm) const
{
    const SettingsHost *source = unitSource();
    const double factor = source ? source->lengthFactor() : 1.0;
    return float(double(mm) * factor);
}

int convert_unit::lengthUnit(QString &label) const
{
    const SettingsHost *source = unitSource();
    const int unit = source ? source->lengthUnit() : 0;
    const int decimals = source ? source->precision() : 3;
    switch (unit) {
    case 0:
        label = tr("mm");
        return decimals;
    case 1:
        label = tr("inch");
        return 4;
    default:
        return decimals;
    }
}

float convert_unit::convertTemperature(float celsius) const
{
    double factor = 1.0;
    double offset = 0.0;
    if (const SettingsHost *source = unitSource())
        source->temperatureConversion(&factor, &offset);
    return float(double(celsius) * factor + offset);
}

void convert_unit::temperatureUnit(QString &label) const
{
    const SettingsHost *source = unitSource();
    switch (source ? source->temperatureUnit() : 0) {
    case 0: label = tr("C"); break;
    case 1: label = tr("F"); break;
    default: break;
    }
}

int convert_unit::pressureUnit(QString &label) const
{
    const SettingsHost *source = unitSource();
    switch (source ? source->pressureUnit() : 0) {
    case 0: label = tr("mmHg"); break;
    case 1: label = tr("Pa"); break;
    default: break;
    }
    return 0;
}
