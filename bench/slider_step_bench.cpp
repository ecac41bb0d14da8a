// One slider step to the new value text and total on screen, in process: the handlers alone,
// and the handlers with the repaint they cause, on the APACHE III form and on the MOD form.
// Then a value typed into a field and committed with Enter, as the keys a user types, to the
// value text and total repainted, in processor time. Then the first switch to MOD and to SOFA:
// making its form, setting it up and painting it, in fresh main windows. Medians over many steps
// and windows. Then a step by the arrow keys on the focused slider, as a user makes it, with its
// repaint, in Triagon and in the plain form side by side: medians and the median of the per-round
// ratios. `slider_step_bench keys triagon|help|plain STEPS` makes only that program's key
// steps ("help": Triagon with the help window open), for callgrind: bench/run counts the
// instructions of MeasuredKeySteps alone.
// Usage: slider_step_bench [STEPS]   (run offscreen by bench/run)
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <vector>

#include "bench/plain_form.h"

#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "platform/track_bar.h"
#include "platform/value_editor.h"
#include "res/resource.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/score_app.h"

namespace {

double MedianMicroseconds(std::vector<qint64> nanoseconds) {
  std::sort(nanoseconds.begin(), nanoseconds.end());
  return static_cast<double>(nanoseconds[nanoseconds.size() / 2]) / 1000.0;
}

// Moves the sliders `bars` in turn, one step each, `steps` times; prints the medians.
template <class Slider>
void MeasureSteps(const char* what, const std::vector<Slider*>& bars, const QLineEdit* total,
                  int steps) {
  std::vector<qint64> handlers, withPaint;
  QElapsedTimer clock;
  int sink = 0;
  for (int step = 0; step < steps; ++step) {
    Slider* bar = bars[static_cast<std::size_t>(step) % bars.size()];
    const int next = bar->value() == bar->maximum() ? bar->minimum() : bar->value() + 1;
    clock.start();
    bar->setValue(next);
    const qint64 handled = clock.nsecsElapsed();
    QApplication::processEvents();  // the repaint of the slider, its fields and the total
    withPaint.push_back(clock.nsecsElapsed());
    handlers.push_back(handled);
    sink += static_cast<int>(total->text().size());
  }
  std::printf("%s slider step, medians of %d steps: handlers %.1f us, with repaint %.1f us%s\n",
              what, steps, MedianMicroseconds(handlers), MedianMicroseconds(withPaint),
              sink > 0 ? "" : " (no text?)");
}

// The processor time of the whole process so far, in nanoseconds.
qint64 ProcessorNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void SendKey(QWidget* to, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &release);
}

// Opens the pulse field as F2 on its slider does, types one of a round of values key by key
// and presses Enter, `steps` times; prints the median processor time from Enter to the value
// text and the total repainted. Never inlined, so that callgrind can count it alone
// (--toggle-collect='*MeasureTyping*').
Q_NEVER_INLINE void MeasureTyping(triagon::ApacheForm* form, int steps) {
  const QString values[] = {QStringLiteral("40"), QStringLiteral("154,6"), QStringLiteral("190"),
                            QStringLiteral("72.5")};
  triagon::platform::ValueEditor* editor = form->valueEditor(triagon::VariableId::HeartRate);
  QLineEdit* field = editor->field();
  form->slider(triagon::VariableId::HeartRate)->setFocus();
  std::vector<qint64> committed;
  int leftOpen = 0;
  for (int step = 0; step < steps; ++step) {
    editor->begin();
    const QString& value = values[static_cast<std::size_t>(step) % std::size(values)];
    SendKey(field, Qt::Key_Backspace, QString());
    for (const QChar c : value) {
      SendKey(field, 0, QString(c));
    }
    QApplication::processEvents();
    const qint64 start = ProcessorNanoseconds();
    SendKey(field, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();  // the repaint of the field, the slider, points and total
    committed.push_back(ProcessorNanoseconds() - start);
    leftOpen += editor->isEditing() ? 1 : 0;
  }
  std::printf(
      "APACHE III typed value committed with Enter and repainted, median of %d: %.1f us of "
      "processor time%s\n",
      steps, MedianMicroseconds(committed), leftOpen == 0 ? "" : " (an editor left open!)");
}

// `steps` presses of an arrow key on the focused slider, each with the repaint it causes:
// 20 to the right, 20 back, and so on. The times of the steps go to `times` if given.
void KeySteps(int steps, std::vector<qint64>* times) {
  QElapsedTimer clock;
  for (int step = 0; step < steps; ++step) {
    QWidget* focus = QApplication::focusWidget();
    clock.start();
    QTest::keyClick(focus, (step / 20) % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
    QApplication::processEvents();
    if (times != nullptr) {
      times->push_back(clock.nsecsElapsed());
    }
  }
}

// Shows `window` maximised, as Triagon shows its own, with its first slider (`slider`) focused
// as by the keyboard and settled. (Shown at its own small size, the plain window left its value
// texts out of view and did not paint them: a step there cost less than it should.)
void FocusFirstSlider(QWidget* window, QWidget* slider) {
  window->showMaximized();
  window->activateWindow();
  QApplication::processEvents();
  slider->setFocus(Qt::TabFocusReason);
  KeySteps(40, nullptr);  // the first steps paint what is painted once
}

triagon::ScoreApp* MakeTriagon() {
  auto* app = new triagon::ScoreApp(triagon::ScaleFormMakers());
  app->start();
  QApplication::processEvents();
  return app;
}

QWidget* TriagonPulse(triagon::ScoreApp* app) {
  auto* form = qobject_cast<triagon::ApacheForm*>(
      app->mainWindow()->scaleForm(triagon::ScaleIndexOf(triagon::res::ID_APACHE3)));
  return form->slider(triagon::VariableId::HeartRate);
}

QWidget* PlainFirstSlider(QMainWindow* window) {
  return window->findChildren<QSlider*>().value(0);
}

// The steps that callgrind counts (--toggle-collect), after the unmeasured ones.
Q_NEVER_INLINE void MeasuredKeySteps(int steps) {
  KeySteps(steps, nullptr);
}

// The key steps of one program alone, for callgrind: Triagon, Triagon with the help window
// open beside it, or the plain form.
int KeyStepsAlone(const char* program, int steps) {
  std::unique_ptr<triagon::ScoreApp> app;
  std::unique_ptr<QMainWindow> plain;
  const bool help = std::strcmp(program, "help") == 0;
  if (help || std::strcmp(program, "triagon") == 0) {
    app.reset(MakeTriagon());
    if (help) {
      app->mainWindow()->showHelp(QStringLiteral("apache-1"));
      QApplication::processEvents();
    }
    FocusFirstSlider(app->mainWindow(), TriagonPulse(app.get()));
  } else {
    plain.reset(triagon::bench::MakePlainWindow());
    FocusFirstSlider(plain.get(), PlainFirstSlider(plain.get()));
  }
  MeasuredKeySteps(steps);
  return 0;
}

// Rounds of key steps in Triagon and in the plain form in turn.
void CompareKeySteps(int steps) {
  std::unique_ptr<triagon::ScoreApp> app(MakeTriagon());
  std::unique_ptr<QMainWindow> plain(triagon::bench::MakePlainWindow());
  const int rounds = 15;
  const int perRound = std::max(40, steps / rounds);
  std::vector<qint64> triagonTimes, plainTimes;
  std::vector<qint64> ratios;  // per round, in thousandths
  for (int round = 0; round < rounds; ++round) {
    std::vector<qint64> t, p;
    FocusFirstSlider(app->mainWindow(), TriagonPulse(app.get()));
    KeySteps(perRound, &t);
    FocusFirstSlider(plain.get(), PlainFirstSlider(plain.get()));
    KeySteps(perRound, &p);
    const double ratio = MedianMicroseconds(t) / MedianMicroseconds(p);
    ratios.push_back(static_cast<qint64>(ratio * 1000000.0));
    triagonTimes.insert(triagonTimes.end(), t.begin(), t.end());
    plainTimes.insert(plainTimes.end(), p.begin(), p.end());
  }
  std::printf(
      "arrow key on the focused slider, with repaint, %d rounds of %d steps: Triagon %.1f us, "
      "plain form %.1f us, median of per-round ratios %.2f x\n",
      rounds, perRound, MedianMicroseconds(triagonTimes), MedianMicroseconds(plainTimes),
      MedianMicroseconds(ratios) / 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc > 3 && std::strcmp(argv[1], "keys") == 0) {
    return KeyStepsAlone(argv[2], std::max(10, std::atoi(argv[3])));
  }
  const int steps = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
  {
    triagon::ScoreApp app(triagon::ScaleFormMakers());
    app.start();
    QApplication::processEvents();
    triagon::MainWindow* frame = app.mainWindow();
    const auto* total =
        qobject_cast<QLineEdit*>(frame->resultBar()->form()->control(triagon::res::IDC_SCORE));
    auto* form = qobject_cast<triagon::ApacheForm*>(
        frame->scaleForm(triagon::ScaleIndexOf(triagon::res::ID_APACHE3)));
    std::vector<triagon::platform::TrackBar*> bars;
    for (const auto id : triagon::kAllVariables) {
      bars.push_back(form->slider(id));
    }
    MeasureSteps("APACHE III", bars, total, steps);
    MeasureTyping(form, steps);

    frame->selectScale(triagon::ScaleIndexOf(triagon::res::ID_MOD));
    QApplication::processEvents();
    auto* mod = qobject_cast<triagon::ModForm*>(
        frame->scaleForm(triagon::ScaleIndexOf(triagon::res::ID_MOD)));
    bars.clear();
    for (int i = 0; i < triagon::kModInputCount; ++i) {
      bars.push_back(mod->slider(static_cast<triagon::ModInput>(i)));
    }
    MeasureSteps("MOD", bars, total, steps);
  }

  // The first switch to MOD and to SOFA, alternately, in a fresh window each time.
  const struct {
    const char* name;
    int command;
  } switches[] = {{"MOD", triagon::res::ID_MOD}, {"SOFA", triagon::res::ID_SOFA}};
  std::vector<qint64> firstSwitch[2];
  QElapsedTimer clock;
  for (int run = 0; run < 15; ++run) {
    for (std::size_t scale = 0; scale < 2; ++scale) {
      triagon::ScoreApp app(triagon::ScaleFormMakers());
      app.start();
      QApplication::processEvents();
      clock.start();
      app.mainWindow()->selectScale(triagon::ScaleIndexOf(switches[scale].command));
      QApplication::processEvents();  // its first paint
      firstSwitch[scale].push_back(clock.nsecsElapsed());
    }
  }
  for (std::size_t scale = 0; scale < 2; ++scale) {
    std::printf(
        "first switch to %s (form made, set up and painted), median of %zu windows: %.2f ms\n",
        switches[scale].name, firstSwitch[scale].size(),
        MedianMicroseconds(firstSwitch[scale]) / 1000.0);
  }
  CompareKeySteps(steps);
  return 0;
}
