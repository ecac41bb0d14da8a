/*
 * Runs the save and patients commands against a store of assessments that is opened when a command
 * first needs it. Both commands get their link from store() and stop on null, the user having been
 * warned there. Work on the store goes as a callable through StoreLink::call, which hands back its
 * result or error. The two commands share the label of the patient on screen: a save or an opened
 * assessment sets it, and the next save dialog or patients list receives it.
 */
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
#include "shell/store_link.h"
#include "shell/store_messages.h"

namespace triagon {
namespace {

// The format is itself a translated text; with "dd.MM.yyyy HH:mm" five past nine in the morning
// ends in "09:05", without seconds.
QString TimeText(const QDateTime& time) {
  return time.toString(platform::Translated("Texts", res::kReportTimeFormat));
}

}  // namespace

// The frame is the QObject parent and so deletes this object; the handlers it is given here
// capture this.
AssessmentCommands::AssessmentCommands(MainWindow* frame) : QObject(frame), m_frame(frame) {
  frame->commands().setHandler(res::ID_SAVE_ASSESSMENT, [this] { saveAssessment(); });
  frame->commands().setHandler(res::ID_PATIENTS, [this] { showPatients(); });
  // Opening an assessment sets the label again once the record is shown.
  connect(frame, &MainWindow::patientShown, this, [this] { m_labelOnScreen.clear(); });
}

AssessmentCommands::~AssessmentCommands() = default;

void AssessmentCommands::setDatabase(std::optional<QString> commandLine) {
  m_commandLine = std::move(commandLine);
  // The store's thread ends with the link; the next command opens the store named.
  delete m_link;
  // Both resets are needed: store() creates a link only when the pointer is null, and with m_open
  // still true it would return that null as an open store.
  m_link = nullptr;
  m_open = false;
}

// Returns the open link, or null once a warning has been shown over owner (the frame when null). A
// failed attempt leaves m_open false, so the next command chooses the database and tries again.
StoreLink* AssessmentCommands::store(QWidget* owner) {
  if (owner == nullptr) {
    owner = m_frame;
  }
  if (m_open) {
    return m_link;
  }
  DatabaseChoice choice;
  QString settingsFile;
  if (m_commandLine) {
    // A command-line choice bypasses the settings, so settingsFile stays empty and a refusal below
    // gives the bare reason without naming a file.
    choice = ChooseDatabase(m_commandLine, QString());
  } else {
    // Read when first needed, as the store is opened: the start-up reads no settings.
    const QSettings settings;
    choice =
        ChooseDatabase(std::nullopt, settings.value(QLatin1String(kDatabaseSettingKey)).toString());
    settingsFile = QDir::toNativeSeparators(settings.fileName());
  }
  if (!choice.target) {
    const QString why = StoreErrorText(choice.error);
    ShowWarning(
        owner,
        settingsFile.isEmpty()
            ? why
            : platform::Translated("Texts", res::kDatabaseSettingRefused).arg(settingsFile, why));
    return nullptr;
  }
  // A link left by an open that failed is used again, with the target chosen this time.
  if (m_link == nullptr) {
    m_link = new StoreLink(this);
  }
  const DatabaseTarget target = *choice.target;
  m_link->setTarget(target);
  // An error that tests true means the open failed.
  if (const StoreError error = m_link->call<StoreError>(
          owner, StoreError::Action::Open,
          [target](AssessmentStore& store) { return store.open(target); })) {
    ShowWarning(owner, StoreErrorText(error));
    return nullptr;
  }
  m_open = true;
  return m_link;
}

void AssessmentCommands::saveAssessment() {
  // Has to come before patient() is read below, so that a value still being typed is part of the
  // assessment.
  m_frame->commitTyping();
  StoreLink* link = store();
  if (link == nullptr) {
    return;
  }
  const StoreAnswer<QList<PatientLastDay>> patients =
      link->call<StoreAnswer<QList<PatientLastDay>>>(
          m_frame, StoreError::Action::Read,
          [](AssessmentStore& store) { return store.lastDays(); });
  if (!patients.ok()) {
    ShowWarning(m_frame, StoreErrorText(patients.error));
    return;
  }
  // Now to the minute, as the dialog shows it and the assessment keeps it.
  QDateTime now = m_frame->now();
  now.setTime(QTime(now.time().hour(), now.time().minute()));
  SaveAssessmentDialog dialog(patients.value, m_labelOnScreen, now, m_frame);
  // Without a revision this is a first save; with one it replaces the stored assessment that has
  // that revision. If day 3 is already stored as revision 5, the first call returns Exists, and
  // after a Yes the second passes 5.
  const auto save = [&](const Assessment& assessment, std::optional<qint64> replacing) {
    return link->call<SaveResult>(m_frame, StoreError::Action::Save,
                                  [assessment, replacing](AssessmentStore& store) {
                                    return store.save(assessment, replacing);
                                  });
  };
  // Нет to replacing goes back to the dialog, to choose another day or patient.
  while (dialog.exec() == QDialog::Accepted) {
    const Assessment assessment{dialog.label(), dialog.day(), dialog.takenAt(), m_frame->patient()};
    const QString day = QString::number(assessment.day);
    SaveResult result = save(assessment, std::nullopt);
    if (result.outcome == SaveResult::Outcome::Exists) {
      if (!AskYesNo(m_frame, platform::Translated("Texts", res::kReplaceQuestion)
                                 .arg(assessment.label, day, TimeText(result.storedTakenAt)))) {
        continue;
      }
      result = save(assessment, result.revision);
    }
    switch (result.outcome) {
      case SaveResult::Outcome::Saved:
        // Reached only when the store reports Saved; after a failure the label on screen stays as
        // it was.
        m_frame->keepPatient();
        m_labelOnScreen = assessment.label;
        m_frame->statusBar()->showMessage(
            platform::Translated("Texts", res::kSaved).arg(assessment.label, day));
        break;
      case SaveResult::Outcome::Exists:  // not when replacing; said as a lost race all the same
      case SaveResult::Outcome::LostRace:
        // An earlier save's word in the status bar would stand beside this failure.
        m_frame->statusBar()->clearMessage();
        ShowWarning(m_frame,
                    platform::Translated("Texts", res::kSaveLostRace).arg(assessment.label, day));
        break;
      case SaveResult::Outcome::Failed:
        m_frame->statusBar()->clearMessage();
        ShowWarning(m_frame, StoreErrorText(result.error));
        break;
    }
    // Failures end the command too; only a No to replacing repeats the loop.
    return;
  }
}

void AssessmentCommands::showPatients() {
  StoreLink* link = store();
  if (link == nullptr) {
    return;
  }
  PatientsWindow window(*link, m_frame);
  // Capturing window by reference holds because exec() below returns before window is destroyed.
  // It is passed on as owner, so that messages appear over it.
  window.setOpenAssessment([this, &window](const QString& label, int day) {
    return openAssessment(label, day, &window);
  });
  // Filled before it is shown: when the read fails, the user gets the warning and no window.
  if (const QString error = window.reload(m_labelOnScreen); !error.isEmpty()) {
    ShowWarning(m_frame, error);
    return;
  }
  window.exec();
}

// Returns true only once the record is on the forms; a refusal, a store error or a missing
// assessment returns false and leaves them unchanged.
bool AssessmentCommands::openAssessment(const QString& label, int day, QWidget* owner) {
  if (!m_frame->mayDropInputs(res::kOpenQuestion)) {
    return false;
  }
  StoreLink* link = store(owner);
  if (link == nullptr) {
    return false;
  }
  const StoreAnswer<std::optional<Assessment>> loaded =
      link->call<StoreAnswer<std::optional<Assessment>>>(
          owner, StoreError::Action::Read,
          [label, day](AssessmentStore& store) { return store.load(label, day); });
  if (!loaded.ok()) {
    ShowWarning(owner, StoreErrorText(loaded.error));
    return false;
  }
  // The read succeeded but found nothing, as when the assessment was deleted after the list was
  // filled.
  if (!loaded.value) {
    ShowWarning(
        owner,
        platform::Translated("Texts", res::kAssessmentGone).arg(label, QString::number(day)));
    return false;
  }
  const Assessment& assessment = *loaded.value;
  m_frame->showPatient(assessment.record);
  m_frame->keepPatient();
  m_labelOnScreen = assessment.label;
  m_frame->statusBar()->showMessage(
      platform::Translated("Texts", res::kOpened)
          .arg(assessment.label, QString::number(assessment.day), TimeText(assessment.takenAt)));
  return true;
}

}  // namespace triagon
