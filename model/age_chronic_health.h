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

extern const std::array<PointsEntry, 7> AgeBands;
extern const std::array<PointsEntry, 7> ChronicConditions;

// Points of entry `index`; 0 for no choice (a negative index) or an index past the list.
std::uint32_t GetAgePoints(int index);
std::uint32_t GetChronicHealthPoints(int index);

}  // namespace triagon
