// What the main frame expects of a form in its lower pane: a template form that announces
// every total it computes. The frame connects the announcement to the result bar before the
// form's first initial update, so the form never needs to know who shows its total. The form
// keeps the last total it announced, for the bar to show again when the form comes back.
#pragma once

#include "platform/form_view.h"

namespace triagon {

class CScoreForm : public platform::FormView {
  Q_OBJECT

 public:
  explicit CScoreForm(const res::DialogTemplate& dialogTemplate, QWidget* parent = nullptr)
      : FormView(dialogTemplate, parent) {
    connect(this, &CScoreForm::totalChanged, this, [this](float total) { m_total = total; });
  }

  // The last total announced; 0 before the first.
  float total() const { return m_total; }

 signals:
  // A new total of the inputs on the form, at first set-up and after every change.
  void totalChanged(float total);

 private:
  float m_total = 0;
};

}  // namespace triagon
