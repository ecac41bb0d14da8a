#include "model/age_chronic_health.h"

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

std::uint32_t GetAgePoints(int index) {
  return PointsAt(AgeBands, index);
}

std::uint32_t GetChronicHealthPoints(int index) {
  return PointsAt(ChronicConditions, index);
}

}  // namespace triagon
