// The acid-base grid: 12 pH bands (most acid first) by 9 pCO2 bands (lowest first), every
// cell with its points. The user picks a cell; nothing classifies a measurement.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace triagon {

inline constexpr int kAcidBaseRows = 12;
inline constexpr int kAcidBaseColumns = 9;
inline constexpr int kAcidBaseCells = kAcidBaseRows * kAcidBaseColumns;

// Row by row: cell k = row * 9 + column.
extern const std::array<std::int16_t, kAcidBaseCells> AcidBasePointsTable;

// Band labels as the dialog shows them (pH with a decimal comma); UTF-8.
inline constexpr std::array<std::string_view, kAcidBaseRows> kAcidBaseRowLabels{
    "< 7,15",      "7,15 - 7,19", "7,20 - 7,24", "7,25 - 7,29", "7,30 - 7,34", "7,35 - 7,39",
    "7,40 - 7,44", "7,45 - 7,49", "7,50 - 7,54", "7,55 - 7,59", "7,60 - 7,65", "> 7,65",
};
inline constexpr std::array<std::string_view, kAcidBaseColumns> kAcidBaseColumnLabels{
    "< 25", "25 - 29", "30 - 34", "35 - 39", "40 - 44", "45 - 49", "50 - 54", "55 - 60", "> 60",
};

// Points of the cell in `row` (0..11) and `column` (0..8); 0 for a cell outside the grid.
std::int16_t GetAcidBasePoints(int row, int column);

// Points of cell `index` = row * 9 + column (0..107); 0 outside the grid.
std::int16_t GetAcidBasePoints(int index);

}  // namespace triagon
