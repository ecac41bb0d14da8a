#include "platform/gesture_guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace triagon::platform {

void GestureGuard::install() {
  static GestureGuard* guard = nullptr;
  if (guard == nullptr && qApp != nullptr) {
    guard = new GestureGuard(qApp);
    qApp->installEventFilter(guard);
  }
}

GestureGuard::GestureGuard(QObject* parent) : QObject(parent) {
  m_clock.start();
}

bool GestureGuard::withinGesture(QPoint globalPos) const {
  const QStyleHints* hints = QGuiApplication::styleHints();
  const QPoint moved = globalPos - m_lastButtonPos;
  return m_clock.elapsed() - m_lastButtonTime <= hints->mouseDoubleClickInterval() &&
         moved.manhattanLength() <= 2 * hints->mouseDoubleClickDistance();
}

bool GestureGuard::eventFilter(QObject* watched, QEvent* event) {
  // Mouse events reach a widget once per widget they propagate through.
  switch (event->type()) {
    case QEvent::KeyPress:
      // A key between clicks parts them: what follows is a gesture of its own.
      m_keyAfterButton = true;
      m_armed = false;
      m_swallowRelease = false;
      break;
    case QEvent::Hide:
    case QEvent::Show: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr || !widget->isWindow() || widget->windowModality() == Qt::NonModal) {
        break;
      }
      const bool hide = event->type() == QEvent::Hide;
      if (hide && m_armed && widget == m_openedWindow) {
        // The window the gesture opened has gone: the guard kept the gesture out of it.
        m_armed = false;
        m_swallowRelease = false;
      }
      // Closed by a gesture in it, or opened by a gesture in another window.
      const bool byGesture = hide == (widget == m_lastButtonWindow);
      if (byGesture && m_lastButtonWindow != nullptr && !m_keyAfterButton &&
          (m_buttonHeld || withinGesture(m_lastButtonPos))) {
        m_armed = true;
        m_swallowRelease = m_buttonHeld;
        m_lastButtonTime = m_clock.elapsed();
        m_openedWindow = hide ? nullptr : widget;
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      // A mouse event comes first to the native window, which passes it on to the widget
      // under the pointer. A press or double-click that goes on a gesture is swallowed
      // already there: by the widget's turn the application has given that widget the
      // focus, and a slider that took the focus unasked would follow the next wheel turn or
      // arrow key. Releases and drags give no focus; they are judged at the widget, once the
      // window has done its bookkeeping of the buttons. Events sent straight to a widget are
      // judged at the widget. Only widgets record a gesture, once per event.
      const bool atWindow = watched->isWindowType();
      if (atWindow
              ? event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove
              : !watched->isWidgetType()) {
        break;
      }
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->globalPosition().toPoint();
      const bool release = event->type() == QEvent::MouseButtonRelease;
      if (event->type() == QEvent::MouseMove) {
        // A drag that goes on from a swallowed press is swallowed with it.
        if (m_armed && m_swallowRelease && mouse->buttons() != Qt::NoButton) {
          event->accept();
          return true;
        }
        break;
      }
      if (m_armed) {
        if (release ? m_swallowRelease : withinGesture(at)) {
          m_lastButtonTime = m_clock.elapsed();
          m_swallowRelease = !release;
          event->accept();  // taken: it goes to no parent either
          return true;
        }
        m_armed = false;
        m_swallowRelease = false;
      }
      if (atWindow) {
        break;
      }
      m_lastButtonTime = m_clock.elapsed();
      m_lastButtonPos = at;
      m_lastButtonWindow = static_cast<QWidget*>(watched)->window();
      m_buttonHeld = !release;
      m_keyAfterButton = false;
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace triagon::platform
