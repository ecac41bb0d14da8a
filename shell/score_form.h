// What the main frame expects of a form in its lower pane: a template form that announces
// every total it computes, can go back to its start for a new patient, tells its inputs for
// the report, and shows or hides the points of each finding. The frame connects the
// announcement to the result bar before the form's first initial update, so the form never
// needs to know who shows its total. The form keeps the last total it announced, for the bar
// to show again when the form comes back.
#pragma once

#include "platform/form_view.h"
#include "shell/patient_report.h"

namespace triagon {

class CScoreForm : public platform::FormView {
  Q_OBJECT

 public:
  explicit CScoreForm(const res::DialogTemplate& dialogTemplate, QWidget* parent = nullptr)
      : FormView(dialogTemplate, parent) {
    // A click on the form between its controls takes the focus there, so a box being typed
    // in is left and selects the entry its text names.
    form()->setFocusPolicy(Qt::ClickFocus);
    connect(this, &CScoreForm::totalChanged, this, [this](float total) { m_total = total; });
  }

  // The last total announced; 0 before the first.
  float total() const { return m_total; }

  // Whether every input is as at start, so a new patient loses nothing.
  virtual bool IsStartState() const { return true; }
  // Puts every input back to its start and announces the total.
  virtual void ResetToStart() {}
  // The inputs, their points and the total, as the report gives them.
  virtual ReportSection Report() const { return {}; }
  // Shows or hides the points beside each finding.
  virtual void SetPointsVisible(bool /*visible*/) {}

 signals:
  // A new total of the inputs on the form, at first set-up and after every change.
  void totalChanged(float total);

 private:
  float m_total = 0;
};

}  // namespace triagon
