// The APACHE III form in the lower pane: fifteen sliders with their value texts, the
// acid-base and neurological buttons, the age and chronic-health lists, and the diagnosis
// list of the chosen patient group. Each control writes its one finding into the patient
// record's APACHE III part; a value can also be typed, or set to not measured
// (platform/value_editor.h). Every change scores the record (ScoreApache), shows the points
// beside each finding and announces the total (totalChanged); the form does not know who
// shows it.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "forms/finding_row.h"
#include "forms/score_form.h"
#include "model/diagnosis_catalogue.h"
#include "model/patient_record.h"
#include "model/physiology_variables.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace triagon {

namespace platform {
class TrackBar;
class ValueEditor;
}  // namespace platform
class AcidBaseDialog;
class GridDialog;
class NeuroDialog;

// The form's controls, bound once to the template's.
struct ApacheFormUi {
  // Each finding's slider, value field and points, in the order of kAllVariables.
  std::array<platform::TrackBar*, kVariableCount> sliders{};
  std::array<QLineEdit*, kVariableCount> values{};
  std::array<QLabel*, kVariableCount> points{};
  QPushButton* acidBase = nullptr;  // opens the acid-base grid and shows its points
  QPushButton* neuro = nullptr;     // opens the neurological grid and shows its points
  QComboBox* age = nullptr;
  QComboBox* chronic = nullptr;
  QListWidget* diagnosis = nullptr;
  QRadioButton* nonOperated = nullptr;
  QRadioButton* operated = nullptr;
  QLabel* agePoints = nullptr;
  QLabel* chronicPoints = nullptr;
  QLabel* diagnosisWeight = nullptr;
};

class ApacheForm : public ScoreForm {
  Q_OBJECT

 public:
  explicit ApacheForm(QWidget* parent = nullptr);
  ~ApacheForm() override;

  bool isAtStart() const override;
  void showPatient() override;
  void retranslate() override;
  ReportSection report() const override;
  void setPointsVisible(bool visible) override;

  const ApacheFormUi& ui() const { return m_ui; }
  platform::TrackBar* slider(VariableId id) const;
  platform::ValueEditor* valueEditor(VariableId id) const;
  // The grid dialogs, made at their first use and kept, their choice as the record's.
  AcidBaseDialog& acidBaseDialog() const;
  NeuroDialog& neuroDialog() const;

 protected:
  void showUnits() override;

 private:
  void setGuidance();
  ApacheRecord& apache() const { return patient().apache; }
  // The finding to write, in the patient's record.
  Finding& finding(VariableId id) const;
  // The same as shown and scored, another form's value where it offers one.
  const Finding& shownFinding(VariableId id) const {
    return shown().apache.physiology[static_cast<std::size_t>(VariableIndex(id))];
  }
  // After finding `id` was written: shared where SOFA takes it by the same rule, shown, and the
  // total shown anew.
  void findingChanged(VariableId id);
  FindingRow& row(VariableId id) { return m_rows[static_cast<std::size_t>(VariableIndex(id))]; }
  const FindingRow& row(VariableId id) const {
    return m_rows[static_cast<std::size_t>(VariableIndex(id))];
  }
  // The value text of a finding: as FindingText writes it in the form's units, or
  // "не измерено".
  QString valueText(VariableId id) const;
  void showValue(VariableId id);
  void onSliderMoved(VariableId id);
  void onValueTyped(VariableId id, const QString& text);
  void onNotMeasured(VariableId id);
  void bindControls();
  // A grid button opens its dialog; the choice it ends with goes to the record.
  void chooseAcidBase();
  void chooseNeuro();
  // Opens `dialog`; what it keeps goes to `cell` of the record and its points to `button`.
  void chooseOnGrid(GridDialog& dialog, int& cell, QPushButton* button);
  void showGridPoints(QPushButton* button, std::int16_t points);
  // A grid button's caption, the points it holds or none, and its name for screen readers:
  // its finding and the points in words, or "не выбрано".
  void showGridCaption(QPushButton* button, std::optional<std::int16_t> points);
  // The other group refills the list with no row chosen; the group shown changes nothing.
  void setGroup(PatientGroup group);
  void fillDiagnosisList(PatientGroup group);
  // The shown record made anew after a choice, and the points and total shown.
  void recomputeTotal();
  // The points and total of the shown record.
  void showTotal();
  void showPoints(const ApacheScore& score);

  ApacheFormUi m_ui;
  mutable QPointer<AcidBaseDialog> m_acidBaseDialog;
  mutable QPointer<NeuroDialog> m_neuroDialog;
  // Each finding's slider and value field, in the order of kAllVariables.
  std::vector<FindingRow> m_rows;
  // The points each points label shows (none where nothing is chosen): a slider step
  // rewrites only the label whose points changed.
  QHash<const QLabel*, std::optional<long long>> m_shownPoints;
};

}  // namespace triagon
