/*
 * Holds the points of the acid-base grid in one flat array and looks them up by row and column or
 * by cell number. Both lookups check their range before indexing, since the array's operator[]
 * does not.
 */
#include "model/acid_base_table.h"

namespace triagon {

// clang-format off
const std::array<std::int16_t, kAcidBaseCells> AcidBasePointsTable{
  // "< 25" "25 - 29" "30 - 34" "35 - 39" "40 - 44" "45 - 49" "50 - 54" "55 - 60" "> 60"
    12, 12, 12, 12, 12, 12,  4,  4,  4,  // < 7,15
    12, 12, 12, 12, 12, 12,  4,  4,  4,  // 7,15 - 7,19
     9,  9,  6,  6,  3,  3,  2,  2,  2,  // 7,20 - 7,24
     9,  9,  6,  6,  3,  3,  2,  2,  2,  // 7,25 - 7,29
     9,  9,  0,  0,  0,  1,  1,  1,  1,  // 7,30 - 7,34
     5,  5,  0,  0,  0,  1,  1,  1,  1,  // 7,35 - 7,39
     5,  5,  0,  0,  0,  1,  1,  1,  1,  // 7,40 - 7,44
     5,  5,  0,  2,  2,  1,  1,  1,  1,  // 7,45 - 7,49
     3,  3,  3,  3, 12, 12, 12, 12, 12,  // 7,50 - 7,54
     3,  3,  3,  3, 12, 12, 12, 12, 12,  // 7,55 - 7,59
     0,  3,  3,  3, 12, 12, 12, 12, 12,  // 7,60 - 7,65
     0,  3,  3,  3, 12, 12, 12, 12, 12,  // > 7,65
};
// clang-format on

std::int16_t GetAcidBasePoints(int row, int column) {
  // The column needs its own check: row 0 with column 9 would otherwise read cell 9, which is row
  // 1, column 0.
  if (row < 0 || row >= kAcidBaseRows || column < 0 || column >= kAcidBaseColumns) {
    return 0;
  }
  // Row 6, column 4 is cell 6 * 9 + 4 = 58.
  return AcidBasePointsTable[static_cast<std::size_t>(row * kAcidBaseColumns + column)];
}

std::int16_t GetAcidBasePoints(int index) {
  if (index < 0 || index >= kAcidBaseCells) {
    return 0;
  }
  return AcidBasePointsTable[static_cast<std::size_t>(index)];
}

}  // namespace triagon
