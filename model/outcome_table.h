// Expected outcome by score, 0 to 120 points in steps of 10: mortality and length of stay
// in intensive care. Shown whole as a reference, with the row whose band holds the current
// total marked.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace triagon {

struct OutcomeRow {
  int scorePoints;
  double mortalityPercent;  // one decimal
  double icuStayDays;       // one decimal
};

extern const std::array<OutcomeRow, 13> OutcomeTable;

// The row whose band holds `total`: a row's band runs from its points up to, not including,
// the next row's; the last band is open above. None below the first row and for NaN.
std::optional<std::size_t> FindOutcomeRow(float total);

}  // namespace triagon
