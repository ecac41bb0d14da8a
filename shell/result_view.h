// The strip across the top of the main window: the active scale's name ("Apache III:" at
// start), the total in yellow on black, and the button that opens the scale's outcome table.
// It computes nothing; SetScore is the one way a new total reaches the screen.
#pragma once

#include <QStringList>

#include "platform/form_view.h"
#include "shell/interpretation_dlg.h"

namespace triagon {

class CResultView : public platform::FormView {
  Q_OBJECT

 public:
  explicit CResultView(QWidget* parent = nullptr);

  // Stores the total and shows it as printf's "%.*g" with precision 6, with a full stop.
  void SetScore(float value);
  float score() const { return m_fScore; }

  // The scale whose totals follow: its name before the total (also the total's name for
  // screen readers) and the title and lines of its outcome table.
  void setScale(const QString& caption, const QString& tableTitle, const QStringList& tableLines);
  QString caption() const;

  CInterpretationDlg& interpretationDialog() { return m_dlgInterpretation; }

  void OnInitialUpdate() override { UpdateData(); }

 protected:
  // Enter anywhere in the bar presses its default button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnInterpretation();
  void UpdateData();

  float m_fScore = 0;
  CInterpretationDlg m_dlgInterpretation;
};

}  // namespace triagon
