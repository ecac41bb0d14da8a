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

// The total score: the fifteen physiology points of the slider positions, the grid, age and
// chronic-health points, all scaled by the diagnosis weight. Pure, allocation-free.
float ComputeTotalScore(const ScoreSheet& sheet);

}  // namespace triagon
