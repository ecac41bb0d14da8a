/*
 * Fills the labels of a dialog template with the caller's lines, turns the colours of one round
 * and drops the unused ones. The constructor binds the labels, sets texts and colours and hides
 * those past the table. prepareOpening then trims the height, which needs m_shownLines and m_lines
 * as the constructor left them.
 */
#include "shell/interpretation_dialog.h"

#include <QLabel>

#include "platform/form_controls.h"
#include "platform/qt_text.h"
#include "res/colors.h"
#include "res/dialog_template.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

constexpr int kLineIds[InterpretationDialog::kMaxLines] = {
    res::IDC_LINE_FIRST,     res::IDC_LINE_FIRST + 1,  res::IDC_LINE_FIRST + 2,
    res::IDC_LINE_FIRST + 3, res::IDC_LINE_FIRST + 4,  res::IDC_LINE_FIRST + 5,
    res::IDC_LINE_FIRST + 6, res::IDC_LINE_FIRST + 7,  res::IDC_LINE_FIRST + 8,
    res::IDC_LINE_FIRST + 9, res::IDC_LINE_FIRST + 10, res::IDC_LINE_FIRST + 11,
    res::IDC_LINE_LAST};

}  // namespace

// m_shownLines is the smaller of the table's size and kMaxLines: 5 lines give 5, 20 give 13. Every
// later index into `lines` and m_lines rests on it.
InterpretationDialog::InterpretationDialog(const QString& title, const QStringList& lines,
                                           int currentRow, QWidget* parent)
    : TemplateDialog(res::GetDialogTemplate(res::IDD_INTERPRETATION), {}, parent),
      m_shownLines(static_cast<int>(std::min<qsizetype>(lines.size(), kMaxLines))) {
  platform::BindControls(*form(), kLineIds, m_lines);
  setWindowTitle(title);
  platform::SetFixedColors(this, res::kInterpretationColors);
  for (int n = 0; n < kMaxLines; ++n) {
    m_lines[static_cast<std::size_t>(n)]->setText(n < m_shownLines ? lines[n] : QString());
  }
  if (currentRow >= 0 && currentRow < m_shownLines) {
    // Green on grey turned round: grey on green, across the whole line.
    QLabel* current = line(currentRow);
    const res::FixedColors& colors = res::kInterpretationColors;
    platform::SetFixedColors(current, {colors.background, colors.text});
    current->setAccessibleDescription(platform::Translated("Texts", res::kCurrentOutcome));
  }
  for (int n = m_shownLines; n < kMaxLines; ++n) {
    line(n)->hide();
  }
}

// A shorter table: the dialog ends where the line after its last would stand.
void InterpretationDialog::prepareOpening() {
  // With 8 lines shown, line(8), the hidden ninth, gives the height; hiding does not clear its
  // geometry. A full table must skip this, as line(13) lies outside the array.
  if (m_shownLines < kMaxLines) {
    setFixedSize(width(), line(m_shownLines)->geometry().bottom() + 1);
  }
}

}  // namespace triagon
