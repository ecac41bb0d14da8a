// The figures of a whole stay from its daily scores: for SOFA the maximum, its rise from the
// first day and the days of organ dysfunction in the Sepsis-3 sense; for MOD Marshall's
// aggregate of each system's worst day and its outcome row.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "model/mod_score.h"

namespace triagon {

// One day of the stay and its SOFA total.
struct SofaDay {
  int day;
  int total;  // 0..24
};

// A rise of this many points or more above the first day's total is organ dysfunction.
inline constexpr int kSofaDysfunctionRise = 2;

struct SofaStayDay {
  int day;
  int total;
  int rise;          // the total less the first day's
  bool dysfunction;  // risen by kSofaDysfunctionRise or more
};

struct SofaStay {
  int maximum = 0;  // the highest daily total
  int delta = 0;    // the maximum less the first day's total
  std::vector<SofaStayDay> days;
};

// The figures of `days`, in the order of the stay: the first is the baseline the others are
// measured against, whatever its day number. No days: every figure 0, no day.
SofaStay SummariseSofaStay(std::span<const SofaDay> days);

// One day's MOD points of each system, index ModSystem.
using ModDayPoints = std::array<int, kModSystemCount>;

struct ModStay {
  std::array<int, kModSystemCount> worst{};  // each system's highest points of the stay
  int aggregate = 0;                         // their sum, 0..24
  int delta = 0;                             // the aggregate less the first day's total
  std::optional<std::size_t> outcomeRow;     // ModOutcomeTable's row of the aggregate
};

// The figures of `days`, in the order of the stay, the first being the baseline. No days:
// every figure 0 and no outcome row.
ModStay SummariseModStay(std::span<const ModDayPoints> days);

}  // namespace triagon
