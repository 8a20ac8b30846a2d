// Capture export speed: 200,000 records of the default diagnostic record (36 cells, mask bits
// 0 to 35) written to a file by the writer of MainWindow::exportCaptureCsv, against a baseline
// that writes the same cells with snprintf("%15.*f,"). Then the diagnostic data file: 1,000,000
// records of the default mask through the diagnostic variant, plain and scrambled, against an
// snprintf-per-cell writer of the same cells, and the scrambling alone.
#include "CaptureCsvWriter.h"
#include "DiagnosticDataFile.h"
#include "scrambleFile.h"

#include <orvinterface/ORVRecords.h>

#include <QFileInfo>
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

std::vector<GDATCAP_TYPE> makeCapture(unsigned records)
{
    {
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
    }
}

const std::vector<GDATCAP_TYPE> &capture()
{
    static const std::vector<GDATCAP_TYPE> cells = makeCapture(records);
    return cells;
}

constexpr unsigned diagnosticRecords = 1000000;

const std::vector<GDATCAP_TYPE> &diagnosticCapture()
{
    static const std::vector<GDATCAP_TYPE> cells = makeCapture(diagnosticRecords);
    return cells;
}

CaptureCsvWriter diagnosticWriter()
{
    CaptureCsvWriter::Units units;
    units.decimals = decimals;
    return CaptureCsvWriter::forVariant(CaptureColumnTable::diagnostic(320), defaultMask, cellsPerRecord, units);
}

void setFileRate(benchmark::State &state, const QString &file)
{
    const qint64 bytes = QFileInfo(file).size();
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["cells"] = benchmark::Counter(double(diagnosticRecords) * cellsPerRecord,
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

// Argument 0: the plain text; 1: the scrambled diagnostic data file.
void diagnosticExport(benchmark::State &state)
{
    const bool scrambled = state.range(0) != 0;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("diagnostic.csv"));
    const CaptureCsvWriter writer = diagnosticWriter();
    const auto &cells = diagnosticCapture();
    for (auto _ : state) {
        QString error;
        const bool saved = scrambled ? DiagnosticDataFile::save(file, writer, cells.data(), diagnosticRecords, &error)
                                     : writer.save(file, cells.data(), diagnosticRecords, &error);
        if (!saved)
            state.SkipWithError(qPrintable(error));
    }
    setFileRate(state, file);
}

// The same cells, each formatted by snprintf as its column asks (integers, words, numbers).
void diagnosticSnprintf(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("baseline.csv"));
    const QByteArray file = name.toLocal8Bit();
    const auto &cells = diagnosticCapture();
    static const char *const modes[] = {"Idle", "Position", "Track", "Track_Idle"};
    for (auto _ : state) {
        std::FILE *out = std::fopen(file.constData(), "w");
        std::fputs(diagnosticWriter().headerLine().constData(), out);
        char text[64];
        for (unsigned r = 0; r < diagnosticRecords; ++r) {
            const GDATCAP_TYPE *record = &cells[std::size_t(r) * cellsPerRecord];
            for (unsigned c = 0; c < cellsPerRecord; ++c) {
                int n = 0;
                if (c == 0)
                    n = std::snprintf(text, sizeof text, "%d,", record[c].i);
                else if (c == 1)
                    n = std::snprintf(text, sizeof text, "%s,", modes[record[c].i & 3]);
                else if (c == 11 || c == 12)
                    n = std::snprintf(text, sizeof text, "%s,", record[c].i ? "True" : "False");
                else
                    n = std::snprintf(text, sizeof text, "%15.*f,", decimals, double(record[c].f));
                std::fwrite(text, 1, std::size_t(n), out);
            }
            std::fputc('\n', out);
        }
        std::fclose(out);
    }
    setFileRate(state, name);
}

void scrambleAlone(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("diagnostic.csv"));
    QString error;
    if (!diagnosticWriter().save(file, diagnosticCapture().data(), diagnosticRecords / 4, &error))
        state.SkipWithError(qPrintable(error));
    const QByteArray path = file.toLocal8Bit();
    for (auto _ : state) {
        if (!scrambleFile(path.constData(), DiagnosticDataFile::scrambleKey, DiagnosticDataFile::scrambleMode))
            state.SkipWithError("scrambling failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(file).size());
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
BENCHMARK(diagnosticExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(diagnosticSnprintf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(scrambleAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
