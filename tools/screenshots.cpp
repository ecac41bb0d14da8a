// Pictures of the program for the README: the main window and each dialog, drawn offscreen.
// Usage: triagon_screenshots OUTPUT_DIR [en] (run by scripts/screenshots). The pictures are of
// the Russian program; with "en", only the main window of the English one, as main-window-en.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "shell/scales.h"
#include "shell/score_app.h"
#include "tools/scenes.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  const bool english = argc > 2 && qstrcmp(argv[2], "en") == 0;
  QDir().mkpath(out);
  triagon::ScoreApp app(triagon::ScaleFormMakers());
  // Whatever language the user chose last.
  app.setLanguage(english ? triagon::Language::English : triagon::Language::Russian);
  if (!app.start()) {
    return 1;
  }
  bool saved = true;
  triagon::scenes::Draw(app, [&](const QString& name, const QImage& picture) {
    if (english && name != QStringLiteral("main-window")) {
      return;
    }
    const QString file = english ? name + QStringLiteral("-en") : name;
    saved = picture.save(out + QLatin1Char('/') + file + QStringLiteral(".png")) && saved;
  });
  if (!saved) {
    std::fprintf(stderr, "Some pictures could not be drawn or written to %s\n", qPrintable(out));
    return 1;
  }
  std::printf("Pictures written to %s\n", qPrintable(out));
  return 0;
}
