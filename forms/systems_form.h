// What the MOD and SOFA forms share: a score of organ systems whose findings stand one a row,
// each a slider on its scale's range and normal band with a value field beside it that is
// typed in or set to not measured; the Glasgow components on three choice lists; each system's
// points in a column under a heading, with the total below. A form names its rows by number (its
// inputs in order) and says what each row shows and does; this class keeps the rows' texts,
// units and the points column in step.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/finding_row.h"
#include "forms/score_form.h"
#include "model/mod_score.h"
#include "model/scale_records.h"
#include "model/shown_units.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace triagon {

namespace platform {
class TrackBar;
class ValueEditor;
}  // namespace platform

using GlasgowLists = std::array<QComboBox*, kGlasgowComponentCount>;

// The Glasgow component `component` (0 eye, 1 verbal, 2 motor) of a record that holds the three.
template <typename Record>
int& GlasgowComponentOf(Record& record, int component) {
  return component == 0   ? record.eyeOpening
         : component == 1 ? record.verbalResponse
                          : record.motorResponse;
}

class SystemsForm : public ScoreForm {
  Q_OBJECT

 public:
  using ScoreForm::ScoreForm;

  void retranslate() override;
  // Shows or hides the points column with its heading; the total stays.
  void setPointsVisible(bool visible) override;

 protected:
  // The rows' sliders (ids `sliderIds`) and value fields, in input order: each slider on its
  // scale, narrowing in a small pane, its moves and its field's typing sent to the row's handlers.
  template <typename Scale, std::size_t N>
  void makeRows(std::span<const int> sliderIds, const std::array<platform::TrackBar*, N>& sliders,
                const std::array<QLineEdit*, N>& fields, const std::array<Scale, N>& scales) {
    std::array<SliderScale, N> rowScales{};
    for (std::size_t i = 0; i < N; ++i) {
      rowScales[i] = {scales[i].minValue, scales[i].maxValue, scales[i].pageStep,
                      scales[i].normalLow, scales[i].normalHigh};
    }
    makeScaledRows(sliderIds, sliders, fields, rowScales);
  }
  // The Glasgow lists: each choice's score as its item data; `chosen` is told the component and
  // its score on every change (no choice is held to the lowest score).
  void makeGlasgowLists(const GlasgowLists& lists,
                        std::function<void(int component, int score)> chosen);
  // The points column: centred under its heading, each named by its system (`systemNames`,
  // translated in `context`) for screen readers.
  void makePointsColumn(std::span<QLineEdit* const> points, QLabel* heading, QLineEdit* total,
                        const char* context, std::span<const std::string_view> systemNames);

  // Each row's slider at its finding's position (rowPosition), without a signal, any typing in
  // its field ended, and its value text shown, as offered by another form where it is.
  void showRows();
  // The value text of one row, or of each, beside its slider and as the slider's value for
  // screen readers; a field being typed in keeps what is typed.
  void showValue(int row);
  void showValues();
  // The lists at the three scores, without a signal.
  void showGlasgow(int eyeOpening, int verbalResponse, int motorResponse);
  void showUnits() override;

  platform::TrackBar* rowSlider(int row) const;
  platform::ValueEditor* rowEditor(int row) const;
  // Ends typing in row `row`'s field, showing its value.
  void endTyping(int row);
  // Refuses a typed text that `typed` says is not taken, naming the finding `label`; true then.
  bool refuseTyped(int row, const QString& text, const TypedValue& typed, const QString& label,
                   const LivingLimits& limits);

  // The form's scale, whose findings are its rows in order.
  virtual KeptScaleId scaleId() const = 0;
  // What each row shows and does, by the form.
  virtual QString rowText(int row) const = 0;  // value text, or "не измерено"
  virtual QString rowUnit(int row) const = 0;  // unit shown in units()
  virtual int rowPosition(int row) const = 0;  // where its slider stands
  virtual void rowMoved(int row) = 0;          // its slider moved
  virtual void rowTyped(int row, const QString& text) = 0;
  virtual void rowNotMeasured(int row) = 0;
  // Each finding's note on its label and controls, in units().
  virtual void setGuidance() = 0;

 private:
  void makeScaledRows(std::span<const int> sliderIds, std::span<platform::TrackBar* const> sliders,
                      std::span<QLineEdit* const> fields, std::span<const SliderScale> scales);
  void namePoints();
  FindingRow& row(int row) { return m_rows[static_cast<std::size_t>(row)]; }

  std::vector<FindingRow> m_rows;
  GlasgowLists m_glasgowLists{};
  std::vector<QLineEdit*> m_points;
  QLabel* m_pointsHeading = nullptr;
  const char* m_systemsContext = "";
  std::vector<std::string_view> m_systemNames;
};

}  // namespace triagon
