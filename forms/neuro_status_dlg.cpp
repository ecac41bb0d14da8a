#include "forms/neuro_status_dlg.h"

#include <QAbstractButton>
#include <QDialog>
#include <array>

#include "model/neuro_table.h"
#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "res/colors.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

int CellId(int row, int column) {
  return res::IDC_NEURO_CELL_FIRST + 5 * row + column;
}

}  // namespace

CNeuroStatusDlg::CNeuroStatusDlg() : TemplateDialog(res::IDD_NEUROSTATUS) {}

void CNeuroStatusDlg::OnInitDialog() {
  platform::SetFixedColors(window(), res::kGridDialogColors);
  for (int row = 0; row < kNeuroRows; ++row) {
    for (int column = 0; column < kNeuroColumns; ++column) {
      if (auto* cell = qobject_cast<QAbstractButton*>(GetDlgItem(CellId(row, column)))) {
        cell->setAccessibleName(platform::ToQString(res::kNeuroCellName)
                                    .arg(platform::ToQString(kNeuroRowLabels[row]),
                                         platform::ToQString(kNeuroColumnLabels[column]),
                                         cell->text()));
      }
    }
  }
}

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
  TemplateDialog::OnOK();
}

}  // namespace triagon
