#include "model/outcome_table.h"
#include "model/translatable.h"

namespace triagon {

// clang-format off
const std::array<OutcomeRow, 13> OutcomeTable{{
    {0, 1.4, 3.2,    TRIAGON_TR_NOOP("Outcome", "  0,0 баллов   -   летальность  1,4%   -   продолжительность в РАО 3,2 дней")},
    {10, 2.6, 3.8,   TRIAGON_TR_NOOP("Outcome", " 10,0 баллов   -   летальность  2,6%   -   продолжительность в РАО 3,8 дней")},
    {20, 4.5, 4.1,   TRIAGON_TR_NOOP("Outcome", " 20,0 баллов   -   летальность  4,5%   -   продолжительность в РАО 4,1 дней")},
    {30, 7.2, 4.4,   TRIAGON_TR_NOOP("Outcome", " 30,0 баллов   -   летальность  7,2%   -   продолжительность в РАО 4,4 дней")},
    {40, 8.8, 5.1,   TRIAGON_TR_NOOP("Outcome", " 40,0 баллов   -   летальность  8,8%   -   продолжительность в РАО 5,1 дней")},
    {50, 22.4, 6.0,  TRIAGON_TR_NOOP("Outcome", " 50,0 баллов   -   летальность 22,4%   -   продолжительность в РАО 6,0 дней")},
    {60, 32.0, 7.1,  TRIAGON_TR_NOOP("Outcome", " 60,0 баллов   -   летальность 32,0%   -   продолжительность в РАО 7,1 дней")},
    {70, 42.6, 8.0,  TRIAGON_TR_NOOP("Outcome", " 70,0 баллов   -   летальность 42,6%   -   продолжительность в РАО 8,0 дней")},
    {80, 61.0, 8.9,  TRIAGON_TR_NOOP("Outcome", " 80,0 баллов   -   летальность 61,0%   -   продолжительность в РАО 8,9 дней")},
    {90, 71.0, 9.1,  TRIAGON_TR_NOOP("Outcome", " 90,0 баллов   -   летальность 71,0%   -   продолжительность в РАО 9,1 дней")},
    {100, 72.0, 8.7, TRIAGON_TR_NOOP("Outcome", "100,0 баллов   -   летальность 72,0%   -   продолжительность в РАО 8,7 дней")},
    {110, 80.0, 8.0, TRIAGON_TR_NOOP("Outcome", "110,0 баллов   -   летальность 80,0%   -   продолжительность в РАО 8,0 дней")},
    {120, 90.0, 5.9, TRIAGON_TR_NOOP("Outcome", "120,0 баллов   -   летальность 90,0%   -   продолжительность в РАО 5,9 дней")},
}};
// clang-format on

std::optional<std::size_t> FindOutcomeRow(float total) {
  std::optional<std::size_t> row;
  for (std::size_t i = 0; i < OutcomeTable.size(); ++i) {
    if (static_cast<double>(total) >= OutcomeTable[i].scorePoints) {
      row = i;
    }
  }
  return row;
}

}  // namespace triagon
