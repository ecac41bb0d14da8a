#include "platform/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace triagon {

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !m_seen) {
    m_seen = true;
    // After the paint event is handled: the picture is drawn by then.
    QTimer::singleShot(0, [] {
      // On Linux the steady clock is CLOCK_MONOTONIC, the clock the benchmark starts from.
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::printf("%lld\n", static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  }
  return QObject::eventFilter(watched, event);
}

bool QuitAtFirstPaintRequested() {
  return qEnvironmentVariableIntValue("TRIAGON_QUIT_AT_FIRST_PAINT") == 1;
}

}  // namespace triagon
