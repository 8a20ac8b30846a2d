#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// How a capture record's cells become CSV columns. A capture record carries one 4-byte cell per
// set mask bit, in ascending bit order except that the cell of bit 22 (ADM distance) precedes
// the cell of bit 21 (ADM intensity). Every export names and formats its columns by this table;
// each one may bring its own header texts.
class CaptureColumnTable
{
public:
    enum class Cell { Integer, ModeWord, Flag, Number };
    enum class Unit { Plain, Length, Temperature };

    struct Column
    {
        int bit;
        const char *header;   // "%1" stands for the display unit label; null: a value without a header text
        Cell cell;
        Unit unit;
    };

    // One export's columns for one accessory model: every bit that gets a column, in record order.
    // The cells of set bits without a column are in the record but not written. Header texts are
    // translated in the variant's context.
    struct Variant
    {
        const char *context;
        std::vector<Column> columns;

        const Column *column(int bit) const;
    };

    // The general export (bits 0 to 26 and the accessory block 28 to 39; no column for bit 27).
    static Variant generalExport(int model);
    // The diagnostic data file: bits 0 to 35, numbers never converted; model 340 names the
    // accessory block after the DRX tracking sensor.
    static Variant diagnostic(int model);
    // The dynamic data file: the diagnostic columns without the air temperature, the air pressure
    // and the target velocity (bits 16, 17 and 27: neither a header text nor a cell written).
    static Variant dynamicData(int model);
    // The averaged data file of the data logging: the diagnostic columns of bits 0 to 26.
    static Variant dataLogging();
    // The service data log: its own column order (not the record order) and texts, each ending
    // with the blank that separates the values; the two beam flags last, where the log keeps them.
    static Variant dataLog();

    static constexpr int firstAccessoryBit = 28;
    static constexpr int lastAccessoryBit = 39;
    static constexpr int targetVelocityBit = 27;

    // Columns of bits 0 to 26 in record order (bit 22 before bit 21).
    static const std::vector<Column> &baseColumns();

    // The record order of all 64 bits: ascending, except that bit 22 (ADM distance) stands
    // before bit 21 (ADM intensity). Every reader of capture records follows it.
    static constexpr int recordBitAt(int position)
    {
        return position == 21 ? 22 : position == 22 ? 21 : position;
    }
    // The set bits of mask in record order: the order of the cells in one record.
    static std::vector<int> cellOrder(quint64 mask);
    static int cellCount(quint64 mask);
    // Where the cell of bit stands in a record of mask (counted from 0); -1 when mask lacks it.
    static constexpr int cellIndex(quint64 mask, int bit)
    {
        int index = 0;
        for (int position = 0; position < 64; ++position) {
            const int recordBit = recordBitAt(position);
            if (!((mask >> recordBit) & 1u))
                continue;
            if (recordBit == bit)
                return index;
            ++index;
        }
        return -1;
    }

    // Accessory header texts of the general export for the set bits 28 to 39 and the model.
    static QStringList accessoryHeaders(int model, quint64 mask);

    // Words written for the operation mode and the two error flags. A value outside the table
    // is written as its number, so that the row keeps its columns.
    static QString modeWord(quint32 mode);
    static QString flagWord(qint32 flag);

    static quint64 maskOf(quint32 lowWord, quint32 highWord)
    {
        return quint64(lowWord) | (quint64(highWord) << 32);
    }
};
