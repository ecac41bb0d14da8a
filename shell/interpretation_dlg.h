// The outcome table in a modal dialog: thirteen lines, bright green on grey. It takes no
// input and is not told the current total.
#pragma once

#include <QString>
#include <array>

#include "platform/template_dialog.h"

namespace triagon {

class CInterpretationDlg : public platform::TemplateDialog {
 public:
  CInterpretationDlg();

  // The lines as last shown: empty before the first opening.
  const std::array<QString, 13>& lines() const { return m_strLine; }

 protected:
  void OnInitDialog() override;

 private:
  // Member n - 1 goes to the static text 1200 + n (IDC_LINE_FIRST .. IDC_LINE_LAST).
  void UpdateData();

  std::array<QString, 13> m_strLine;
};

}  // namespace triagon
