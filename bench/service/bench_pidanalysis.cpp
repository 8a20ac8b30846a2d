#include "PidStepAnalysis.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

// The analysis runs on the GUI thread inside the tuning dialog's timer event; its worst case (a
// response that never settles, so every window is summed) must stay well below a millisecond.
static void BM_StepAnalysisNeverSettling(benchmark::State &state)
{
    std::vector<double> samples(PidStepAnalysis::sampleCount);
    for (unsigned i = 0; i < samples.size(); ++i)
        samples[i] = 1.0 + 0.2 * std::sin(double(i) / 3.0);
    PidStepAnalysis analysis;
    analysis.setLoop(PidStepAnalysis::Servo, true);
    for (auto _ : state) {
        float target = 1.0f;
        PidStepAnalysis::Gains gains{1000.0f, 4.0f, 5000.0f};
        benchmark::DoNotOptimize(analysis.analyse(samples.data(), PidStepAnalysis::sampleCount, 1.0f, target, gains));
    }
}
BENCHMARK(BM_StepAnalysisNeverSettling);
