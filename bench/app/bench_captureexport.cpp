// Capture export speed: 200,000 records of the default diagnostic record (36 cells, mask bits
// 0 to 35) written to a file by the writer of MainWindow::exportCaptureCsv, against a baseline
// that writes the same cells with snprintf("%15.*f,").
#include "CaptureCsvWriter.h"

#include <orvinterface/ORVRecords.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr unsigned records = 200000;
constexpr unsigned cellsPerRecord = 36;
constexpr quint64 defaultMask = 0xFFFFFFFFull | (0xFull << 32);
constexpr int decimals = 5;   // millimetres with the default precision 3

const std::vector<GDATCAP_TYPE> &capture()
{
    static const std::vector<GDATCAP_TYPE> cells = [] {
        std::vector<GDATCAP_TYPE> out(std::size_t(records) * cellsPerRecord);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> value(-5000.0f, 5000.0f);
        for (unsigned r = 0; r < records; ++r) {
            GDATCAP_TYPE *record = &out[std::size_t(r) * cellsPerRecord];
            for (unsigned c = 0; c < cellsPerRecord; ++c)
                record[c].f = value(random);
            record[0].i = int(r);       // time stamp
            record[1].i = int(r % 4);   // operation mode
            record[11].i = 0;           // distance error
            record[12].i = 1;           // path error
        }
        return out;
    }();
    return cells;
}

void exportThroughWriter(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("capture.csv"));
    const auto writer = CaptureCsvWriter::forGeneralExport(defaultMask, cellsPerRecord, {1.0, 1.0, 0.0, decimals},
                                                           QStringLiteral("mm"), QStringLiteral("C"), 320);
    const auto &cells = capture();
    for (auto _ : state) {
        QString error;
        if (!writer.save(file, cells.data(), records, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.counters["cells"] = benchmark::Counter(double(records) * cellsPerRecord, benchmark::Counter::kIsIterationInvariantRate);
}

void exportThroughSnprintf(benchmark::State &state)
{
    QTemporaryDir folder;
    const QByteArray file = folder.filePath(QStringLiteral("baseline.csv")).toLocal8Bit();
    const auto &cells = capture();
    for (auto _ : state) {
        std::FILE *out = std::fopen(file.constData(), "w");
        char text[64];
        for (unsigned r = 0; r < records; ++r) {
            const GDATCAP_TYPE *record = &cells[std::size_t(r) * cellsPerRecord];
            for (unsigned c = 0; c < cellsPerRecord; ++c) {
                const int n = std::snprintf(text, sizeof text, "%15.*f,", decimals, double(record[c].f));
                std::fwrite(text, 1, std::size_t(n), out);
            }
            std::fputc('\n', out);
        }
        std::fclose(out);
    }
    state.counters["cells"] = benchmark::Counter(double(records) * cellsPerRecord, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(exportThroughWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(exportThroughSnprintf)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
