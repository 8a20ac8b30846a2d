#include "PrmStore.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cmath>
#include <iterator>
#include <limits>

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

namespace {

// A parameter file is under a kilobyte; a file far larger was not written by a tracker.
constexpr qint64 largestFile = 1024 * 1024;

// Why a file was not read, in the words the tracker's files give.
QString reasonText(const RegularFile::Reason& reason)
{
    switch (reason.kind) {
    case RegularFile::Reason::None:
        break;
    case RegularFile::Reason::NotRegular:
        return QStringLiteral("not a regular file");
    case RegularFile::Reason::TooLarge:
        return QStringLiteral("too large: %1 bytes, a parameter file has at most %2").arg(reason.size).arg(largestFile);
    case RegularFile::Reason::GrewTooLarge:
        return QStringLiteral("too large: more than %1 bytes").arg(largestFile);
    case RegularFile::Reason::SystemError:
        return qt_error_string(reason.error);
    }
    return QString();
}

}  // namespace

bool PrmStore::readWhole(const QString& path, QByteArray& content, QString& reason)
{
    std::string text;
    RegularFile::Reason refused;
    if (!RegularFile::readWhole(QFile::encodeName(path).toStdString(), std::size_t(largestFile), text, &refused)) {
        reason = reasonText(refused);
        return false;
    }
    content = QByteArray::fromStdString(text);
    reason.clear();
    return true;
}

bool PrmStore::load(const QString& path, LoadFailure* failure)
{
    LoadFailure found;
    QByteArray content;
    QString reason;
    QMap<QString, double> loaded;
    if (!readWhole(path, content, reason))
        found = {PRM_FILE_UNREADABLE, 0, reason};
    else
        parse(content, loaded, found);
    if (found.fault != PRM_FILE_WHOLE) {
        if (failure)
            *failure = found;
        return false;
    }
    values_ = loaded;
    singlePrecision_.clear();
    return true;
}

namespace {

// A line as the report shows it: without control characters, at most 120 characters.
QString shownLine(const QString& line)
{
    QString shown = line.trimmed().left(120);
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

}  // namespace

// Every file this store ever wrote ends each line with a line end and holds the ADM user
// parameters and the birdbath distances: a file without them was cut or written by something else.
bool PrmStore::parse(const QByteArray& content, QMap<QString, double>& loaded, LoadFailure& failure)
{
    QList<QByteArray> lines = content.split('\n');
    const QByteArray unended = lines.takeLast();   // empty when the last line has its line end
    for (int i = 0; i < lines.size(); ++i) {
        // A NUL byte would end the line's text early: the line is told as it is, not read.
        const QString line = QString::fromUtf8(lines.at(i).constData(), lines.at(i).size());
        PRM_FILE_FAULT fault = lines.at(i).contains('\0') ? PRM_FILE_NOT_TEXT : PRM_FILE_WHOLE;
        if (fault != PRM_FILE_WHOLE || !parseLine(line, loaded, fault)) {
            failure = {fault, i + 1, shownLine(line)};
            return false;
        }
    }
    if (!unended.isEmpty()) {
        const PRM_FILE_FAULT fault = unended.contains('\0') ? PRM_FILE_NOT_TEXT : PRM_FILE_CUT;
        failure = {fault, int(lines.size()) + 1, shownLine(QString::fromUtf8(unended.constData(), unended.size()))};
        return false;
    }
    if (loaded.isEmpty()) {
        failure = {PRM_FILE_EMPTY, 0, QString()};
        return false;
    }
    QStringList required;
    for (int i = 0; i < 4; ++i)
        required << admUserParam + QString::number(i);
    for (int i = 0; i < 3; ++i)
        required << birdbathDistance + QString::number(i);
    for (const QString& key : required) {
        if (!loaded.contains(key)) {
            failure = {PRM_FILE_MISSING, 0, key};
            return false;
        }
    }
    return true;
}

// Every value the tracker reads goes out as a float somewhere (positions, gains, results):
// one beyond the float range cannot be held.
bool PrmStore::parseLine(const QString& text, QMap<QString, double>& loaded, PRM_FILE_FAULT& fault)
{
    const QString line = text.section(QLatin1Char('#'), 0, 0).trimmed();
    if (line.isEmpty())
        return true;
    const int equals = line.indexOf(QLatin1Char('='));
    const QString key = line.left(equals).trimmed();
    bool ok = false;
    const double value = equals > 0 ? line.mid(equals + 1).trimmed().toDouble(&ok) : 0.0;
    if (std::isnan(value) || (ok && std::isinf(value)))
        fault = PRM_FILE_NOT_FINITE;
    else if (std::isinf(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        fault = PRM_FILE_OUT_OF_RANGE;   // too large for a double, too large for a float
    else if (!ok || key.isEmpty())
        fault = PRM_FILE_NOT_A_PARAMETER;
    else if (loaded.contains(key))
        fault = PRM_FILE_DUPLICATE_KEY;   // which value was meant cannot be told
    else
        loaded.insert(key, value);
    return fault == PRM_FILE_WHOLE;
}

QString PrmStore::LoadFailure::describe(const QString& path) const
{
    static const char* const reasons[] = {"read whole", "cannot be read", "holds no parameter", "is cut off",
                                          "expected \"key = number\"", "value not finite",
                                          "value beyond single precision", "missing key", "key given twice",
                                          "a byte that is not text"};
    const char* reason = fault >= 0 && fault < int(std::size(reasons)) ? reasons[fault] : "damaged";
    QString where = path;
    if (line > 0)
        where += QStringLiteral(" line %1").arg(line);
    const QString shown = text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(text);
    return QStringLiteral("%1: %2%3").arg(where, QLatin1String(reason), shown);
}

bool PrmStore::save(const QString& path, int trackerId, QString* error) const
{
    QString text;
    QTextStream out(&text);
    out << "# Parameter file of simulated tracker " << trackerId << "\n";
    for (auto it = values_.cbegin(); it != values_.cend(); ++it)
        out << it.key() << " = " << valueText(it.key(), it.value()) << "\n";
    out.flush();
    return writeWhole(path, text.toUtf8(), error);
}

bool PrmStore::writeWhole(const QString& path, const QByteArray& content, QString* error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(content) != content.size() || !file.commit()) {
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
