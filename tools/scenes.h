// The pictures of the program: the main window with a patient on each scale's form and every
// dialog, each in a fixed state. The README's pictures and the picture test draw the same.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace triagon {
class ScoreApp;
}

namespace triagon::scenes {

// Sets the patient on the forms of `app` (made and shown, APACHE III active), then draws each
// picture in turn and hands it to `take` with its name ("main-window", "about", ...), the
// patients window last, on a store of assessments of its own. Each window is drawn while it is
// the active window, and text cursors do not blink. Leaves the APACHE III scale active.
void Draw(ScoreApp& app,
          const std::function<void(const QString& name, const QImage& picture)>& take);

}  // namespace triagon::scenes
