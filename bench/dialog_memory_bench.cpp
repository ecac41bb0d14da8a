// Resident memory over many openings of each dialog: the acid-base and neurological grids,
// the outcome table and the About box, each opened and closed OPENINGS times in a row in one
// main window. The grids run twice, as shipped (one window kept for every opening) and with a
// new window made at each opening, side by side. Every case runs in a process of its own,
// ROUNDS times in turn; printed are the medians over the rounds of the resident set after the
// first 20 openings and after the last, of its growth between the two, and of the median time
// of an opening (shown, framed and activated by the window system, painted, closed).
//
// Each opening is closed only once the window system has shown and activated it, after its
// push buttons have been painted pressed and with the focus, as under the mouse: a dialog
// closed before it is exposed paints nothing and so adds nothing to the style's caches.
//
// Usage: dialog_memory_bench [OPENINGS [ROUNDS]]   (run by bench/run, offscreen or on X11;
// Linux: /proc/self/statm)
//        dialog_memory_bench OPENINGS ROUNDS CASE  (one case in this process)
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/acid_base_dialog.h"
#include "forms/apache_form.h"
#include "forms/neuro_dialog.h"
#include "res/resource.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/score_app.h"

namespace {

// A grid dialog made anew, with its window, at every opening, as all dialogs once were.
template <class Dialog>
void OpenNewWindow(int chosenCell) {
  Dialog dialog;
  dialog.setChosen(chosenCell);
  dialog.exec();
}

struct Case {
  const char* dialog;
  const char* window;
};
constexpr std::array<Case, 6> kCases{{{"acid-base", "kept"},
                                      {"acid-base", "new each opening"},
                                      {"neurological", "kept"},
                                      {"neurological", "new each opening"},
                                      {"outcome table", "new each opening"},
                                      {"About", "new each opening"}}};

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

struct Figures {
  double after20 = 0;
  double after = 0;
  double openingMs = 0;
};

// Opens the dialog with `open` `openings` times.
Figures Measure(const std::function<void()>& open, int openings) {
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || dialog->windowHandle() == nullptr ||
        !dialog->windowHandle()->isExposed() || !dialog->isActiveWindow()) {
      return;
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      button->setFocus();
      button->setDown(true);
      button->repaint();
      button->setDown(false);
    }
    dialog->repaint();
    dialog->reject();
  });
  closer.start(0);
  std::vector<qint64> times;
  QElapsedTimer clock;
  Figures figures;
  for (int i = 0; i < openings; ++i) {
    clock.start();
    open();
    times.push_back(clock.nsecsElapsed());
    if (i + 1 == 20) {
      figures.after20 = ResidentMiB();
    }
  }
  std::sort(times.begin(), times.end());
  figures.after = ResidentMiB();
  figures.openingMs = static_cast<double>(times[times.size() / 2]) / 1e6;
  return figures;
}

// Runs case `c` in this process and prints its figures on one line.
int RunCase(int argc, char** argv, int openings, std::size_t c) {
  QApplication application(argc, argv);
  triagon::ScoreApp app({[] { return new triagon::ApacheForm; }});
  app.start();
  triagon::MainWindow* frame = app.mainWindow();
  auto* form = qobject_cast<triagon::ApacheForm*>(
      frame->scaleForm(triagon::ScaleIndexOf(triagon::res::ID_APACHE3)));
  QApplication::processEvents();
  const std::array<std::function<void()>, kCases.size()> opens{
      [form] { form->acidBaseDialog().exec(); },
      [form] { OpenNewWindow<triagon::AcidBaseDialog>(form->acidBaseDialog().chosen().cell); },
      [form] { form->neuroDialog().exec(); },
      [form] { OpenNewWindow<triagon::NeuroDialog>(form->neuroDialog().chosen().cell); },
      [frame] { frame->resultBar()->showOutcomeTable(); },
      [&app] { app.showAbout(); }};
  const Figures f = Measure(opens[c], openings);
  std::printf("%.3f %.3f %.3f\n", f.after20, f.after, f.openingMs);
  return 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int openings = argc > 1 ? std::max(20, std::atoi(argv[1])) : 1000;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  if (argc > 3) {
    const auto c = static_cast<std::size_t>(std::atoi(argv[3]));
    return c < kCases.size() ? RunCase(argc, argv, openings, c) : 2;
  }
  QCoreApplication application(argc, argv);
  std::array<std::array<std::vector<double>, 4>, kCases.size()> samples;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t c = 0; c < kCases.size(); ++c) {
      QProcess child;
      child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      child.start(QCoreApplication::applicationFilePath(),
                  {QString::number(openings), QString::number(rounds), QString::number(c)});
      double after20 = 0;
      double after = 0;
      double openingMs = 0;
      if (!child.waitForFinished(-1) || child.exitCode() != 0 ||
          std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf", &after20, &after,
                      &openingMs) != 3) {
        std::fprintf(stderr, "%s, %s: the run failed\n", kCases[c].dialog, kCases[c].window);
        return 1;
      }
      samples[c][0].push_back(after20);
      samples[c][1].push_back(after);
      samples[c][2].push_back(openingMs);
      samples[c][3].push_back(after - after20);
    }
  }
  std::printf("%d openings of each dialog, medians of %d round(s), resident MiB:\n", openings,
              rounds);
  std::printf("%-14s %-17s %9s %9s %9s %11s\n", "dialog", "window", "after 20", "after all",
              "growth", "opening ms");
  for (std::size_t c = 0; c < kCases.size(); ++c) {
    std::printf("%-14s %-17s %9.1f %9.1f %+9.2f %11.2f\n", kCases[c].dialog, kCases[c].window,
                Median(samples[c][0]), Median(samples[c][1]), Median(samples[c][3]),
                Median(samples[c][2]));
  }
  // The grids side by side: kept is case 2k, new each opening 2k + 1.
  for (std::size_t c = 0; c + 1 < 4; c += 2) {
    std::printf("%s, new window each opening against kept: opening time %.2f x\n", kCases[c].dialog,
                Median(samples[c + 1][2]) / Median(samples[c][2]));
  }
  return 0;
}
