// An outcome table in a modal dialog: up to thirteen lines, bright green on grey. It takes
// no input and is not told the current total. It shows the APACHE III table until it is
// given another (setTable); a shorter table leaves the lines below it out and the dialog
// ends after its last line.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "platform/template_dialog.h"

namespace triagon {

class CInterpretationDlg : public platform::TemplateDialog {
 public:
  static constexpr int kMaxLines = 13;

  CInterpretationDlg();

  // The title and the lines (at most kMaxLines) of the next openings.
  void setTable(const QString& title, const QStringList& lines);
  const QString& title() const { return m_title; }

  // The lines as last shown: empty before the first opening.
  const std::array<QString, kMaxLines>& lines() const { return m_strLine; }

 protected:
  void OnInitDialog() override;

 private:
  // Member n - 1 goes to the static text 1200 + n (IDC_LINE_FIRST .. IDC_LINE_LAST).
  void UpdateData();

  QString m_title;
  QStringList m_table;
  std::array<QString, kMaxLines> m_strLine;
};

}  // namespace triagon
