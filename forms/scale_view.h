// The form in the lower pane that gathers every input: fifteen sliders with their value
// texts, the acid-base and neurological buttons, the age and chronic-health lists, and the
// diagnosis list of the chosen patient group. Every change of an input builds a fresh
// ScoreSheet from the controls, computes the total and announces it (totalChanged); the
// form does not know who shows it. Beside each finding stand the points it adds, from the
// model's ComputeScorePoints of the same sheet.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/diagnosis_catalogue.h"
#include "model/physiology_variables.h"
#include "model/score_sheet.h"
#include "shell/score_form.h"

class QComboBox;
class QListWidget;

namespace triagon {

namespace platform {
class TrackBar;
}
class CAcidBaseDlg;
class CNeuroStatusDlg;

class CScaleView : public CScoreForm {
  Q_OBJECT

 public:
  explicit CScaleView(QWidget* parent = nullptr);
  ~CScaleView() override;

  // Set-up at the first initial update only: slider positions and bands, the lists' points,
  // the non-operated diagnosis list; then the value texts and the first total.
  void OnInitialUpdate() override;

  // The inputs on screen, as the total is computed from them.
  ScoreSheet BuildScoreSheet() const;

  bool IsStartState() const override;
  void ResetToStart() override;
  ReportSection Report() const override;
  void SetPointsVisible(bool visible) override;

  platform::TrackBar* slider(VariableId id) const;
  CAcidBaseDlg& acidBaseDialog() const { return *m_pAcidBaseDlg; }
  CNeuroStatusDlg& neuroStatusDialog() const { return *m_pNeuroStatusDlg; }

 private:
  void OnCustomDrawSlider(VariableId id);
  void OnAcidBaseClicked();
  void OnNeuroClicked();
  void ShowGridPoints(int button, std::int16_t points);
  // A grid button's caption, the points it holds or none, and its name for screen readers:
  // its finding and the points in words, or "не выбрано".
  void ShowGridCaption(int button, std::optional<std::int16_t> points);
  void OnSelChange();
  void OnNonOperatedClicked();
  void OnOperatedClicked();
  void FillDiagnosisList(PatientGroup group);
  void RecomputeTotal();
  void UpdateData();
  void StartInputs();
  void ShowPoints(const ScoreSheet& sheet);

  QComboBox* combo(int id) const;
  QListWidget* diagnosisList() const;

  std::unique_ptr<CAcidBaseDlg> m_pAcidBaseDlg;
  std::unique_ptr<CNeuroStatusDlg> m_pNeuroStatusDlg;
  std::array<QString, kVariableCount> m_strValue;
  bool m_bInitialized = false;
  // The group whose diagnoses the list holds.
  PatientGroup m_listedGroup = PatientGroup::NonOperated;
};

}  // namespace triagon
