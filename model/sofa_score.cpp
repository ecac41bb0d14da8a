#include "model/sofa_score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "model/number_text.h"

namespace triagon {
namespace {

constexpr std::size_t Index(auto e) {
  return static_cast<std::size_t>(e);
}

constexpr const SofaInputScale& Scale(SofaInput input) {
  return kSofaInputScales[Index(input)];
}

// Band ranges as the table is written: from a value on, up to one, between two (both ends
// included); std::nullopt for points the measure never gives.
constexpr SofaBandRange From(int lowest) {
  return {lowest, std::nullopt};
}
constexpr SofaBandRange UpTo(int highest) {
  return {std::nullopt, highest};
}
constexpr SofaBandRange Between(int lowest, int highest) {
  return {lowest, highest};
}
constexpr SofaBandRange Only(int value) {
  return {value, value};
}

// In SofaMeasure order, the bands of 0 to 4 points in the shown units. A dose of 0 is no drug
// and gives 0; a drug's first band begins at the least dose shown, 0.01.
// clang-format off
constexpr std::array<SofaBands, kSofaMeasureCount> kSofaBands{{
    {From(400), Between(300, 399), Between(200, 299), Between(100, 199), UpTo(99)},  // PaO2 / FiO2
    {From(150), Between(100, 149), Between(50, 99), Between(20, 49), UpTo(19)},      // platelets
    {UpTo(19), Between(20, 32), Between(33, 101), Between(102, 204), From(205)},     // bilirubin
    {From(70), UpTo(69), std::nullopt, std::nullopt, std::nullopt},                  // pressure
    {Only(0), std::nullopt, Between(1, 500), Between(501, 1500), From(1501)},        // dopamine
    {Only(0), std::nullopt, From(1), std::nullopt, std::nullopt},                    // dobutamine
    {Only(0), std::nullopt, std::nullopt, Between(1, 10), From(11)},                 // epinephrine
    {Only(0), std::nullopt, std::nullopt, Between(1, 10), From(11)},                 // norepinephrine
    {Only(15), Between(13, 14), Between(10, 12), Between(6, 9), Between(3, 5)},      // Glasgow
    {UpTo(109), Between(110, 170), Between(171, 299), Between(300, 440), From(441)}, // creatinine
    {From(500), std::nullopt, std::nullopt, Between(200, 499), UpTo(199)},           // urine output
}};
// clang-format on

// The findings that give a system's points directly, each on its own measure; the system
// scores the highest of those measured. A drug counts only where given: a dose of 0 says
// nothing of the pressure.
struct DirectFinding {
  SofaSystem system;
  SofaInput input;
  SofaMeasure measure;
  bool onlyWhenGiven;
};
constexpr std::array<DirectFinding, 9> kDirectFindings{{
    {SofaSystem::Coagulation, SofaInput::Platelets, SofaMeasure::Platelets, false},
    {SofaSystem::Liver, SofaInput::Bilirubin, SofaMeasure::Bilirubin, false},
    {SofaSystem::Cardiovascular, SofaInput::MeanArterialPressure, SofaMeasure::MeanArterialPressure,
     false},
    {SofaSystem::Cardiovascular, SofaInput::Dopamine, SofaMeasure::Dopamine, true},
    {SofaSystem::Cardiovascular, SofaInput::Dobutamine, SofaMeasure::Dobutamine, true},
    {SofaSystem::Cardiovascular, SofaInput::Epinephrine, SofaMeasure::Epinephrine, true},
    {SofaSystem::Cardiovascular, SofaInput::Norepinephrine, SofaMeasure::Norepinephrine, true},
    {SofaSystem::Renal, SofaInput::Creatinine, SofaMeasure::Creatinine, false},
    {SofaSystem::Renal, SofaInput::UrineOutput, SofaMeasure::UrineOutput, false},
}};

// Beyond this many units a value is held: its steps stay far inside int.
constexpr double kMostUnits = 1e6;
static_assert([] {
  for (int i = 0; i < kSofaInputCount; ++i) {
    if (kMostUnits * SofaStepsPerUnit(static_cast<SofaInput>(i)) >= 1e9) {
      return false;
    }
  }
  return true;
}());

}  // namespace

SofaSheet StartSofaSheet() {
  SofaSheet sheet;
  for (std::size_t k = 0; k < kSofaInputCount; ++k) {
    const auto input = static_cast<SofaInput>(k);
    sheet.values[k] = SofaStepsValue(input, Scale(input).startValue);
  }
  return sheet;
}

int SofaStepsOf(SofaInput input, double value) {
  if (!IsValidSofaInput(input) || std::isnan(value)) {
    return 0;
  }
  // The digits of the text as shown, without its full stop: "0.11" is 11 steps of hundredths.
  return static_cast<int>(
      FixedUnits(std::clamp(value, -kMostUnits, kMostUnits), Scale(input).decimals).value_or(0));
}

int SofaInputValue(SofaInput input, double value) {
  if (!IsValidSofaInput(input)) {
    return 0;
  }
  const SofaInputScale& scale = Scale(input);
  if (std::isnan(value)) {
    return scale.startValue;
  }
  return std::clamp(SofaStepsOf(input, value), scale.minValue, scale.maxValue);
}

SofaBands GetSofaBandRanges(SofaMeasure measure) {
  const int n = static_cast<int>(measure);
  return n >= 0 && n < kSofaMeasureCount ? kSofaBands[Index(measure)] : SofaBands{};
}

int SofaMeasurePoints(SofaMeasure measure, int shownValue) {
  const SofaBands bands = GetSofaBandRanges(measure);
  for (std::size_t points = 0; points < bands.size(); ++points) {
    const std::optional<SofaBandRange>& band = bands[points];
    if (band && band->lowest.value_or(shownValue) <= shownValue &&
        shownValue <= band->highest.value_or(shownValue)) {
      return static_cast<int>(points);
    }
  }
  return 0;
}

SofaScore ComputeSofaScore(const SofaSheet& sheet) {
  std::array<std::optional<int>, kSofaInputCount> values;
  for (int i = 0; i < kSofaInputCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    values[k] = SofaInputValue(static_cast<SofaInput>(i), sheet.values[k]);
  }
  return ComputeSofaScore(values, sheet.respiratorySupport, sheet.eyeOpening, sheet.verbalResponse,
                          sheet.motorResponse);
}

SofaScore ComputeSofaScore(const std::array<std::optional<int>, kSofaInputCount>& values,
                           bool respiratorySupport, int eyeOpening, int verbalResponse,
                           int motorResponse) {
  SofaScore score;
  for (std::size_t k = 0; k < kSofaInputCount; ++k) {
    score.values[k] = values[k].value_or(0);
  }
  const auto measured = [&values](SofaInput input) { return values[Index(input)].has_value(); };
  const auto value = [&score](SofaInput input) { return score.values[Index(input)]; };
  // Each system's points where they are known; none: not assessed.
  std::array<std::optional<int>, kSofaSystemCount> systems;
  const auto raise = [&systems](SofaSystem system, int points) {
    std::optional<int>& best = systems[Index(system)];
    best = std::max(best.value_or(0), points);
  };

  if (measured(SofaInput::PaO2) && measured(SofaInput::FiO2)) {
    score.pfRatio = PfRatio(value(SofaInput::PaO2), value(SofaInput::FiO2));
    const int points = SofaMeasurePoints(SofaMeasure::PfRatio, score.pfRatio);
    raise(SofaSystem::Respiratory,
          respiratorySupport ? points : std::min(points, kSofaPointsWithoutSupport));
  }
  for (const DirectFinding& finding : kDirectFindings) {
    if (measured(finding.input) && (!finding.onlyWhenGiven || value(finding.input) > 0)) {
      raise(finding.system, SofaMeasurePoints(finding.measure, value(finding.input)));
    }
  }
  score.glasgow = GlasgowTotal(eyeOpening, verbalResponse, motorResponse);
  raise(SofaSystem::CentralNervous, SofaMeasurePoints(SofaMeasure::Glasgow, score.glasgow));

  for (std::size_t s = 0; s < kSofaSystemCount; ++s) {
    score.assessed[s] = systems[s].has_value();
    score.points[s] = systems[s].value_or(0);
    score.total += score.points[s];
  }
  return score;
}

// The double nearest a number of hundredths is never near a tie at two decimals.
std::string FormatSofaValue(SofaInput input, int steps) {
  if (!IsValidSofaInput(input)) {
    return {};
  }
  const SofaInputScale& scale = Scale(input);
  return FormatFixed(SofaStepsValue(input, steps), scale.decimals) + ' ' + std::string(scale.unit);
}

}  // namespace triagon
