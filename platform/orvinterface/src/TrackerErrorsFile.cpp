/*
 * Turns a tracker's error values into "key = number" text and back. Loading takes the whole
 * content through PrmStore, parses it into a map of keys and numbers, then moves each expected key
 * out of the map into a fresh Errors; a key missing there or left over fails the load. Saving
 * walks the same table of keys, so both directions agree on the names.
 */
#include "TrackerErrorsFile.h"

#include "PrmStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <utility>
#include <vector>

namespace orv {
namespace {

// Every value of the file with its key, in the order written.
std::vector<std::pair<QString, double*>> fields(TrackerErrorsFile::Errors& errors)
{
    // The pointers lead into the caller's errors, so the table is usable only while that object
    // lives.
    std::vector<std::pair<QString, double*>> all;
    for (int i = 0; i < 6; ++i)
        all.emplace_back(QStringLiteral("Geometric.Error%1").arg(i), &errors.geometric[i]);
    all.emplace_back(QStringLiteral("ADM.ScaleError"), &errors.admScale);
    all.emplace_back(QStringLiteral("ADM.OffsetErrorMm"), &errors.admOffsetMm);
    for (int i = 0; i < 3; ++i)
        all.emplace_back(QStringLiteral("Birdbath.NestShiftMm%1").arg(i), &errors.nestShiftMm[i]);
    return all;
}

QString lineFault(int line, const QString& text, const char* why)
{
    return QStringLiteral("line %1 (%2): %3").arg(line).arg(text.trimmed().left(120), QLatin1String(why));
}

// A file cut before its first line, or one that is no text at all, is told as what it is, not by
// the line or key that its state happens to miss.
QString notAFileOfErrors(const QByteArray& content)
{
    if (content.isEmpty())
        return QStringLiteral("the file is empty");
    const int nul = content.indexOf('\0');
    if (nul >= 0)
        return QStringLiteral("line %1 holds a NUL byte: no text file").arg(content.left(nul).count('\n') + 1);
    return QString();
}

bool parse(const QByteArray& content, QMap<QString, double>& values, QString& failure)
{
    failure = notAFileOfErrors(content);
    if (!failure.isEmpty())
        return false;
    QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    // Text that ends in a newline splits into a last piece that is empty and dropped here. Content
    // ending in "B = 2" without a newline is refused, because a number cut short could still
    // parse.
    if (!lines.takeLast().isEmpty()) {
        failure = QStringLiteral("the last line is cut off");
        return false;
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        const QString key = line.left(equals).trimmed();
        bool ok = false;
        // The number is converted only when something stands before the '='. With no '=' (-1) or
        // one at position 0, ok stays false and the line is refused below.
        const double value = equals > 0 ? line.mid(equals + 1).trimmed().toDouble(&ok) : 0.0;
        if (!ok || key.isEmpty()) {
            failure = lineFault(i + 1, lines.at(i), "expected \"key = number\"");
            return false;
        }
        if (!std::isfinite(value)) {
            failure = lineFault(i + 1, lines.at(i), "value not finite");
            return false;
        }
        if (values.contains(key)) {
            failure = lineFault(i + 1, lines.at(i), "key given twice");
            return false;
        }
        values.insert(key, value);
    }
    if (values.isEmpty()) {
        failure = QStringLiteral("the file holds no error");
        return false;
    }
    return true;
}

}  // namespace

QString TrackerErrorsFile::fileName(int trackerId)
{
    return QStringLiteral("tracker-%1.errors").arg(trackerId);
}

bool TrackerErrorsFile::load(const QString& path, Errors& errors, QString* failure)
{
    QByteArray content;
    QString reason;
    QMap<QString, double> values;
    Errors read;
    if (PrmStore::readWhole(path, content, reason) && parse(content, values, reason)) {
        // take() removes each key as it is used, so whatever remains in values after the loop is a
        // key outside the table.
        for (auto& field : fields(read)) {
            if (!values.contains(field.first)) {
                reason = QStringLiteral("missing key %1").arg(field.first);
                break;
            }
            *field.second = values.take(field.first);
        }
        if (reason.isEmpty() && !values.isEmpty())
            reason = QStringLiteral("unknown key %1").arg(values.firstKey());
    } else if (reason.isEmpty()) {
        // Stands in when the read failed without giving a reason; an empty reason would count as
        // success below.
        reason = QStringLiteral("cannot be read");
    }
    if (!reason.isEmpty()) {
        if (failure)
            *failure = QStringLiteral("%1: %2").arg(path, reason);
        return false;
    }
    errors = read;
    return true;
}

bool TrackerErrorsFile::save(const QString& path, int trackerId, const Errors& errors, QString* error)
{
    QString text;
    QTextStream out(&text);
    out << "# Own errors of simulated tracker " << trackerId << "\n";
    // fields() gives out writable pointers, so it gets a copy of the const argument.
    Errors copy = errors;
    // The shortest form that reads back as the same double, with a decimal point in any locale.
    for (const auto& field : fields(copy))
        out << field.first << " = " << QString::number(*field.second, 'g', QLocale::FloatingPointShortest) << "\n";
    // The stream buffers its output; text could lack the last lines without this.
    out.flush();
    return PrmStore::writeWhole(path, text.toUtf8(), error);
}

}  // namespace orv
