// Points of one physiological variable for one value: fifteen band tables in the units of
// the slider form.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "model/physiology_variables.h"

namespace triagon {

namespace detail {

// Ascending bounds b(1)..b(n) and points p(0)..p(n): x < b(1) scores p(0),
// b(i) <= x < b(i+1) scores p(i), x >= b(n) scores p(n).
struct BandTable {
  std::span<const double> bounds;
  std::span<const float> points;
};

inline constexpr std::array<double, 7> kPulseBounds{40, 60, 100, 110, 120, 140, 155};
inline constexpr std::array<float, 8> kPulsePoints{8, 5, 0, 1, 5, 7, 13, 17};
inline constexpr std::array<double, 8> kPressureBounds{40, 60, 70, 80, 90, 120, 130, 140};
inline constexpr std::array<float, 9> kPressurePoints{23, 15, 7, 6, 0, 4, 7, 9, 10};
inline constexpr std::array<double, 7> kTemperatureBounds{33, 33.5, 34, 35, 36, 37, 40};
inline constexpr std::array<float, 8> kTemperaturePoints{20, 16, 13, 8, 2, 0, 2, 4};
inline constexpr std::array<double, 7> kRespirationBounds{6, 12, 14, 25, 35, 40, 50};
inline constexpr std::array<float, 8> kRespirationPoints{17, 8, 7, 0, 6, 9, 11, 18};
inline constexpr std::array<double, 3> kPaO2Bounds{50, 70, 80};
inline constexpr std::array<float, 4> kPaO2Points{15, 5, 2, 0};
inline constexpr std::array<double, 4> kAaPO2Bounds{100, 250, 350, 500};
inline constexpr std::array<float, 5> kAaPO2Points{0, 7, 9, 11, 14};
inline constexpr std::array<double, 2> kHaematocritBounds{41, 50};
inline constexpr std::array<float, 3> kHaematocritPoints{3, 0, 3};
inline constexpr std::array<double, 4> kWhiteCellBounds{1, 3, 20, 25};
inline constexpr std::array<float, 5> kWhiteCellPoints{19, 5, 0, 1, 5};
inline constexpr std::array<double, 3> kCreatinineBounds{0.4, 1.2, 1.7};
inline constexpr std::array<float, 4> kCreatininePoints{3, 0, 4, 7};
inline constexpr std::array<double, 6> kUrineBounds{400, 600, 900, 1500, 2000, 4000};
inline constexpr std::array<float, 7> kUrinePoints{15, 8, 7, 5, 4, 0, 1};
inline constexpr std::array<double, 4> kUreaBounds{8, 12, 16, 20};
inline constexpr std::array<float, 5> kUreaPoints{0, 2, 7, 11, 12};
inline constexpr std::array<double, 3> kSodiumBounds{120, 135, 160};
inline constexpr std::array<float, 4> kSodiumPoints{3, 2, 0, 4};
inline constexpr std::array<double, 3> kProteinBounds{40, 65, 85};
inline constexpr std::array<float, 4> kProteinPoints{11, 6, 0, 4};
inline constexpr std::array<double, 4> kBilirubinBounds{20, 30, 50, 80};
inline constexpr std::array<float, 5> kBilirubinPoints{0, 5, 6, 8, 16};
inline constexpr std::array<double, 4> kGlucoseBounds{2.3, 3.13, 11.1, 19.4};
inline constexpr std::array<float, 5> kGlucosePoints{9, 8, 0, 3, 5};

// In VariableId order.
inline constexpr std::array<BandTable, kVariableCount> kBandTables{{
    {kPulseBounds, kPulsePoints},
    {kPressureBounds, kPressurePoints},
    {kTemperatureBounds, kTemperaturePoints},
    {kRespirationBounds, kRespirationPoints},
    {kPaO2Bounds, kPaO2Points},
    {kAaPO2Bounds, kAaPO2Points},
    {kHaematocritBounds, kHaematocritPoints},
    {kWhiteCellBounds, kWhiteCellPoints},
    {kCreatinineBounds, kCreatininePoints},
    {kUrineBounds, kUrinePoints},
    {kUreaBounds, kUreaPoints},
    {kSodiumBounds, kSodiumPoints},
    {kProteinBounds, kProteinPoints},
    {kBilirubinBounds, kBilirubinPoints},
    {kGlucoseBounds, kGlucosePoints},
}};

constexpr bool IsWellFormed(const BandTable& table) {
  if (table.points.size() != table.bounds.size() + 1) {
    return false;
  }
  for (std::size_t i = 1; i < table.bounds.size(); ++i) {
    if (!(table.bounds[i - 1] < table.bounds[i])) {
      return false;
    }
  }
  return true;
}

constexpr bool AllWellFormed() {
  for (const BandTable& table : kBandTables) {
    if (!IsWellFormed(table)) {
      return false;
    }
  }
  return true;
}
static_assert(AllWellFormed(), "every band table needs ascending bounds and one more points");

}  // namespace detail

// The band table of variable `id`; an id outside 1..15 gets none (no bounds, no points).
constexpr detail::BandTable GetPhysiologyBands(VariableId id) {
  return IsValidVariable(id) ? detail::kBandTables[VariableIndex(id)] : detail::BandTable{};
}

// The band of variable `id` that `value` falls in, compared with the bounds as it is: 0 below
// b(1), i where b(i) <= value < b(i+1), n at or above b(n). An id outside 1..15 gives 0.
constexpr std::size_t GetPhysiologyBand(VariableId id, double value) {
  const detail::BandTable table = GetPhysiologyBands(id);
  std::size_t band = 0;
  while (band < table.bounds.size() && !(value < table.bounds[band])) {
    ++band;
  }
  return band;
}

// The points (a whole number, 0 to 23) of variable `id` at `value`, compared with the bounds
// as it is: a band includes its lower bound and excludes its upper one; the lowest and
// highest bands are open. An id outside 1..15 scores 0.
constexpr float GetPhysiologyPointsOfValue(VariableId id, double value) {
  if (!IsValidVariable(id)) {
    return 0;
  }
  return detail::kBandTables[VariableIndex(id)].points[GetPhysiologyBand(id, value)];
}

// The same for a value held in single precision, as a slider's value is scored: it is
// compared with the bounds in double precision.
constexpr float GetPhysiologyPoints(VariableId id, float value) {
  return GetPhysiologyPointsOfValue(id, static_cast<double>(value));
}

}  // namespace triagon
