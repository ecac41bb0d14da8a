/*
 * Builds a grid of cells to pick from, using a template and a GridShape whose callbacks give each
 * cell's control, text and points. The constructor binds the cells in index order before it makes
 * the key handler from that list, so an index means the same cell to both. Choosing stores the
 * cell before accepting the dialog, and the next opening starts there.
 */
#include "forms/grid_dialog.h"

#include "platform/form_controls.h"
#include "platform/grid_keys.h"
#include "platform/qt_text.h"
#include "res/colors.h"
#include "res/dialog_template.h"
#include "res/texts.h"

namespace triagon {

GridDialog::GridDialog(const res::DialogTemplate& dialogTemplate, platform::DialogButtons buttons,
                       const GridShape& shape, QWidget* parent)
    : TemplateDialog(dialogTemplate, buttons, parent), m_shape(shape) {
  platform::SetFixedColors(this, res::kGridDialogColors);
  for (int k = 0; k < shape.cells; ++k) {
    QWidget* cell = nullptr;
    platform::BindControl(*form(), shape.cellId(k), cell);
    cell->setAccessibleName(cellNameOf(shape.text(k), shape.points(k)));
    m_cells << cell;
  }
  m_keys = new platform::GridKeys(m_cells, shape.columns, shape.activateKeys, this);
  if (shape.activateKeys) {
    connect(m_keys, &platform::GridKeys::activated, this, [this](int k) { choose(k); });
  }
}

QString GridDialog::cellNameOf(const QString& text, int points) {
  return platform::Translated("Texts", res::kCellName)
      .arg(text, platform::TranslatedCount("Texts", res::kPointsInWords, points));
}

// An index outside the grid clears the choice, so the points callback is asked here only about
// cells of the grid.
void GridDialog::setChosen(int cell) {
  m_chosen =
      cell >= 0 && cell < m_shape.cells ? GridChoice{cell, m_shape.points(cell)} : GridChoice{};
}

int GridDialog::startCell() const {
  return hasChoice() ? m_chosen.cell : 0;
}

void GridDialog::prepareOpening() {
  m_keys->setCurrent(startCell());
}

void GridDialog::choose(int cell) {
  setChosen(cell);
  accept();
}

}  // namespace triagon
