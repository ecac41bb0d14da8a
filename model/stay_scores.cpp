/*
 * Folds a stay's daily scores into summary figures in one pass, with the first day as the
 * baseline.
 */
#include "model/stay_scores.h"

#include <algorithm>
#include <numeric>

#include "model/mod_outcome_table.h"

namespace triagon {

SofaStay SummariseSofaStay(std::span<const SofaDay> days) {
  SofaStay stay;
  if (days.empty()) {
    return stay;
  }
  const int first = days.front().total;
  stay.maximum = first;
  stay.days.reserve(days.size());
  for (const SofaDay& day : days) {
    // May be negative: totals 5, 4, 8 give rises 0, -1, 3, and only the last day is marked.
    const int rise = day.total - first;
    stay.days.push_back({day.day, day.total, rise, rise >= kSofaDysfunctionRise});
    stay.maximum = std::max(stay.maximum, day.total);
  }
  stay.delta = stay.maximum - first;
  return stay;
}

ModStay SummariseModStay(std::span<const ModDayPoints> days) {
  ModStay stay;
  if (days.empty()) {
    return stay;
  }
  for (const ModDayPoints& day : days) {
    std::transform(stay.worst.begin(), stay.worst.end(), day.begin(), stay.worst.begin(),
                   [](int worst, int points) { return std::max(worst, points); });
  }
  stay.aggregate = std::accumulate(stay.worst.begin(), stay.worst.end(), 0);
  // Worst points can come from different days, so two systems at 3, 0 and then 0, 2 give aggregate
  // 5 and delta 2, though the second day's total fell.
  stay.delta = stay.aggregate - std::accumulate(days.front().begin(), days.front().end(), 0);
  stay.outcomeRow = FindModOutcomeRow(stay.aggregate);
  return stay;
}

}  // namespace triagon
