#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

const QString group = QStringLiteral("Parameters");

} // namespace

QString SettingsStore::fileName()
{
    return QStringLiteral("Plimcal-4.ini");
}

StoredSettings SettingsStore::load()
{
    StoredSettings s;
    QSettings ini(fileName(), QSettings::IniFormat);
    ini.beginGroup(group);
    s.lengthUnit = ini.value(QStringLiteral("Unit"), s.lengthUnit).toInt();
    s.smrIndex = ini.value(QStringLiteral("SMR"), s.smrIndex).toInt();
    s.temperatureUnit = ini.value(QStringLiteral("Temperature"), s.temperatureUnit).toInt();
    s.language = ini.value(QStringLiteral("Language"), s.language).toInt();
    s.deviceType = ini.value(QStringLiteral("Device"), s.deviceType).toInt();
    s.precision = ini.value(QStringLiteral("Precision"), s.precision).toInt();
    s.pressureUnit = ini.value(QStringLiteral("Pressure"), s.pressureUnit).toInt();
    s.siUnit = ini.value(QStringLiteral("SIUnit"), s.siUnit).toBool();
    ini.endGroup();
    return s;
}

bool SettingsStore::save(const StoredSettings &s, QString *error)
{
    QSettings ini(fileName(), QSettings::IniFormat);
    ini.beginGroup(group);
    ini.setValue(QStringLiteral("Unit"), s.lengthUnit);
    ini.setValue(QStringLiteral("SMR"), s.smrIndex);
    ini.setValue(QStringLiteral("Temperature"), s.temperatureUnit);
    ini.setValue(QStringLiteral("Language"), s.language);
    ini.setValue(QStringLiteral("Precision"), s.precision);
    ini.setValue(QStringLiteral("Device"), s.deviceType);
    ini.setValue(QStringLiteral("Pressure"), s.pressureUnit);
    ini.setValue(QStringLiteral("SIUnit"), s.siUnit ? 1 : 0);
    ini.endGroup();
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QCoreApplication::translate("SettingsStore", "%1 could not be written.")
                     .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(fileName())));
    return false;
}
