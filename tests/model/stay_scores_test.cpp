// The figures of a stay worked by hand: maximum and delta SOFA with the days of organ
// dysfunction, and Marshall's aggregate MOD with its outcome row.
#include "model/stay_scores.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "model/mod_outcome_table.h"

namespace triagon {
namespace {

// Maximum SOFA, its rise from the first day, and the days risen by 2 or more.
TEST(SummariseSofaStay, MaximumDeltaAndDaysOfDysfunction) {
  const struct {
    std::vector<SofaDay> days;
    int maximum, delta;
    std::vector<int> rises;
    std::vector<bool> dysfunction;
  } cases[] = {
      {{{1, 3}, {2, 6}, {3, 4}}, 6, 3, {0, 3, 1}, {false, true, false}},
      {{{1, 8}, {2, 5}, {3, 7}}, 8, 0, {0, -3, -1}, {false, false, false}},
      {{{1, 0}, {2, 2}, {4, 1}, {5, 11}}, 11, 11, {0, 2, 1, 11}, {false, true, false, true}},
      {{{3, 9}}, 9, 0, {0}, {false}},
      {{}, 0, 0, {}, {}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const SofaStay stay = SummariseSofaStay(c.days);
    EXPECT_EQ(stay.maximum, c.maximum) << "case " << i;
    EXPECT_EQ(stay.delta, c.delta) << "case " << i;
    ASSERT_EQ(stay.days.size(), c.days.size()) << "case " << i;
    for (std::size_t d = 0; d < c.days.size(); ++d) {
      EXPECT_EQ(stay.days[d].day, c.days[d].day) << "case " << i << ", day " << d;
      EXPECT_EQ(stay.days[d].total, c.days[d].total) << "case " << i << ", day " << d;
      EXPECT_EQ(stay.days[d].rise, c.rises[d]) << "case " << i << ", day " << d;
      EXPECT_EQ(stay.days[d].dysfunction, c.dysfunction[d]) << "case " << i << ", day " << d;
    }
  }
}

// Marshall's aggregate: each system's worst day, summed, whichever days they fall on.
TEST(SummariseModStay, AggregateOfEachSystemsWorstDay) {
  // Respiratory, renal, hepatic, cardiovascular, haematological, neurological.
  const std::vector<ModDayPoints> days{
      {1, 0, 2, 1, 0, 0},  // total 4
      {3, 1, 1, 0, 2, 0},  // 7
      {2, 2, 0, 1, 1, 3},  // 9
  };
  const ModStay stay = SummariseModStay(days);
  EXPECT_EQ(stay.worst, (ModDayPoints{3, 2, 2, 1, 2, 3}));
  EXPECT_EQ(stay.aggregate, 13);
  EXPECT_EQ(stay.delta, 9);
  // 13 falls in the row of 13 to 16: 50 % in intensive care, 70 % in hospital, 17 days.
  ASSERT_EQ(stay.outcomeRow, std::optional<std::size_t>(4));
  EXPECT_EQ(ModOutcomeTable[4].hospitalMortality, 70);

  const std::vector<ModDayPoints> worstFirst{{4, 4, 4, 4, 4, 4}, {0, 1, 0, 0, 0, 0}};
  const ModStay falling = SummariseModStay(worstFirst);
  EXPECT_EQ(falling.aggregate, 24);
  EXPECT_EQ(falling.delta, 0);
  EXPECT_EQ(falling.outcomeRow, std::optional<std::size_t>(6));

  const std::vector<ModDayPoints> healthy{{0, 0, 0, 0, 0, 0}};
  EXPECT_EQ(SummariseModStay(healthy).outcomeRow, std::optional<std::size_t>(0));

  const ModStay empty = SummariseModStay({});
  EXPECT_EQ(empty.aggregate, 0);
  EXPECT_EQ(empty.delta, 0);
  EXPECT_FALSE(empty.outcomeRow.has_value());
}

}  // namespace
}  // namespace triagon
