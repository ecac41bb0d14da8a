#include "age_chronic_health.h"

namespace triagon {
namespace {

template <std::size_t N>
std::uint32_t PointsAt(const std::array<PointsEntry, N>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) {
    return 0;
  }
  return list[static_cast<std::size_t>(index)].points;
}

}  // namespace

const std::array<PointsEntry, 7> AgeBands{{
    {"< 44 лет", 0},
    {"45 - 59 лет", 5},
    {"60 - 64 лет", 11},
    {"65 - 69 лет", 13},
    {"70 - 74 лет", 16},
    {"75 - 84 лет", 17},
    {"> 84 лет", 24},
}};

const std::array<PointsEntry, 7> ChronicConditions{{
    {"СПИД", 23},
    {"Печёночная недостаточность", 16},
    {"Лимфома", 13},
    {"Метастазы рака", 11},
    {"Лейкоз / миелома", 10},
    {"Иммунодефицит", 10},
    {"Цирроз", 4},
}};

std::uint32_t GetAgePoints(int index) {
  return PointsAt(AgeBands, index);
}

std::uint32_t GetChronicHealthPoints(int index) {
  return PointsAt(ChronicConditions, index);
}

}  // namespace triagon
