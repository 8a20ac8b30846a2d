// Capture export speed, in bytes per second: 200,000 records of the default diagnostic record (36
// cells, mask bits 0 to 35) written to a file by the general export writer of the static and TTL
// data pages; then the diagnostic data file, 1,000,000 records of the default mask through the
// diagnostic variant, plain and scrambled, and the scrambling alone. Each writer has a baseline
// that writes the same bytes with one snprintf per cell (checked after its run: a baseline whose
// file differs reports an error instead of a rate).
#include "CaptureCsvWriter.h"
#include "DiagnosticDataFile.h"
#include "scrambleFile.h"

#include <orvinterface/ORVRecords.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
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

CaptureCsvWriter generalWriter()
{
    return CaptureCsvWriter::forGeneralExport(defaultMask, cellsPerRecord, {1.0, 1.0, 0.0, decimals},
                                              QStringLiteral("mm"), QStringLiteral("C"), 320);
}

// The baseline: the writer's columns (from the same column table and mask), each cell formatted
// by snprintf. Units are left out: both pairs write millimetres and degrees Celsius unconverted.
class SnprintfExport
{
public:
    SnprintfExport(const CaptureCsvWriter &writer, const CaptureColumnTable::Variant &variant)
        : header(writer.headerLine())
    {
        for (const int bit : CaptureColumnTable::cellOrder(defaultMask)) {
            const CaptureColumnTable::Column *column = variant.column(bit);
            cells.push_back(column ? Plan{column->cell, true} : Plan{});
        }
        for (quint32 mode = 0; mode < 9; ++mode)
            modeWords.push_back(CaptureColumnTable::modeWord(mode).toUtf8());
        flagWords[0] = CaptureColumnTable::flagWord(0).toUtf8();
        flagWords[1] = CaptureColumnTable::flagWord(1).toUtf8();
    }

    bool save(const QByteArray &file, const GDATCAP_TYPE *records, unsigned count) const
    {
        std::FILE *out = std::fopen(file.constData(), "w");
        if (!out)
            return false;
        std::fputs(header.constData(), out);
        char text[64];
        for (unsigned r = 0; r < count; ++r) {
            const GDATCAP_TYPE *record = records + std::size_t(r) * cellsPerRecord;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                if (cells[c].written) {
                    const int n = format(text, sizeof text, cells[c].cell, record[c]);
                    std::fwrite(text, 1, std::size_t(n), out);
                }
            }
            std::fputc('\n', out);
        }
        return std::fclose(out) == 0;
    }

private:
    struct Plan
    {
        CaptureColumnTable::Cell cell = CaptureColumnTable::Cell::Number;
        bool written = false;
    };

    int format(char *text, std::size_t size, CaptureColumnTable::Cell cell, GDATCAP_TYPE value) const
    {
        switch (cell) {
        case CaptureColumnTable::Cell::Integer: return std::snprintf(text, size, "%d,", value.i);
        case CaptureColumnTable::Cell::ModeWord:
            if (quint32(value.i) < modeWords.size())
                return std::snprintf(text, size, "%s,", modeWords[std::size_t(value.i)].constData());
            return std::snprintf(text, size, "%u,", quint32(value.i));
        case CaptureColumnTable::Cell::Flag:
            if (value.i == 0 || value.i == 1)
                return std::snprintf(text, size, "%s,", flagWords[value.i].constData());
            return std::snprintf(text, size, "%d,", value.i);
        case CaptureColumnTable::Cell::Number: break;
        }
        return std::snprintf(text, size, "%15.*f,", decimals, roundedAsTheWriter(value.f));
    }

    // printf rounds an exact binary tie (0.015625 to 5 decimals) to even, the writer away from
    // zero, and the writer drops the sign of negative zero. The next double outward turns a tie
    // into the writer's side; it lies too close to a float to carry any other float of up to 8
    // decimals across a rounding boundary.
    static double roundedAsTheWriter(float value)
    {
        if (value == 0.0f)
            return 0.0;
        return std::nextafter(double(value), value < 0.0f ? -HUGE_VAL : HUGE_VAL);
    }

    QByteArray header;
    std::vector<Plan> cells;
    std::vector<QByteArray> modeWords;
    QByteArray flagWords[2];
};

QByteArray contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void reportFileRate(benchmark::State &state, const QString &file, unsigned count)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(file).size());
    state.counters["cells"] = benchmark::Counter(double(count) * cellsPerRecord, benchmark::Counter::kIsIterationInvariantRate);
}

void throughWriter(benchmark::State &state, const CaptureCsvWriter &writer, const std::vector<GDATCAP_TYPE> &cells,
                   unsigned count)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("capture.csv"));
    for (auto _ : state) {
        QString error;
        if (!writer.save(file, cells.data(), count, &error))
            state.SkipWithError(qPrintable(error));
    }
    reportFileRate(state, file, count);
}

// The baseline's rate counts only when its file is the writer's, byte for byte.
void throughSnprintf(benchmark::State &state, const CaptureCsvWriter &writer, const CaptureColumnTable::Variant &variant,
                     const std::vector<GDATCAP_TYPE> &cells, unsigned count)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("baseline.csv"));
    const QByteArray path = file.toLocal8Bit();
    const SnprintfExport baseline(writer, variant);
    for (auto _ : state) {
        if (!baseline.save(path, cells.data(), count))
            state.SkipWithError("the baseline could not write its file");
    }
    const QString reference = folder.filePath(QStringLiteral("writer.csv"));
    QString error;
    if (!writer.save(reference, cells.data(), count, &error))
        state.SkipWithError(qPrintable(error));
    else if (contents(file) != contents(reference))
        state.SkipWithError("the baseline's file differs from the writer's");
    reportFileRate(state, file, count);
}

// Argument 0: the plain text; 1: the scrambled diagnostic data file.
void diagnosticExport(benchmark::State &state)
{
    if (state.range(0) == 0) {
        throughWriter(state, diagnosticWriter(), diagnosticCapture(), diagnosticRecords);
        return;
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("diagnostic.csv"));
    const CaptureCsvWriter writer = diagnosticWriter();
    for (auto _ : state) {
        QString error;
        if (!DiagnosticDataFile::save(file, writer, diagnosticCapture().data(), diagnosticRecords, &error))
            state.SkipWithError(qPrintable(error));
    }
    reportFileRate(state, file, diagnosticRecords);
}

void diagnosticSnprintf(benchmark::State &state)
{
    throughSnprintf(state, diagnosticWriter(), CaptureColumnTable::diagnostic(320), diagnosticCapture(), diagnosticRecords);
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
    throughWriter(state, generalWriter(), capture(), records);
}

void exportThroughSnprintf(benchmark::State &state)
{
    throughSnprintf(state, generalWriter(), CaptureColumnTable::generalExport(320), capture(), records);
}

} // namespace

BENCHMARK(exportThroughWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(exportThroughSnprintf)->Unit(benchmark::kMillisecond);
BENCHMARK(diagnosticExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(diagnosticSnprintf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(scrambleAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
