// The neurological grid: 4 motor rows by 4 verbal columns of push-like radio buttons, one
// exclusive group, each labelled with its points. "Посчитать" stores the pressed cell's
// points (0 with none pressed); "Отмена", Esc and the close box keep them as they were. Tab
// reaches the grid as one stop, the arrow keys move over it and Space presses a cell in. The
// dialog opens again with the cell confirmed last pressed in and focused; the pressed-in cell
// is dark among the light ones.
#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>

#include "platform/template_dialog.h"

namespace triagon {
namespace platform {
class GridKeys;
}

class CNeuroStatusDlg : public platform::TemplateDialog {
 public:
  CNeuroStatusDlg();

  // The confirmed points; 0 until the first confirmation.
  std::int16_t m_nPoints = 0;
  // The cell pressed in at the last confirmation, row * 4 + column; -1 for none.
  int m_nCell = -1;

  // Nothing chosen, as after construction.
  void Reset();

  // Cell m by its motor and verbal responses; its name for screen readers adds the points in
  // words.
  static QString CellText(int m);
  static QString CellName(int m);

  void OnOK() override;

 protected:
  bool KeepsWindow() const override { return true; }
  void OnCreateWindow() override;
  void OnInitDialog() override;

 private:
  // The window's keyboard over the cells.
  QPointer<platform::GridKeys> m_keys;
};

}  // namespace triagon
