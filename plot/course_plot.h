// The plot of a patient's course in the patients window: each scale's total by day of stay, a
// line a scale, on the left scale (APACHE III) or on the right one of 0 to 24 points (MOD,
// SOFA); a scale that holds one line is drawn in its line's colour. Drawn by Qt Charts in a module
// of its own (libtriagon-plot), which the patients window loads when it first opens: the program
// does not load Qt Charts, with the OpenGL libraries it brings, at start-up. The module depends on
// Qt alone.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;

namespace triagon {

// A line of the plot: its name (in the legend and the title of its scale) and its scale.
struct CoursePlotLine {
  QString name;
  bool right = false;  // on the right scale of 0 to 24 points; else on the left one
};

// What the plot says: its lines, the days' axis, and its name and description for screen
// readers.
struct CoursePlotTexts {
  QList<CoursePlotLine> lines;
  QString days;
  QString name;
  QString description;
};

// The module's functions.
struct CoursePlotModule {
  // A plot without points; the caller owns it.
  QWidget* (*make)(const CoursePlotTexts& texts);
  // Shows the points (day, total) of each line on `plot`, in the order of its lines, the days'
  // axis over the days shown; `tips` says what each day holds, in the order of the first
  // line's points, as the tooltip of its points. The first line has a point for each day;
  // another may lack the days its scale was not kept on.
  void (*show)(QWidget* plot, const QList<QList<QPointF>>& lines, const QStringList& tips);
};

// The module's only exported function, by which the loader finds the others.
inline constexpr char kCoursePlotEntry[] = "triagon_course_plot";
using CoursePlotEntry = const CoursePlotModule* (*)();

}  // namespace triagon
