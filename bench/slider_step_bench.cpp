// One slider step to the new value text and total on screen, in process: the handlers alone,
// and the handlers with the repaint they cause. Medians over many steps.
// Usage: slider_step_bench [STEPS]   (run offscreen by bench/run)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "forms/scale_view.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "shell/main_frame.h"
#include "shell/result_view.h"
#include "shell/score_app.h"

namespace {

double MedianMicroseconds(std::vector<qint64> nanoseconds) {
  std::sort(nanoseconds.begin(), nanoseconds.end());
  return static_cast<double>(nanoseconds[nanoseconds.size() / 2]) / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int steps = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
  triagon::CScoreApp app([] { return new triagon::CScaleView; });
  app.InitInstance();
  QApplication::processEvents();
  auto* form = qobject_cast<triagon::CScaleView*>(app.mainFrame()->splitter()->GetPane(1));
  const auto* total =
      qobject_cast<QLineEdit*>(app.mainFrame()->resultView()->GetDlgItem(triagon::res::IDC_SCORE));

  std::vector<qint64> handlers, withPaint;
  QElapsedTimer clock;
  int sink = 0;
  for (int step = 0; step < steps; ++step) {
    const auto id = triagon::kAllVariables[step % triagon::kVariableCount];
    triagon::platform::TrackBar* bar = form->slider(id);
    const int next = bar->value() == 100 ? 0 : bar->value() + 1;
    clock.start();
    bar->setValue(next);
    const qint64 handled = clock.nsecsElapsed();
    QApplication::processEvents();  // the repaint of the slider, its field and the total
    withPaint.push_back(clock.nsecsElapsed());
    handlers.push_back(handled);
    sink += static_cast<int>(total->text().size());
  }
  std::printf("slider step, medians of %d steps: handlers %.1f us, with repaint %.1f us%s\n", steps,
              MedianMicroseconds(handlers), MedianMicroseconds(withPaint),
              sink > 0 ? "" : " (no text?)");
  return 0;
}
