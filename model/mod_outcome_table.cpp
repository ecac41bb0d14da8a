#include "model/mod_outcome_table.h"
#include "model/translatable.h"

namespace triagon {

// clang-format off
const std::array<ModOutcomeRow, 7> ModOutcomeTable{{
    {0, 0, 0, 0, 0, 2,         TRIAGON_TR_NOOP("Outcome", "       0 баллов   -   летальность в РАО 0%, в стационаре 0%   -   в РАО 2 дня")},
    {1, 4, 1, 2, 7, 3,         TRIAGON_TR_NOOP("Outcome", "  1 - 4 балла   -   летальность в РАО 1-2%, в стационаре 7%   -   в РАО 3 дня")},
    {5, 8, 3, 5, 16, 6,        TRIAGON_TR_NOOP("Outcome", "  5 - 8 баллов   -   летальность в РАО 3-5%, в стационаре 16%   -   в РАО 6 дней")},
    {9, 12, 25, 25, 50, 10,    TRIAGON_TR_NOOP("Outcome", " 9 - 12 баллов   -   летальность в РАО 25%, в стационаре 50%   -   в РАО 10 дней")},
    {13, 16, 50, 50, 70, 17,   TRIAGON_TR_NOOP("Outcome", "13 - 16 баллов   -   летальность в РАО 50%, в стационаре 70%   -   в РАО 17 дней")},
    {17, 20, 75, 75, 82, 21,   TRIAGON_TR_NOOP("Outcome", "17 - 20 баллов   -   летальность в РАО 75%, в стационаре 82%   -   в РАО 21 день")},
    {21, 24, 100, 100, 100, 0, TRIAGON_TR_NOOP("Outcome", "21 - 24 балла   -   летальность в РАО 100%, в стационаре 100%   -   в РАО н/д")},
}};
// clang-format on

std::optional<std::size_t> FindModOutcomeRow(int total) {
  for (std::size_t i = 0; i < ModOutcomeTable.size(); ++i) {
    if (ModOutcomeTable[i].lowTotal <= total && total <= ModOutcomeTable[i].highTotal) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace triagon
