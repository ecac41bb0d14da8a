// The strip across the top of the main window: the active scale's name ("Apache III:" at
// start), the total in yellow on black, and the button that opens the scale's outcome table.
// It computes nothing; setScore is the one way a new total reaches the screen.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include "platform/form_view.h"
#include "shell/interpretation_dialog.h"
#include "shell/scales.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace triagon {

class ResultBar : public platform::FormView {
  Q_OBJECT

 public:
  explicit ResultBar(QWidget* parent = nullptr);

  // Stores the total and shows it as printf's "%.*g" with precision 6, with a full stop; how it
  // is made, where given, is the total's tooltip and what screen readers say of it.
  void setScore(float value, const QString& explained = {});
  float score() const { return m_score; }

  // The scale whose totals follow: its caption before the total (also the total's name for
  // screen readers) and its outcome table, with the line of the total's band marked. The
  // first scale's until set.
  void setScale(const ScaleDescription& scale);
  QString caption() const;

  // Opens the scale's outcome table, with the line of the total's band marked.
  void showOutcomeTable();
  // The outcome table while it is open; null otherwise.
  InterpretationDialog* interpretationDialog() const { return m_interpretation.data(); }
  // The title and lines of the scale's outcome table.
  QString tableTitle() const;
  QStringList tableLines() const { return m_scale->outcomeLines(); }

  // The least width and the height that the bar's content needs in a bar `width` pixels
  // wide: one row where the button fits beside the total (moved left as far as the total
  // where the bar is narrower than the template), else the button on a second row.
  QSize contentSize(int width) const;

  // The field that shows the total.
  QLineEdit* scoreField() const { return m_scoreField; }

 protected:
  // Enter anywhere in the bar presses its default button.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The button's place in a bar `width` pixels wide, and the content's least size there.
  QRect buttonPlace(int width, QSize* content) const;
  // Writes the stored total into its field.
  void showScore();

  QLabel* m_caption = nullptr;
  QLineEdit* m_scoreField = nullptr;
  QPushButton* m_button = nullptr;
  float m_score = 0;
  QRect m_labelPlace;
  QRect m_scorePlace;
  QRect m_buttonPlace;
  QPointer<InterpretationDialog> m_interpretation;
  const ScaleDescription* m_scale = nullptr;  // set at once
};

}  // namespace triagon
