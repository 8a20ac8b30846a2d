#include "PrmStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cmath>

namespace orv {

const QString PrmStore::admUserParam = QStringLiteral("ADM.UserParam");
const QString PrmStore::birdbathDistance = QStringLiteral("BirdBath.Distance");
const QString PrmStore::atcSupported = QStringLiteral("ATC.Supported");
const QString PrmStore::atcT0 = QStringLiteral("ATC.T0");
const QString PrmStore::atcFirst = QStringLiteral("ATC.First");
const QString PrmStore::atcSecond = QStringLiteral("ATC.Second");

PrmStore PrmStore::factoryDefaults(const double trueBirdbathDistances[3])
{
    PrmStore store;
    // The factory calibration is good but not perfect, so that calibrating shows a change.
    static const double birdbathError[3] = {0.012, -0.008, 0.015};
    for (int i = 0; i < 3; ++i)
        store.setValue(birdbathDistance + QString::number(i), trueBirdbathDistances[i] + birdbathError[i]);
    store.setValue(admUserParam + QLatin1Char('0'), 0.030);
    store.setValue(admUserParam + QLatin1Char('1'), 20e-6);
    store.setValue(admUserParam + QLatin1Char('2'), 0.0);
    store.setValue(admUserParam + QLatin1Char('3'), trueBirdbathDistances[0]);
    store.setValue(atcSupported, 1.0);
    store.setValue(atcT0, 6.5);
    store.setValue(atcFirst + QLatin1Char('0'), 20.0);
    store.setValue(atcFirst + QLatin1Char('1'), 0.0);
    store.setValue(atcSecond + QLatin1Char('0'), 0.25);
    store.setValue(atcSecond + QLatin1Char('1'), 0.05);
    return store;
}

void PrmStore::setValue(const QString& key, double value)
{
    values_.insert(key, value);
    singlePrecision_.remove(key);
}

void PrmStore::setValue(const QString& key, float value)
{
    values_.insert(key, double(value));
    singlePrecision_.insert(key);
}

// A float's own digits: a float printed as a double shows its binary tail (0.001 as
// 0.0010000000474974513). The fewest significant digits that read back to the float, written
// as the double they read as.
QString PrmStore::valueText(const QString& key, double value) const
{
    double written = value;
    if (singlePrecision_.contains(key)) {
        const float single = float(value);
        for (int digits = 1; digits <= 9; ++digits) {
            written = QString::number(value, 'e', digits - 1).toDouble();
            if (float(written) == single)
                break;
        }
    }
    return QString::number(written, 'g', QLocale::FloatingPointShortest);
}

bool PrmStore::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QMap<QString, double> loaded;
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        bool ok = false;
        const double value = equals > 0 ? line.mid(equals + 1).trimmed().toDouble(&ok) : 0.0;
        const QString key = line.left(equals).trimmed();
        if (!ok || key.isEmpty() || !std::isfinite(value)) {
            if (error)
                *error = QStringLiteral("%1 line %2: expected \"key = number\"").arg(path).arg(lineNumber);
            return false;
        }
        loaded.insert(key, value);
    }
    values_ = loaded;
    singlePrecision_.clear();
    return true;
}

bool PrmStore::save(const QString& path, int trackerId, QString* error) const
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream out(&file);
    out << "# Parameter file of simulated tracker " << trackerId << "\n";
    for (auto it = values_.cbegin(); it != values_.cend(); ++it)
        out << it.key() << " = " << valueText(it.key(), it.value()) << "\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QString PrmStore::defaultStateDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("VELTAR_SIM_STATE_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/simulated-tracker");
}

QString PrmStore::fileName(int trackerId)
{
    return QStringLiteral("tracker-%1.prm").arg(trackerId);
}

}  // namespace orv
