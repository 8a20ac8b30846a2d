#pragma once

#include <QObject>
#include <QString>

// Display units. Values are kept in millimetres, degrees Celsius and mmHg; windows convert them
// only when they show or export them, through this service, which reads the current choice of
// the host it is given. Without a host (tools, benchmarks) it answers millimetres, Celsius, mmHg
// and 3 decimals.
class SettingsHost;

class convert_unit : public QObject
{
    Q_OBJECT

public:
    static constexpr double millimetresPerInch = 25.4;
    static constexpr double inchesPerMillimetre = 1.0 / millimetresPerInch;
    static constexpr double fahrenheitFactor = 1.8;
    static constexpr double fahrenheitOffset = 32.0;

    explicit convert_unit(QObject *parent = nullptr);
    // Every unit follows the given host's choice.
    explicit convert_unit(const SettingsHost *host, QObject *parent = nullptr);
    ~convert_unit() override;

    float convertLength(float mm) const;
    int lengthUnit(QString &label) const;          // returns the number of decimals
    float convertTemperature(float celsius) const;
    void temperatureUnit(QString &label) const;
    int pressureUnit(QString &label) const;        // always 0

private:
    const SettingsHost *host = nullptr;
};
