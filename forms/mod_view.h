// The MOD form in the lower pane: eight sliders with their value texts, the Glasgow
// components as three choice lists, the derived values (PaO2/FiO2, the pressure-adjusted
// heart rate, the Glasgow coma score) and each organ system's points in a column, the total
// below them. Every change of an input builds a ModSheet from the controls, scores it and
// shows the result on the form, then announces the total (totalChanged).
#pragma once

#include "model/mod_score.h"
#include "shell/score_form.h"

class QComboBox;
class QLineEdit;

namespace triagon {

namespace platform {
class TrackBar;
}

class ModView : public CScoreForm {
  Q_OBJECT

 public:
  explicit ModView(QWidget* parent = nullptr);

  // Set-up at the first initial update only: the sliders' scales, bands and healthy start
  // values, the best Glasgow responses; then the texts and the first total (0).
  void OnInitialUpdate() override;

  // The inputs on screen, as the total is computed from them.
  ModSheet modSheet() const;

  bool IsStartState() const override;
  void ResetToStart() override;
  ReportSection Report() const override;
  // Shows or hides the points column with its heading; the total stays.
  void SetPointsVisible(bool visible) override;

  platform::TrackBar* slider(ModInput input) const;
  QComboBox* glasgowList(int component) const;  // 0 eye, 1 verbal, 2 motor
  QLineEdit* field(int id) const;

 private:
  void updateScore();
  void startInputs();

  bool m_initialized = false;
};

}  // namespace triagon
