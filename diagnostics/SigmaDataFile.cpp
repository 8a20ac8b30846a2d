/*
 * Formats the sigma results as CSV text in memory, then hands the finished text to the whole-file
 * save in one write. The values go out as stored, without conversion, so unitLabel must name the
 * unit they were recorded in.
 */
#include "SigmaDataFile.h"

#include "SafeFileWriter.h"

#include <QIODevice>

namespace {

constexpr int width = 15;
constexpr int decimals = 6;

QByteArray paddedField(double value)
{
    // Pads on the left with spaces: 1.5 becomes seven spaces and 1.500000. A longer number is not
    // cut, it only widens its column.
    return QStringLiteral("%1").arg(value, width, 'f', decimals).toLatin1();
}

} // namespace

QByteArray SigmaDataFile::text(const QString &unitLabel, const std::deque<sigmaRecord> &records)
{
    QByteArray out = QStringLiteral("X(%1),Y(%1),Z(%1),Avg_Error(%1),Max_Error(%1),RMS_Error(%1)\n")
                         .arg(unitLabel)
                         .toUtf8();
    for (const sigmaRecord &r : records) {
        out += paddedField(r.x) + ',' + paddedField(r.y) + ',' + paddedField(r.z) + ','
               + paddedField(r.averageError) + ',' + paddedField(r.maximumError) + ',' + paddedField(r.rmsError)
               + '\n';
    }
    return out;
}

bool SigmaDataFile::save(const QString &fileName, const QString &unitLabel, const std::deque<sigmaRecord> &records,
                         QString *error, const WriteProgress *progress)
{
    const QByteArray content = text(unitLabel, records);
    return SafeFileWriter::save(
        fileName,
        [&](QIODevice &device, QString *why) {
            // Fewer bytes written than asked for is a failure as well.
            if (device.write(content) == content.size())
                return true;
            if (why)
                *why = device.errorString();
            return false;
        },
        error, QIODevice::WriteOnly, progress);
}
