// Keeps the rest of a mouse gesture that closed a modal window away from the windows below.
//
// A double-click on a dialog's OK button closes the dialog on the first release; the second
// press, the double-click and the last release then arrive at whatever lies under the pointer
// in the main window, a slider that jumps by a page. The guard watches the application's
// mouse input: when a modal window hides while a button gesture is under way (a press or
// release in that window within the double-click interval, or a button still held there),
// the presses, double-clicks, drags and releases that continue that gesture in the same place
// are swallowed until the gesture ends. A press after the double-click interval, or farther away
// than the double-click distance, is a new gesture and goes through as always.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace triagon::platform {

class GestureGuard : public QObject {
  Q_OBJECT

 public:
  // Installs the guard on the application once; later calls do nothing.
  static void Install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit GestureGuard(QObject* parent);

  bool WithinGesture(QPoint globalPos) const;

  QElapsedTimer m_clock;
  // The last button event seen anywhere, and whether a key was pressed after it.
  qint64 m_lastButtonTime = -1;
  QPoint m_lastButtonPos;
  QPointer<QWidget> m_lastButtonWindow;
  bool m_buttonHeld = false;
  bool m_keyAfterButton = false;
  // Set while the gesture that closed a modal window goes on.
  bool m_armed = false;
  bool m_swallowRelease = false;
};

}  // namespace triagon::platform
