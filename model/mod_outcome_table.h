// Outcome by MOD total in the cohorts the score was developed and validated on: mortality in
// intensive care and in hospital, and the stay in intensive care. Shown whole as a
// reference.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace triagon {

struct ModOutcomeRow {
  int lowTotal;  // the totals of the row, lowTotal..highTotal
  int highTotal;
  int icuMortalityLow;  // percent, a range where the cohorts gave one
  int icuMortalityHigh;
  int hospitalMortality;  // percent
  int icuStayDays;        // 0: not given
};

extern const std::array<ModOutcomeRow, 7> ModOutcomeTable;

// The row whose totals hold `total`; none outside 0..24.
std::optional<std::size_t> FindModOutcomeRow(int total);

}  // namespace triagon
