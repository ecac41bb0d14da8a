// One start of the program or of a bare main window, up to the main window's first paint.
// Prints the CLOCK_MONOTONIC time of that paint in nanoseconds and exits.
// Usage: startup_probe triagon|apache|bare|text|plain  ("apache": Triagon with the APACHE III
// form only, no MOD form to switch to; "text": a bare window with one menu and a status line,
// the least that draws any text; "plain": the same window as Triagon's built by hand in the
// default font, bench/plain_form.h)
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "bench/plain_form.h"
#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "platform/first_paint.h"
#include "shell/score_app.h"

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "triagon";
  const bool bare = std::strcmp(mode, "bare") == 0 || std::strcmp(mode, "text") == 0;
  const bool plain = std::strcmp(mode, "plain") == 0;
  QApplication application(argc, argv);
  triagon::FirstPaintQuit probe;
  std::unique_ptr<QMainWindow> window;
  std::unique_ptr<triagon::ScoreApp> app;
  if (bare) {
    window = std::make_unique<QMainWindow>();
    if (std::strcmp(mode, "text") == 0) {
      window->menuBar()->addMenu(QStringLiteral("&Файл"));
      window->statusBar()->showMessage(QStringLiteral("Ready"));
    }
    window->installEventFilter(&probe);
    window->showMaximized();
  } else if (plain) {
    window.reset(triagon::bench::MakePlainWindow());
    application.installEventFilter(&probe);
    if (const QScreen* screen = window->screen()) {
      window->setGeometry(screen->availableGeometry());
    }
    window->showMaximized();
  } else {
    const bool apacheOnly = std::strcmp(mode, "apache") == 0;
    std::vector<std::function<QWidget*()>> makers = triagon::ScaleFormMakers();
    if (apacheOnly) {
      makers.resize(1);
    }
    app = std::make_unique<triagon::ScoreApp>(std::move(makers));
    // The frame is made and shown inside start; watch every window for its paint.
    application.installEventFilter(&probe);
    app->start();
  }
  return application.exec();
}
