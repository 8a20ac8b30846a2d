/*
 * Turns a block of raw capture records into delimited text and sends it to a device or a file. The
 * factories translate a column variant and a mask into a header line and a list of cell formats;
 * appendRecord() then follows that list for each record, and write() gathers the lines into large
 * blocks. Separator, number style, preamble and line end must be set before writing starts. The
 * record layout is checked once per write(), not per record.
 */
#include "CaptureCsvWriter.h"

#include "FixedFormat.h"
#include "SafeFileWriter.h"
#include "WriteProgress.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

using Cell = CaptureColumnTable::Cell;
using Unit = CaptureColumnTable::Unit;

// 1,048,576 bytes. The size is tested after a whole record, so a block can run slightly over it.
constexpr int flushThreshold = 1 << 20;

// The index counts cells of 4 bytes, so index 3 reads from byte 12. Copying the bytes avoids any
// demand on the alignment of the record and suits whichever 4-byte type the cell holds.
template <typename T>
T cellAt(const unsigned char *record, unsigned index)
{
    T value;
    std::memcpy(&value, record + 4u * index, sizeof value);
    return value;
}

// The longest 64-bit number takes 20 characters with its sign, so the buffer suffices. The wide
// parameter also lets an unsigned mode above 2147483647 keep its value.
void appendInteger(QByteArray &out, qint64 value)
{
    char digits[24];
    out.append(digits, FixedFormat::writeInteger(digits, value));
}

} // namespace

// The mode and flag words are translated and encoded once here, not for each record; a later
// change of language does not reach an existing writer.
CaptureCsvWriter::CaptureCsvWriter(QString header, std::vector<CellFormat> cells, unsigned recordSize,
                                   Units units)
    : m_header(header.toUtf8())
    , m_cells(std::move(cells))
    , m_recordSize(recordSize)
    , m_units(units)
{
    // Must match the initial m_lineEnd, whose length setLineEnd() cuts off again.
    m_header.append('\n');
    for (quint32 mode = 0; mode < 9; ++mode)
        m_modeWords[mode] = CaptureColumnTable::modeWord(mode).toUtf8();
    m_falseWord = CaptureColumnTable::flagWord(0).toUtf8();
    m_trueWord = CaptureColumnTable::flagWord(1).toUtf8();
}

CaptureCsvWriter CaptureCsvWriter::forGeneralExport(quint64 mask, unsigned recordSize, Units units,
                                                    const QString &lengthLabel,
                                                    const QString &temperatureLabel, int model)
{
    return forVariant(CaptureColumnTable::generalExport(model), mask, recordSize, units, lengthLabel,
                      temperatureLabel);
}

// Produces one format per set bit, skipped cells included, so that a format's position is also its
// cell's index and source can stay -1.
CaptureCsvWriter CaptureCsvWriter::forVariant(const CaptureColumnTable::Variant &variant, quint64 mask,
                                              unsigned recordSize, Units units, const QString &lengthLabel,
                                              const QString &temperatureLabel)
{
    QString header;
    int unnamedBefore = 0;   // values written since the last header text that have none of their own
    std::vector<CellFormat> cells;
    for (const int bit : CaptureColumnTable::cellOrder(mask)) {
        CellFormat format;
        const CaptureColumnTable::Column *column = variant.column(bit);
        if (!column) {
            // A cell without a column is in the record all the same: skip it to keep the later
            // fields in their columns.
            format.written = false;
            cells.push_back(format);
            continue;
        }
        format.cell = column->cell;
        format.unit = column->unit;
        cells.push_back(format);
        // For model 340 with bits 34, 35 and 36 set, bit 35 has no text, and the header becomes
        // "Level_Y,,DRXPsdX,".
        if (!column->header) {
            ++unnamedBefore;
            continue;
        }
        // An empty header field over each unnamed value, so that no value stands under another
        // field's name.
        header += QString(unnamedBefore, QLatin1Char(','));
        // Unnamed values after the last named one add no commas, so the header can have fewer
        // fields than the rows.
        unnamedBefore = 0;
        // The text is translated while "%1" is still in it, since that is the form the translation
        // is stored under; the label goes in afterwards.
        QString text = QCoreApplication::translate(variant.context, column->header);
        if (column->unit == Unit::Length)
            text = text.arg(lengthLabel);
        else if (column->unit == Unit::Temperature)
            text = text.arg(temperatureLabel);
        header += text;
    }
    return CaptureCsvWriter(header, std::move(cells), recordSize, units);
}

// Walks the variant's columns instead of the record, so each format must carry the index of its
// cell. Columns whose bit is not set are left out.
CaptureCsvWriter CaptureCsvWriter::forVariantInColumnOrder(const CaptureColumnTable::Variant &variant,
                                                           quint64 mask, unsigned recordSize, Units units)
{
    const std::vector<int> order = CaptureColumnTable::cellOrder(mask);
    QString header;
    std::vector<CellFormat> cells;
    for (const CaptureColumnTable::Column &column : variant.columns) {
        const auto at = std::find(order.begin(), order.end(), column.bit);
        if (at == order.end())
            continue;
        CellFormat format;
        format.cell = column.cell;
        format.unit = column.unit;
        // With bits 0, 21 and 22 set the record order is 0, 22, 21, so the column of bit 21 reads
        // cell 2.
        format.source = int(at - order.begin());
        cells.push_back(format);
        if (column.header)
            header += QCoreApplication::translate(variant.context, column.header);
    }
    CaptureCsvWriter writer(header, std::move(cells), recordSize, units);
    // Cells without a column have no format here, so the number of formats may be smaller than the
    // highest cell index needs. The full cell count is kept for problem() to test.
    writer.m_minimumRecordSize = unsigned(order.size());
    return writer;
}

void CaptureCsvWriter::setLineEnd(const QByteArray &lineEnd)
{
    // The old line end must be cut off before m_lineEnd changes, because its length is needed.
    // This way the function can be called repeatedly.
    m_header.chop(m_lineEnd.size());
    m_lineEnd = lineEnd;
    m_header.append(m_lineEnd);
}

QString CaptureCsvWriter::problem() const
{
    // Too small a record would make appendRecord() read into the next record or past the buffer. A
    // larger one is accepted; its surplus cells are ignored.
    if (m_recordSize < m_cells.size() || m_recordSize < m_minimumRecordSize)
        return QCoreApplication::translate("MainWindow",
                                           "The captured records hold %1 values each, but the capture mask "
                                           "selects %2 fields.")
            .arg(m_recordSize)
            .arg(m_cells.size());
    return QString();
}

// Does no checking of its own: the record must be as long as problem() demands, which write()
// makes sure of before its first call.
void CaptureCsvWriter::appendRecord(QByteArray &out, const void *record) const
{
    const auto *cells = static_cast<const unsigned char *>(record);
    char number[FixedFormat::maxLength];
    for (unsigned i = 0; i < m_cells.size(); ++i) {
        const CellFormat &format = m_cells[i];
        // Neither a value nor a separator is written, yet i moves on, so the next format still
        // meets its own cell.
        if (!format.written)
            continue;
        const unsigned at = format.source < 0 ? i : unsigned(format.source);
        switch (format.cell) {
        case Cell::Integer:
            appendInteger(out, cellAt<qint32>(cells, at));
            break;
        case Cell::ModeWord: {
            const quint32 mode = cellAt<quint32>(cells, at);
            // The limit is the size of m_modeWords; a higher mode is written as a number.
            if (mode < 9)
                out.append(m_modeWords[mode]);
            else
                appendInteger(out, mode);
            break;
        }
        case Cell::Flag: {
            const qint32 flag = cellAt<qint32>(cells, at);
            if (flag == 0)
                out.append(m_falseWord);
            else if (flag == 1)
                out.append(m_trueWord);
            else
                appendInteger(out, flag);
            break;
        }
        case Cell::Number: {
            // The conversion is done in double and rounded back to float before formatting. For
            // temperatures the factor comes before the offset: factor 1.8 and offset 32 turn 20
            // into 68.
            float value = cellAt<float>(cells, at);
            if (format.unit == Unit::Length)
                value = float(double(value) * m_units.lengthFactor);
            else if (format.unit == Unit::Temperature)
                value = float(double(value) * m_units.temperatureFactor + m_units.temperatureOffset);
            // General numbers ignore both the column width and the decimals of the units: with 6
            // digits, 0.5 is written as "0.5" without padding.
            if (m_generalDigits > 0)
                out.append(QByteArray::number(double(value), 'g', m_generalDigits));
            else
                out.append(number, FixedFormat::write(number, value, numberWidth, m_units.decimals));
            break;
        }
        }
        // The last value gets a separator too, so every line ends with one before its line end.
        out.append(m_separator);
    }
    out.append(m_lineEnd);
}

// With a count of 0 the preamble and header are still written and the buffer is not read. After a
// failure or a stop the device may already hold part of the output; save() is the way to get a
// whole file or none.
bool CaptureCsvWriter::write(QIODevice &device, const void *buffer, unsigned count, QString *error,
                             WriteProgress *progress) const
{
    const QString why = problem();
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }

    auto flush = [&](QByteArray &chunk) {
        if (chunk.isEmpty())
            return true;
        // A short write counts as a failure as well, not only an error result.
        if (device.write(chunk) != chunk.size()) {
            if (error)
                *error = device.errorString();
            return false;
        }
        chunk.clear();
        return true;
    };

    if (progress)
        progress->setTotal(count);
    QByteArray chunk;
    chunk.reserve(flushThreshold + 4096);
    chunk.append(m_preamble);
    chunk.append(m_header);
    const auto *records = static_cast<const unsigned char *>(buffer);
    for (unsigned r = 0; r < count; ++r) {
        // The cast comes first so that the product is not computed in 32 bits: 40 million records
        // of 30 cells are 4.8 billion bytes, more than an unsigned can hold.
        appendRecord(chunk, records + std::size_t(r) * m_recordSize * 4u);
        if (chunk.size() < flushThreshold)
            continue;
        if (!flush(chunk))
            return false;
        // Progress is reported and a stop noticed only after a full block, so output that never
        // fills one runs to its end without asking.
        if (progress) {
            progress->setDone(r + 1);
            if (progress->cancelled()) {
                if (error)
                    *error = WriteProgress::cancelledText();
                return false;
            }
        }
    }
    // Writes what the loop left below the threshold; for small captures this is the entire output.
    if (!flush(chunk))
        return false;
    if (progress)
        progress->setDone(count);
    return true;
}

bool CaptureCsvWriter::save(const QString &fileName, const void *buffer, unsigned count, QString *error,
                            WriteProgress *progress) const
{
    // Text mode would turn an explicit "\r\n" into "\r\r\n" where the system ends lines so.
    const QIODevice::OpenMode mode = m_lineEnd == "\n" ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly;
    // The lambda hands the reason for a failed write to SafeFileWriter through why, while error
    // receives the outcome of the whole save.
    return SafeFileWriter::save(
        fileName, [&](QIODevice &device, QString *why) { return write(device, buffer, count, why, progress); }, error,
        mode, progress);
}
