#include "SettingsStore.h"

#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QSettings>

namespace {

const QString group = QStringLiteral("Parameters");

// A value is taken only within what the program offers for it; anything else (out of range, not a
// number) gives the default, which is what the next save writes.
int intWithin(const QSettings &ini, const QString &key, int first, int last, int fallback)
{
    bool ok = false;
    const int value = ini.value(key).toInt(&ok);
    return ok && value >= first && value <= last ? value : fallback;
}

bool flag(const QSettings &ini, const QString &key, bool fallback)
{
    const QString text = ini.value(key).toString().trimmed();
    if (text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}

// A failed write of the settings comes without its cause: a save begun and given up tells the
// system's (a folder where the file belongs, no permission), the file untouched.
QString whyNotWritable(const QString &fileName)
{
    QSaveFile probe(fileName);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.cancelWriting();
        return QCoreApplication::translate("SettingsStore", "the file could not be replaced");
    }
    return probe.errorString();
}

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
    s.lengthUnit = intWithin(ini, QStringLiteral("Unit"), 0, 1, s.lengthUnit);
    s.smrIndex = intWithin(ini, QStringLiteral("SMR"), 0, 2, s.smrIndex);
    s.temperatureUnit = intWithin(ini, QStringLiteral("Temperature"), 0, 1, s.temperatureUnit);
    s.language = intWithin(ini, QStringLiteral("Language"), 0, 8, s.language);
    s.deviceType = intWithin(ini, QStringLiteral("Device"), 0, 1, s.deviceType);
    s.precision = intWithin(ini, QStringLiteral("Precision"), 3, 4, s.precision);
    s.pressureUnit = intWithin(ini, QStringLiteral("Pressure"), 0, 1, s.pressureUnit);
    s.siUnit = flag(ini, QStringLiteral("SIUnit"), s.siUnit);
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
        *error = QCoreApplication::translate("SettingsStore", "%1 could not be written (%2).")
                     .arg(QDir::toNativeSeparators(WorkingFolder::path() + QLatin1Char('/') + fileName()),
                          WorkingFolder::failureCause(whyNotWritable(fileName())));
    return false;
}
