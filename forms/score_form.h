// What the main window expects of a form in its lower pane: a template form that shows and
// writes one scale's part of the patient record, announces every total it computes, can show
// the record anew (a new patient, an assessment opened), tells the findings for the report,
// shows or hides the points of each finding, and writes the laboratory findings in the
// system of units asked for. The frame owns the record and hands it to
// the form, which shows it at once, and connects the announcement to the result bar; the
// frame's initial update announces the total again, so the form never needs to know who shows
// its total. The form keeps the last total it announced, for the bar to show again when the
// form comes back.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "model/lab_units.h"
#include "model/patient_record.h"
#include "model/shared_measurements.h"
#include "platform/form_view.h"
#include "report/patient_report.h"

namespace triagon {

class ScoreForm : public platform::FormView {
  Q_OBJECT

 public:
  explicit ScoreForm(const res::DialogTemplate& dialogTemplate, QWidget* parent = nullptr)
      : FormView(dialogTemplate, parent) {
    // A click on the form between its controls takes the focus there, so a box being typed
    // in is left and selects the entry its text names; then the focus goes back to the
    // control it came from, where it is seen, and so do keys typed before that.
    // (The scroll area watches the form's events already: eventFilter below.)
    form()->setFocusPolicy(Qt::ClickFocus);
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
          if (now == form() && before != nullptr && form()->isAncestorOf(before)) {
            m_beforeClick = before;
            QTimer::singleShot(0, this, [this] { giveFocusBack(); });
          }
        });
    connect(this, &ScoreForm::totalChanged, this, [this](float total) { m_total = total; });
  }

  // A form closed as it is destroyed moves the focus: by then it is no longer a form to watch
  // the focus for.
  ~ScoreForm() override { disconnect(m_focusWatch); }

  // The last total announced; 0 before the first.
  float total() const { return m_total; }
  // How the last total announced is made, in words (the APACHE III points sum times the
  // diagnosis weight); empty where the total is no more than a sum.
  const QString& totalExplained() const { return m_totalExplained; }

  // The record the form shows and writes; a form no frame shows keeps one of its own.
  PatientRecord& patient() const { return *m_patient; }
  // The record as the form shows and scores it: the patient's, with every value another form
  // offers taken (WithOffers).
  const PatientRecord& shown() const { return m_shown; }
  // Another form wrote a finding that this one reads: the form shows the record anew when it
  // next shows, or at once where it shows now.
  void setStale() {
    m_stale = true;
    if (isVisible()) {
      refreshIfStale();
    }
  }
  // Shows the record anew where another form wrote a finding this one reads since it last
  // showed it: before its report or total is read.
  void refreshIfStale() {
    if (m_stale) {
      m_stale = false;
      showPatient();
    }
  }
  // Shows and writes `patient` from now on (its own record for none): every control as the
  // record says, and its total announced.
  void setPatient(PatientRecord* patient) {
    m_patient = patient != nullptr ? patient : &m_own;
    showPatient();
  }

  // Whether the form's findings are all as at start, so a new patient loses nothing.
  virtual bool isAtStart() const { return true; }
  // Shows the record's findings on every control anew and announces the total.
  virtual void showPatient() {}
  // The inputs, their points and the total, as the report gives them; the frame adds the
  // scale's name and outcome line from the scales' table. No rows: nothing to report.
  virtual ReportSection report() const { return {}; }
  // Shows or hides the points beside each finding.
  virtual void setPointsVisible(bool /*visible*/) {}

  // Every text of the form set again in the language now shown: the template's, then every
  // value, note and list the form writes itself, from the record, so no input changes.
  virtual void retranslate() {
    form()->retranslate();
    showUnits();
    showPatient();
  }

  // The system of units the laboratory findings are shown, typed and reported in; SI at first.
  UnitSystem units() const { return m_units; }
  // Writes every value in `units` from now on. The record stays in the scale's own units, so
  // no input and no total changes; a form asked for the system it shows does nothing.
  void setUnits(UnitSystem units) {
    if (units != m_units) {
      m_units = units;
      showUnits();
    }
  }

 signals:
  // A new total of the inputs on the form, at first set-up and after every change.
  void totalChanged(float total);
  // The form wrote a finding that another scale reads (IsSharedFinding).
  void sharedFindingWritten();

 protected:
  // The shown record made anew from the patient's: where showPatient begins.
  void remakeShown() {
    m_shown = WithOffers(patient());
    m_stale = false;
  }
  // After the form wrote finding `finding` of its scale `scale` into patient(): the same
  // measurement set alike where another scale takes it by the same rule (ShareEntered), the
  // shown record made anew for them, and the other forms told where another scale reads it.
  void findingWritten(KeptScaleId scale, int finding) {
    ShareEntered(patient(), scale, finding);
    RefreshOffers(m_shown, patient(), scale, finding);
    if (IsSharedFinding(scale, finding)) {
      emit sharedFindingWritten();
    }
  }

  void showEvent(QShowEvent* event) override {
    refreshIfStale();
    FormView::showEvent(event);
  }

  // Every value text, unit and note that names a unit written anew in units().
  virtual void showUnits() {}

  // Announces a new total, with how it is made.
  void announceTotal(float total, QString explained = {}) {
    m_totalExplained = std::move(explained);
    emit totalChanged(total);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form() && event->type() == QEvent::KeyPress && giveFocusBack()) {
      QCoreApplication::sendEvent(QApplication::focusWidget(), event);
      return true;
    }
    return FormView::eventFilter(watched, event);
  }

 private:
  // The focus back to the control a click between the controls took it from, while the form
  // holds it; a box's text selected, so that what is typed next replaces the entry it took.
  // False where there is none to go back to.
  bool giveFocusBack() {
    QWidget* control = m_beforeClick;
    m_beforeClick = nullptr;
    if (control == nullptr || !control->isVisible() || !control->isEnabled() ||
        !form()->hasFocus()) {
      return false;
    }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QComboBox*>(control); box != nullptr && box->lineEdit()) {
      box->lineEdit()->selectAll();
    }
    return true;
  }

  float m_total = 0;
  QString m_totalExplained;
  UnitSystem m_units = UnitSystem::Si;
  PatientRecord m_own = StartPatientRecord();
  PatientRecord* m_patient = &m_own;
  PatientRecord m_shown = m_own;
  bool m_stale = false;
  QMetaObject::Connection m_focusWatch;
  // The control the focus left for the bare form, on a click between the controls.
  QPointer<QWidget> m_beforeClick;
};

}  // namespace triagon
