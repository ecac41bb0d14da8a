// What the main frame expects of the form in its lower pane: a template form that announces
// every total it computes. The frame connects the announcement to the result bar before the
// form's first initial update, so the form never needs to know who shows its total.
#pragma once

#include "platform/form_view.h"

namespace triagon {

class CScoreForm : public platform::FormView {
  Q_OBJECT

 public:
  using FormView::FormView;

 signals:
  // A new total of the inputs on the form, at first set-up and after every change.
  void totalChanged(float total);
};

}  // namespace triagon
