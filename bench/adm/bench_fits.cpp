/*
 * Times two straight-line fits, AdmLineFit and a first-degree polyFit, on synthetic points built
 * outside the timed loops.
 */
#include "AdmLineFit.h"
#include "PolynomialFit.h"

#include <benchmark/benchmark.h>

#include <vector>

// The ADM procedures fit at most 1500 calibration points; both fits must stay far below 1 ms.
constexpr int kPoints = 1500;

static void BM_AdmLineFit1500(benchmark::State &state)
{
    std::vector<float> ifm(kPoints), adm(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        adm[i] = 2500.0f + 30.0f * i;
        // The difference is an exact line before float rounding: at 2500 it is 0.025 + 0.2 =
        // 0.225, so ifm is 2499.775.
        ifm[i] = adm[i] - (1e-5f * adm[i] + 0.2f);
    }
    for (auto _ : state) {
        AdmLineFit line = AdmLineFit::fit(ifm.data(), adm.data(), ifm.size());
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_AdmLineFit1500);

static void BM_PolyFitLine1500(benchmark::State &state)
{
    QVector<QPointF> points;
    // These points lie on y = 0.2x - 4.3, with x from 20 to 34.99.
    for (int i = 0; i < kPoints; ++i)
        points.append(QPointF(20.0 + 0.01 * i, 0.002 * i - 0.3));
    double coefficients[2];
    for (auto _ : state) {
        bool ok = polyFit(points, 1, coefficients);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(coefficients);
    }
}
BENCHMARK(BM_PolyFitLine1500);
