#include "CaptureColumnTable.h"
#include "CaptureCsvWriter.h"

#include <orvinterface/ORVRecords.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include <cstring>
#include <vector>

namespace {

// Records of the given mask whose cells hold recognisable values: cell c of record r is
// (r + 1) * 100 + c + 0.125, the time stamp r * 10 + 7; the operation mode of each record, and
// the flags, follow the lists (values outside their tables included).
std::vector<GDATCAP_TYPE> fixture(quint64 mask, int records, const std::vector<qint32> &modes)
{
    const std::vector<int> order = CaptureColumnTable::cellOrder(mask);
    std::vector<GDATCAP_TYPE> cells(order.size() * records);
    for (int r = 0; r < records; ++r) {
        for (size_t c = 0; c < order.size(); ++c) {
            GDATCAP_TYPE &cell = cells[r * order.size() + c];
            const int bit = order[c];
            if (bit == 0)
                cell.i = r * 10 + 7;
            else if (bit == 1)
                cell.i = modes[r % modes.size()];
            else if (bit == 11 || bit == 12)
                cell.i = r % 3;
            else
                cell.f = float((r + 1) * 100 + int(c) + 0.125);
        }
    }
    // A negative and a large value where a number stands.
    if (records > 1 && order.size() > 3) {
        cells[order.size() + 2].f = -0.000123f;
        cells[order.size() + 3].f = 1234567.0f;
    }
    return cells;
}

QByteArray golden(const char *name)
{
    QFile file(QStringLiteral(SERVICE_GOLDEN_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QByteArray written(const CaptureCsvWriter &writer, const std::vector<GDATCAP_TYPE> &cells, unsigned count)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_TRUE(writer.write(out, cells.data(), count, &error)) << error.toStdString();
    return out.data();
}

TEST(ServiceExports, AveragedDataFileMatchesTheGoldenFile)
{
    const quint64 mask = 0x07FFFFFF;
    const auto cells = fixture(mask, 3, {2, 9, 0});
    CaptureCsvWriter::Units units;
    units.decimals = 3;
    const auto writer = CaptureCsvWriter::forVariant(CaptureColumnTable::dataLogging(), mask, 27, units);
    EXPECT_EQ(written(writer, cells, 3), golden("averaged.csv"));
}

TEST(ServiceExports, DataLogMatchesTheGoldenFile)
{
    // The nine default fields plus the operation mode and both ADM cells (22 before 21 in the
    // record, in the other order in the log's columns).
    const quint64 mask = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7)
                         | (1u << 8) | (1u << 21) | (1u << 22) | (1u << 25);
    const auto cells = fixture(mask, 3, {1, 12, 8});
    auto writer = CaptureCsvWriter::forVariantInColumnOrder(CaptureColumnTable::dataLog(), mask, 12, {});
    writer.setSeparator(' ');
    writer.setGeneralNumbers(6);
    writer.setPreamble("Pathmor Data Log\n");
    EXPECT_EQ(written(writer, cells, 3), golden("datalog.txt"));
}

TEST(ServiceExports, ColumnOrderWriterRefusesRecordsShorterThanTheMask)
{
    const quint64 mask = 0x7;
    auto writer = CaptureCsvWriter::forVariantInColumnOrder(CaptureColumnTable::dataLog(), mask, 2, {});
    EXPECT_FALSE(writer.problem().isEmpty());
}

} // namespace
