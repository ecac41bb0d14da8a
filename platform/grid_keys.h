// The keyboard over a grid of controls, as in a spreadsheet: the grid is one tab stop (its
// current cell), the arrow keys move the focus from cell to cell, Home and End to the ends
// of the row, Ctrl+Home and Ctrl+End to the corners. Optionally Enter and Space activate
// the focused cell. Cells keep their own focus policy except the current one, which Tab
// reaches.
#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace triagon::platform {

class GridKeys : public QObject {
  Q_OBJECT

 public:
  // `cells` row by row, `columns` to a row; the grid belongs to `parent`.
  GridKeys(QList<QWidget*> cells, int columns, bool activateKeys, QObject* parent);

  int current() const { return m_current; }
  // Makes cell `k` the one Tab reaches; the focus does not move.
  void setCurrent(int k);

 signals:
  // A cell got the keyboard focus, by key, Tab or mouse; -1 when a cell lost it.
  void focused(int k);
  // Enter or Space on the focused cell (only with activateKeys).
  void activated(int k);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QWidget*> m_cells;
  QList<Qt::FocusPolicy> m_policies;
  int m_columns;
  bool m_activateKeys;
  int m_current = -1;
};

}  // namespace triagon::platform
