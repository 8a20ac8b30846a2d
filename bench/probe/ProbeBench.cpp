// Records per second of COrvKV::updateKVData for both probe kinds, on generated PRM files with
// grids of 11, 21 and 41 points a side, inside the grid and outside it (where every cell is
// searched); of the single-measurement compensation TotalComp with and without the spline
// surfaces; and the time of one global compensation fit. One engine per thread.
#include "COrvKV.h"
#include "PrmFixture.h"
#include "SampleSeries.h"
#include "StoreHelpers.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// The two Position kinds differ only in the shift added to the signals; Camera changes their
// scale, the signal sum and the mode set by SetKV3.
enum Kind { PositionInside, PositionOutside, Camera };

struct Probe {
    TempDir dir;
    COrvKV engine;
    std::vector<KIVOPROBE_RAWINFO> records;
};

// Builds one engine with a calibration file of its own and 1024 records, or returns null when the
// file does not read. One seed gives the same sequence of draws for each kind, so an inside and an
// outside run differ in the two signals alone.
std::unique_ptr<Probe> makeProbe(int grid, Kind kind, unsigned seed)
{
    auto probe = std::make_unique<Probe>();
    PrmFixtureOptions o;
    o.knownCalibration = true;
    o.withTail = true;
    o.rows = o.cols = grid;
    // The grid keeps a span of 20 whatever its size: 11 points lie 2.0 apart, 21 points 1.0 and 41
    // points 0.5. The argument changes the number of cells, not the area covered.
    o.gridStep = 20.0 / (grid - 1);
    o.deltaYawPlane[0] = 0.01;
    o.deltaPitchPlane[1] = -0.02;
    // The file must exist under the name made from o.id before ReadCalibrateFile is asked for that
    // id in the same folder.
    probe->dir.write(prmFileName(o.id), makePrmText(o));
    const std::u16string folder = probe->dir.path16();
    if (probe->engine.getProbePRM()->ReadCalibrateFile(folder.c_str(), o.id, true, false) != 0)
        return nullptr;
    const double sys[20] = {0.2, 0.5, -0.1, 0.05, 1.0, -0.03, 1.0, 1.0, 12.0, 1.5, -2.0, 0, 0, 1, 5, -3, 40, 0, 0, -1};
    probe->engine.setSysParam(sys);
    probe->engine.SetProbeTipOffset(D_VECTOR3{2, -3, 120});
    probe->engine.SetKV3(kind == Camera);

    std::mt19937 random(seed);
    std::uniform_real_distribution<double> angle(-9.0, 9.0), place(-4000.0, 4000.0);
    // The timed loop wraps its index with a mask of 1023 (1024 & 1023 = 0), so the count must stay
    // a power of two and change together with the mask.
    for (int i = 0; i < 1024; ++i) {
        KIVOPROBE_RAWINFO raw;
        // Fields not assigned below stay zero, so no indeterminate value reaches the engine.
        std::memset(&raw, 0, sizeof raw);
        const double shift = kind == PositionOutside ? 25.0 : 10.0; // outside: ratios beyond the grid
        const double scale = kind == Camera ? 80.0 : 51.0 * 2000.0;
        raw.signalSum = kind == Camera ? 40.0f : 1000.0f;
        // The shifted factor lies between 1 and 19 inside and between 16 and 34 outside. For a
        // position probe a factor of 10 gives a signal of 51 * 2000 * 10 = 1020000 beside a sum of
        // 1000.
        raw.signal1 = static_cast<float>(scale * (angle(random) + shift));
        raw.signal2 = static_cast<float>(scale * (angle(random) + shift));
        raw.levelSignal = static_cast<float>(4 * angle(random));
        raw.rollCounts = static_cast<std::uint32_t>(random());
        raw.yawCounts = static_cast<std::uint32_t>(random());
        raw.trackerX = static_cast<float>(place(random));
        raw.trackerY = static_cast<float>(place(random));
        raw.trackerZ = static_cast<float>(place(random) / 4);
        raw.status = 2;
        raw.filterScale = 1.0f;
        probe->records.push_back(raw);
    }
    return probe;
}

void updateKVData(benchmark::State& state, Kind kind)
{
    // The thread index in the seed gives each thread records of its own that repeat from run to
    // run. Building them ahead of the loop keeps the file work out of the timing.
    const auto probe = makeProbe(static_cast<int>(state.range(0)), kind, 7 + state.thread_index());
    if (!probe) {
        state.SkipWithError("the generated PRM file does not read");
        return;
    }
    KIVOPROBE_INFO info{};
    std::size_t i = 0;
    for (auto _ : state) {
        probe->engine.updateKVData(probe->records[i], info);
        benchmark::DoNotOptimize(info);
        i = (i + 1) & 1023;
    }
    state.SetItemsProcessed(state.iterations());
}

void positionInside(benchmark::State& state) { updateKVData(state, PositionInside); }
void positionOutside(benchmark::State& state) { updateKVData(state, PositionOutside); }
void camera(benchmark::State& state) { updateKVData(state, Camera); }

} // namespace

// TotalComp on 1024 prepared records; range(0) 1 reads the spline surfaces.
struct CompProbe {
    TempDir dir;
    COrvKV engine;
    std::vector<std::array<double, 11>> inputs;
};

std::unique_ptr<CompProbe> makeCompProbe(bool surfaces, bool camera, unsigned seed)
{
    auto probe = std::make_unique<CompProbe>();
    PrmFixtureOptions o;
    o.knownCalibration = true;
    o.withTail = true;
    o.withSurfaces = surfaces;
    o.rows = o.cols = 21;
    o.gridStep = 1.0;
    if (readFixture(*probe->engine.getProbePRM(), probe->dir, o) != 0)
        return nullptr;
    // The same parameters and tip offset as in makeProbe; change both together to keep the two
    // benchmarks comparable.
    const double sys[20] = {0.2, 0.5, -0.1, 0.05, 1.0, -0.03, 1.0, 1.0, 12.0, 1.5, -2.0, 0, 0, 1, 5, -3, 40, 0, 0, -1};
    probe->engine.setSysParam(sys);
    probe->engine.SetProbeTipOffset(D_VECTOR3{2, -3, 120});
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> ratio(1.5, 19.0), level(-40.0, 40.0), place(-4000.0, 4000.0), encoder(0.0, 360.0);
    for (int i = 0; i < 1024; ++i) {
        const double x = place(random), y = place(random), z = place(random) / 4;
        // The camera form fills all 11 values, with the position given twice; the position form
        // fills 6 and leaves the other 5 at zero.
        if (camera)
            probe->inputs.push_back({ratio(random), ratio(random), level(random), encoder(random), encoder(random), x, y, z, x, y, z});
        else
            probe->inputs.push_back({x, y, z, 51.0 * ratio(random), 51.0 * ratio(random), level(random)});
    }
    return probe;
}

void totalComp(benchmark::State& state, bool camera)
{
    const auto probe = makeCompProbe(state.range(0) != 0, camera, 11 + state.thread_index());
    if (!probe) {
        state.SkipWithError("the generated PRM file does not read");
        return;
    }
    double pos[3], rot[9];
    D_VECTOR3 out;
    std::size_t i = 0;
    for (auto _ : state) {
        // TotalComp gets a pointer into a copy, so the prepared record stays intact for the next
        // round whatever the call does with its input. The copy is part of the measured time.
        std::array<double, 11> input = probe->inputs[i];
        if (camera) {
            D_VECTOR2 pitchYaw{0.0, 0.0};
            probe->engine.TotalComp(input.data(), pos, rot, out, pitchYaw, nullptr, 0.0, 0.0, 0.0, nullptr, nullptr, nullptr);
        } else {
            probe->engine.TotalComp(input.data(), 3000.0, pos, rot, out);
        }
        benchmark::DoNotOptimize(pos);
        i = (i + 1) & 1023;
    }
    state.SetItemsProcessed(state.iterations());
}

void totalCompPosition(benchmark::State& state) { totalComp(state, false); }
void totalCompCamera(benchmark::State& state) { totalComp(state, true); }

// One global compensation: nine still sets of 300 samples, each fitted parameter searched
// within +- 0.05 for at most 40 evaluations.
void globalFit(benchmark::State& state)
{
    TempDir dir;
    EngineUnderTest engine;
    if (readFixture(*engine.getProbePRM(), dir, PrmFixtureOptions()) != 0) {
        state.SkipWithError("the generated PRM file does not read");
        return;
    }
    KIVOPROBE_RAWINFO raw;
    std::memset(&raw, 0, sizeof raw);
    raw.filterScale = 16.0f;
    KIVOPROBE_INFO info{};
    engine.updateKVData(raw, info);
    const double truth[8] = {0.3, 1.5, -0.4, 0.2, 1.01, -0.3, 0.998, 1.003};
    CalibrationSets calibration;
    SampleSeries::calibrationSets(engine, truth, 300, 0.0, calibration);
    for (auto _ : state) {
        double p[8];
        // The fit gets a writable array, so every round starts from a fresh copy. The second
        // parameter begins at 1.5 + 0.04 = 1.54, off the true value by less than the 0.05 search
        // range, so the truth stays within reach.
        std::copy(truth, truth + 8, p);
        p[1] += 0.04;
        benchmark::DoNotOptimize(engine.RuledOptimization(SeriesSpec().nest, calibration.sets, calibration.counts, p, 0.05, 1e-7, 40));
    }
}

BENCHMARK(positionInside)->Arg(11)->Arg(21)->Arg(41);
BENCHMARK(positionOutside)->Arg(11)->Arg(21)->Arg(41);
BENCHMARK(camera)->Arg(11)->Arg(21)->Arg(41);
// Runs 1, 2, 4 and 8 threads. Real time sets the records of all threads against the same elapsed
// seconds, which shows how the rate scales.
BENCHMARK(positionInside)->Arg(21)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(camera)->Arg(21)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(totalCompPosition)->Arg(0)->Arg(1);
BENCHMARK(totalCompCamera)->Arg(0)->Arg(1);
BENCHMARK(totalCompPosition)->Arg(1)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(globalFit)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
