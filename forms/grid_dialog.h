// A dialog for picking one cell of a grid of findings, each cell worth its points. The cell
// chosen last is kept between openings: the next opening starts at it (the cell Tab reaches
// in the grid), and the subclass shows it as chosen. Tab brings the focus into the grid as
// one stop and the arrow keys move it over the cells (platform/grid_keys.h).
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "platform/template_dialog.h"

namespace triagon {
namespace platform {
class GridKeys;
}

// A cell chosen on a grid and its points: none (cell -1, 0 points) until one is chosen.
struct GridChoice {
  int cell = -1;
  std::int16_t points = 0;
  bool operator==(const GridChoice&) const = default;
};

// What sets one grid apart from another.
struct GridShape {
  int cells = 0;
  int columns = 1;
  int (*cellId)(int cell) = nullptr;           // the cell's key in the template
  std::int16_t (*points)(int cell) = nullptr;  // what the cell is worth
  QString (*text)(int cell) = nullptr;         // what it stands for
  bool activateKeys = false;                   // Enter and Space choose the focused cell
};

class GridDialog : public platform::TemplateDialog {
  Q_OBJECT

 public:
  // The choice the last confirmed opening ended with, or the one set.
  GridChoice chosen() const { return m_chosen; }
  // Cell `cell` chosen (-1: none), as the patient record says.
  void setChosen(int cell);

  // The cells, row by row.
  const QList<QWidget*>& cells() const { return m_cells; }

  // A cell's name for screen readers and its tooltip: what it stands for, `text`, and its
  // points in words.
  static QString cellNameOf(const QString& text, int points);

 protected:
  GridDialog(const res::DialogTemplate& dialogTemplate, platform::DialogButtons buttons,
             const GridShape& shape, QWidget* parent);

  // The cell the opening starts at: the chosen one, else the first.
  int startCell() const;
  bool hasChoice() const { return m_chosen.cell >= 0 && m_chosen.cell < m_shape.cells; }
  platform::GridKeys* keys() const { return m_keys; }

  // Each opening starts at the chosen cell; a subclass shows it as chosen.
  void prepareOpening() override;
  // Stores cell `cell` as chosen and confirms the dialog.
  void choose(int cell);

 private:
  GridShape m_shape;
  QList<QWidget*> m_cells;
  platform::GridKeys* m_keys;
  GridChoice m_chosen;
};

}  // namespace triagon
