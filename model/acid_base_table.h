// The acid-base grid: 12 pH bands (most acid first) by 9 pCO2 bands (lowest first), every
// cell with its points. The user picks a cell; nothing classifies a measurement.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/translatable.h"

namespace triagon {

inline constexpr int kAcidBaseRows = 12;
inline constexpr int kAcidBaseColumns = 9;
inline constexpr int kAcidBaseCells = kAcidBaseRows * kAcidBaseColumns;

// Row by row: cell k = row * 9 + column.
extern const std::array<std::int16_t, kAcidBaseCells> AcidBasePointsTable;

// Band labels as the dialog shows them (pH with a decimal comma); UTF-8.
inline constexpr std::array<std::string_view, kAcidBaseRows> kAcidBaseRowLabels{
    TRIAGON_TR_NOOP("AcidBase", "< 7,15"),      TRIAGON_TR_NOOP("AcidBase", "7,15 - 7,19"),
    TRIAGON_TR_NOOP("AcidBase", "7,20 - 7,24"), TRIAGON_TR_NOOP("AcidBase", "7,25 - 7,29"),
    TRIAGON_TR_NOOP("AcidBase", "7,30 - 7,34"), TRIAGON_TR_NOOP("AcidBase", "7,35 - 7,39"),
    TRIAGON_TR_NOOP("AcidBase", "7,40 - 7,44"), TRIAGON_TR_NOOP("AcidBase", "7,45 - 7,49"),
    TRIAGON_TR_NOOP("AcidBase", "7,50 - 7,54"), TRIAGON_TR_NOOP("AcidBase", "7,55 - 7,59"),
    TRIAGON_TR_NOOP("AcidBase", "7,60 - 7,65"), TRIAGON_TR_NOOP("AcidBase", "> 7,65"),
};
inline constexpr std::array<std::string_view, kAcidBaseColumns> kAcidBaseColumnLabels{
    TRIAGON_TR_NOOP("AcidBase", "< 25"),    TRIAGON_TR_NOOP("AcidBase", "25 - 29"),
    TRIAGON_TR_NOOP("AcidBase", "30 - 34"), TRIAGON_TR_NOOP("AcidBase", "35 - 39"),
    TRIAGON_TR_NOOP("AcidBase", "40 - 44"), TRIAGON_TR_NOOP("AcidBase", "45 - 49"),
    TRIAGON_TR_NOOP("AcidBase", "50 - 54"), TRIAGON_TR_NOOP("AcidBase", "55 - 60"),
    TRIAGON_TR_NOOP("AcidBase", "> 60"),
};

// Points of the cell in `row` (0..11) and `column` (0..8); 0 for a cell outside the grid.
std::int16_t GetAcidBasePoints(int row, int column);

// Points of cell `index` = row * 9 + column (0..107); 0 outside the grid.
std::int16_t GetAcidBasePoints(int index);

}  // namespace triagon
