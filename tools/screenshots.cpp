// Pictures of the program for the README: the main window and each dialog, drawn offscreen.
// Usage: triagon_screenshots OUTPUT_DIR (run by scripts/screenshots).
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "main_frame.h"
#include "result_view.h"
#include "score_app.h"

namespace {

// Runs `open`, which shows a modal dialog, saves a picture of the dialog and closes it.
void GrabModal(const QString& path, const std::function<void()>& open) {
  QTimer::singleShot(200, [path] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      dialog->grab().save(path);
      qobject_cast<QDialog*>(dialog)->reject();
    }
  });
  open();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(out);

  triagon::CScoreApp app;
  app.InitInstance();
  triagon::CMainFrame* frame = app.mainFrame();
  frame->resultView()->SetScore(68.4f);
  QTimer::singleShot(300, [&] {
    frame->grab().save(out + QStringLiteral("/main-window.png"));
    GrabModal(out + QStringLiteral("/about.png"), [&] { app.OnAppAbout(); });
    GrabModal(out + QStringLiteral("/interpretation.png"),
              [&] { frame->resultView()->interpretationDialog().DoModal(); });
    std::printf("Pictures written to %s\n", qPrintable(out));
    QApplication::quit();
  });
  return application.exec();
}
