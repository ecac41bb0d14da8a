// The store of assessments on SQLite: one save (a transaction synced to disk: the figure that
// matters is the processor time), and on a store of 1,000 patients with 30 days each (30,000
// assessments) what the patients window asks for: opening the store, the list of patients with
// their last assessment, one patient's course; and the export of it all as CSV.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>

#include "bench/large_store.h"
#include "store/assessment_store.h"

namespace triagon {
namespace {

using bench::kDays;
using bench::kPatients;
using bench::LargeStore;

void BM_Save(benchmark::State& state) {
  AssessmentStore store;
  if (!store.open(bench::TemporaryStore("save.sqlite")).ok()) {
    state.SkipWithError("cannot open");
    return;
  }
  static int n = 0;  // across repetitions, which share the file
  for (auto _ : state) {
    const SaveResult result =
        store.save(bench::LargeStoreAssessment(n % kPatients + 1, n / kPatients + 1));
    if (result.outcome != SaveResult::Outcome::Saved) {
      state.SkipWithError("save failed");
      return;
    }
    ++n;
  }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_OpenAndListPatients(benchmark::State& state) {
  const DatabaseTarget& target = LargeStore();
  for (auto _ : state) {
    AssessmentStore store;
    if (!store.open(target).ok()) {
      state.SkipWithError("cannot open");
      return;
    }
    const auto patients = store.patients();
    if (patients.value.size() != kPatients) {
      state.SkipWithError("patients missing");
      return;
    }
    benchmark::DoNotOptimize(patients);
  }
}
BENCHMARK(BM_OpenAndListPatients)->Unit(benchmark::kMillisecond);

void BM_Course(benchmark::State& state) {
  AssessmentStore store;
  store.open(LargeStore());
  int patient = 0;
  for (auto _ : state) {
    const auto course = store.course(QStringLiteral("Койка %1").arg(patient % kPatients + 1));
    if (course.value.size() != kDays) {
      state.SkipWithError("days missing");
      return;
    }
    benchmark::DoNotOptimize(course);
    ++patient;
  }
}
BENCHMARK(BM_Course)->Unit(benchmark::kMicrosecond);

void BM_ExportAll(benchmark::State& state) {
  AssessmentStore store;
  store.open(LargeStore());
  for (auto _ : state) {
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    if (!store.exportCsv(csv).ok()) {
      state.SkipWithError("export failed");
      return;
    }
    state.counters["bytes"] = static_cast<double>(csv.size());
  }
}
BENCHMARK(BM_ExportAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace triagon

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
