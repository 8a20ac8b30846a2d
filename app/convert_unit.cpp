/*
 * Converts millimetres and degrees Celsius to the units on display and supplies their labels and
 * decimals. Lengths follow the ProcedureHost if one was given, otherwise the global main window;
 * temperature and pressure consult the main window alone. Without a main window the values stay
 * unconverted.
 */
#include "convert_unit.h"

#include "GlobalData.h"
#include "MainWindow.h"
#include "ProcedureHost.h"

convert_unit::convert_unit(QObject *parent)
    : QObject(parent)
{
}

convert_unit::convert_unit(const ProcedureHost *procedureHost, QObject *parent)
    : QObject(parent)
    , host(procedureHost)
{
}

convert_unit::~convert_unit() = default;

float convert_unit::convertLength(float mm) const
{
    if (host)
        return float(double(mm) * host->lengthFactor());
    const MainWindow *window = GlobalData::mainWindow;
    const double factor = window ? window->lengthFactor : 1.0;
    return float(double(mm) * factor);
}

int convert_unit::lengthUnit(QString &label) const
{
    if (host) {
        // The host offers no unit code, so any factor other than exactly 1.0 counts as inch, which
        // has 4 fixed decimals.
        const bool inch = host->lengthFactor() != 1.0;
        label = inch ? tr("inch") : tr("mm");
        return inch ? 4 : host->precision();
    }
    const MainWindow *window = GlobalData::mainWindow;
    const int unit = window ? window->lengthUnit : 0;
    const int decimals = window ? window->precision() : 3;
    switch (unit) {
    case 0:
        label = tr("mm");
        return decimals;
    case 1:
        label = tr("inch");
        return 4;
    // An unknown unit code leaves label as the caller passed it.
    default:
        return decimals;
    }
}

float convert_unit::convertTemperature(float celsius) const
{
    double factor = 1.0;
    double offset = 0.0;
    if (const MainWindow *window = GlobalData::mainWindow)
        window->temperatureConversion(&factor, &offset);
    // The factor applies before the offset: with 1.8 and 32, 20 becomes 68.
    return float(double(celsius) * factor + offset);
}

void convert_unit::temperatureUnit(QString &label) const
{
    const MainWindow *window = GlobalData::mainWindow;
    switch (window ? window->temperatureUnit : 0) {
    case 0: label = tr("C"); break;
    case 1: label = tr("F"); break;
    default: break;
    }
}

int convert_unit::pressureUnit(QString &label) const
{
    const MainWindow *window = GlobalData::mainWindow;
    switch (window ? window->pressureUnit : 0) {
    case 0: label = tr("mmHg"); break;
    case 1: label = tr("Pa"); break;
    default: break;
    }
    // The return value is 0 for either unit; only label varies.
    return 0;
}
