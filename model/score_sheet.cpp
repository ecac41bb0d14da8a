#include "model/score_sheet.h"

#include <cstdint>

#include "model/exact_arithmetic.h"
#include "model/physiology_points.h"

namespace triagon {
namespace {

constexpr int kPositions = 101;  // a slider's positions 0..100

// Points of every variable at every slider position, made at compile time by the same
// conversions as at run time: the value of the position, rounded to a float, and its band.
constexpr auto kPointsAtPosition = [] {
  std::array<std::array<std::int8_t, kPositions>, kVariableCount> table{};
  for (VariableId id : kAllVariables) {
    for (int p = 0; p < kPositions; ++p) {
      const auto value = static_cast<float>(ValueFromPosition(id, p));
      table[VariableIndex(id)][p] = static_cast<std::int8_t>(GetPhysiologyPoints(id, value));
    }
  }
  return table;
}();

}  // namespace

std::int32_t GetPhysiologyPointsAtPosition(VariableId id, std::int32_t position) {
  if (!IsValidVariable(id)) {
    return 0;
  }
  if (position >= 0 && position < kPositions) {
    return kPointsAtPosition[VariableIndex(id)][position];
  }
  const auto value = static_cast<float>(ValueFromPosition(id, position));
  return static_cast<std::int32_t>(GetPhysiologyPoints(id, value));
}

std::int64_t ScorePoints::Sum() const {
  std::int64_t sum = 0;
  for (const std::int32_t points : physiology) {
    sum += points;
  }
  return sum + acidBase + neuro + age + chronicHealth;
}

ScorePoints ComputeScorePoints(const ScoreSheet& sheet) {
  ScorePoints points;
  for (VariableId id : kAllVariables) {
    points.physiology[VariableIndex(id)] =
        GetPhysiologyPointsAtPosition(id, sheet.sliderPositions[VariableIndex(id)]);
  }
  points.acidBase = sheet.acidBasePoints;
  points.neuro = sheet.neuroPoints;
  points.age = sheet.agePoints.value_or(0);
  points.chronicHealth = sheet.chronicHealthPoints.value_or(0);
  return points;
}

float WeightedTotal(std::int64_t sum, std::optional<std::uint32_t> weightPercent) {
  auto total = static_cast<float>(sum);
  if (weightPercent) {
    const double weighted = static_cast<double>(*weightPercent) * total;
    total = static_cast<float>(weighted * kHundredth);
  }
  return total;
}

ScoreSheet StartScoreSheet() {
  ScoreSheet sheet;
  for (VariableId id : kAllVariables) {
    sheet.sliderPositions[VariableIndex(id)] =
        PositionFromValue(id, GetPhysiologyVariable(id).initialValue);
  }
  return sheet;
}

// Every term before the diagnosis step is a whole number and every partial sum of real
// input stays far below 2^24, so adding the terms as integers and converting the sum once
// gives the float that a running single-precision total would hold. The diagnosis step is
// the one whose rounding shapes the result: the weight times the sum, exact in double,
// times the double 0.01, rounded once to double and then to float.
float ComputeTotalScore(const ScoreSheet& sheet) {
  return WeightedTotal(ComputeScorePoints(sheet).Sum(), sheet.diagnosisWeightPercent);
}

}  // namespace triagon
