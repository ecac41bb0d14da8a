// Start-up.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "forms/mod_view.h"
#include "forms/scale_view.h"
#include "res/texts.h"
#include "shell/first_paint.h"
#include "shell/score_app.h"

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool DisplayMissing() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const auto empty = [](const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0';
  };
  return empty("QT_QPA_PLATFORM") && empty("DISPLAY") && empty("WAYLAND_DISPLAY");
#else
  return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const triagon::CommandLineAnswer answer = triagon::AnswerCommandLine(argc, argv);
  if (answer.exitStatus) {
    return *answer.exitStatus;
  }
  if (!answer.platformNamed && DisplayMissing()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(triagon::res::kNoDisplay.size()),
                 triagon::res::kNoDisplay.data());
    return 1;
  }
  QApplication application(argc, argv);
  // Ties the windows to the installed desktop entry and its icon (Wayland asks for it).
  QGuiApplication::setDesktopFileName(QStringLiteral(TRIAGON_APP_ID));
  triagon::FirstPaintQuit firstPaint;
  if (triagon::QuitAtFirstPaintRequested()) {
    application.installEventFilter(&firstPaint);
  }
  triagon::CScoreApp theApp([] { return new triagon::CScaleView; },
                            [] { return new triagon::ModView; });
  if (!theApp.InitInstance()) {
    return 1;
  }
  return application.exec();
}
