// The help window: its first opening (the window made, the page made for a patient, laid out
// and shown) and the page made anew while it is open, as after each change of a finding.
// Processor time; run with --benchmark_repetitions for medians (bench/run does, offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBrowser>
#include <memory>

#include "model/patient_record.h"
#include "shell/help_window.h"

namespace {

// A patient with findings off their start on both scales, so marks and sums have work.
triagon::PatientRecord Patient() {
  triagon::PatientRecord patient = triagon::StartPatientRecord();
  patient.apache.physiology[0] = {triagon::FindingSource::Typed, 80, 142};
  patient.apache.ageBand = 6;
  patient.apache.diagnosis = 1;
  patient.mod.values[2] = {triagon::FindingSource::Slider, 180, 0};
  return patient;
}

void BM_FirstOpening(benchmark::State& state) {
  const triagon::PatientRecord patient = Patient();
  for (auto _ : state) {
    auto window = std::make_unique<triagon::HelpWindow>(&patient);
    window->showAt(QStringLiteral("apache-1"));
    QApplication::processEvents();  // its first paint
    benchmark::DoNotOptimize(window->browser()->document()->characterCount());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstOpening)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_PageRemade(benchmark::State& state) {
  const triagon::PatientRecord patient = Patient();
  triagon::HelpWindow window(&patient);
  window.showAt(QStringLiteral("mod"));
  for (auto _ : state) {
    window.refresh();
    benchmark::DoNotOptimize(window.browser()->document()->characterCount());
  }
}
BENCHMARK(BM_PageRemade)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
