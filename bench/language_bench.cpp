// Switching the language with both forms made and the help window open: every text of the
// program set again and the window repainted, to English and back in turn. Processor time; run
// with --benchmark_repetitions for medians (bench/run does, offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "shell/language.h"
#include "shell/main_window.h"
#include "res/resource.h"
#include "shell/scales.h"
#include "shell/score_app.h"

namespace {

void BM_SwitchLanguage(benchmark::State& state) {
  triagon::ScoreApp app(triagon::ScaleFormMakers());
  app.start();
  triagon::MainWindow* window = app.mainWindow();
  window->selectScale(triagon::ScaleIndexOf(triagon::res::ID_MOD));
  window->selectScale(triagon::ScaleIndexOf(triagon::res::ID_APACHE3));
  window->showHelp(QStringLiteral("apache"));
  QApplication::processEvents();
  triagon::Language next = triagon::Language::English;
  for (auto _ : state) {
    app.switchLanguage(next);
    QApplication::processEvents();  // the repaint
    next = next == triagon::Language::English ? triagon::Language::Russian
                                              : triagon::Language::English;
  }
}
BENCHMARK(BM_SwitchLanguage)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The choice is remembered: in a folder of the benchmark's own, not the user's settings.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
