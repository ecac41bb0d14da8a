/*
 * Keeps a title, a table and a marked row as members and carries them to the dialog's controls
 * each time it is initialised. The constructor stores the APACHE III lines, and setTable can
 * replace them. The controls are touched in OnInitDialog alone, so setTable and setCurrentRow take
 * effect at the next opening.
 */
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

CInterpretationDlg::CInterpretationDlg() : TemplateDialog(res::IDD_INTERPRETATION) {
  QStringList lines;
  for (const OutcomeRow& row : OutcomeTable) {
    lines << platform::ToQString(row.lineText);
  }
  setTable(platform::ToQString(res::kInterpretationTitle), lines);
}

void CInterpretationDlg::setTable(const QString& title, const QStringList& lines) {
  m_title = title;
  // The cut to kMaxLines keeps every index and control id derived from m_table.size() in range.
  // m_currentRow is left as it was; one beyond the new table marks nothing.
  m_table = lines.mid(0, kMaxLines);
}

void CInterpretationDlg::OnInitDialog() {
  QDialog* dialog = window();
  dialog->setWindowTitle(m_title);
  platform::SetFixedColors(dialog, res::kInterpretationColors);
  // All members are written, blank past the table's end, so no text of a longer earlier table
  // remains.
  for (std::size_t i = 0; i < m_strLine.size(); ++i) {
    m_strLine[i] = i < static_cast<std::size_t>(m_table.size()) ? m_table[static_cast<qsizetype>(i)]
                                                                : QString();
  }
  UpdateData();
  if (m_currentRow >= 0 && m_currentRow < m_table.size()) {
    if (auto* line = qobject_cast<QLabel*>(GetDlgItem(res::IDC_LINE_FIRST + m_currentRow))) {
      // Green on grey turned round: grey on green, across the whole line.
      const res::FixedColors& colors = res::kInterpretationColors;
      platform::SetFixedColors(line, {colors.background, colors.text});
      line->setAccessibleDescription(platform::ToQString(res::kCurrentOutcome));
    }
  }
  // A shorter table: the dialog ends where the line after its last would stand.
  if (m_table.size() < kMaxLines) {
    const QWidget* after = GetDlgItem(res::IDC_LINE_FIRST + static_cast<int>(m_table.size()));
    // n counts from 1: with 8 lines it runs from 9 to 13 and hides the controls IDC_LINE_FIRST + 8
    // to + 12.
    for (int n = static_cast<int>(m_table.size()) + 1; n <= kMaxLines; ++n) {
      if (QWidget* line = GetDlgItem(res::IDC_LINE_FIRST + n - 1)) {
        line->hide();
      }
    }
    if (after != nullptr) {
      dialog->setFixedSize(dialog->width(), after->geometry().bottom() + 1);
    }
  }
}

// Copies one way, from m_strLine to the labels; an id without a QLabel is skipped.
void CInterpretationDlg::UpdateData() {
  for (int n = 1; n <= static_cast<int>(m_strLine.size()); ++n) {
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(res::IDC_LINE_FIRST + n - 1))) {
      label->setText(m_strLine[n - 1]);
    }
  }
}

}  // namespace triagon
