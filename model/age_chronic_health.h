// Age bands and chronic-health conditions, each entry with its points. Having no entry
// chosen is the only way to say "not stated" or "none".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/translatable.h"

namespace triagon {

struct PointsEntry {
  std::string_view label;  // UTF-8, in list order on screen
  std::uint32_t points;
};

inline constexpr std::array<PointsEntry, 7> AgeBands{{
    {TRIAGON_TR_NOOP("AgeChronicHealth", "≤ 44 лет"), 0},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "45 - 59 лет"), 5},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "60 - 64 лет"), 11},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "65 - 69 лет"), 13},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "70 - 74 лет"), 16},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "75 - 84 лет"), 17},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "> 84 лет"), 24},
}};

inline constexpr std::array<PointsEntry, 7> ChronicConditions{{
    {TRIAGON_TR_NOOP("AgeChronicHealth", "СПИД"), 23},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "Печёночная недостаточность"), 16},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "Лимфома"), 13},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "Метастазы рака"), 11},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "Лейкоз / миелома"), 10},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "Иммунодефицит"), 10},
    {TRIAGON_TR_NOOP("AgeChronicHealth", "Цирроз"), 4},
}};

// The first whole year of each age band; a band holds the ages up to the next band's first.
inline constexpr std::array<int, AgeBands.size()> AgeBandFirstYears{0, 45, 60, 65, 70, 75, 85};
// The highest typed number that is taken as an age in years.
inline constexpr int kOldestAge = 130;

// Points of entry `index`; 0 for no choice (a negative index) or an index past the list.
std::uint32_t GetAgePoints(int index);
std::uint32_t GetChronicHealthPoints(int index);

// The entry a typed text names: the one it spells out, else the first one it begins (the one
// that completion offers), else the only one with a word that it begins. Letters compare
// whatever their case, "ё" as "е", and spaces around the text do not count. None for an
// empty text, a text that names no entry or one that begins words of several entries.
std::optional<int> FindEntry(std::span<const PointsEntry> list, std::string_view typed);
// An age band from a typed text: a whole number of years from 0 to kOldestAge picks the band
// that holds it; any other text names a band as FindEntry says.
std::optional<int> FindAgeBand(std::string_view typed);
std::optional<int> FindChronicCondition(std::string_view typed);

}  // namespace triagon
