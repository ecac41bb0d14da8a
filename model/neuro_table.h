// The neurological grid: 4 motor responses (best first) by 4 verbal responses (best first),
// every cell with its points. There is no separate eye-opening input.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include "model/translatable.h"

namespace triagon {

inline constexpr int kNeuroRows = 4;
inline constexpr int kNeuroColumns = 4;
inline constexpr int kNeuroCells = kNeuroRows * kNeuroColumns;

// Row by row: cell m = row * 4 + column.
extern const std::array<std::int16_t, kNeuroCells> NeuroPointsTable;

// Motor (row) and verbal (column) labels as the dialog shows them; UTF-8.
inline constexpr std::array<std::string_view, kNeuroRows> kNeuroRowLabels{
    TRIAGON_TR_NOOP("Neuro", "Выполняет словесные команды:"),
    TRIAGON_TR_NOOP("Neuro", "Локализует боль:"),
    TRIAGON_TR_NOOP("Neuro", "Сопротивление сгибанию, декортикационная ригидность:"),
    TRIAGON_TR_NOOP("Neuro", "Децеребрационная ригидность / нет реакции:"),
};
inline constexpr std::array<std::string_view, kNeuroColumns> kNeuroColumnLabels{
    TRIAGON_TR_NOOP("Neuro", "Сознательная беседа"),
    TRIAGON_TR_NOOP("Neuro", "Спутанный разговор"),
    TRIAGON_TR_NOOP("Neuro", "Бессмысленные слова и звуки"),
    TRIAGON_TR_NOOP("Neuro", "Нет реакции"),
};

// Points of the cell in `row` (0..3) and `column` (0..3); 0 for a cell outside the grid.
std::int16_t GetNeuroPoints(int row, int column);

// The confirmed points: the sum over the selected cells, visited row by row, each row left
// to right. With one exclusive selection that is the selected cell's points, or 0.
std::int16_t GetNeuroPointsOfSelection(const std::array<bool, kNeuroCells>& selected);

}  // namespace triagon
