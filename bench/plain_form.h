// A plain Qt window of the same size as Triagon's, built by hand: the same menus with their
// shortcuts, toolbar, status bar, window icon, coloured result bar and the slider form's 74
// controls with the texts, positions and choices they show at start, at the same pixel places
// and in the same nesting of panes, every widget in the application's default font; a slider
// step updates its value text, its points and the total. Nothing of the template layer, no
// fonts measured, no own painting: the yardstick of the start-up and key step benchmarks.
#pragma once

#include <QMainWindow>

namespace triagon::bench {

QMainWindow* MakePlainWindow();

}  // namespace triagon::bench
