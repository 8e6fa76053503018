// SPDX-License-Identifier: Apache-2.0
// The points of one growth chart: 18,000 stored samples in random age order plus the five
// WHO percentile lines and the P15-P85 area, for a child of five years (the longest bands).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "growth/ChartAxes.h"
#include "growth/GrowthBands.h"
#include "growth/GrowthCurve.h"
#include "growth/GrowthStandard.h"

namespace {

bool installed = false;

// The installed WHO tables (the build's assets), or a synthetic table of the same size when
// they are absent.
const GrowthStandard& Standard() {
  static const GrowthStandard who = [] {
    ::setenv("PEBBLORY_ASSETS", PEBBLORY_BENCH_ASSET_DIR, 0);
    RecordingLog log;
    const Services s = Services::ForTests();
    GrowthStandard g = GrowthStandard::FromAssets(*s.files, log);
    installed = g.Loaded();
    if (installed) return g;
    std::string t = "sex\tage\tl\tm\ts\n";
    for (int sex = 1; sex <= 2; ++sex)
      for (int day = 0; day <= GrowthStandard::kLastDay; ++day)
        t += std::to_string(sex) + "\t" + std::to_string(day) + "\t0.2\t" + std::to_string(3.3 + day * 0.01) +
             "\t0.12\n";
    return GrowthStandard::FromTexts(t, t, log);
  }();
  return who;
}

std::vector<StoredSample> Rows(size_t n) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> age(0, 1826);
  std::vector<StoredSample> rows;
  rows.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const int a = age(rng);
    rows.push_back({static_cast<double>(a), 3.3 + a * 0.008});
  }
  return rows;
}

void BM_CurveAndBands(benchmark::State& state) {
  const GrowthStandard& who = Standard();
  const std::vector<StoredSample> rows = Rows(18000);
  const ChartAxes axes(1826, 18.3f, 1.0f);
  double seconds = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    GrowthCurvePoints curve = GrowthCurve::Build(rows, axes, 1.0f, nullptr);
    GrowthBandPoints bands = GrowthBands::Build(who, "M", GrowthMeasure::Weight, axes, 1.0f);
    benchmark::DoNotOptimize(curve.points.data());
    benchmark::DoNotOptimize(bands.middle.data());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  // The share of one 60 Hz frame (16.7 ms).
  if (state.iterations() > 0) state.counters["of_16.7ms"] = seconds / static_cast<double>(state.iterations()) * 60.0;
  if (!installed) state.SetLabel("synthetic bands (WHO tables not installed)");
}
BENCHMARK(BM_CurveAndBands)->Unit(benchmark::kMicrosecond);

void BM_CurveOnly(benchmark::State& state) {
  const std::vector<StoredSample> rows = Rows(18000);
  const ChartAxes axes(1826, 18.3f, 1.0f);
  for (auto _ : state) {
    GrowthCurvePoints curve = GrowthCurve::Build(rows, axes, 1.0f, nullptr);
    benchmark::DoNotOptimize(curve.points.data());
  }
}
BENCHMARK(BM_CurveOnly)->Unit(benchmark::kMicrosecond);

void BM_BandsOnly(benchmark::State& state) {
  const GrowthStandard& who = Standard();
  const ChartAxes axes(1826, 18.3f, 1.0f);
  for (auto _ : state) {
    GrowthBandPoints bands = GrowthBands::Build(who, "M", GrowthMeasure::Weight, axes, 1.0f);
    benchmark::DoNotOptimize(bands.middle.data());
  }
}
BENCHMARK(BM_BandsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
