// The MOD form in the lower pane: eight sliders with their value texts, the Glasgow
// components as three choice lists, the derived values (PaO2/FiO2, the pressure-adjusted
// heart rate, the Glasgow coma score) and each organ system's points in a column, the total
// below them. Each control writes its finding into the patient record's MOD part; a value
// can also be typed, or set to not measured (platform/value_editor.h). Every change scores
// the record (ScoreMod), shows the result on the form and announces the total
// (totalChanged).
#pragma once

#include <array>

#include "forms/systems_form.h"
#include "model/mod_score.h"

namespace triagon {

// The form's controls, bound once to the template's.
struct ModFormUi {
  // Each input's slider and value field, in the order of ModInput.
  std::array<platform::TrackBar*, kModInputCount> sliders{};
  std::array<QLineEdit*, kModInputCount> values{};
  std::array<QComboBox*, kGlasgowComponentCount> glasgowLists{};  // eye, verbal, motor
  // The derived values.
  QLineEdit* pfRatio = nullptr;
  QLineEdit* par = nullptr;
  QLineEdit* glasgow = nullptr;
  // Each organ system's points under their heading, in the order of ModSystem, and the total.
  std::array<QLineEdit*, kModSystemCount> points{};
  QLabel* pointsHeading = nullptr;
  QLineEdit* total = nullptr;
};

// The MOD findings of `patient` for the report (a value another form offers said to be from
// there), with their points and the total, in `units`: made
// from the record alone, so that a report holds them also where the form was never made.
ReportSection ModReport(const PatientRecord& patient, UnitSystem units);

class ModForm : public SystemsForm {
  Q_OBJECT

 public:
  explicit ModForm(QWidget* parent = nullptr);

  bool isAtStart() const override;
  void showPatient() override;
  ReportSection report() const override;

  const ModFormUi& ui() const { return m_ui; }
  platform::TrackBar* slider(ModInput input) const;
  QComboBox* glasgowList(int component) const;  // 0 eye, 1 verbal, 2 motor
  platform::ValueEditor* valueEditor(ModInput input) const;

 protected:
  // A row is a ModInput. Its value text is its whole value and unit in the form's units, or
  // "не измерено".
  KeptScaleId scaleId() const override { return KeptScaleId::Mod; }
  QString rowText(int row) const override;
  QString rowUnit(int row) const override;
  int rowPosition(int row) const override;
  void rowMoved(int row) override;
  void rowTyped(int row, const QString& text) override;
  void rowNotMeasured(int row) override;
  void setGuidance() override;

 private:
  void bindControls();
  ModRecord& record() const { return patient().mod; }
  // The finding of row `row` to write, in the patient's record.
  Finding& finding(int row) const;
  // The same as shown and scored, another form's value where it offers one.
  const Finding& shownFinding(int row) const {
    return shown().mod.values[static_cast<std::size_t>(row)];
  }
  void updateScore();

  ModFormUi m_ui;
};

}  // namespace triagon
