// Expected outcome by score, 0 to 120 points in steps of 10: mortality and length of stay
// in intensive care. Shown whole as a reference; nothing looks a score up in it.
#pragma once

#include <array>
#include <string_view>

namespace triagon {

struct OutcomeRow {
  int scorePoints;
  double mortalityPercent;    // one decimal
  double icuStayDays;         // one decimal
  std::string_view lineText;  // the display line, 75 characters (UTF-8), decimal commas
};

extern const std::array<OutcomeRow, 13> OutcomeTable;

}  // namespace triagon
