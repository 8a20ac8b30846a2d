// Records per second of COrvKV::updateKVData for both probe kinds, on generated PRM files with
// grids of 11, 21 and 41 points a side, inside the grid and outside it (where every cell is
// searched); one engine per thread.
#include "COrvKV.h"
#include "PrmFixture.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

enum Kind { PositionInside, PositionOutside, Camera };

struct Probe {
    TempDir dir;
    COrvKV engine;
    std::vector<KIVOPROBE_RAWINFO> records;
};

std::unique_ptr<Probe> makeProbe(int grid, Kind kind, unsigned seed)
{
    auto probe = std::make_unique<Probe>();
    PrmFixtureOptions o;
    o.knownCalibration = true;
    o.withTail = true;
    o.rows = o.cols = grid;
    o.gridStep = 20.0 / (grid - 1);
    o.deltaYawPlane[0] = 0.01;
    o.deltaPitchPlane[1] = -0.02;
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
    for (int i = 0; i < 1024; ++i) {
        KIVOPROBE_RAWINFO raw;
        std::memset(&raw, 0, sizeof raw);
        const double shift = kind == PositionOutside ? 25.0 : 10.0; // outside: ratios beyond the grid
        const double scale = kind == Camera ? 80.0 : 51.0 * 2000.0;
        raw.signalSum = kind == Camera ? 40.0f : 1000.0f;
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

BENCHMARK(positionInside)->Arg(11)->Arg(21)->Arg(41);
BENCHMARK(positionOutside)->Arg(11)->Arg(21)->Arg(41);
BENCHMARK(camera)->Arg(11)->Arg(21)->Arg(41);
BENCHMARK(positionInside)->Arg(21)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(camera)->Arg(21)->ThreadRange(1, 8)->UseRealTime();

BENCHMARK_MAIN();
