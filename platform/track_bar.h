// A horizontal slider, by default of 0..100 (step 1, page 20, no ticks), with its thumb
// pointing up and a highlighted band on its groove, for instance a measurement's normal
// range. Screen readers read it by its name and its value text ("Пульс", "69 уд./мин.").
#pragma once

#include <QImage>
#include <QSlider>
#include <QTransform>
#include <array>
#include <optional>

class QPainter;

namespace triagon::platform {

class TrackBar : public QSlider {
  Q_OBJECT

 public:
  explicit TrackBar(QWidget* parent = nullptr);

  // The band from `start` to `end` in slider positions; a band reaching beyond the scale is
  // drawn up to its end.
  void setSelection(int start, int end);
  int selectionStart() const { return m_selectionStart; }
  int selectionEnd() const { return m_selectionEnd; }

  // The pixels of the groove that the band covers, or an empty rectangle.
  QRect bandRect() const;

  // What the position means, as shown beside the slider; read out as the slider's value.
  void setValueText(const QString& text);
  const QString& valueText() const { return m_valueText; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A step repaints only where the thumb and its focus mark were and are.
  void sliderChange(SliderChange change) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Where the parts stand, in the slider's coordinates, kept until the size, the style, the
  // range or the band change; the thumb's place for the position it was found at.
  struct Geometry {
    QRect channel;
    QRect band;
  };
  const Geometry& geometry() const;
  void forgetGeometry();
  int xOfPosition(int position) const;
  QRect handleRect() const;
  // The thumb at `handle` with its focus mark round it.
  QRect thumbArea(const QRect& handle) const;

  // What the slider shows, in its own coordinates, on its parent's ground: the channel with
  // the band; the thumb at `handle` and, with the focus, the focus mark round it.
  void paintChannel(QPainter& painter) const;
  void paintThumb(QPainter& painter, const QRect& handle) const;
  // Draws `area` (the thumb's) as the two above would, by copying an image of it made once
  // for each look: the thumb's antialiased outline cost more to draw than all the rest of a
  // step.
  // False where the painter's transformation is not a plain scaling of at least 1.
  bool copyThumbArea(QPainter& painter, const QRect& area, const QRect& handle);

  struct ThumbImage {
    // What the image shows, all relative to the area and within a pixel round it.
    QSize area;
    QRect handle, channel, band;
    bool focused = false;
    bool down = false;
    qint64 palette = 0;
    QTransform toDevice;  // scaling, and the fraction of a device pixel the area starts at
    QImage image;         // device pixels from the one holding the area's corner
    quint64 lastUse = 0;
    bool operator==(const ThumbImage& other) const;  // the same look; the image aside
  };
  mutable std::optional<Geometry> m_geometry;
  struct HandlePlace {
    int position;
    bool inverted;
    QRect rect;
  };
  mutable std::optional<HandlePlace> m_handle;
  // Enough for the looks of a thumb going to and fro over a band's edge.
  std::array<ThumbImage, 12> m_thumbs;
  quint64 m_thumbUses = 0;
  bool m_stepped = false;  // moved since it was first painted
  int m_selectionStart = 0;
  int m_selectionEnd = 0;
  QString m_valueText;
  QRect m_paintedThumbArea;
};

}  // namespace triagon::platform
