#include "shell/interpretation_dlg.h"

#include <QDialog>
#include <QLabel>

#include "model/outcome_table.h"
#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "res/colors.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {

CInterpretationDlg::CInterpretationDlg() : TemplateDialog(res::IDD_INTERPRETATION) {}

void CInterpretationDlg::OnInitDialog() {
  QDialog* dialog = window();
  dialog->setWindowTitle(platform::ToQString(res::kInterpretationTitle));
  platform::SetFixedColors(dialog, res::kInterpretationColors);
  for (std::size_t i = 0; i < m_strLine.size(); ++i) {
    m_strLine[i] = platform::ToQString(OutcomeTable[i].lineText);
  }
  UpdateData();
}

void CInterpretationDlg::UpdateData() {
  for (int n = 1; n <= static_cast<int>(m_strLine.size()); ++n) {
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(res::IDC_LINE_FIRST + n - 1))) {
      label->setText(m_strLine[n - 1]);
    }
  }
}

}  // namespace triagon
