// An outcome table in a modal dialog: up to thirteen lines, bright green on grey. It takes
// no input. It shows the APACHE III table until it is given another (setTable); a shorter
// table leaves the lines below it out and the dialog ends after its last line. The line of
// the band that holds the current total (setCurrentRow) stands out in inverted colours.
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

  // The line (0-based) of the band that holds the current total; -1 for none.
  void setCurrentRow(int row) { m_currentRow = row; }
  int currentRow() const { return m_currentRow; }

  // The lines as last shown: empty before the first opening.
  const std::array<QString, kMaxLines>& lines() const { return m_strLine; }

 protected:
  void OnInitDialog() override;

 private:
  // Member n - 1 goes to the static text 1200 + n (IDC_LINE_FIRST .. IDC_LINE_LAST).
  void UpdateData();

  QString m_title;
  QStringList m_table;
  int m_currentRow = -1;
  std::array<QString, kMaxLines> m_strLine;
};

}  // namespace triagon
