/*
 * Finds the outcome row of a total score, keyed by each row's lower bound alone.
 */
#include "model/outcome_table.h"

namespace triagon {

// clang-format off
const std::array<OutcomeRow, 13> OutcomeTable{{
    {0, 1.4, 3.2},
    {10, 2.6, 3.8},
    {20, 4.5, 4.1},
    {30, 7.2, 4.4},
    {40, 8.8, 5.1},
    {50, 22.4, 6.0},
    {60, 32.0, 7.1},
    {70, 42.6, 8.0},
    {80, 61.0, 8.9},
    {90, 71.0, 9.1},
    {100, 72.0, 8.7},
    {110, 80.0, 8.0},
    {120, 90.0, 5.9},
}};
// clang-format on

std::optional<std::size_t> FindOutcomeRow(float total) {
  std::optional<std::size_t> row;
  // No early exit: bounds ascend, so the last one reached wins, 57 ending at index 5. A negative
  // or NaN total matches none.
  for (std::size_t i = 0; i < OutcomeTable.size(); ++i) {
    if (static_cast<double>(total) >= OutcomeTable[i].scorePoints) {
      row = i;
    }
  }
  return row;
}

}  // namespace triagon
