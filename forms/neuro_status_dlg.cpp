/*
 * Lets the user pick one of sixteen cells and keeps the choice as a cell number and its points.
 * OnCreateWindow names and colours the cells and sets up the keyboard, OnInitDialog puts the
 * stored choice back on screen, and OnOK reads the buttons into m_nCell and m_nPoints. Throughout,
 * a cell's number is row * kNeuroColumns + column.
 */
#include "forms/neuro_status_dlg.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPalette>
#include <algorithm>
#include <array>

#include "model/neuro_table.h"
#include "platform/grid_keys.h"
#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "res/colors.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

// Ids advance by 5 from row to row although a row has 4 cells, so they differ from cell numbers:
// row 1, column 2 is cell 6, but its id is the first id plus 7.
int CellId(int row, int column) {
  return res::IDC_NEURO_CELL_FIRST + 5 * row + column;
}

}  // namespace

CNeuroStatusDlg::CNeuroStatusDlg() : TemplateDialog(res::IDD_NEUROSTATUS) {}

// Expects m from 0 to kNeuroCells - 1, as it indexes the label tables unchecked. Cell 6 takes row
// label 6 / 4 = 1 and column label 6 % 4 = 2.
QString CNeuroStatusDlg::CellText(int m) {
  QString motor = platform::ToQString(kNeuroRowLabels[m / kNeuroColumns]);
  if (motor.endsWith(':')) {
    motor.chop(1);
  }
  return platform::ToQString(res::kNeuroCellText)
      .arg(motor, platform::ToQString(kNeuroColumnLabels[m % kNeuroColumns]));
}

QString CNeuroStatusDlg::CellName(int m) {
  const int points = GetNeuroPoints(m / kNeuroColumns, m % kNeuroColumns);
  return platform::ToQString(res::kCellName)
      .arg(CellText(m), platform::ToQString(res::PointsInWords(points)).arg(points));
}

// Clears both values together, since a cell worth 0 points and no cell at all differ only in
// m_nCell.
void CNeuroStatusDlg::Reset() {
  m_nPoints = 0;
  m_nCell = -1;
}

void CNeuroStatusDlg::OnCreateWindow() {
  platform::SetFixedColors(window(), res::kGridDialogColors);
  QList<QWidget*> cells;
  for (int row = 0; row < kNeuroRows; ++row) {
    for (int column = 0; column < kNeuroColumns; ++column) {
      QWidget* cell = GetDlgItem(CellId(row, column));
      if (cell == nullptr) {
        // A missing cell ends the set-up before m_keys is made; OnInitDialog then finds it null
        // and does nothing.
        return;
      }
      cell->setAccessibleName(CellName(row * kNeuroColumns + column));
      // The pressed-in cell is dark among the light ones.
      if (auto* button = qobject_cast<QAbstractButton*>(cell)) {
        // The palette is captured by value before any press, so releasing the button brings back
        // exactly its first colours.
        const QPalette normal = button->palette();
        QObject::connect(button, &QAbstractButton::toggled, button, [button, normal](bool on) {
          QPalette palette = normal;
          if (on) {
            const auto colour = [](res::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
              palette.setColor(group, QPalette::Button, colour(res::kChosenCellColors.background));
              palette.setColor(group, QPalette::ButtonText, colour(res::kChosenCellColors.text));
            }
          }
          button->setPalette(palette);
        });
      }
      cells << cell;
    }
  }
  // The grid is one tab stop; the arrows move the focus over its buttons and Space presses
  // the focused one in.
  m_keys = new platform::GridKeys(cells, kNeuroColumns, false, window());
}

// Each opening shows the cell confirmed last pressed in, with the focus on it, so that
// "Посчитать" keeps its points; with none, Tab reaches the grid at its first cell.
void CNeuroStatusDlg::OnInitDialog() {
  if (m_keys == nullptr) {
    return;
  }
  const bool chosen = m_nCell >= 0 && m_nCell < kNeuroCells;
  // The keyboard position is set even with nothing chosen, so that it does not stay on a cell from
  // an earlier opening.
  m_keys->setCurrent(chosen ? m_nCell : 0);
  if (!chosen) {
    return;
  }
  if (auto* cell = qobject_cast<QAbstractButton*>(
          GetDlgItem(CellId(m_nCell / kNeuroColumns, m_nCell % kNeuroColumns)))) {
    cell->setChecked(true);
    cell->setFocus(Qt::OtherFocusReason);
  }
}

// Stores the choice before the base class handles OK, so that the caller finds it when DoModal
// returns. With row 2, column 1 pressed, selected[9] is true and m_nCell becomes 9; with none
// pressed it becomes -1.
void CNeuroStatusDlg::OnOK() {
  std::array<bool, kNeuroCells> selected{};
  for (int row = 0; row < kNeuroRows; ++row) {
    for (int column = 0; column < kNeuroColumns; ++column) {
      const auto* cell = qobject_cast<const QAbstractButton*>(GetDlgItem(CellId(row, column)));
      selected[static_cast<std::size_t>(row * kNeuroColumns + column)] =
          cell != nullptr && cell->isChecked();
    }
  }
  m_nPoints = GetNeuroPointsOfSelection(selected);
  const auto pressed = std::find(selected.cbegin(), selected.cend(), true);
  m_nCell = pressed == selected.cend() ? -1 : static_cast<int>(pressed - selected.cbegin());
  TemplateDialog::OnOK();
}

}  // namespace triagon
