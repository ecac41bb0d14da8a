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
extern const std::array<std::string_view, kAcidBaseRows> kAcidBaseRowLabels;
extern const std::array<std::string_view, kAcidBaseColumns> kAcidBaseColumnLabels;

// Points of the cell in `row` (0..11) and `column` (0..8); 0 for a cell outside the grid.
std::int16_t GetAcidBasePoints(int row, int column);

// Points of cell `index` = row * 9 + column (0..107); 0 outside the grid.
std::int16_t GetAcidBasePoints(int index);

}  // namespace triagon
