// A horizontal slider, by default of 0..100 (step 1, page 20, no ticks), with its thumb
// pointing up and a highlighted band on its groove, for instance a measurement's normal
// range. Screen readers read it by its name and its value text ("Пульс", "69 уд./мин.").
#pragma once

#include <QSlider>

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

 private:
  int xOfPosition(int position) const;
  QRect channelRect() const;
  QRect handleRect() const;
  // The thumb with its focus mark round it.
  QRect thumbArea() const;

  int m_selectionStart = 0;
  int m_selectionEnd = 0;
  QString m_valueText;
  QRect m_paintedThumbArea;
};

}  // namespace triagon::platform
