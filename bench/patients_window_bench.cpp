// The patients window on a store of 1,000 patients with 30 days each (30,000 assessments), in
// the program's main window: from File > Пациенты to the window painted whole, the first time
// (the store opened then, and Qt Charts set up) and again; then, in the open window, a page of
// the list of patients scrolled with Page Down (Page Up back from its end), and the next
// patient chosen with the down arrow (the course read, the table and the plot filled), each with
// the repaint it causes. Medians, and the slowest step, against the 16.7 ms of a frame at 60 Hz.
// Then Ctrl+S to its dialog painted, the patients' labels and last days read for it.
// Usage: patients_window_bench [OPENINGS [STEPS [PATIENTS]]]   (run offscreen by bench/run;
// PATIENTS, 1,000 unless given, each with 30 days)
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench/large_store.h"
#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "res/resource.h"
#include "shell/main_window.h"
#include "shell/patients_window.h"
#include "shell/save_assessment_dialog.h"
#include "shell/score_app.h"

namespace {

double Milliseconds(qint64 nanoseconds) {
  return static_cast<double>(nanoseconds) / 1e6;
}

double Median(std::vector<qint64> nanoseconds) {
  std::sort(nanoseconds.begin(), nanoseconds.end());
  return Milliseconds(nanoseconds[nanoseconds.size() / 2]);
}

double Slowest(const std::vector<qint64>& nanoseconds) {
  return Milliseconds(*std::max_element(nanoseconds.begin(), nanoseconds.end()));
}

// Calls `painted` once the window of class Window that comes up (the patients window, the save
// dialog) has been painted whole: after the paint event of its first widget, in the same pass
// as all the others.
template <class Window>
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<void(Window*)> painted) : m_painted(std::move(painted)) {}
  void expect() { m_seen = false; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_seen) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (auto* window = widget != nullptr ? qobject_cast<Window*>(widget->window()) : nullptr) {
        m_seen = true;
        QTimer::singleShot(0, window, [this, window] { m_painted(window); });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(Window*)> m_painted;
  bool m_seen = true;
};

// Presses `key` on `view` `steps` times, each with the repaint it causes, and `back` instead
// while `key` moves no further; the time of each.
std::vector<qint64> Steps(QTableView* view, Qt::Key forth, Qt::Key back, int steps) {
  std::vector<qint64> times;
  QElapsedTimer clock;
  Qt::Key key = forth;
  for (int step = 0; step < steps; ++step) {
    const int row = view->currentIndex().row();
    if (row == 0) {
      key = forth;
    } else if (row == view->model()->rowCount() - 1) {
      key = back;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    clock.start();
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &release);
    QApplication::processEvents();  // the repaint
    times.push_back(clock.nsecsElapsed());
  }
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int openings = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
  const int steps = argc > 2 ? std::max(10, std::atoi(argv[2])) : 200;
  const int patientCount = argc > 3 ? std::max(1, std::atoi(argv[3])) : triagon::bench::kPatients;
  QElapsedTimer clock;
  clock.start();
  const triagon::DatabaseTarget& store = triagon::bench::LargeStore(patientCount);
  std::printf("store of %d patients with %d days each made in %.1f s\n", patientCount,
              triagon::bench::kDays, Milliseconds(clock.nsecsElapsed()) / 1000.0);

  triagon::ScoreApp app(triagon::ScaleFormMakers());
  app.setDatabase(store.file);
  app.start();
  QApplication::processEvents();
  QAction* patients = app.mainWindow()->commands().action(triagon::res::ID_PATIENTS);

  std::vector<qint64> opened;
  std::vector<qint64> pages;
  std::vector<qint64> nextPatient;
  int rows = 0;
  FirstPaint<triagon::PatientsWindow> firstPaint([&](triagon::PatientsWindow* window) {
    opened.push_back(clock.nsecsElapsed());
    rows = window->patientsView()->model()->rowCount();
    if (opened.size() == 2) {  // once, in a window opened before
      window->patientsView()->setFocus();
      pages = Steps(window->patientsView(), Qt::Key_PageDown, Qt::Key_PageUp, steps);
      window->patientsView()->setCurrentIndex(window->patientsView()->model()->index(0, 0));
      QApplication::processEvents();
      nextPatient = Steps(window->patientsView(), Qt::Key_Down, Qt::Key_Up, steps);
    }
    window->reject();
  });
  application.installEventFilter(&firstPaint);
  for (int n = 0; n < openings; ++n) {
    firstPaint.expect();
    clock.start();
    patients->trigger();
    QApplication::processEvents();
  }
  // The list is read a page at a time: the window opens on the first.
  if (rows == 0 || rows > patientCount || opened.size() != static_cast<std::size_t>(openings)) {
    std::fprintf(stderr, "the window did not show the patients\n");
    return 1;
  }
  application.removeEventFilter(&firstPaint);

  // Ctrl+S to its dialog painted: the patients' labels and last days read, the dialog made.
  std::vector<qint64> saveDialog;
  FirstPaint<triagon::SaveAssessmentDialog> dialogPaint([&](triagon::SaveAssessmentDialog* dialog) {
    saveDialog.push_back(clock.nsecsElapsed());
    dialog->reject();
  });
  application.installEventFilter(&dialogPaint);
  QAction* save = app.mainWindow()->commands().action(triagon::res::ID_SAVE_ASSESSMENT);
  for (int n = 0; n < openings; ++n) {
    dialogPaint.expect();
    clock.start();
    save->trigger();
    QApplication::processEvents();
  }
  std::printf("Ctrl+S to its dialog painted, median of %d: %.1f ms\n", openings,
              Median(saveDialog));
  std::printf(
      "patients window, command to painted: first (store opened) %.1f ms, then median of "
      "%d %.1f ms (%d of the %d patients read at its opening)\n",
      Milliseconds(opened.front()), openings - 1,
      Median(std::vector<qint64>(opened.begin() + 1, opened.end())), rows, patientCount);
  std::printf(
      "list of patients, a page down with its repaint, %d steps: median %.2f ms, slowest "
      "%.2f ms\n",
      steps, Median(pages), Slowest(pages));
  std::printf(
      "next patient (course, table and plot) with its repaint, %d steps: median %.2f ms, "
      "slowest %.2f ms\n",
      steps, Median(nextPatient), Slowest(nextPatient));
  return 0;
}
