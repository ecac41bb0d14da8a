/*
 * Builds start records, judges whether a record is sound, and turns findings into values, points,
 * texts and scores. The scoring functions walk a scale's findings by index, resolve each by its
 * source and hand the results to the scale's own arithmetic. For APACHE III and MOD the source
 * picks the field: the position for a slider, the typed value for a typed or offered finding. A
 * SOFA finding has one value for both. No state is kept between calls.
 */
#include "model/patient_record.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/neuro_table.h"
#include "model/physiology_points.h"
#include "model/shown_units.h"

namespace triagon {

ApacheRecord StartApacheRecord() {
  ApacheRecord record;
  for (const VariableId id : kAllVariables) {
    // PositionFromValue truncates, so a slider may start just below its nominal value: heart rate
    // 70 gives (40 / 140) * 100 = 28.57, position 28, which reads back as 69.2.
    record.physiology[static_cast<std::size_t>(VariableIndex(id))].position =
        PositionFromValue(id, GetPhysiologyVariable(id).initialValue);
  }
  return record;
}

ModRecord StartModRecord() {
  ModRecord record;
  for (std::size_t k = 0; k < kModInputCount; ++k) {
    record.values[k].position = kModInputScales[k].startValue;
  }
  return record;
}

SofaRecord StartSofaRecord() {
  SofaRecord record;
  for (std::size_t k = 0; k < kSofaInputCount; ++k) {
    const auto input = static_cast<SofaInput>(k);
    record.values[k].value = SofaStepsValue(input, GetSofaInputScale(input).startValue);
  }
  return record;
}

PatientRecord StartPatientRecord() {
  return {StartApacheRecord(), StartModRecord(), StartSofaRecord(), {}};
}

namespace {

bool Within(int value, int low, int high) {
  return value >= low && value <= high;
}

// Offered comes after NotMeasured in the enum, so the upper limit shuts it out along with numbers
// that name no source.
bool SoundSource(const auto& finding) {
  return Within(static_cast<int>(finding.source), static_cast<int>(FindingSource::Start),
                static_cast<int>(FindingSource::NotMeasured));
}

// Each Glasgow component within its scores.
bool SoundGlasgow(const auto& record) {
  return Within(record.eyeOpening, 1, 4) && Within(record.verbalResponse, 1, 5) &&
         Within(record.motorResponse, 1, 6);
}

// The list sizes as the last index: -1 (nothing chosen) up to it.
int LastOf(std::size_t size) {
  // An empty list gives -1, which leaves only "nothing chosen" within the limits.
  return static_cast<int>(size) - 1;
}

}  // namespace

bool IsSoundRecord(const PatientRecord& record) {
  const ApacheRecord& apache = record.apache;
  for (const VariableId id : kAllVariables) {
    const Finding& f = apache.physiology[static_cast<std::size_t>(VariableIndex(id))];
    // The position is checked for every source, also under a typed value; the typed number is
    // checked only when the source says it was typed.
    if (!SoundSource(f) || !Within(f.position, 0, 100) ||
        (f.source == FindingSource::Typed && !IsLivingValue(id, f.typed))) {
      return false;
    }
  }
  // The group is tested before the diagnosis in the condition below, so GetDiagnosisList is not
  // asked for a group outside the enum.
  const bool group =
      apache.group == PatientGroup::NonOperated || apache.group == PatientGroup::Operated;
  if (!Within(apache.acidBaseCell, -1, kAcidBaseCells - 1) ||
      !Within(apache.neuroCell, -1, kNeuroCells - 1) ||
      !Within(apache.ageBand, -1, LastOf(AgeBands.size())) ||
      !Within(apache.chronicCondition, -1, LastOf(ChronicConditions.size())) || !group ||
      !Within(apache.diagnosis, -1, LastOf(GetDiagnosisList(apache.group).size()))) {
    return false;
  }
  for (std::size_t k = 0; k < kModInputCount; ++k) {
    const auto input = static_cast<ModInput>(k);
    const Finding& f = record.mod.values[k];
    const ModInputScale& scale = GetModInputScale(input);
    if (!SoundSource(f) || !Within(f.position, scale.minValue, scale.maxValue) ||
        (f.source == FindingSource::Typed && !IsLivingValue(input, f.typed))) {
      return false;
    }
  }
  return SoundGlasgow(record.mod) && IsSoundRecord(record.sofa);
}

bool IsSoundRecord(const SofaRecord& record) {
  for (std::size_t k = 0; k < kSofaInputCount; ++k) {
    const auto input = static_cast<SofaInput>(k);
    const SofaFinding& f = record.values[k];
    const SofaInputScale& scale = GetSofaInputScale(input);
    // The value must be a living one whatever the source, so a finding marked not measured still
    // needs a valid value.
    if (!SoundSource(f) || !IsLivingValue(input, f.value)) {
      return false;
    }
    // A typed value may lie beyond the slider; any other stands on it.
    if (f.source != FindingSource::Typed &&
        !Within(SofaStepsOf(input, f.value), scale.minValue, scale.maxValue)) {
      return false;
    }
  }
  return SoundGlasgow(record);
}

std::int32_t NearestPosition(VariableId id, double value) {
  std::int32_t nearest = 0;
  double distance = std::numeric_limits<double>::infinity();
  for (std::int32_t p = 0; p <= 100; ++p) {
    const double d = std::fabs(ValueFromPosition(id, p) - value);
    // The strict comparison keeps the lower of two equally near positions. A NaN value makes each
    // distance NaN, no comparison holds, and the result stays 0.
    if (d < distance) {
      distance = d;
      nearest = p;
    }
  }
  return nearest;
}

std::int32_t NearestPosition(ModInput input, double value) {
  const ModInputScale& scale = GetModInputScale(input);
  // Converting NaN to an integer is undefined and clamp would not remove it, so it is answered
  // first. Infinities are clamped to an end, and halves round away from zero.
  if (std::isnan(value)) {
    return scale.startValue;
  }
  return static_cast<std::int32_t>(std::round(
      std::clamp(value, static_cast<double>(scale.minValue), static_cast<double>(scale.maxValue))));
}

std::optional<double> FindingValue(VariableId id, const Finding& finding) {
  switch (finding.source) {
    case FindingSource::NotMeasured:
      return std::nullopt;
    case FindingSource::Typed:
    case FindingSource::Offered:
      return finding.typed;
    case FindingSource::Start:
    case FindingSource::Slider:
      break;
  }
  return ValueFromPosition(id, finding.position);
}

std::int32_t FindingPoints(VariableId id, const Finding& finding) {
  switch (finding.source) {
    case FindingSource::NotMeasured:
      return 0;
    case FindingSource::Typed:
    case FindingSource::Offered:
      // The typed number meets the bounds unrounded: a heart rate of 99.9 is in the 60 to 100 band
      // and scores 0, while 100 opens the next band and scores 1.
      return static_cast<std::int32_t>(GetPhysiologyPointsOfValue(id, finding.typed));
    case FindingSource::Start:
    case FindingSource::Slider:
      break;
  }
  return GetPhysiologyPointsAtPosition(id, finding.position);
}

std::optional<std::size_t> FindingBand(VariableId id, const Finding& finding) {
  const std::optional<double> value = FindingValue(id, finding);
  if (!value) {
    return std::nullopt;
  }
  // A slider's value is narrowed to float and widened again, so beside a bound it falls on the
  // side that single precision puts it; a typed value keeps its full precision.
  return GetPhysiologyBand(
      id, finding.source == FindingSource::Typed || finding.source == FindingSource::Offered
              ? *value
              : static_cast<double>(static_cast<float>(*value)));
}

std::optional<std::string> FindingText(VariableId id, const Finding& finding, UnitSystem system) {
  const std::optional<double> value = FindingValue(id, finding);
  if (!value) {
    return std::nullopt;
  }
  return FormatShownValue(id, *value, static_cast<float>(FindingPoints(id, finding)), system);
}

ApacheScore ScoreApache(const ApacheRecord& record) {
  ApacheScore score;
  for (const VariableId id : kAllVariables) {
    const auto i = static_cast<std::size_t>(VariableIndex(id));
    score.points.physiology[i] = FindingPoints(id, record.physiology[i]);
  }
  // Unchosen is -1, which is no table cell, so it scores 0 without a lookup.
  score.points.acidBase = record.acidBaseCell >= 0 ? GetAcidBasePoints(record.acidBaseCell) : 0;
  // The cell number packs row and column: with four columns, cell 6 is 6 / 4 = row 1 and 6 % 4 =
  // column 2.
  score.points.neuro = record.neuroCell >= 0 ? GetNeuroPoints(record.neuroCell / kNeuroColumns,
                                                              record.neuroCell % kNeuroColumns)
                                             : 0;
  score.points.age = GetAgePoints(record.ageBand);
  score.points.chronicHealth = GetChronicHealthPoints(record.chronicCondition);
  const std::span<const DiagnosisEntry> list = GetDiagnosisList(record.group);
  // A diagnosis that is unchosen or past the end of its group's list leaves the weight empty, and
  // WeightedTotal gets it that way.
  if (record.diagnosis >= 0 && static_cast<std::size_t>(record.diagnosis) < list.size()) {
    score.diagnosisWeightPercent = list[static_cast<std::size_t>(record.diagnosis)].weightPercent;
  }
  score.total = WeightedTotal(score.points.Sum(), score.diagnosisWeightPercent);
  return score;
}

std::optional<int> ModFindingValue(ModInput input, const Finding& finding) {
  switch (finding.source) {
    case FindingSource::NotMeasured:
      return std::nullopt;
    case FindingSource::Typed:
    case FindingSource::Offered: {
      // Held to what a patient can show, as typing is: a stored value never divides by 0.
      if (std::isnan(finding.typed)) {
        // NaN has no whole value to score, so it counts as not measured.
        return std::nullopt;
      }
      const LivingLimits limits = GetLivingLimits(input);
      // Clamping comes before rounding, which brings infinities and huge values within the living
      // limits before the conversion to int.
      return static_cast<int>(std::round(std::clamp(finding.typed, limits.lowest, limits.highest)));
    }
    case FindingSource::Start:
    case FindingSource::Slider:
      break;
  }
  return ModInputValue(input, finding.position);
}

ModScore ScoreMod(const ModRecord& record) {
  std::array<std::optional<int>, kModInputCount> values;
  for (int i = 0; i < kModInputCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    values[k] = ModFindingValue(static_cast<ModInput>(i), record.values[k]);
  }
  return ComputeModScore(values, record.eyeOpening, record.verbalResponse, record.motorResponse);
}

std::optional<int> SofaFindingSteps(SofaInput input, const SofaFinding& finding) {
  if (finding.source == FindingSource::NotMeasured || std::isnan(finding.value)) {
    return std::nullopt;
  }
  // Held to what a patient can show, as typing is: a stored value never divides by 0.
  const LivingLimits limits = GetLivingLimits(input);
  // The clamp applies to slider values too and comes before the conversion to steps, so ScoreSofa
  // and SofaFindingText work from the same held number.
  return SofaStepsOf(input, std::clamp(finding.value, limits.lowest, limits.highest));
}

int SofaFindingPosition(SofaInput input, const SofaFinding& finding) {
  // The source is not looked at, so a finding marked not measured still gives the position of the
  // value it kept.
  return SofaInputValue(input, finding.value);
}

std::optional<std::string> SofaFindingText(SofaInput input, const SofaFinding& finding,
                                           UnitSystem system) {
  const std::optional<int> steps = SofaFindingSteps(input, finding);
  if (!steps) {
    return std::nullopt;
  }
  return FormatShownSofaValue(input, *steps, system);
}

SofaScore ScoreSofa(const SofaRecord& record) {
  std::array<std::optional<int>, kSofaInputCount> values;
  for (int i = 0; i < kSofaInputCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    values[k] = SofaFindingSteps(static_cast<SofaInput>(i), record.values[k]);
  }
  return ComputeSofaScore(values, record.respiratorySupport, record.eyeOpening,
                          record.verbalResponse, record.motorResponse);
}

}  // namespace triagon
