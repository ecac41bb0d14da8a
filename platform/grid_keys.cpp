/*
 * Turns a list of widgets into one tab stop with spreadsheet keys. The constructor saves each
 * cell's focus policy and puts an event filter on it; from then on focus events and navigation
 * keys both go through setCurrent, which lends Qt::StrongFocus to one cell at a time and gives the
 * previous one its own policy back.
 */
#include "platform/grid_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace triagon::platform {

GridKeys::GridKeys(QList<QWidget*> cells, int columns, bool activateKeys, QObject* parent)
    : QObject(parent),
      m_cells(std::move(cells)),
      m_columns(std::max(columns, 1)),
      m_activateKeys(activateKeys) {
  for (QWidget* cell : m_cells) {
    // Saved before setCurrent(0) overwrites the first one; the indices match m_cells.
    m_policies << cell->focusPolicy();
    cell->installEventFilter(this);
  }
  setCurrent(0);
}

void GridKeys::setCurrent(int k) {
  if (k < 0 || k >= m_cells.size() || k == m_current) {
    return;
  }
  if (m_current >= 0) {
    m_cells[m_current]->setFocusPolicy(m_policies[m_current]);
  }
  m_current = k;
  m_cells[k]->setFocusPolicy(Qt::StrongFocus);
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
  const int k = static_cast<int>(m_cells.indexOf(qobject_cast<QWidget*>(watched)));
  if (k < 0) {
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusIn) {
    setCurrent(k);
    emit focused(k);
    return false;
  }
  if (event->type() == QEvent::FocusOut) {
    // In a move between cells this -1 comes before the new cell's index.
    emit focused(-1);
    return false;
  }
  if (event->type() != QEvent::KeyPress) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  // Rounded up, so a short last row counts: 10 cells in 4 columns make 3 rows.
  const int rows = static_cast<int>((m_cells.size() + m_columns - 1) / m_columns);
  int row = k / m_columns;
  int column = k % m_columns;
  const bool control = (key->modifiers() & Qt::ControlModifier) != 0;
  switch (key->key()) {
    case Qt::Key_Left:
      column = std::max(column - 1, 0);
      break;
    case Qt::Key_Right:
      column = std::min(column + 1, m_columns - 1);
      break;
    case Qt::Key_Up:
      row = std::max(row - 1, 0);
      break;
    case Qt::Key_Down:
      row = std::min(row + 1, rows - 1);
      break;
    case Qt::Key_Home:
      column = 0;
      row = control ? 0 : row;
      break;
    case Qt::Key_End:
      column = m_columns - 1;
      row = control ? rows - 1 : row;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // The keypad's Enter carries KeypadModifier, so that one is let through.
      if (m_activateKeys && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit activated(k);
        return true;
      }
      return false;
    default:
      return false;
  }
  // A place past the end of a short last row becomes the last cell: with 10 cells in 4 columns,
  // Down from 7 gives 11, cut to 9.
  const int target = std::min(row * m_columns + column, static_cast<int>(m_cells.size()) - 1);
  if (target != k) {
    setCurrent(target);
    m_cells[target]->setFocus(Qt::TabFocusReason);
  }
  // Taken even at an edge, so the cell's own arrow handling never runs.
  return true;
}

}  // namespace triagon::platform
