// The neurological grid: 4 motor rows by 4 verbal columns of push-like radio buttons, one
// exclusive group, each labelled with its points. "Посчитать" chooses the pressed cell (none
// with none pressed); "Отмена", Esc and the close box keep the choice as it was. Tab reaches
// the grid as one stop, the arrow keys move over it and Space presses a cell in. The dialog
// opens again with the cell confirmed last pressed in and focused; the pressed-in cell is
// dark among the light ones.
#pragma once

#include <QString>
#include <array>

#include "forms/grid_dialog.h"
#include "model/neuro_table.h"

class QAbstractButton;

namespace triagon {

class NeuroDialog : public GridDialog {
  Q_OBJECT

 public:
  explicit NeuroDialog(QWidget* parent = nullptr);

  // Cell m by its motor and verbal responses; its name for screen readers adds the points in
  // words.
  static QString cellText(int m);
  static QString cellName(int m);

  // Chooses the cell pressed in.
  void accept() override;

 protected:
  void prepareOpening() override;

 private:
  // The cells as the buttons they are, row by row.
  std::array<QAbstractButton*, kNeuroCells> m_buttons{};
};

}  // namespace triagon
