// One patient's findings on both scales, as data: what was entered, how, and what was left
// at its start or not measured. The forms write it and every total, the points beside each
// finding and the report are scored from it, never from the widgets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/diagnosis_catalogue.h"
#include "model/lab_units.h"
#include "model/mod_score.h"
#include "model/physiology_variables.h"
#include "model/score_sheet.h"
#include "model/sofa_score.h"

namespace triagon {

// How a measured finding got its value.
enum class FindingSource : std::int8_t {
  Start,        // left at its start: nothing entered
  Slider,       // set on its slider
  Typed,        // typed as an exact value
  NotMeasured,  // said to be not measured: it scores as normal
  // Left at its start on this scale's form and given another scale's value of the same
  // measurement, taken by another rule (WithOffers, model/shared_measurements.h): scored as if
  // typed, shown as taken from there. Never kept: a record with an offer is not sound.
  Offered,
};

struct Finding {
  FindingSource source = FindingSource::Start;
  // Where the slider stands: the position of a slider value; for a typed one the position
  // nearest it, at the slider's end for a value beyond its range.
  std::int32_t position = 0;
  // A typed value, in the scale's unit; not used otherwise.
  double typed = 0;

  bool operator==(const Finding&) const = default;
};

// The APACHE III findings. Choices are positions in their lists, -1 for none.
struct ApacheRecord {
  std::array<Finding, kVariableCount> physiology{};  // index VariableIndex(id)
  int acidBaseCell = -1;                             // row * 9 + column
  int neuroCell = -1;                                // row * 4 + column
  int ageBand = -1;
  int chronicCondition = -1;
  PatientGroup group = PatientGroup::NonOperated;
  int diagnosis = -1;  // a row of GetDiagnosisList(group)

  bool operator==(const ApacheRecord&) const = default;
};

// The MOD findings; a MOD slider's position is its value in whole units.
struct ModRecord {
  std::array<Finding, kModInputCount> values{};  // index: ModInput
  int eyeOpening = 4;                            // 1..4
  int verbalResponse = 5;                        // 1..5
  int motorResponse = 6;                         // 1..6

  bool operator==(const ModRecord&) const = default;
};

// A SOFA measurement as entered: how, and its value in the scale's unit (0.05 for a dose of
// 0.05 мкг/кг/мин). A slider's value is its position's; a typed one is kept as typed, also
// beyond the slider's range. Not measured keeps the value it had, where the slider stays.
struct SofaFinding {
  FindingSource source = FindingSource::Start;
  double value = 0;

  bool operator==(const SofaFinding&) const = default;
};

// The SOFA findings: each measurement, the respiratory support, the Glasgow components.
struct SofaRecord {
  std::array<SofaFinding, kSofaInputCount> values{};  // index: SofaInput
  bool respiratorySupport = false;
  int eyeOpening = 4;      // 1..4
  int verbalResponse = 5;  // 1..5
  int motorResponse = 6;   // 1..6

  bool operator==(const SofaRecord&) const = default;
};

// The part of a scale registered beside the program's own (RegisterKeptScale in
// model/scale_records.h), which has no part of its own in PatientRecord: its findings' values
// under the scale's key, as its form writes them and its entry keeps them.
struct AddedScalePart {
  std::string key;
  std::vector<double> values;

  bool operator==(const AddedScalePart&) const = default;
};

struct PatientRecord {
  ApacheRecord apache;
  ModRecord mod;
  SofaRecord sofa;
  // The parts of registered scales, none at the start.
  std::vector<AddedScalePart> added;

  bool operator==(const PatientRecord&) const = default;

  // The values of the registered scale `key`: none where none are written.
  const std::vector<double>* addedPart(std::string_view key) const {
    for (const AddedScalePart& part : added) {
      if (part.key == key) {
        return &part.values;
      }
    }
    return nullptr;
  }
  // The same, to write: made empty where there is none.
  std::vector<double>& addedPart(std::string_view key) {
    for (AddedScalePart& part : added) {
      if (part.key == key) {
        return part.values;
      }
    }
    return added.emplace_back(AddedScalePart{std::string(key), {}}).values;
  }
};

// Every finding at its start: sliders at their start positions, nothing chosen.
ApacheRecord StartApacheRecord();
ModRecord StartModRecord();
// Every slider at its start value, no drug, no respiratory support, the best Glasgow
// responses: total 0.
SofaRecord StartSofaRecord();
PatientRecord StartPatientRecord();

// Whether `record` is one the forms could have made: each choice within its list, each slider
// on its scale, each typed value one a typed text gives (IsLivingValue). The store saves no
// other record and shows none it reads back.
bool IsSoundRecord(const PatientRecord& record);

// The same for a SOFA record: each value one a slider or a typed text gives (a slider's within
// its range, every one a living value at its scale's precision), each Glasgow component within
// its scores.
bool IsSoundRecord(const SofaRecord& record);

// The slider position nearest `value` of variable `id`: at the slider's end for a value beyond
// its range; a position's own value gives that position back.
std::int32_t NearestPosition(VariableId id, double value);

// The same for a MOD measurement: its whole value, held to the slider's range.
std::int32_t NearestPosition(ModInput input, double value);

// The value of finding `id` in the scale's unit: its slider position's or the typed one; none
// when it is not measured.
std::optional<double> FindingValue(VariableId id, const Finding& finding);

// The points of finding `id`: a slider position's as the score sheet gives them, a typed
// value's by its band, compared as typed; 0 when it is not measured.
std::int32_t FindingPoints(VariableId id, const Finding& finding);

// The band of finding `id` that its points come from (GetPhysiologyBand), compared as they
// are: a slider position's value rounded to a float, a typed value as typed; none when it is
// not measured.
std::optional<std::size_t> FindingBand(VariableId id, const Finding& finding);

// The value text of a measured finding as the form and the report show it (FormatShownValue),
// in `system`'s units; none when it is not measured.
std::optional<std::string> FindingText(VariableId id, const Finding& finding,
                                       UnitSystem system = UnitSystem::Si);

// The points of each APACHE III finding, the weight of the diagnosis and the total: the same
// arithmetic as ComputeTotalScore, on typed values as on slider positions. A finding not
// measured scores 0.
struct ApacheScore {
  ScorePoints points;
  std::optional<std::uint32_t> diagnosisWeightPercent;
  float total = 0;
};
ApacheScore ScoreApache(const ApacheRecord& record);

// The MOD score of the record. A typed value counts as typed, also beyond its slider's range.
// A measurement not measured counts as normal: the system it goes into scores 0 and is not
// assessed.
ModScore ScoreMod(const ModRecord& record);

// Finding `input` as it is scored: its whole value, or none when not measured.
std::optional<int> ModFindingValue(ModInput input, const Finding& finding);

// SOFA finding `input` as it is scored, in steps of its precision: the value as its text shows
// it (SofaStepsOf), a typed one not held to the slider's range but to what a patient can show;
// none when it is not measured.
std::optional<int> SofaFindingSteps(SofaInput input, const SofaFinding& finding);

// The slider position of SOFA finding `input`: its value's steps, held to the slider's range.
int SofaFindingPosition(SofaInput input, const SofaFinding& finding);

// The value text of a SOFA finding as the form and the report show it (FormatShownSofaValue),
// in `system`'s units; none when it is not measured.
std::optional<std::string> SofaFindingText(SofaInput input, const SofaFinding& finding,
                                           UnitSystem system = UnitSystem::Si);

// The SOFA score of the record: a measurement not measured scores nothing of its own, and a
// system with none of its findings measured scores 0 and is not assessed.
SofaScore ScoreSofa(const SofaRecord& record);

}  // namespace triagon
