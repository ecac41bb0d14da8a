// Resident memory over many openings of each dialog: the acid-base and neurological grids,
// the outcome table and the About box, each opened and closed OPENINGS times in a row in one
// main window. Prints the resident set after the first 20 openings and after the last, and
// the median time of an opening (shown, painted, closed).
// Usage: dialog_memory_bench [OPENINGS]   (run offscreen by bench/run; Linux: /proc/self/statm)
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "forms/acid_base_dlg.h"
#include "forms/neuro_status_dlg.h"
#include "forms/scale_view.h"
#include "shell/main_frame.h"
#include "shell/result_view.h"
#include "shell/score_app.h"

namespace {

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// Opens the dialog with `open` `openings` times; each opening is closed once it has shown
// and painted.
void Measure(const char* name, const std::function<void()>& open, int openings) {
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      if (dialog->isVisible()) {
        // Painted as a user sees it, through the style's caches: each push button also
        // pressed and with the focus, as under the mouse.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
          button->setFocus();
          button->setDown(true);
          button->repaint();
          button->setDown(false);
        }
        dialog->repaint();
        dialog->reject();
      }
    }
  });
  closer.start(0);
  std::vector<qint64> times;
  QElapsedTimer clock;
  double after20 = 0;
  for (int i = 0; i < openings; ++i) {
    clock.start();
    open();
    times.push_back(clock.nsecsElapsed());
    if (i + 1 == 20) {
      after20 = ResidentMiB();
    }
  }
  std::sort(times.begin(), times.end());
  const double after = ResidentMiB();
  std::printf(
      "%-16s %5d openings: resident %.1f MiB after 20, %.1f MiB after all (%+.2f MiB); "
      "median opening %.2f ms\n",
      name, openings, after20, after, after - after20,
      static_cast<double>(times[times.size() / 2]) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int openings = argc > 1 ? std::max(20, std::atoi(argv[1])) : 1000;
  triagon::CScoreApp app([] { return new triagon::CScaleView; });
  app.InitInstance();
  triagon::CMainFrame* frame = app.mainFrame();
  auto* form = qobject_cast<triagon::CScaleView*>(frame->scaleForm(triagon::CMainFrame::kApache3));
  QApplication::processEvents();
  std::printf("resident at start %.1f MiB\n", ResidentMiB());
  Measure(
      "acid-base", [form] { form->acidBaseDialog().DoModal(); }, openings);
  Measure(
      "neurological", [form] { form->neuroStatusDialog().DoModal(); }, openings);
  Measure(
      "outcome table", [frame] { frame->resultView()->interpretationDialog().DoModal(); },
      openings);
  Measure(
      "About", [&app] { app.OnAppAbout(); }, openings);
  return 0;
}
