#include "forms/acid_base_dlg.h"

#include <QDialog>
#include <QWidget>

#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "res/colors.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {

CAcidBaseDlg::CAcidBaseDlg() : TemplateDialog(res::IDD_ACIDBASE) {}

QString CAcidBaseDlg::CellText(int k) {
  return platform::ToQString(res::kAcidBaseCellText)
      .arg(platform::ToQString(kAcidBaseRowLabels[k / kAcidBaseColumns]),
           platform::ToQString(kAcidBaseColumnLabels[k % kAcidBaseColumns]));
}

QString CAcidBaseDlg::CellName(int k) {
  const int points = GetAcidBasePoints(k);
  return platform::ToQString(res::kCellName)
      .arg(CellText(k), platform::ToQString(res::PointsInWords(points)).arg(points));
}

void CAcidBaseDlg::Reset() {
  m_nPoints = 0;
  m_nCell = -1;
}

int CAcidBaseDlg::CellAt(const std::array<QRect, kAcidBaseCells>& cells, QPoint point) {
  for (int k = 0; k < kAcidBaseCells; ++k) {
    const QRect& r = cells[static_cast<std::size_t>(k)];
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    if (r.x() <= point.x() && point.x() <= right && r.y() <= point.y() && point.y() <= bottom) {
      return k;
    }
  }
  return -1;
}

void CAcidBaseDlg::OnInitDialog() {
  QDialog* dialog = window();
  platform::SetFixedColors(dialog, res::kGridDialogColors);
  // The frames and labels take no mouse input: a double-click falls through to the dialog,
  // which finds the cell by geometry alone.
  for (QWidget* child : dialog->findChildren<QWidget*>()) {
    if (child != GetDlgItem(res::IDCANCEL) && child->parentWidget() != dialog) {
      child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  }
  for (int k = 0; k < kAcidBaseCells; ++k) {
    if (QWidget* cell = GetDlgItem(res::IDC_CELL_FIRST + k)) {
      cell->setAccessibleName(CellName(k));
    }
  }
}

void CAcidBaseDlg::OnLButtonDblClk(QPoint point) {
  std::array<QRect, kAcidBaseCells> cells{};
  for (int k = 0; k < kAcidBaseCells; ++k) {
    if (const QWidget* cell = GetDlgItem(res::IDC_CELL_FIRST + k)) {
      cells[static_cast<std::size_t>(k)] = cell->geometry();
    }
  }
  const int k = CellAt(cells, point);
  if (k < 0) {
    return;  // no cell there: the dialog stays open and the points stay as they were
  }
  m_nPoints = GetAcidBasePoints(k);
  m_nCell = k;
  TemplateDialog::OnOK();
}

}  // namespace triagon
