#include "forms/neuro_dialog.h"

#include <QAbstractButton>
#include <QPalette>

#include "forms/form_templates.h"
#include "model/neuro_table.h"
#include "platform/form_controls.h"
#include "platform/qt_text.h"
#include "res/colors.h"
#include "res/dialog_template.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

int CellId(int m) {
  return res::IDC_NEURO_CELL_FIRST + 5 * (m / kNeuroColumns) + m % kNeuroColumns;
}

std::int16_t CellPoints(int m) {
  return GetNeuroPoints(m / kNeuroColumns, m % kNeuroColumns);
}

// The pressed-in cell is dark among the light ones.
void DarkenWhenPressed(QAbstractButton* button) {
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

}  // namespace

// The grid is one tab stop; the arrows move the focus over its buttons and Space presses the
// focused one in.
NeuroDialog::NeuroDialog(QWidget* parent)
    : GridDialog(NeuroTemplate(), {res::IDOK, res::IDCANCEL},
                 {kNeuroCells, kNeuroColumns, CellId, CellPoints, cellText, false}, parent) {
  for (int m = 0; m < kNeuroCells; ++m) {
    QAbstractButton*& button = m_buttons[static_cast<std::size_t>(m)];
    platform::BindControl(*form(), CellId(m), button);
    DarkenWhenPressed(button);
  }
}

QString NeuroDialog::cellText(int m) {
  QString motor = platform::Translated("Neuro", kNeuroRowLabels[m / kNeuroColumns]);
  if (motor.endsWith(':')) {
    motor.chop(1);
  }
  return platform::Translated("Texts", res::kNeuroCellText)
      .arg(motor, platform::Translated("Neuro", kNeuroColumnLabels[m % kNeuroColumns]));
}

QString NeuroDialog::cellName(int m) {
  return cellNameOf(cellText(m), CellPoints(m));
}

// Each opening shows the cell confirmed last pressed in, with the focus on it, so that
// "Посчитать" keeps its points; with none, Tab reaches the grid at its first cell.
void NeuroDialog::prepareOpening() {
  GridDialog::prepareOpening();
  if (!hasChoice()) {
    return;
  }
  QAbstractButton* cell = m_buttons[static_cast<std::size_t>(chosen().cell)];
  cell->setChecked(true);
  cell->setFocus(Qt::OtherFocusReason);
}

void NeuroDialog::accept() {
  int pressed = -1;
  for (int m = 0; m < kNeuroCells && pressed < 0; ++m) {
    if (m_buttons[static_cast<std::size_t>(m)]->isChecked()) {
      pressed = m;
    }
  }
  setChosen(pressed);
  GridDialog::accept();
}

}  // namespace triagon
