// The commands of the store of assessments. File > Сохранить оценку (Ctrl+S) saves the patient
// on the forms, both scales with their totals, under a label, a day of stay and a time given in
// the save dialog; where that patient and day are stored it asks whether to replace them.
// File > Пациенты (Ctrl+O) opens the patients window, from which an assessment comes back to
// the forms.
//
// The store is the one --database names, else the database setting, else the SQLite file in
// the application-data folder. It is opened when a command first needs it, not at start-up,
// and stays open; one that cannot be opened is said in a message naming it, the command ends
// and the program goes on scoring; the next command tries again. The store's work runs off
// the window's thread (shell/store_link.h): a slow file or server never freezes the window, a
// wait can be cancelled, and a failure or a cancel leaves every finding on the forms.
//
// The label of the assessment on the forms (the one last saved or opened) is kept until
// another patient is shown there: the save dialog proposes it, and the patients window opens
// on that patient.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "store/assessment_store.h"

class QWidget;

namespace triagon {

class MainWindow;
class StoreLink;

class AssessmentCommands : public QObject {
  Q_OBJECT

 public:
  // Answers the two commands of `frame`'s command table.
  explicit AssessmentCommands(MainWindow* frame);
  ~AssessmentCommands() override;

  // The store to use: --database's text, or none for the setting's choice. A store already
  // open is closed; the next command opens the one named.
  void setDatabase(std::optional<QString> commandLine);
  const std::optional<QString>& database() const { return m_commandLine; }

  // The link to the store, opened on the first call. Null where it cannot be opened, after a
  // message over `owner` (the frame where null) that names it and says why.
  StoreLink* store(QWidget* owner = nullptr);

  void saveAssessment();
  void showPatients();

  // Puts the assessment of `label` on `day` on the forms, after asking where inputs entered
  // would be lost. Returns whether it did; `owner` carries the messages of a failure.
  bool openAssessment(const QString& label, int day, QWidget* owner);

  // The label of the assessment on the forms, where it was saved or opened; else empty.
  const QString& labelOnScreen() const { return m_labelOnScreen; }

 private:
  MainWindow* m_frame;
  std::optional<QString> m_commandLine;
  StoreLink* m_link = nullptr;
  bool m_open = false;
  QString m_labelOnScreen;
};

}  // namespace triagon
