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

std::int64_t PhysiologyPoints(VariableId id, std::int32_t position) {
  if (position >= 0 && position < kPositions) {
    return kPointsAtPosition[VariableIndex(id)][position];
  }
  const auto value = static_cast<float>(ValueFromPosition(id, position));
  return static_cast<std::int64_t>(GetPhysiologyPoints(id, value));
}

}  // namespace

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
  std::int64_t sum = 0;
  for (VariableId id : kAllVariables) {
    sum += PhysiologyPoints(id, sheet.sliderPositions[VariableIndex(id)]);
  }
  sum += sheet.acidBasePoints;
  sum += sheet.neuroPoints;
  if (sheet.agePoints) {
    sum += *sheet.agePoints;
  }
  if (sheet.chronicHealthPoints) {
    sum += *sheet.chronicHealthPoints;
  }
  auto total = static_cast<float>(sum);
  if (sheet.diagnosisWeightPercent) {
    const double weighted = static_cast<double>(*sheet.diagnosisWeightPercent) * total;
    total = static_cast<float>(weighted * kHundredth);
  }
  return total;
}

}  // namespace triagon
