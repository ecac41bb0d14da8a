#include "platform/wheel_focus_policy.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace triagon::platform {

WheelFocusPolicy::WheelFocusPolicy(QWidget* form) : QObject(form), m_form(form) {}

void WheelFocusPolicy::watch(QWidget* control) {
  control->installEventFilter(this);
}

bool WheelFocusPolicy::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) {
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusIn) {
    // The focused control shows its mark however it got the focus, not only once Tab has
    // been pressed: the style draws the mark while its window has this attribute, which a
    // focus change by mouse or by program clears.
    static_cast<QWidget*>(watched)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    return QObject::eventFilter(watched, event);
  }
  if (event->type() != QEvent::Wheel) {
    return QObject::eventFilter(watched, event);
  }
  // The control itself: a list takes the wheel on its viewport.
  auto* control = static_cast<QWidget*>(watched);
  while (control->parentWidget() != nullptr && control->parentWidget() != m_form) {
    control = control->parentWidget();
  }
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && (focus == control || control->isAncestorOf(focus))) {
    return QObject::eventFilter(watched, event);
  }
  for (QWidget* w = m_form->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* pane = qobject_cast<QAbstractScrollArea*>(w)) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      const QPointF at = pane->viewport()->mapFromGlobal(wheel->globalPosition());
      QWheelEvent scroll(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                         wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                         wheel->source());
      QApplication::sendEvent(pane->viewport(), &scroll);
      break;
    }
  }
  return true;  // the value stays as it is
}

}  // namespace triagon::platform
