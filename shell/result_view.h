// The strip across the top of the main window: the active scale's name ("Apache III:" at
// start), the total in yellow on black, and the button that opens the scale's outcome table.
// It computes nothing; SetScore is the one way a new total reaches the screen.
#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>

#include "platform/form_view.h"
#include "shell/interpretation_dlg.h"
#include "shell/scales.h"

namespace triagon {

class CResultView : public platform::FormView {
  Q_OBJECT

 public:
  explicit CResultView(QWidget* parent = nullptr);

  // Stores the total and shows it as printf's "%.*g" with precision 6, with a full stop.
  void SetScore(float value);
  float score() const { return m_fScore; }

  // The scale whose totals follow: its caption before the total (also the total's name for
  // screen readers) and its outcome table, with the line of the total's band marked. The
  // first scale's until set.
  void setScale(const ScaleDescription& scale);
  QString caption() const;

  CInterpretationDlg& interpretationDialog() { return m_dlgInterpretation; }

  // The least width and the height that the bar's content needs in a bar `width` pixels
  // wide: one row where the button fits beside the total (moved left as far as the total
  // where the bar is narrower than the template), else the button on a second row.
  QSize ContentSize(int width) const;

  void OnInitialUpdate() override { UpdateData(); }

 protected:
  // Enter anywhere in the bar presses its default button.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnInterpretation();
  // The button's place in a bar `width` pixels wide, and the content's least size there.
  QRect ButtonPlace(int width, QSize* content) const;
  void UpdateData();

  float m_fScore = 0;
  QRect m_labelPlace;
  QRect m_scorePlace;
  QRect m_buttonPlace;
  CInterpretationDlg m_dlgInterpretation;
  const ScaleDescription* m_scale = &kScaleDescriptions[0];
};

}  // namespace triagon
