// The wheel and the focus on a form's controls. The wheel changes a slider, combo box or
// list only while it holds the keyboard focus; otherwise it scrolls the pane that holds the
// form, so scrolling never edits a value. A control that takes the focus shows the focus
// mark, also after a click.
#pragma once

#include <QObject>

class QWidget;

namespace triagon::platform {

class WheelFocusPolicy : public QObject {
  Q_OBJECT

 public:
  // The policy of the controls of `form`, the widget they stand on; the form owns it.
  explicit WheelFocusPolicy(QWidget* form);

  // Applies the policy to `control`, a child of the form, or a part of one that takes the
  // wheel itself (a list's viewport).
  void watch(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_form;
};

}  // namespace triagon::platform
