// An outcome table in a modal dialog: up to thirteen lines, bright green on grey. It takes
// no input. It shows the title and lines its caller gives; a shorter table leaves the lines
// below it out and the dialog ends after its last line. The line of the band that holds the
// current total stands out in inverted colours.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "platform/template_dialog.h"

class QLabel;

namespace triagon {

class InterpretationDialog : public platform::TemplateDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxLines = 13;

  // `lines`: at most kMaxLines are shown; `currentRow`: the line (0-based) of the band that
  // holds the current total, -1 for none.
  InterpretationDialog(const QString& title, const QStringList& lines, int currentRow,
                       QWidget* parent = nullptr);

  // Line n (0-based) of the table.
  QLabel* line(int n) const { return m_lines[static_cast<std::size_t>(n)]; }

 protected:
  void prepareOpening() override;

 private:
  int m_shownLines;
  std::array<QLabel*, kMaxLines> m_lines{};
};

}  // namespace triagon
