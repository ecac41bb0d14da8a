// Helpers for driving the real widgets offscreen.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>

namespace triagon::testing {

// Runs `act` on the modal dialog that `open` shows, once it is up. `act` must close it; if
// it does not within five seconds the dialog is rejected so the test cannot hang, and
// `closedInTime` says so.
struct ModalRun {
  bool seen = false;
  bool closedInTime = true;
};

inline ModalRun WithModal(const std::function<void()>& open,
                          const std::function<void(QDialog*)>& act) {
  ModalRun run;
  auto* poll = new QTimer;
  QElapsedTimer clock;
  clock.start();
  QObject::connect(poll, &QTimer::timeout, [&, poll] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      return;
    }
    if (!run.seen) {
      run.seen = true;
      act(dialog);
      return;
    }
    if (clock.elapsed() > 5000) {
      run.closedInTime = false;
      dialog->done(QDialog::Rejected);
    }
  });
  poll->start(10);
  open();
  poll->stop();
  delete poll;
  return run;
}

// Sends one mouse event to `widget` at `at` (its own coordinates), with `held` the buttons
// down after it.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A left-button drag on `widget` from `from` to `to` (its own coordinates), in steps.
inline void Drag(QWidget* widget, QPoint from, QPoint to) {
  SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int step = 1; step <= 4; ++step) {
    SendMouse(widget, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton,
              Qt::LeftButton);
  }
  SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// True when some pixel of `image` inside `area` has exactly `colour`.
inline bool HasPixel(const QImage& image, const QRect& area, QRgb colour) {
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFFU) == (colour & 0xFFFFFFU)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace triagon::testing
