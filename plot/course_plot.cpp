#include "plot/course_plot.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHelpEvent>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

namespace triagon {
namespace {

QValueAxis* Axis(const QString& title) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelFormat(QStringLiteral("%d"));
  return axis;
}

class CoursePlotView : public QChartView {
 public:
  explicit CoursePlotView(const CoursePlotTexts& texts)
      : QChartView(new QChart), m_days(Axis(texts.days)) {
    setObjectName(QStringLiteral("plot"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(texts.name);
    setAccessibleDescription(texts.description);
    QChart* chart = this->chart();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    m_days->setTickType(QValueAxis::TicksDynamic);
    m_days->setTickAnchor(0);
    chart->addAxis(m_days, Qt::AlignBottom);
    // Each scale titled by the names of its lines.
    QStringList leftNames;
    QStringList rightNames;
    for (const CoursePlotLine& line : texts.lines) {
      (line.right ? rightNames : leftNames) << line.name;
    }
    m_left = Axis(leftNames.join(QStringLiteral(", ")));
    m_right = Axis(rightNames.join(QStringLiteral(", ")));
    m_right->setRange(0, 24);
    m_right->setTickCount(5);
    chart->addAxis(m_left, Qt::AlignLeft);
    chart->addAxis(m_right, Qt::AlignRight);
    for (const CoursePlotLine& line : texts.lines) {
      auto* series = new QLineSeries;
      series->setName(line.name);
      series->setPointsVisible(true);
      chart->addSeries(series);
      QValueAxis* scale = line.right ? m_right : m_left;
      series->attachAxis(m_days);
      series->attachAxis(scale);
      // A scale of one line in that line's colour, which the chart's theme gives the line when
      // added.
      if ((line.right ? rightNames : leftNames).size() == 1) {
        scale->setTitleBrush(series->color());
        scale->setLinePenColor(series->color());
      }
      // Over a line, the tooltip of the day nearest the pointer.
      connect(series, &QXYSeries::hovered, this,
              [this](const QPointF& point, bool over) { showTip(point, over); });
      m_lines.append({series, line.right});
    }
    m_right->setVisible(!rightNames.isEmpty());
    m_left->setVisible(!leftNames.isEmpty());
  }

  void setPoints(const QList<QList<QPointF>>& lines, const QStringList& tips) {
    m_points.clear();
    double highest = 0;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
      const QList<QPointF> points = i < lines.size() ? lines[i] : QList<QPointF>();
      m_lines[i].series->replace(points);
      if (m_points.isEmpty()) {
        m_points = points;
      }
      if (!m_lines[i].right) {
        for (const QPointF& point : points) {
          highest = std::max(highest, point.y());
        }
      }
    }
    m_tips = tips;
    m_tip.clear();
    int first = 1;
    int last = 1;
    if (!m_points.isEmpty()) {
      first = static_cast<int>(m_points.constFirst().x());
      last = static_cast<int>(m_points.constLast().x());
    }
    // Whole days: a tick a day up to ten days, then every second, fifth, tenth, ... day.
    m_days->setRange(first == last ? first - 1 : first, first == last ? last + 1 : last);
    const int span = std::max(1, last - first);
    m_days->setTickInterval(span <= 10   ? 1
                            : span <= 20 ? 2
                            : span <= 50 ? 5
                                         : 10 * ((span + 99) / 100));
    m_left->setRange(0, std::max(10.0, std::ceil(highest / 10) * 10));
    m_left->applyNiceNumbers();
  }

  // The tooltip of the day nearest `point` (in the plot's values) while the pointer is over a
  // line; none once it leaves.
  void showTip(const QPointF& point, bool over) {
    qsizetype nearest = -1;
    for (qsizetype i = 0; i < m_points.size() && i < m_tips.size(); ++i) {
      if (nearest < 0 ||
          std::abs(m_points[i].x() - point.x()) < std::abs(m_points[nearest].x() - point.x())) {
        nearest = i;
      }
    }
    m_tip = over && nearest >= 0 ? m_tips[nearest] : QString();
    if (!m_tip.isEmpty()) {
      QToolTip::showText(QCursor::pos(), m_tip, this);
    } else {
      QToolTip::hideText();
    }
  }

 protected:
  // The view's own tooltip event, which comes when the pointer has rested a moment, keeps the
  // day's tooltip: the view has none of its own, and would hide it.
  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      if (!m_tip.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_tip, this);
      }
      return true;
    }
    return QChartView::viewportEvent(event);
  }

 private:
  struct Line {
    QLineSeries* series;
    bool right;
  };
  QList<Line> m_lines;
  // The days of the points, the first line's, which the tips follow.
  QList<QPointF> m_points;
  QStringList m_tips;
  QString m_tip;
  QValueAxis* m_days;
  QValueAxis* m_left = nullptr;
  QValueAxis* m_right = nullptr;
};

QWidget* Make(const CoursePlotTexts& texts) {
  return new CoursePlotView(texts);
}

void Show(QWidget* plot, const QList<QList<QPointF>>& lines, const QStringList& tips) {
  if (auto* view = dynamic_cast<CoursePlotView*>(plot)) {
    view->setPoints(lines, tips);
  }
}

constexpr CoursePlotModule kModule{&Make, &Show};

}  // namespace
}  // namespace triagon

extern "C" Q_DECL_EXPORT const triagon::CoursePlotModule* triagon_course_plot() {
  return &triagon::kModule;
}
