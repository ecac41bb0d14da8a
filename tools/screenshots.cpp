// Pictures of the program for the README: the main window and each dialog, drawn offscreen.
// Usage: triagon_screenshots OUTPUT_DIR (run by scripts/screenshots).
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <functional>

#include <QComboBox>
#include <QListWidget>

#include "forms/acid_base_dlg.h"
#include "forms/neuro_status_dlg.h"
#include "forms/scale_view.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "shell/main_frame.h"
#include "shell/result_view.h"
#include "shell/score_app.h"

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

  triagon::CScoreApp app([] { return new triagon::CScaleView; });
  app.InitInstance();
  triagon::CMainFrame* frame = app.mainFrame();
  // A patient: pulse 170 (17 points), over 84 years (24), AIDS (23), cardiogenic shock
  // (weight 120): 64 points weighted to 76.8.
  auto* form = qobject_cast<triagon::CScaleView*>(frame->splitter()->GetPane(1));
  form->slider(triagon::VariableId::HeartRate)->setValue(100);
  form->form()->control<QComboBox>(triagon::res::IDC_AGE)->setCurrentIndex(6);
  form->form()->control<QComboBox>(triagon::res::IDC_CHRONIC)->setCurrentIndex(0);
  form->form()->control<QListWidget>(triagon::res::IDC_DIAGNOSIS)->setCurrentRow(1);
  QTimer::singleShot(300, [&] {
    frame->grab().save(out + QStringLiteral("/main-window.png"));
    GrabModal(out + QStringLiteral("/about.png"), [&] { app.OnAppAbout(); });
    GrabModal(out + QStringLiteral("/interpretation.png"),
              [&] { frame->resultView()->interpretationDialog().DoModal(); });
    GrabModal(out + QStringLiteral("/acid-base.png"), [&] { form->acidBaseDialog().DoModal(); });
    GrabModal(out + QStringLiteral("/neuro-status.png"), [&] {
      QTimer::singleShot(100, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
          // One cell pressed in, as the user would before confirming.
          if (auto* cell = dialog->findChild<QAbstractButton*>(QStringLiteral("control1098"))) {
            cell->setChecked(true);
          }
        }
      });
      form->neuroStatusDialog().DoModal();
    });
    std::printf("Pictures written to %s\n", qPrintable(out));
    QApplication::quit();
  });
  return application.exec();
}
