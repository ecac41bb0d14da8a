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
      : QChartView(new QChart), m_days(Axis(texts.days)), m_apacheScale(Axis(texts.apache)) {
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
    QValueAxis* modScale = Axis(texts.mod);
    modScale->setRange(0, 24);
    modScale->setTickCount(5);
    chart->addAxis(m_days, Qt::AlignBottom);
    chart->addAxis(m_apacheScale, Qt::AlignLeft);
    chart->addAxis(modScale, Qt::AlignRight);
    m_apache->setName(texts.apache);
    m_mod->setName(texts.mod);
    for (const auto& [series, scale] :
         {std::pair{m_apache, m_apacheScale}, std::pair{m_mod, modScale}}) {
      series->setPointsVisible(true);
      chart->addSeries(series);
      series->attachAxis(m_days);
      series->attachAxis(scale);
      // Each scale in its line's colour, which the chart's theme gives the line when added.
      scale->setTitleBrush(series->color());
      scale->setLinePenColor(series->color());
      // Over a line, the tooltip of the day nearest the pointer.
      connect(series, &QXYSeries::hovered, this,
              [this](const QPointF& point, bool over) { showTip(point, over); });
    }
  }

  void setPoints(const QList<QPointF>& apache, const QList<QPointF>& mod, const QStringList& tips) {
    m_apache->replace(apache);
    m_mod->replace(mod);
    m_points = apache;
    m_tips = tips;
    m_tip.clear();
    int first = 1;
    int last = 1;
    double highest = 0;
    if (!apache.isEmpty()) {
      first = static_cast<int>(apache.constFirst().x());
      last = static_cast<int>(apache.constLast().x());
      for (const QPointF& point : apache) {
        highest = std::max(highest, point.y());
      }
    }
    // Whole days: a tick a day up to ten days, then every second, fifth, tenth, ... day.
    m_days->setRange(first == last ? first - 1 : first, first == last ? last + 1 : last);
    const int span = std::max(1, last - first);
    m_days->setTickInterval(span <= 10   ? 1
                            : span <= 20 ? 2
                            : span <= 50 ? 5
                                         : 10 * ((span + 99) / 100));
    m_apacheScale->setRange(0, std::max(10.0, std::ceil(highest / 10) * 10));
    m_apacheScale->applyNiceNumbers();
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
  QList<QPointF> m_points;
  QStringList m_tips;
  QString m_tip;
  QLineSeries* m_apache = new QLineSeries;
  QLineSeries* m_mod = new QLineSeries;
  QValueAxis* m_days;
  QValueAxis* m_apacheScale;
};

QWidget* Make(const CoursePlotTexts& texts) {
  return new CoursePlotView(texts);
}

void Show(QWidget* plot, const QList<QPointF>& apache, const QList<QPointF>& mod,
          const QStringList& tips) {
  if (auto* view = dynamic_cast<CoursePlotView*>(plot)) {
    view->setPoints(apache, mod, tips);
  }
}

constexpr CoursePlotModule kModule{&Make, &Show};

}  // namespace
}  // namespace triagon

extern "C" Q_DECL_EXPORT const triagon::CoursePlotModule* triagon_course_plot() {
  return &triagon::kModule;
}
