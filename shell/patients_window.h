// The patients window (File > Пациенты): the patients stored, each with its last assessment,
// the most recent first; for the patient chosen, the assessments by day with the APACHE III
// total, the MOD total and the change of MOD from the day before, and a plot of both totals by
// day (Qt Charts). An assessment opens back into the forms; an assessment or a patient is
// deleted after a question; one patient's course or every assessment goes to a CSV file. The
// plot comes from a module of its own (plot/course_plot.h), loaded when the window first
// opens; without it the window works all the same and says why the plot is missing.
//
// The window is modal, as every window of the program is: its lists are read from the store
// when it opens and after each change it makes, and nothing else can change the store or the
// forms while it is open, so what it shows stays what is stored (a ward's server shared with
// other workstations aside: an assessment deleted there is said to be gone when opened).
// Opening an assessment ends the window.
//
// The lists are table models over the store's answers, so a store of 10,000 patients and
// 300,000 assessments opens at once: the patients are read a page at a time as the list is
// scrolled, and the views ask only for the rows in sight, all of one height. Where the screen is
// small the window takes what it has and its contents scroll, with the focused control in view.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "store/assessment_store.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTableView;

namespace triagon {

class CourseModel;
class StoreLink;
struct CoursePlotModule;
class PatientListModel;

class PatientsWindow : public QDialog {
  Q_OBJECT

 public:
  // Puts the assessment of `label` on `day` on the forms; true when it did.
  using OpenAssessment = std::function<bool(const QString& label, int day)>;

  // `store` runs the window's reads and changes; its name is shown at the top.
  explicit PatientsWindow(StoreLink& store, QWidget* parent = nullptr);
  ~PatientsWindow() override;

  void setOpenAssessment(OpenAssessment open) { m_open = std::move(open); }

  // Reads the patients anew and chooses `label` where it is stored, else the first; its last
  // day is chosen. Returns the message where the store cannot be read.
  QString reload(const QString& label = QString());

  // The patient and the day chosen; none where nothing is.
  std::optional<QString> chosenPatient() const;
  std::optional<int> chosenDay() const;
  void choosePatient(const QString& label);
  void chooseDay(int day);

  // The commands of the buttons, on the patient and day chosen. Open, delete and export ask
  // and say what they need to; the file dialog asks where an export goes.
  void openChosen();
  void deleteChosenDay();
  void deleteChosenPatient();
  void exportChosenPatient();
  void exportAll();

  // Writes the assessments of `label`, or of every patient, as CSV to `path`, a file that
  // takes that name only once it is whole. False, after a message naming the file and why,
  // where that fails.
  bool exportCsv(const QString& path, const std::optional<QString>& label);

  QTableView* patientsView() const { return m_patientsView; }
  QTableView* courseView() const { return m_courseView; }
  // The plot (a QChartView), or the note of why it is missing.
  QWidget* plot() const { return m_plot; }
  QLabel* stayFigures() const { return m_stay; }

 private:
  // A page of the patients from the place `first` on.
  StoreAnswer<QList<PatientSummary>> readPatients(qsizetype first);
  void showCourse();
  void updateButtons();
  void exportTo(const std::optional<QString>& label, const QString& proposedName);
  void fitScreen();
  // Runs a change of the store about the patient `label`; the message where it was not done,
  // else empty. Where what it was to change had changed since it was shown, what is stored now
  // is shown before the message.
  QString change(std::function<StoreError(AssessmentStore&)> work, const QString& label);
  // Shows `error` over the window; false where there was one.
  bool reportError(const QString& error);

  StoreLink& m_store;
  OpenAssessment m_open;
  PatientListModel* m_patients;
  CourseModel* m_course;
  QScrollArea* m_pane;
  QTableView* m_patientsView;
  QTableView* m_courseView;
  QLabel* m_courseCaption;
  QLabel* m_stay;  // the stay's figures of the patient's course
  QLabel* m_empty;
  QLabel* m_note;
  const CoursePlotModule* m_plotModule = nullptr;
  // The chosen patient's course could not be read (a damaged row): what a delete of the
  // patient would remove is not shown, so it is not offered.
  bool m_courseUnread = false;
  QWidget* m_plot;
  QPushButton* m_openButton;
  QPushButton* m_deleteDayButton;
  QPushButton* m_deletePatientButton;
  QPushButton* m_exportPatientButton;
  QPushButton* m_exportAllButton;
};

}  // namespace triagon
