/*
 * Outcome figures by MOD total, looked up by scanning inclusive ranges that leave no gap and never
 * overlap.
 */
#include "model/mod_outcome_table.h"

namespace triagon {

// clang-format off
const std::array<ModOutcomeRow, 7> ModOutcomeTable{{
    {0, 0, 0, 0, 0, 2},
    {1, 4, 1, 2, 7, 3},
    {5, 8, 3, 5, 16, 6},
    {9, 12, 25, 25, 50, 10},
    {13, 16, 50, 50, 70, 17},
    {17, 20, 75, 75, 82, 21},
    {21, 24, 100, 100, 100, 0},
}};
// clang-format on

std::optional<std::size_t> FindModOutcomeRow(int total) {
  for (std::size_t i = 0; i < ModOutcomeTable.size(); ++i) {
    // Both ends count: 8 falls in row 2, 9 in row 3.
    if (ModOutcomeTable[i].lowTotal <= total && total <= ModOutcomeTable[i].highTotal) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace triagon
