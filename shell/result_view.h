// The strip across the top of the main window: the active scale's name ("Apache III:" at
// start), the total in yellow on black, and the button that opens the scale's outcome table.
// It computes nothing; SetScore is the one way a new total reaches the screen.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>

#include "platform/form_view.h"
#include "shell/interpretation_dialog.h"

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

  // Opens the outcome table of the scale, with the band of the total marked.
  void openInterpretation();
  // The outcome table while it is open; null otherwise.
  InterpretationDialog* interpretationDialog() const { return m_interpretation.data(); }
  // The title and lines of the scale's outcome table; the APACHE III table until the scale
  // changes.
  const QString& tableTitle() const { return m_tableTitle; }
  const QStringList& tableLines() const { return m_tableLines; }

  // The outcome line of a total's band, for the interpretation dialog to mark (-1: none);
  // the APACHE III table's until the scale changes.
  void setOutcomeRowOf(std::function<int(float)> rowOf) { m_outcomeRowOf = std::move(rowOf); }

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
  // The button's place in a bar `width` pixels wide, and the content's least size there.
  QRect ButtonPlace(int width, QSize* content) const;
  void UpdateData();

  float m_fScore = 0;
  QRect m_labelPlace;
  QRect m_scorePlace;
  QRect m_buttonPlace;
  QString m_tableTitle;
  QStringList m_tableLines;
  QPointer<InterpretationDialog> m_interpretation;
  std::function<int(float)> m_outcomeRowOf;
};

}  // namespace triagon
