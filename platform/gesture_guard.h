// Keeps the rest of a mouse gesture that closed or opened a modal window away from the windows
// it did not begin in.
//
// A double-click on a dialog's OK button closes the dialog on the first release; the second
// press, the double-click and the last release then arrive at whatever lies under the pointer
// in the main window, a slider that jumps by a page. The other way round, a double-click on a
// button that opens a dialog opens it on the first release; where the dialog comes up under
// the pointer, the rest of the double-click lands in it and chooses whatever lies there.
// The guard watches the application's mouse input: when a modal window hides while a button
// gesture in it is under way, or shows while a button gesture in another window is under way
// (a press or release within the double-click interval, or a button still held), the presses,
// double-clicks, drags and releases that continue that gesture in the same place are swallowed
// until the gesture ends, or, for a gesture that opened a window, until that window closes.
// A press after the double-click interval, farther away than the double-click distance, or
// after a key press is a new gesture and goes through as always.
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
  // Installs the guard on the application once; later calls do nothing. Install it before
  // the first click that can open a modal window, so that the guard sees that click.
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit GestureGuard(QObject* parent);

  bool withinGesture(QPoint globalPos) const;

  QElapsedTimer m_clock;
  // The last button event seen anywhere, and whether a key was pressed after it.
  qint64 m_lastButtonTime = -1;
  QPoint m_lastButtonPos;
  QPointer<QWidget> m_lastButtonWindow;
  bool m_buttonHeld = false;
  bool m_keyAfterButton = false;
  // Set while the gesture that closed or opened a modal window goes on.
  bool m_armed = false;
  bool m_swallowRelease = false;
  // The window that the gesture opened, while the guard keeps the gesture out of it.
  QPointer<QWidget> m_openedWindow;
};

}  // namespace triagon::platform
