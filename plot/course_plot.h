// The plot of a patient's course in the patients window: the APACHE III and MOD totals by day
// of stay, APACHE III on the left scale and MOD (0 to 24) on the right, each scale in its
// line's colour. Drawn by Qt Charts in a module of its own (libtriagon-plot), which the
// patients window loads when it first opens: the program does not load Qt Charts, with the
// OpenGL libraries it brings, at start-up. The module depends on Qt alone.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;

namespace triagon {

// What the plot says: the lines' names (also the scales' titles), the days' axis, and its
// name and description for screen readers.
struct CoursePlotTexts {
  QString apache;
  QString mod;
  QString days;
  QString name;
  QString description;
};

// The module's functions.
struct CoursePlotModule {
  // A plot without points; the caller owns it.
  QWidget* (*make)(const CoursePlotTexts& texts);
  // Shows the points (day, total) of each scale on `plot`, the days' axis over the days shown;
  // `tips` says what each day holds, in the points' order, as the tooltip of its points.
  void (*show)(QWidget* plot, const QList<QPointF>& apache, const QList<QPointF>& mod,
               const QStringList& tips);
};

// The module's only exported function, by which the loader finds the others.
inline constexpr char kCoursePlotEntry[] = "triagon_course_plot";
using CoursePlotEntry = const CoursePlotModule* (*)();

}  // namespace triagon
