// The strip across the top of the main window: "Apache III:", the total in yellow on black,
// and the button that opens the outcome table. It computes nothing; SetScore is the one way
// a new total reaches the screen.
#pragma once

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
