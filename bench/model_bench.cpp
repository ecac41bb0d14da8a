// Cost of one recompute and of one value text, the two things a slider step does.
#include <benchmark/benchmark.h>

#include "model/physiology_variables.h"
#include "model/score_sheet.h"

namespace triagon {
namespace {

void BM_ComputeTotalScore(benchmark::State& state) {
  ScoreSheet sheet = StartScoreSheet();
  sheet.acidBasePoints = 12;
  sheet.neuroPoints = 29;
  sheet.agePoints = 24;
  sheet.chronicHealthPoints = 23;
  sheet.diagnosisWeightPercent = 178;
  int step = 0;
  for (auto _ : state) {
    // A different position each call, as while a slider is dragged.
    sheet.sliderPositions[step % kVariableCount] = step % 101;
    benchmark::DoNotOptimize(sheet);
    benchmark::DoNotOptimize(ComputeTotalScore(sheet));
    ++step;
  }
}
BENCHMARK(BM_ComputeTotalScore);

void BM_FormatVariableValue(benchmark::State& state) {
  int step = 0;
  for (auto _ : state) {
    const VariableId id = kAllVariables[step % kVariableCount];
    const double value = ValueFromPosition(id, step % 101);
    benchmark::DoNotOptimize(FormatVariableValue(id, value));
    ++step;
  }
}
BENCHMARK(BM_FormatVariableValue);

}  // namespace
}  // namespace triagon

BENCHMARK_MAIN();
