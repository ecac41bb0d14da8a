// The inputs of one calculation and the total score they give.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/physiology_variables.h"

namespace triagon {

struct ScoreSheet {
  // Slider position of each variable, 0..100; index VariableIndex(id), that is id - 1.
  std::array<std::int32_t, kVariableCount> sliderPositions{};
  std::int16_t acidBasePoints = 0;                   // 0 until a grid cell has been chosen
  std::int16_t neuroPoints = 0;                      // 0 until a grid cell has been confirmed
  std::optional<std::uint32_t> agePoints;            // none: no age band selected
  std::optional<std::uint32_t> chronicHealthPoints;  // none: no condition selected
  // None: no diagnosis row selected, and no scaling at all (a weight of 0 would zero it).
  std::optional<std::uint32_t> diagnosisWeightPercent;
};

// The sheet of a form just opened: every slider at its start position, nothing chosen.
ScoreSheet StartScoreSheet();

// What each input adds to the sum before the diagnosis weight: the points a form shows beside
// each finding. Their sum, weighted by the sheet's diagnosis, is the total.
struct ScorePoints {
  std::array<std::int32_t, kVariableCount> physiology{};  // index VariableIndex(id)
  std::int32_t acidBase = 0;
  std::int32_t neuro = 0;
  std::uint32_t age = 0;            // 0 also with no age band selected
  std::uint32_t chronicHealth = 0;  // 0 also with no condition selected

  std::int64_t Sum() const;
};

ScorePoints ComputeScorePoints(const ScoreSheet& sheet);

// Points of variable `id` with its slider at `position`: the points of the position's value
// rounded to a float, never of the rounded text.
std::int32_t GetPhysiologyPointsAtPosition(VariableId id, std::int32_t position);

// The whole-number `sum` scaled by a diagnosis weight in percent, or unscaled with none: the
// weight times the sum, times the double 0.01, rounded once to double and then to float.
float WeightedTotal(std::int64_t sum, std::optional<std::uint32_t> weightPercent);

// The total score: the fifteen physiology points of the slider positions, the grid, age and
// chronic-health points, all scaled by the diagnosis weight. Pure, allocation-free.
float ComputeTotalScore(const ScoreSheet& sheet);

}  // namespace triagon
