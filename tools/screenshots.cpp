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
#include "forms/mod_view.h"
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

  triagon::CScoreApp app([] { return new triagon::CScaleView; },
                         [] { return new triagon::ModView; });
  app.InitInstance();
  triagon::CMainFrame* frame = app.mainFrame();
  // A patient: pulse 170 (17 points), over 84 years (24), AIDS (23), cardiogenic shock
  // (weight 120): 64 points weighted to 76.8.
  auto* form = qobject_cast<triagon::CScaleView*>(frame->scaleForm(triagon::CMainFrame::kApache3));
  form->slider(triagon::VariableId::HeartRate)->setValue(100);
  form->form()->control<QComboBox>(triagon::res::IDC_AGE)->setCurrentIndex(6);
  form->form()->control<QComboBox>(triagon::res::IDC_CHRONIC)->setCurrentIndex(0);
  form->form()->control<QListWidget>(triagon::res::IDC_DIAGNOSIS)->setCurrentRow(1);
  QTimer::singleShot(300, [&] {
    frame->grab().save(out + QStringLiteral("/main-window.png"));
    GrabModal(out + QStringLiteral("/about.png"), [&] { app.OnAppAbout(); });
    GrabModal(out + QStringLiteral("/interpretation.png"),
              [&] { frame->resultView()->interpretationDialog().DoModal(); });
    GrabModal(out + QStringLiteral("/acid-base.png"), [&] {
      // Reopened after a choice: the cell chosen last is marked, the focus frame on the one
      // the arrow keys reached.
      form->acidBaseDialog().m_nCell = 2 * 9 + 4;
      QTimer::singleShot(100, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
          if (auto* cell = dialog->findChild<QWidget*>(QStringLiteral("control1225"))) {
            cell->setFocus(Qt::TabFocusReason);
          }
        }
      });
      form->acidBaseDialog().DoModal();
    });
    GrabModal(out + QStringLiteral("/neuro-status.png"), [&] {
      QTimer::singleShot(100, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
          // One cell pressed in, as the user would before confirming: the second motor row,
          // the second verbal column.
          const int id = triagon::res::IDC_NEURO_CELL_FIRST + 5 * 1 + 1;
          if (auto* cell =
                  dialog->findChild<QAbstractButton*>(QStringLiteral("control%1").arg(id))) {
            cell->setChecked(true);
          }
        }
      });
      form->neuroStatusDialog().DoModal();
    });
    // The MOD form: P/F 140 (3), creatinine 180 (1), bilirubin 45 (1), PAR 22.2 (3),
    // platelets 60 (2), Glasgow 3 + 4 + 6 = 13 (1): 11 points.
    frame->selectScale(triagon::CMainFrame::kMod);
    auto* mod = qobject_cast<triagon::ModView*>(frame->scaleForm(triagon::CMainFrame::kMod));
    using triagon::ModInput;
    const std::pair<ModInput, int> values[] = {{ModInput::PaO2, 70},
                                               {ModInput::FiO2, 50},
                                               {ModInput::Creatinine, 180},
                                               {ModInput::Bilirubin, 45},
                                               {ModInput::HeartRate, 120},
                                               {ModInput::CentralVenousPressure, 12},
                                               {ModInput::MeanArterialPressure, 65},
                                               {ModInput::Platelets, 60}};
    for (const auto& [input, value] : values) {
      mod->slider(input)->setValue(value);
    }
    mod->glasgowList(0)->setCurrentIndex(1);
    mod->glasgowList(1)->setCurrentIndex(1);
    QTimer::singleShot(300, [&] {
      frame->grab().save(out + QStringLiteral("/mod-form.png"));
      GrabModal(out + QStringLiteral("/mod-interpretation.png"),
                [&] { frame->resultView()->interpretationDialog().DoModal(); });
      std::printf("Pictures written to %s\n", qPrintable(out));
      QApplication::quit();
    });
  });
  return application.exec();
}
