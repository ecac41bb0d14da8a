// Ends a start at the first paint of any window: prints the steady clock's time of that paint
// in nanoseconds on standard output and quits the event loop with status 0. The start-up
// benchmark times starts with it, and the package check starts the installed program with it
// (TRIAGON_QUIT_AT_FIRST_PAINT=1) to see a whole start without a user.
#pragma once

#include <QObject>

namespace triagon {

class FirstPaintQuit : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool m_seen = false;
};

// True when the environment asks for a start that ends at its first paint.
bool QuitAtFirstPaintRequested();

}  // namespace triagon
