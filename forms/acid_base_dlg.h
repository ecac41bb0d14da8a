// The acid-base grid: 12 pH bands by 9 pCO2 bands of empty framed cells. A double-click in a
// cell stores its points and closes the dialog at once; so do Enter and Space on the cell
// that has the keyboard focus (Tab brings it into the grid, the arrows move it). Cancel, Esc
// and Enter on Cancel close it and keep the points as they were. The cell chosen last is
// marked when the dialog opens again.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

#include "model/acid_base_table.h"
#include "platform/template_dialog.h"

namespace triagon {
namespace platform {
class GridKeys;
}

class CAcidBaseDlg : public platform::TemplateDialog {
 public:
  CAcidBaseDlg();

  // The chosen points; 0 until a cell is first chosen, then the last cell's.
  std::int16_t m_nPoints = 0;
  // The cell chosen last, row * 9 + column; -1 until one is chosen.
  int m_nCell = -1;

  // Nothing chosen, as after construction.
  void Reset();

  // Cell k by its bands, "pH 7,30 - 7,34, pCO2 35 - 39"; its name for screen readers adds
  // the points in words.
  static QString CellText(int k);
  static QString CellName(int k);

  // The cell whose rectangle holds `point`, all four edges inside (right = left + width,
  // bottom = top + height), the first in row order where frames overlap; -1 for none.
  static int CellAt(const std::array<QRect, kAcidBaseCells>& cells, QPoint point);

 protected:
  // One window serves every opening: a window made anew each time brings fresh palettes,
  // and with them fresh entries in the style's caches of painted buttons.
  bool KeepsWindow() const override { return true; }
  void OnCreateWindow() override;
  void OnInitDialog() override;
  void OnLButtonDblClk(QPoint point) override;

 private:
  // The cells' frames in the dialog while it is open.
  std::array<QRect, kAcidBaseCells> CellRects() const;
  // Stores cell k's points and closes the dialog.
  void Choose(int k);

  // The window's keyboard over the cells and the marks drawn over them.
  QPointer<platform::GridKeys> m_keys;
  QPointer<QWidget> m_marks;
};

}  // namespace triagon
