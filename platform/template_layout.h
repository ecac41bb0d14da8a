// The layout of a template's controls: each control stands at its template place, in pixels.
// A form in a narrow pane can narrow: its wide controls give up width and what stands right
// of them moves left with their end, and the blocks of controls below them go on new lines
// where they would not fit beside each other (setNarrowing).
#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>
#include <optional>
#include <utility>

namespace triagon::platform {

class TemplateLayout : public QLayout {
  Q_OBJECT

 public:
  explicit TemplateLayout(QWidget* parent = nullptr);
  ~TemplateLayout() override;

  // Adds `widget` at `place` in pixels, after the controls added before it; it stands there
  // from the next arrangement (setGeometry) on.
  void addWidget(QWidget* widget, const QRect& place);

  // The template's size in pixels: the layout's size hint, and its minimum size where it
  // does not narrow.
  void setTemplateSize(const QSize& size);
  QSize templateSize() const { return m_templateSize; }

  // Narrow panes. Where the form is arranged narrower than the template, the `stretch`
  // controls, wide ones that end at one right edge, give up width down to `minimumStretch`
  // pixels each, and every control that starts right of that edge moves left with it. With
  // `blockColumns`, the left edges in pixels of columns below the last stretch control, the
  // controls down there form one block per column instead: the blocks keep their order and
  // gaps, and a block that would end beyond the width arranged for goes on a new line,
  // `lineGap` pixels under the others, at the left. The minimum size is then the form's
  // narrowest arrangement, as high as the arrangement for the present width needs.
  void setNarrowing(const QList<QWidget*>& stretch, int minimumStretch,
                    const QList<int>& blockColumns, int lineGap);
  // The narrowest a stretch control gets, in pixels; 0 without narrowing.
  int narrowestStretch() const { return m_stretch.isEmpty() ? 0 : m_minimumStretch; }

  // The width of the part of the form in view, where a pane that scrolls shows less than the
  // whole form: a narrowing form is arranged for it, so that what stands right of the wide
  // controls stays in view. Negative (the default): the form's own width.
  void setVisibleWidth(int width);

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override { return static_cast<int>(m_items.size()); }
  Qt::Orientations expandingDirections() const override { return {}; }
  QSize sizeHint() const override { return m_templateSize; }
  QSize minimumSize() const override { return m_minimumSize; }
  void setGeometry(const QRect& rect) override;
  // The places depend on the template and the width alone, never on the controls' own size
  // hints: a control whose hint changes (a label given a new text) moves nothing.
  void invalidate() override {}

 private:
  struct Item {
    QLayoutItem* item;
    QRect place;  // the template's, in pixels
  };
  struct Arrangement {
    QList<QRect> places;  // in the order of m_items
    QSize minimum;
  };
  // The places of the controls in a form arranged for `width` pixels, and the minimum size.
  Arrangement arrange(int width) const;
  // Places the controls anew for the form as it stands, after the template or the narrowing
  // changed.
  void rearrange();

  QList<Item> m_items;
  QSize m_templateSize;
  QSize m_minimumSize;
  int m_visibleWidth = -1;
  // The rectangle and width the controls were last placed for.
  std::optional<std::pair<QRect, int>> m_placedFor;
  // Set by setNarrowing.
  QList<const QWidget*> m_stretch;
  int m_minimumStretch = 0;
  QList<int> m_blockColumns;
  int m_lineGap = 0;
};

}  // namespace triagon::platform
