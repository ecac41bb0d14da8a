// The acid-base grid: 12 pH bands by 9 pCO2 bands of empty framed cells. A double-click in a
// cell chooses it and closes the dialog at once; so do Enter and Space on the cell that has
// the keyboard focus (Tab brings it into the grid, the arrows move it). Cancel, Esc and Enter
// on Cancel close it and keep the choice as it was. The cell chosen last is marked when the
// dialog opens again.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

#include "forms/grid_dialog.h"
#include "model/acid_base_table.h"

class QPushButton;

namespace triagon {

class CellMarks;

class AcidBaseDialog : public GridDialog {
  Q_OBJECT

 public:
  explicit AcidBaseDialog(QWidget* parent = nullptr);
  ~AcidBaseDialog() override;

  // Cell k by its bands, "pH 7,30 - 7,34, pCO2 35 - 39"; its name for screen readers adds
  // the points in words.
  static QString cellText(int k);
  static QString cellName(int k);

  // The cell whose rectangle holds `point`, all four edges inside (right = left + width,
  // bottom = top + height), the first in row order where frames overlap; -1 for none.
  static int cellAt(const std::array<QRect, kAcidBaseCells>& cells, QPoint point);

 protected:
  void prepareOpening() override;
  // A double-click on the grid chooses the cell under it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cells' frames in the form.
  std::array<QRect, kAcidBaseCells> cellRects() const;

  QPushButton* m_cancel = nullptr;
  // The cell chosen last, filled, and the focused one, framed, drawn over the grid.
  CellMarks* m_marks;
};

}  // namespace triagon
