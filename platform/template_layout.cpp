#include "platform/template_layout.h"

#include <QWidget>

#include <algorithm>

namespace triagon::platform {

TemplateLayout::TemplateLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
}

TemplateLayout::~TemplateLayout() {
  for (const Item& item : std::as_const(m_items)) {
    delete item.item;
  }
}

void TemplateLayout::addWidget(QWidget* widget, const QRect& place) {
  addChildWidget(widget);
  m_items.append({new QWidgetItem(widget), place});
  m_placedFor.reset();
}

void TemplateLayout::addItem(QLayoutItem* item) {
  m_items.append({item, item->geometry()});
  m_placedFor.reset();
}

QLayoutItem* TemplateLayout::itemAt(int index) const {
  return index >= 0 && index < m_items.size() ? m_items[index].item : nullptr;
}

QLayoutItem* TemplateLayout::takeAt(int index) {
  if (index < 0 || index >= m_items.size()) {
    return nullptr;
  }
  QLayoutItem* item = m_items.takeAt(index).item;
  m_stretch.removeAll(item->widget());
  return item;
}

void TemplateLayout::setTemplateSize(const QSize& size) {
  m_templateSize = size;
  rearrange();
}

void TemplateLayout::setNarrowing(const QList<QWidget*>& stretch, int minimumStretch,
                                  const QList<int>& blockColumns, int lineGap) {
  m_stretch.clear();
  for (const QWidget* widget : stretch) {
    m_stretch << widget;
  }
  m_minimumStretch = minimumStretch;
  m_blockColumns = blockColumns;
  m_lineGap = lineGap;
  rearrange();
}

void TemplateLayout::setVisibleWidth(int width) {
  if (width != m_visibleWidth) {
    m_visibleWidth = width;
    if (!m_stretch.isEmpty()) {  // else every control keeps its template place anyway
      const QWidget* form = parentWidget();
      setGeometry(form != nullptr ? form->contentsRect() : geometry());
    }
  }
}

void TemplateLayout::rearrange() {
  const QWidget* form = parentWidget();
  m_placedFor.reset();
  setGeometry(form != nullptr ? form->contentsRect() : geometry());
}

void TemplateLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const int width = m_visibleWidth >= 0 ? m_visibleWidth : rect.width();
  // Placed already for this rectangle and width: the controls stay where they are, also
  // where their owner has moved one since.
  if (m_placedFor == std::pair(rect, width)) {
    return;
  }
  m_placedFor = std::pair(rect, width);
  const Arrangement arrangement = arrange(width);
  for (qsizetype i = 0; i < m_items.size(); ++i) {
    const QRect place = arrangement.places[i].translated(rect.topLeft());
    // A widget is placed as it is, hidden or not, whatever its own hints say.
    if (QWidget* widget = m_items[i].item->widget()) {
      if (widget->geometry() != place) {
        widget->setGeometry(place);
      }
    } else {
      m_items[i].item->setGeometry(place);
    }
  }
  if (arrangement.minimum != m_minimumSize) {
    m_minimumSize = arrangement.minimum;
    // The form's minimum size is the layout's, at once, as QLayout::SetMinimumSize would set
    // it at the next activation: a pane that scrolls the form sizes it by it. A form that is
    // smaller grows now, and is arranged again for its new size.
    if (QWidget* form = parentWidget()) {
      form->setMinimumSize(m_minimumSize);
    }
  }
}

TemplateLayout::Arrangement TemplateLayout::arrange(int width) const {
  Arrangement arrangement;
  arrangement.places.reserve(m_items.size());
  for (const Item& item : m_items) {
    arrangement.places << item.place;
  }
  const QSize full = m_templateSize;
  arrangement.minimum = full;
  if (m_stretch.isEmpty()) {
    return arrangement;
  }
  const auto isStretch = [this](const Item& item) {
    return m_stretch.contains(item.item->widget());
  };
  // The right edge of the wide controls, how much they can give up, and the bottom of the
  // lowest of them: the blocks below it flow.
  int edge = 0;
  int shrinkable = full.width();
  int rowsBottom = 0;
  for (const Item& item : m_items) {
    if (isStretch(item)) {
      edge = std::max(edge, item.place.x() + item.place.width());
      shrinkable = std::min(shrinkable, item.place.width() - m_minimumStretch);
      rowsBottom = std::max(rowsBottom, item.place.y() + item.place.height());
    }
  }
  shrinkable = std::max(shrinkable, 0);
  int rightMargin = full.width();
  int bottomMargin = full.height();
  for (const Item& item : m_items) {
    rightMargin = std::min(rightMargin, full.width() - (item.place.x() + item.place.width()));
    bottomMargin = std::min(bottomMargin, full.height() - (item.place.y() + item.place.height()));
  }
  const int give = std::clamp(full.width() - width, 0, shrinkable);
  const auto below = [&](const QRect& place) {
    return !m_blockColumns.isEmpty() && place.y() >= rowsBottom;
  };

  // The rows: the wide controls narrow, what stands right of them moves with their end.
  int needed = 0;  // the width of the narrowest arrangement
  for (qsizetype i = 0; i < m_items.size(); ++i) {
    const QRect& place = m_items[i].place;
    if (below(place)) {
      continue;
    }
    QRect at = place;
    QRect narrowest = place;
    if (isStretch(m_items[i])) {
      at.setWidth(place.width() - give);
      narrowest.setWidth(place.width() - shrinkable);
    } else if (place.x() >= edge) {
      at.translate(-give, 0);
      narrowest.translate(-shrinkable, 0);
    }
    arrangement.places[i] = at;
    needed = std::max(needed, narrowest.x() + narrowest.width());
  }

  // The blocks below: a control belongs to the column its left edge stands in.
  struct Block {
    QRect place;
    QList<qsizetype> controls;
  };
  QList<Block> blocks(m_blockColumns.size());
  for (qsizetype i = 0; i < m_items.size(); ++i) {
    const QRect& place = m_items[i].place;
    if (!below(place)) {
      continue;
    }
    qsizetype column = 0;
    while (column + 1 < m_blockColumns.size() && m_blockColumns[column + 1] <= place.x()) {
      ++column;
    }
    Block& block = blocks[column];
    block.place = block.controls.isEmpty() ? place : block.place.united(place);
    block.controls << i;
  }
  blocks.removeIf([](const Block& block) { return block.controls.isEmpty(); });
  std::sort(blocks.begin(), blocks.end(),
            [](const Block& a, const Block& b) { return a.place.x() < b.place.x(); });
  int bottom = 0;
  if (!blocks.isEmpty()) {
    // Lines: the blocks in their order, a new line where the next would end beyond the
    // width; the first line where the template has it, the others under it, at the left.
    const int left = blocks.first().place.x();
    const int limit = width - rightMargin;
    const auto gapBefore = [&](qsizetype k) {
      return blocks[k].place.x() - (blocks[k - 1].place.x() + blocks[k - 1].place.width());
    };
    QList<QList<qsizetype>> lines{{0}};
    int end = left + blocks.first().place.width();
    for (qsizetype k = 1; k < blocks.size(); ++k) {
      const int blockWidth = blocks[k].place.width();
      if (give > 0 && end + gapBefore(k) + blockWidth > limit) {
        lines.append(QList<qsizetype>{k});
        end = left + blockWidth;
      } else {
        lines.last() << k;
        end += gapBefore(k) + blockWidth;
      }
    }
    for (const Block& block : blocks) {
      needed = std::max(needed, left + block.place.width());
    }
    int top = -1;
    for (const QList<qsizetype>& line : lines) {
      int templateTop = full.height();
      for (const qsizetype k : line) {
        templateTop = std::min(templateTop, blocks[k].place.y());
      }
      if (top < 0) {
        top = templateTop;
      }
      int cursor = left;
      int lineBottom = top;
      for (qsizetype i = 0; i < line.size(); ++i) {
        const Block& block = blocks[line[i]];
        if (i > 0) {
          cursor += gapBefore(line[i]);
        }
        const QPoint shift(cursor - block.place.x(), top - templateTop);
        for (const qsizetype control : block.controls) {
          arrangement.places[control] = m_items[control].place.translated(shift);
        }
        cursor += block.place.width();
        lineBottom = std::max(lineBottom, block.place.y() + shift.y() + block.place.height());
      }
      bottom = std::max(bottom, lineBottom);
      top = lineBottom + m_lineGap;
    }
  }
  arrangement.minimum = QSize(needed + rightMargin, std::max(full.height(), bottom + bottomMargin));
  return arrangement;
}

}  // namespace triagon::platform
