#include "platform/track_bar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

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
  forgetGeometry();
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

void TrackBar::forgetGeometry() {
  m_geometry.reset();
  m_handle.reset();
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

const TrackBar::Geometry& TrackBar::geometry() const {
  if (m_geometry) {
    return *m_geometry;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  Geometry geometry;
  geometry.channel = QRect(groove.left(), groove.center().y() - 3, groove.width(), 7);
  const int start = std::max(m_selectionStart, minimum());
  const int end = std::min(m_selectionEnd, maximum());
  if (start <= end) {
    const QRect inside = geometry.channel.adjusted(1, 1, -1, -1);
    const int left = xOfPosition(start);
    const int right = xOfPosition(end);
    geometry.band =
        QRect(QPoint(left, inside.top()), QPoint(std::max(left, right), inside.bottom()));
  }
  return m_geometry.emplace(geometry);
}

QRect TrackBar::bandRect() const {
  return geometry().band;
}

QRect TrackBar::handleRect() const {
  // The place follows the position, and the appearance inverted, which no change announces.
  if (!m_handle || m_handle->position != sliderPosition() ||
      m_handle->inverted != invertedAppearance()) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    m_handle = HandlePlace{
        sliderPosition(), invertedAppearance(),
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this)};
  }
  return m_handle->rect;
}

QRect TrackBar::thumbArea(const QRect& handle) const {
  return handle.adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin) & rect();
}

void TrackBar::sliderChange(SliderChange change) {
  if (change != SliderValueChange) {
    forgetGeometry();
  }
  if (change != SliderValueChange || m_paintedThumbArea.isNull()) {
    QSlider::sliderChange(change);
    return;
  }
  m_stepped = true;
  update(QRegion(m_paintedThumbArea) + QRegion(thumbArea(handleRect())));
}

void TrackBar::resizeEvent(QResizeEvent* event) {
  forgetGeometry();
  QSlider::resizeEvent(event);
}

void TrackBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange ||
      event->type() == QEvent::LayoutDirectionChange) {
    forgetGeometry();
    m_thumbs = {};
  }
  QSlider::changeEvent(event);
}

void TrackBar::paintChannel(QPainter& painter) const {
  // The channel: a sunken strip in the base colour, the band in the highlight colour.
  const Geometry& parts = geometry();
  painter.fillRect(parts.channel, palette().color(QPalette::Mid));
  painter.fillRect(parts.channel.adjusted(1, 1, -1, -1), palette().color(QPalette::Base));
  if (!parts.band.isEmpty()) {
    painter.fillRect(parts.band, palette().color(QPalette::Highlight));
  }
}

void TrackBar::paintThumb(QPainter& painter, const QRect& handle) const {
  // The thumb: a pentagon pointing up.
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
  // and new places.
  if (hasFocus()) {
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(kFocusTintAlpha);
    const QRect a = thumbArea(handle);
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

bool TrackBar::ThumbImage::operator==(const ThumbImage& other) const {
  return area == other.area && handle == other.handle && channel == other.channel &&
         band == other.band && focused == other.focused && down == other.down &&
         palette == other.palette && toDevice == other.toDevice;
}

bool TrackBar::copyThumbArea(QPainter& painter, const QRect& area, const QRect& handle) {
  const QTransform device = painter.deviceTransform();
  if (device.type() > QTransform::TxScale || device.m11() < 1 || device.m22() < 1) {
    return false;
  }
  // The area's corner in device pixels: the whole pixels place the copy, the fraction is part
  // of the look. A device pixel is at most a pixel here, so what stands within a pixel round
  // the area decides every device pixel the area touches.
  const QPointF corner = device.map(QPointF(area.topLeft()));
  const QPoint whole(static_cast<int>(std::floor(corner.x())),
                     static_cast<int>(std::floor(corner.y())));
  const QRect near = area.adjusted(-1, -1, 1, 1);
  const QPoint origin = area.topLeft();
  ThumbImage wanted;
  wanted.area = area.size();
  wanted.handle = handle.translated(-origin);
  wanted.channel = (geometry().channel & near).translated(-origin);
  wanted.band = (geometry().band & near).translated(-origin);
  wanted.focused = hasFocus();
  wanted.down = isSliderDown();
  wanted.palette = palette().cacheKey();
  wanted.toDevice =
      QTransform(device.m11(), 0, 0, device.m22(), corner.x() - whole.x(), corner.y() - whole.y());
  auto found = std::find(m_thumbs.begin(), m_thumbs.end(), wanted);
  if (found == m_thumbs.end() || found->image.isNull()) {
    const QRectF extent = wanted.toDevice.mapRect(QRectF(QPointF(0, 0), QSizeF(area.size())));
    wanted.image =
        QImage(static_cast<int>(std::ceil(extent.right())),
               static_cast<int>(std::ceil(extent.bottom())), QImage::Format_ARGB32_Premultiplied);
    wanted.image.fill(Qt::transparent);
    QPainter onImage(&wanted.image);
    onImage.setTransform(QTransform::fromTranslate(-origin.x(), -origin.y()) * wanted.toDevice);
    // On the ground the parent paints beneath the slider: its window colour.
    onImage.fillRect(rect(), palette().brush(QPalette::Window));
    paintChannel(onImage);
    paintThumb(onImage, handle);
    onImage.end();
    // In place of the image unused longest.
    found = std::min_element(
        m_thumbs.begin(), m_thumbs.end(),
        [](const ThumbImage& a, const ThumbImage& b) { return a.lastUse < b.lastUse; });
    *found = std::move(wanted);
  }
  found->lastUse = ++m_thumbUses;
  // The copy goes on in device pixels, as it is.
  painter.save();
  painter.setTransform(device.inverted());
  painter.drawImage(whole, found->image);
  painter.restore();
  return true;
}

void TrackBar::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect handle = handleRect();
  m_paintedThumbArea = thumbArea(handle);
  paintChannel(painter);
  // Until the first step the thumb is drawn: a slider that is never moved makes no images.
  if (event->region().intersects(m_paintedThumbArea) &&
      !(m_stepped && copyThumbArea(painter, m_paintedThumbArea, handle))) {
    paintThumb(painter, handle);
  }
}

}  // namespace triagon::platform
