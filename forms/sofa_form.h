// The SOFA form: eleven sliders with their value texts, the respiratory support as a check box,
// the Glasgow components as three choice lists, the derived PaO2/FiO2 and Glasgow coma score,
// and each organ system's points in a column with the total below them. Each control writes its
// finding into the form's SOFA record; a value can also be typed, or set to not measured
// (platform/value_editor.h). Every change scores the record (ScoreSofa), shows the result on
// the form and announces the total (totalChanged).
#pragma once

#include <array>

#include "forms/systems_form.h"
#include "model/patient_record.h"
#include "model/sofa_score.h"

class QCheckBox;

namespace triagon {

// The form's controls, bound once to the template's.
struct SofaFormUi {
  // Each input's slider and value field, in the order of SofaInput.
  std::array<platform::TrackBar*, kSofaInputCount> sliders{};
  std::array<QLineEdit*, kSofaInputCount> values{};
  QCheckBox* support = nullptr;
  std::array<QComboBox*, kGlasgowComponentCount> glasgowLists{};  // eye, verbal, motor
  // The derived values.
  QLineEdit* pfRatio = nullptr;
  QLineEdit* glasgow = nullptr;
  // Each organ system's points under their heading, in the order of SofaSystem, and the total.
  std::array<QLineEdit*, kSofaSystemCount> points{};
  QLabel* pointsHeading = nullptr;
  QLineEdit* total = nullptr;
};

// The SOFA findings of `patient` for the report, each system's points and the total, in `units`,
// each value another form offers said to be from there:
// made from the record alone, so that a report holds them also where the form was never made.
ReportSection SofaReport(const PatientRecord& patient, UnitSystem units);

class SofaForm : public SystemsForm {
  Q_OBJECT

 public:
  explicit SofaForm(QWidget* parent = nullptr);

  bool isAtStart() const override;
  void showPatient() override;
  ReportSection report() const override;

  const SofaFormUi& ui() const { return m_ui; }
  platform::TrackBar* slider(SofaInput input) const;
  QComboBox* glasgowList(int component) const;  // 0 eye, 1 verbal, 2 motor
  platform::ValueEditor* valueEditor(SofaInput input) const;

  // The SOFA part of the record the form shows and writes.
  const SofaRecord& sofaRecord() const { return patient().sofa; }
  // Shows `record` on every control anew and announces its total.
  void setSofaRecord(const SofaRecord& record);

 protected:
  // A row is a SofaInput. Its value text is its value and unit in the form's units, or
  // "не измерено".
  KeptScaleId scaleId() const override { return KeptScaleId::Sofa; }
  QString rowText(int row) const override;
  QString rowUnit(int row) const override;
  int rowPosition(int row) const override;
  void rowMoved(int row) override;
  void rowTyped(int row, const QString& text) override;
  void rowNotMeasured(int row) override;
  void setGuidance() override;

 private:
  void bindControls();
  // The finding of row `row` to write, in the patient's record.
  SofaFinding& finding(int row) { return sofa().values[static_cast<std::size_t>(row)]; }
  // The same as shown and scored, another form's value where it offers one.
  const SofaFinding& shownFinding(int row) const {
    return shown().sofa.values[static_cast<std::size_t>(row)];
  }
  void updateScore();

  SofaRecord& sofa() const { return patient().sofa; }

  SofaFormUi m_ui;
};

}  // namespace triagon
