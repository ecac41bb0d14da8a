#include "platform/track_bar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <algorithm>

namespace triagon::platform {
namespace {

// Pixels between the thumb and its focus mark.
constexpr int kFocusMargin = 2;
// How much of the highlight colour tints the focus mark's ground (of 255).
constexpr int kFocusTintAlpha = 48;

class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TrackBarAccessible(TrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  TrackBar* bar() const { return static_cast<TrackBar*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      return bar()->valueText();
    }
    return QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return bar()->value(); }
  void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return bar()->maximum(); }
  QVariant minimumValue() const override { return bar()->minimum(); }
  QVariant minimumStepSize() const override { return bar()->singleStep(); }
};

QAccessibleInterface* TrackBarFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(TrackBar::staticMetaObject.className())) {
    if (auto* bar = qobject_cast<TrackBar*>(object)) {
      return new TrackBarAccessible(bar);
    }
  }
  return nullptr;
}

}  // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(TrackBarFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  setRange(0, 100);
  setSingleStep(1);
  setPageStep(20);
  setTickPosition(QSlider::NoTicks);
  setTracking(true);  // the value follows the thumb while it is dragged
}

void TrackBar::setSelection(int start, int end) {
  m_selectionStart = start;
  m_selectionEnd = end;
  update();
}

void TrackBar::setValueText(const QString& text) {
  if (text == m_valueText) {
    return;
  }
  m_valueText = text;
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, value());
    QAccessible::updateAccessibility(&event);
  }
}

int TrackBar::xOfPosition(int position) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect handle =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  const int travel = groove.width() - handle.width();
  return groove.x() + handle.width() / 2 +
         QStyle::sliderPositionFromValue(minimum(), maximum(), position, travel);
}

QRect TrackBar::bandRect() const {
  const int start = std::max(m_selectionStart, minimum());
  const int end = std::min(m_selectionEnd, maximum());
  if (start > end) {
    return {};
  }
  const QRect inside = channelRect().adjusted(1, 1, -1, -1);
  const int left = xOfPosition(start);
  const int right = xOfPosition(end);
  return QRect(QPoint(left, inside.top()), QPoint(std::max(left, right), inside.bottom()));
}

QRect TrackBar::channelRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  return QRect(groove.left(), groove.center().y() - 3, groove.width(), 7);
}

QRect TrackBar::handleRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect TrackBar::thumbArea() const {
  return handleRect().adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin) & rect();
}

void TrackBar::sliderChange(SliderChange change) {
  if (change != SliderValueChange || m_paintedThumbArea.isNull()) {
    QSlider::sliderChange(change);
    return;
  }
  update(QRegion(m_paintedThumbArea) + QRegion(thumbArea()));
}

void TrackBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);

  // The channel: a sunken strip in the base colour, the band in the highlight colour.
  const QRect channel = channelRect();
  painter.fillRect(channel, palette().color(QPalette::Mid));
  painter.fillRect(channel.adjusted(1, 1, -1, -1), palette().color(QPalette::Base));
  const QRect band = bandRect();
  if (!band.isEmpty()) {
    painter.fillRect(band, palette().color(QPalette::Highlight));
  }

  // The thumb: a pentagon pointing up.
  const QRect handle = handleRect();
  const QRect r = handle.adjusted(1, 0, -1, -1);
  const int shoulder = r.top() + r.height() / 3;
  const QPolygon thumb({QPoint(r.left(), r.bottom()), QPoint(r.left(), shoulder),
                        QPoint(r.center().x(), r.top()), QPoint(r.right(), shoulder),
                        QPoint(r.right(), r.bottom())});
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(palette().color(QPalette::Shadow));
  painter.setBrush(palette().color(isSliderDown() ? QPalette::Midlight : QPalette::Button));
  painter.drawPolygon(thumb);
  painter.setRenderHint(QPainter::Antialiasing, false);

  // The focus mark round the thumb, where the eye already is: a frame in the highlight colour
  // on a tint of it, filled without antialiasing, so that a step repaints only the thumb's old
  // and new places at little cost.
  m_paintedThumbArea = thumbArea();
  if (hasFocus()) {
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(kFocusTintAlpha);
    const QRect& a = m_paintedThumbArea;
    painter.fillRect(a, tint);
    // The frame's edges as fills inside the area: a pen's line would reach past it at some
    // display scales, outside what the next step repaints.
    const QColor edge = palette().color(QPalette::Highlight);
    painter.fillRect(QRect(a.left(), a.top(), a.width(), 1), edge);
    painter.fillRect(QRect(a.left(), a.bottom(), a.width(), 1), edge);
    painter.fillRect(QRect(a.left(), a.top(), 1, a.height()), edge);
    painter.fillRect(QRect(a.right(), a.top(), 1, a.height()), edge);
  }
}

}  // namespace triagon::platform
