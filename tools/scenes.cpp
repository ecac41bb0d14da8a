#include "tools/scenes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <optional>
#include <utility>

#include "forms/acid_base_dialog.h"
#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "forms/neuro_dialog.h"
#include "forms/sofa_form.h"
#include "model/patient_record.h"
#include "platform/qt_text.h"
#include "platform/track_bar.h"
#include "platform/value_editor.h"
#include "res/resource.h"
#include "res/texts.h"
#include "shell/assessment_commands.h"
#include "shell/help_window.h"
#include "shell/interpretation_dialog.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/score_app.h"

namespace triagon::scenes {
namespace {

// The active scale's outcome table as the pictures show it: no band marked.
void OpenOutcomeTable(triagon::MainWindow* frame) {
  const triagon::ResultBar* bar = frame->resultBar();
  triagon::InterpretationDialog dialog(bar->tableTitle(), bar->tableLines(), -1, frame);
  dialog.exec();
}

// Lets events run until `done` holds or `milliseconds` have passed.
template <class Done>
bool Wait(Done done, int milliseconds = 5000) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Makes `window` the active window, as a window manager would where the platform does not,
// and lets what follows from that be painted.
void Activate(QWidget* window) {
  if (!Wait([window] { return window->isActiveWindow(); }, 500)) {
    window->activateWindow();
    Wait([window] { return window->isActiveWindow(); });
  }
  QCoreApplication::processEvents();
}

QImage Grab(QWidget* window) {
  Activate(window);
  return window->grab().toImage();
}

// Runs `open`, which shows a modal dialog; once the dialog is active, `prepare` sets its
// state, the dialog is drawn and closed. Looked for by polling, not by waiting: `open` may run
// event loops of its own before the dialog comes (the store's work, shell/store_link.h), and
// the store's wait dialog is not the one looked for.
QImage GrabModal(const std::function<void()>& open,
                 const std::function<void(QDialog*)>& prepare = {}) {
  QImage picture;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() ||
        dialog->objectName() == QLatin1String("storeWait")) {
      return;
    }
    poll.stop();
    Activate(dialog);
    if (prepare) {
      prepare(dialog);
      QCoreApplication::processEvents();
    }
    picture = Grab(dialog);
    dialog->reject();
  });
  poll.start(10);
  open();
  return picture;
}

// Three patients in the store: "Койка 3" a week in intensive care, getting better day by day
// (its last assessment the latest of all), "Койка 7" three days, "И-2026-0153" one.
QList<Assessment> Course() {
  const auto day = [](const QString& label, int n, int month, int date, int hour,
                      std::array<double, 4> apache, std::array<double, 5> mod, int glasgow) {
    PatientRecord record = StartPatientRecord();
    const VariableId apacheFindings[] = {VariableId::HeartRate, VariableId::MeanArterialPressure,
                                         VariableId::Temperature, VariableId::RespiratoryRate};
    for (std::size_t k = 0; k < apache.size(); ++k) {
      record.apache.physiology[static_cast<std::size_t>(VariableIndex(apacheFindings[k]))] = {
          FindingSource::Typed, NearestPosition(apacheFindings[k], apache[k]), apache[k]};
    }
    record.apache.ageBand = 4;
    record.apache.diagnosis = 1;  // cardiogenic shock, weight 120
    const ModInput modFindings[] = {ModInput::PaO2, ModInput::FiO2, ModInput::Creatinine,
                                    ModInput::Bilirubin, ModInput::Platelets};
    for (std::size_t k = 0; k < mod.size(); ++k) {
      record.mod.values[static_cast<std::size_t>(modFindings[k])] = {
          FindingSource::Typed, NearestPosition(modFindings[k], mod[k]), mod[k]};
    }
    record.mod.verbalResponse = glasgow;
    return Assessment{label, n, QDateTime(QDate(2026, month, date), QTime(hour, 30)), record};
  };
  const QString bed3 = QStringLiteral("Койка 3");
  const QString bed7 = QStringLiteral("Койка 7");
  return {
      day(QStringLiteral("И-2026-0153"), 1, 12, 11, 14, {112, 68, 38.1, 26}, {90, 40, 130, 25, 140},
          4),
      day(bed7, 1, 12, 9, 10, {128, 60, 38.6, 30}, {75, 60, 240, 40, 90}, 3),
      day(bed7, 2, 12, 10, 9, {120, 64, 38.2, 28}, {80, 50, 210, 38, 100}, 4),
      day(bed7, 3, 12, 11, 9, {104, 72, 37.6, 22}, {92, 40, 160, 30, 120}, 4),
      day(bed3, 1, 12, 8, 22, {152, 52, 39.4, 36}, {62, 80, 420, 90, 38}, 2),
      day(bed3, 2, 12, 9, 8, {146, 56, 39.0, 34}, {66, 70, 380, 84, 45}, 2),
      day(bed3, 3, 12, 10, 8, {138, 60, 38.7, 30}, {70, 60, 300, 70, 60}, 3),
      day(bed3, 4, 12, 11, 8, {126, 66, 38.3, 27}, {78, 50, 240, 55, 80}, 3),
      day(bed3, 5, 12, 12, 8, {114, 70, 37.9, 24}, {85, 45, 190, 40, 105}, 4),
      day(bed3, 6, 12, 13, 8, {102, 76, 37.4, 21}, {92, 40, 140, 28, 130}, 5),
      day(bed3, 7, 12, 14, 8, {92, 82, 37.0, 18}, {95, 35, 110, 22, 160}, 5),
  };
}

}  // namespace

void Draw(ScoreApp& app, const std::function<void(const QString&, const QImage&)>& take) {
  // The help window's place is neither read from nor written to the user's settings.
  QStandardPaths::setTestModeEnabled(true);
  // A text cursor that blinks would be drawn or not by chance.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  MainWindow* frame = app.mainWindow();
  // A patient: pulse 170 (17 points), over 84 years (24), AIDS (23), cardiogenic shock
  // (weight 120): 64 points weighted to 76.8. The focus rests on the pulse slider.
  auto* form = qobject_cast<ApacheForm*>(frame->scaleForm(ScaleIndexOf(res::ID_APACHE3)));
  form->slider(VariableId::HeartRate)->setValue(100);
  form->form()->control<QComboBox>(res::IDC_AGE)->setCurrentIndex(6);
  form->form()->control<QComboBox>(res::IDC_CHRONIC)->setCurrentIndex(0);
  form->form()->control<QListWidget>(res::IDC_DIAGNOSIS)->setCurrentRow(1);
  form->slider(VariableId::HeartRate)->setFocus(Qt::OtherFocusReason);
  take(QStringLiteral("main-window"), Grab(frame));
  take(QStringLiteral("about"), GrabModal([&app] { app.showAbout(); }));
  take(QStringLiteral("interpretation"), GrabModal([frame] { OpenOutcomeTable(frame); }));
  // Reopened after a choice: the cell chosen last is marked, the focus frame on the one the
  // arrow keys reached.
  form->acidBaseDialog().setChosen(2 * 9 + 4);
  take(QStringLiteral("acid-base"),
       GrabModal([form] { form->acidBaseDialog().exec(); },
                 [](QDialog* dialog) {
                   if (auto* cell = dialog->findChild<QWidget*>(QStringLiteral("control1225"))) {
                     cell->setFocus(Qt::TabFocusReason);
                   }
                 }));
  // One cell pressed in, as the user would before confirming: the second motor row, the
  // second verbal column.
  take(QStringLiteral("neuro-status"),
       GrabModal([form] { form->neuroDialog().exec(); },
                 [](QDialog* dialog) {
                   const int id = res::IDC_NEURO_CELL_FIRST + 5 * 1 + 1;
                   if (auto* cell = dialog->findChild<QAbstractButton*>(
                           QStringLiteral("control%1").arg(id))) {
                     cell->setChecked(true);
                   }
                 }));
  // The MOD form: P/F 140 (3), creatinine 180 (1), bilirubin 45 (1), PAR 22.2 (3),
  // platelets 60 (2), Glasgow 3 + 4 + 6 = 13 (1): 11 points.
  frame->selectScale(ScaleIndexOf(res::ID_MOD));
  auto* mod = qobject_cast<ModForm*>(frame->scaleForm(ScaleIndexOf(res::ID_MOD)));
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
  mod->slider(ModInput::PaO2)->setFocus(Qt::OtherFocusReason);
  take(QStringLiteral("mod-form"), Grab(frame));
  take(QStringLiteral("mod-interpretation"), GrabModal([frame] { OpenOutcomeTable(frame); }));
  // The SOFA form: PaO2 / FiO2 70 / 0.5 = 140 with support (3), platelets 60 (2), bilirubin 45
  // (2), dopamine 6 (3), Glasgow 3 + 4 + 6 = 13 (1), creatinine 180 (2): 13 points.
  frame->selectScale(ScaleIndexOf(res::ID_SOFA));
  auto* sofa = qobject_cast<SofaForm*>(frame->scaleForm(ScaleIndexOf(res::ID_SOFA)));
  const std::pair<SofaInput, int> sofaSteps[] = {{SofaInput::PaO2, 70},
                                                 {SofaInput::FiO2, 50},
                                                 {SofaInput::Platelets, 60},
                                                 {SofaInput::Bilirubin, 45},
                                                 {SofaInput::MeanArterialPressure, 75},
                                                 {SofaInput::Dopamine, 600},
                                                 {SofaInput::Creatinine, 180},
                                                 {SofaInput::UrineOutput, 900}};
  for (const auto& [input, steps] : sofaSteps) {
    sofa->slider(input)->setValue(steps);
  }
  sofa->ui().support->setChecked(true);
  sofa->glasgowList(0)->setCurrentIndex(1);
  sofa->glasgowList(1)->setCurrentIndex(1);
  sofa->slider(SofaInput::PaO2)->setFocus(Qt::OtherFocusReason);
  take(QStringLiteral("sofa-form"), Grab(frame));
  // The help at the pulse of the APACHE III patient, its band (170: 155 and more) marked, in a
  // window of two thirds of the screen.
  frame->showHelp(QStringLiteral("apache-1"));
  HelpWindow* help = frame->helpWindow();
  const QRect area = help->screen()->availableGeometry();
  help->resize(area.width() * 2 / 3, area.height() * 2 / 3);
  help->move(area.topLeft());
  help->showAt(QStringLiteral("apache-1"));
  take(QStringLiteral("help"), Grab(help));
  help->close();
  // Back on the APACHE III form, the pulse field open for typing with "154,6" typed over the
  // number shown, not yet committed; Esc then puts the value back.
  frame->selectScale(ScaleIndexOf(res::ID_APACHE3));
  platform::ValueEditor* pulse = form->valueEditor(VariableId::HeartRate);
  pulse->begin();
  pulse->field()->insert(QStringLiteral("154,6"));
  take(QStringLiteral("typing"), Grab(frame));
  emit pulse->cancelled();
  // The patients window on a store of its own, the first patient chosen with its plot; the
  // program's store is the one it had before.
  AssessmentCommands* commands = frame->assessments();
  const std::optional<QString> database = commands->database();
  QTemporaryDir folder;
  commands->setDatabase(folder.filePath(QStringLiteral("assessments.sqlite")));
  {
    AssessmentStore store;
    DatabaseTarget target;
    target.file = folder.filePath(QStringLiteral("assessments.sqlite"));
    if (store.open(target).ok()) {
      for (const Assessment& assessment : Course()) {
        store.save(assessment);
      }
    }
  }
  // The store's name as a user's default store is shown, not the passing folder's.
  take(QStringLiteral("patients"),
       GrabModal([commands] { commands->showPatients(); },
                 [](QDialog* window) {
                   if (auto* name = window->findChild<QLabel*>(QStringLiteral("storeName"))) {
                     name->setText(platform::ToQString(res::kStoreShown)
                                       .arg(QStringLiteral("/home/ward/.local/share/Local "
                                                           "AppWizard-Generated "
                                                           "Applications/Triagon/"
                                                           "assessments.sqlite")));
                   }
                 }));
  commands->setDatabase(database);
}

}  // namespace triagon::scenes
