// Helpers for driving the real widgets offscreen.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "res/resource.h"

namespace triagon::testing {

// The settings (the units read at start, the help window's place) in a temporary folder kept
// for the whole test program, so that they last from one start to the next and never reach the
// user's; where ctest names a settings folder (XDG_CONFIG_HOME), in that one. Once per program,
// before the first start of the application.
inline void KeepSettingsApart() {
  static QTemporaryDir folder;
  static const bool kept = [] {
    if (!qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
      for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder.path());
      }
    }
    return true;
  }();
  Q_UNUSED(kept);
}

// The offscreen platform cannot hand size hints on to a window system and says so whenever
// a window shows, and cannot raise a popup or grab the keyboard for it; those notes are
// dropped. Any other warning fails the running test.
// Called in init(): QTest forgets the rule after each test function.
inline void FailOnWarnings() {
  static const QtMessageHandler testLog = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg &&
            (message == QLatin1String("This plugin does not support propagateSizeHints()") ||
             message == QLatin1String("This plugin does not support raise()") ||
             message == QLatin1String("This plugin does not support grabbing the keyboard"))) {
          return;
        }
        testLog(type, context, message);
      });
  QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// How a test closes a modal dialog.
enum class Closing { Enter, Esc, OkButton, CancelButton, CloseBox };

// Closes `dialog` the way `way` says; the buttons are the template's IDOK and IDCANCEL.
inline void Close(QDialog* dialog, Closing way) {
  const auto click = [dialog](int id) {
    auto* button = dialog->findChild<QPushButton*>(QStringLiteral("control%1").arg(id));
    QVERIFY2(button != nullptr, "the dialog has no such button");
    QTest::mouseClick(button, Qt::LeftButton);
  };
  switch (way) {
    case Closing::Enter:
      QTest::keyClick(dialog, Qt::Key_Return);
      return;
    case Closing::Esc:
      QTest::keyClick(dialog, Qt::Key_Escape);
      return;
    case Closing::OkButton:
      click(res::IDOK);
      return;
    case Closing::CancelButton:
      click(res::IDCANCEL);
      return;
    case Closing::CloseBox:
      dialog->close();
      return;
  }
}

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
  QObject::connect(poll, &QTimer::timeout, [&] {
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

// Waits for `window`, just shown, to become the active window. The offscreen platform
// activates a window that shows a moment later, and under heavy load now and then not at
// all; a window manager would, so then the test asks for it as one does.
inline bool WaitForActivation(QWidget* window) {
  if (QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000)) {
    return true;
  }
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// Makes `window` the active window for keyboard shortcuts, after a dialog has closed. The
// offscreen platform may hand the activation back to a dialog just closed a moment after it
// closed, or to no window at all: that is let happen first.
inline bool ActivateAfterDialog(QWidget* window) {
  QCoreApplication::processEvents();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) {
    return false;
  }
  QCoreApplication::processEvents();
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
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

Q_DECLARE_METATYPE(triagon::testing::Closing)
