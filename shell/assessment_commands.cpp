#include "shell/assessment_commands.h"

#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QStatusBar>

#include "platform/qt_text.h"
#include "res/resource.h"
#include "res/texts.h"
#include "shell/main_window.h"
#include "shell/message_boxes.h"
#include "shell/patients_window.h"
#include "shell/save_assessment_dialog.h"

namespace triagon {
namespace {

QString TimeText(const QDateTime& time) {
  return time.toString(platform::Translated("Texts", res::kReportTimeFormat));
}

}  // namespace

AssessmentCommands::AssessmentCommands(MainWindow* frame) : QObject(frame), m_frame(frame) {
  frame->commands().setHandler(res::ID_SAVE_ASSESSMENT, [this] { saveAssessment(); });
  frame->commands().setHandler(res::ID_PATIENTS, [this] { showPatients(); });
  // Opening an assessment sets the label again once the record is shown.
  connect(frame, &MainWindow::patientShown, this, [this] { m_labelOnScreen.clear(); });
}

AssessmentCommands::~AssessmentCommands() = default;

void AssessmentCommands::setDatabase(std::optional<QString> commandLine) {
  m_commandLine = std::move(commandLine);
  m_store.reset();
}

AssessmentStore* AssessmentCommands::store() {
  if (m_store != nullptr) {
    return m_store.get();
  }
  DatabaseChoice choice;
  if (m_commandLine) {
    choice = ChooseDatabase(m_commandLine, QString());
  } else {
    // Read when first needed, as the store is opened: the start-up reads no settings.
    const QSettings settings;
    choice =
        ChooseDatabase(std::nullopt, settings.value(QLatin1String(kDatabaseSettingKey)).toString());
    if (!choice.target) {
      choice.error = platform::Translated("Texts", res::kDatabaseSettingRefused)
                         .arg(QDir::toNativeSeparators(settings.fileName()), choice.error);
    }
  }
  if (!choice.target) {
    ShowWarning(m_frame, choice.error);
    return nullptr;
  }
  auto store = std::make_unique<AssessmentStore>();
  // A server may take a moment to answer.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const QString error = store->open(*choice.target);
  QGuiApplication::restoreOverrideCursor();
  if (!error.isEmpty()) {
    ShowWarning(m_frame, error);
    return nullptr;
  }
  m_store = std::move(store);
  return m_store.get();
}

void AssessmentCommands::saveAssessment() {
  m_frame->commitTyping();
  AssessmentStore* store = this->store();
  if (store == nullptr) {
    return;
  }
  const StoreAnswer<QList<PatientSummary>> patients = store->patients();
  if (!patients.ok()) {
    ShowWarning(m_frame, patients.error);
    return;
  }
  // Now to the minute, as the dialog shows it and the assessment keeps it.
  QDateTime now = m_frame->now();
  now.setTime(QTime(now.time().hour(), now.time().minute()));
  SaveAssessmentDialog dialog(patients.value, m_labelOnScreen, now, m_frame);
  // Нет to replacing goes back to the dialog, to choose another day or patient.
  while (dialog.exec() == QDialog::Accepted) {
    const Assessment assessment{dialog.label(), dialog.day(), dialog.takenAt(), m_frame->patient()};
    SaveResult result = store->save(assessment);
    if (result.outcome == SaveResult::Outcome::Exists) {
      if (!AskYesNo(m_frame, platform::Translated("Texts", res::kReplaceQuestion)
                                 .arg(assessment.label)
                                 .arg(assessment.day)
                                 .arg(TimeText(result.storedTakenAt)))) {
        continue;
      }
      result = store->save(assessment, result.revision);
    }
    switch (result.outcome) {
      case SaveResult::Outcome::Saved:
        m_frame->keepPatient();
        m_labelOnScreen = assessment.label;
        m_frame->statusBar()->showMessage(
            platform::Translated("Texts", res::kSaved).arg(assessment.label).arg(assessment.day));
        break;
      case SaveResult::Outcome::Exists:  // not when replacing; said as a lost race all the same
      case SaveResult::Outcome::LostRace:
        ShowWarning(m_frame, platform::Translated("Texts", res::kSaveLostRace)
                                 .arg(assessment.label)
                                 .arg(assessment.day));
        break;
      case SaveResult::Outcome::Failed:
        ShowWarning(m_frame, result.error);
        break;
    }
    return;
  }
}

void AssessmentCommands::showPatients() {
  AssessmentStore* store = this->store();
  if (store == nullptr) {
    return;
  }
  PatientsWindow window(*store, m_frame);
  window.setOpenAssessment([this, &window](const QString& label, int day) {
    return openAssessment(label, day, &window);
  });
  if (const QString error = window.reload(m_labelOnScreen); !error.isEmpty()) {
    ShowWarning(m_frame, error);
    return;
  }
  window.exec();
}

bool AssessmentCommands::openAssessment(const QString& label, int day, QWidget* owner) {
  if (!m_frame->mayDropInputs(res::kOpenQuestion)) {
    return false;
  }
  AssessmentStore* store = this->store();
  if (store == nullptr) {
    return false;
  }
  const StoreAnswer<std::optional<Assessment>> loaded = store->load(label, day);
  if (!loaded.ok()) {
    ShowWarning(owner, loaded.error);
    return false;
  }
  if (!loaded.value) {
    ShowWarning(owner, platform::Translated("Texts", res::kAssessmentGone).arg(label).arg(day));
    return false;
  }
  const Assessment& assessment = *loaded.value;
  m_frame->showPatient(assessment.record);
  m_frame->keepPatient();
  m_labelOnScreen = assessment.label;
  m_frame->statusBar()->showMessage(platform::Translated("Texts", res::kOpened)
                                        .arg(assessment.label)
                                        .arg(assessment.day)
                                        .arg(TimeText(assessment.takenAt)));
  return true;
}

}  // namespace triagon
