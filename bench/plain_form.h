// A plain Qt window of the same size as Triagon's, built by hand: the same menus, toolbar,
// status bar, result bar and the slider form's 56 controls with their texts and list
// entries, placed at fixed pixel places, every widget in the application's default font.
// Nothing of the template layer, no own painting: the start-up benchmark's yardstick.
#pragma once

#include <QMainWindow>

namespace triagon::bench {

QMainWindow* MakePlainWindow();

}  // namespace triagon::bench
