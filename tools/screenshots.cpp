// Pictures of the program for the README: the main window and each dialog, drawn offscreen.
// Usage: triagon_screenshots OUTPUT_DIR (run by scripts/screenshots).
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "shell/scales.h"
#include "shell/score_app.h"
#include "tools/scenes.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(out);
  triagon::ScoreApp app(triagon::kScaleDescriptions[0].makeForm,
                        triagon::kScaleDescriptions[1].makeForm);
  if (!app.start()) {
    return 1;
  }
  bool saved = true;
  triagon::scenes::Draw(app, [&out, &saved](const QString& name, const QImage& picture) {
    saved = picture.save(out + QLatin1Char('/') + name + QStringLiteral(".png")) && saved;
  });
  if (!saved) {
    std::fprintf(stderr, "Some pictures could not be drawn or written to %s\n", qPrintable(out));
    return 1;
  }
  std::printf("Pictures written to %s\n", qPrintable(out));
  return 0;
}
