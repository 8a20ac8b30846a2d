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
        const char *header;   // general export text; "%1" stands for the display unit label
        Cell cell;
        Unit unit;
    };

    static constexpr int firstAccessoryBit = 28;
    static constexpr int lastAccessoryBit = 39;
    static constexpr int targetVelocityBit = 27;

    // Columns of bits 0 to 26 in record order (bit 22 before bit 21).
    static const std::vector<Column> &baseColumns();

    // The set bits of mask in record order: the order of the cells in one record.
    static std::vector<int> cellOrder(quint64 mask);
    static int cellCount(quint64 mask);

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
