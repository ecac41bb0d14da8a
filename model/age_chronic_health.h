// Age bands and chronic-health conditions, each entry with its points. Having no entry
// chosen is the only way to say "not stated" or "none".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace triagon {

struct PointsEntry {
  std::string_view label;  // UTF-8, in list order on screen
  std::uint32_t points;
};

inline constexpr std::array<PointsEntry, 7> AgeBands{{
    {"< 44 лет", 0},
    {"45 - 59 лет", 5},
    {"60 - 64 лет", 11},
    {"65 - 69 лет", 13},
    {"70 - 74 лет", 16},
    {"75 - 84 лет", 17},
    {"> 84 лет", 24},
}};

inline constexpr std::array<PointsEntry, 7> ChronicConditions{{
    {"СПИД", 23},
    {"Печёночная недостаточность", 16},
    {"Лимфома", 13},
    {"Метастазы рака", 11},
    {"Лейкоз / миелома", 10},
    {"Иммунодефицит", 10},
    {"Цирроз", 4},
}};

// Points of entry `index`; 0 for no choice (a negative index) or an index past the list.
std::uint32_t GetAgePoints(int index);
std::uint32_t GetChronicHealthPoints(int index);

}  // namespace triagon
