#include "model/neuro_table.h"

namespace triagon {

// clang-format off
const std::array<std::int16_t, kNeuroCells> NeuroPointsTable{
    0,  3, 10, 15,  // obeys verbal commands
    3,  8, 13, 15,  // localises pain
    3, 13, 24, 24,  // flexion withdrawal, decorticate rigidity
    3, 13, 29, 29,  // decerebrate rigidity or no response
};
// clang-format on

std::int16_t GetNeuroPoints(int row, int column) {
  if (row < 0 || row >= kNeuroRows || column < 0 || column >= kNeuroColumns) {
    return 0;
  }
  return NeuroPointsTable[static_cast<std::size_t>(row * kNeuroColumns + column)];
}

std::int16_t GetNeuroPointsOfSelection(const std::array<bool, kNeuroCells>& selected) {
  std::int16_t points = 0;
  for (std::size_t m = 0; m < selected.size(); ++m) {
    if (selected[m]) {
      points = static_cast<std::int16_t>(points + NeuroPointsTable[m]);
    }
  }
  return points;
}

}  // namespace triagon
