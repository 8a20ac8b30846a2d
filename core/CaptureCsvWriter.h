#pragma once

#include "CaptureColumnTable.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QIODevice;
class WriteProgress;

// Writes captured records as comma-separated text: one header line, then one line per record,
// every field followed by a comma. Numbers are fixed-point with the same decimals for every
// column, right-aligned in 15 characters (exactly as QString::arg(value, 15, 'f', d) writes them); lengths and
// temperatures may be converted to display units on the way.
class CaptureCsvWriter
{
public:
    struct Units
    {
        double lengthFactor = 1.0;
        double temperatureFactor = 1.0;
        double temperatureOffset = 0.0;
        int decimals = 5;
    };

    // What to do with the cell at one position of a record.
    struct CellFormat
    {
        CaptureColumnTable::Cell cell = CaptureColumnTable::Cell::Number;
        CaptureColumnTable::Unit unit = CaptureColumnTable::Unit::Plain;
        bool written = true;   // false: the cell is skipped (no column), the next cell follows
        int source = -1;       // the cell's index in the record; -1: this format's own position
    };

    static constexpr int numberWidth = 15;

    CaptureCsvWriter(QString header, std::vector<CellFormat> cells, unsigned recordSize, Units units);

    // The general export: the columns of CaptureColumnTable for the mask, with %1 of the length
    // and temperature headers replaced by the display labels, and the accessory header of model.
    static CaptureCsvWriter forGeneralExport(quint64 mask, unsigned recordSize, Units units,
                                             const QString &lengthLabel, const QString &temperatureLabel,
                                             int model);

    // Any variant of CaptureColumnTable: its columns for the set bits of mask, in record order.
    static CaptureCsvWriter forVariant(const CaptureColumnTable::Variant &variant, quint64 mask,
                                       unsigned recordSize, Units units, const QString &lengthLabel = QString(),
                                       const QString &temperatureLabel = QString());

    // A variant whose columns stand in its own order, each reading its cell wherever the record
    // holds it; only the columns of set bits are written.
    static CaptureCsvWriter forVariantInColumnOrder(const CaptureColumnTable::Variant &variant, quint64 mask,
                                                    unsigned recordSize, Units units);

    QByteArray headerLine() const { return m_header; }

    // What follows every value ("," unless set; the header texts carry their own).
    void setSeparator(char separator) { m_separator = separator; }
    // Numbers in the general format with this many significant digits (trailing zeros dropped,
    // exponent form for very large or small values) instead of fixed-point.
    void setGeneralNumbers(int significantDigits) { m_generalDigits = significantDigits; }
    // Lines written before the header, line ends included.
    void setPreamble(const QByteArray &lines) { m_preamble = lines; }

    // The line end after the header and every record: "\n" unless set (a file read on other
    // systems may ask for "\r\n").
    void setLineEnd(const QByteArray &lineEnd);

    // An empty text when the records can be written; otherwise why not.
    QString problem() const;

    // Appends one record (recordSize cells of 4 bytes) and its line end. Records are built in
    // large blocks and written without a flush per line.
    void appendRecord(QByteArray &out, const void *record) const;

    // Writes the header and count records. False, with the reason in error, when a write fails or
    // progress asks to stop; progress, when given, learns how many records are written.
    bool write(QIODevice &device, const void *buffer, unsigned count, QString *error,
               WriteProgress *progress = nullptr) const;

    // Writes the whole file or nothing, through SafeFileWriter.
    bool save(const QString &fileName, const void *buffer, unsigned count, QString *error,
              WriteProgress *progress = nullptr) const;

private:
    QByteArray m_header;
    std::vector<CellFormat> m_cells;
    unsigned m_recordSize;
    Units m_units;
    QByteArray m_modeWords[9];
    QByteArray m_falseWord;
    QByteArray m_trueWord;
    QByteArray m_lineEnd = QByteArrayLiteral("\n");
    char m_separator = ',';
    int m_generalDigits = 0;
    unsigned m_minimumRecordSize = 0;   // cells a record must hold for the columns' sources
    QByteArray m_preamble;
};
