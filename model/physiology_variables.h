// The fifteen physiological variables: their order, labels, display formats, scales and
// normal bands, and the only conversions between slider position, value and value text.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "model/exact_arithmetic.h"
#include "model/translatable.h"

namespace triagon {

// Order of the sliders on the form, top to bottom; also selects the point bands.
enum class VariableId : std::int16_t {
  HeartRate = 1,
  MeanArterialPressure,
  Temperature,
  RespiratoryRate,
  PaO2,
  AaPO2,
  Haematocrit,
  WhiteCells,
  Creatinine,
  UrineOutput,
  Urea,
  Sodium,
  Protein,
  Bilirubin,
  Glucose,
};

inline constexpr int kVariableCount = 15;

// Every variable in slider order.
inline constexpr std::array<VariableId, kVariableCount> kAllVariables = [] {
  std::array<VariableId, kVariableCount> ids{};
  for (int i = 0; i < kVariableCount; ++i) {
    ids[i] = static_cast<VariableId>(i + 1);
  }
  return ids;
}();

constexpr bool IsValidVariable(VariableId id) {
  const int n = static_cast<int>(id);
  return n >= 1 && n <= kVariableCount;
}

// Zero-based index of a valid id in arrays kept in slider order.
constexpr int VariableIndex(VariableId id) {
  return static_cast<int>(id) - 1;
}

struct PhysiologyVariable {
  std::string_view label;          // UTF-8, shown left of the slider
  std::string_view displayFormat;  // one "%1.Nf" conversion (N = 0..2) and the unit
  float minValue;                  // value at position 0
  float maxValue;                  // value at position 100
  float initialValue;              // nominal start value
  float normalLow;                 // normal band highlighted on the slider
  float normalHigh;
};

namespace detail {

// Values as written; each is stored as the nearest float (36.6 lies just below 36.6).
// clang-format off
inline constexpr std::array<PhysiologyVariable, kVariableCount> kPhysiologyVariables{{
    {TRIAGON_TR_NOOP("Physiology", "Пульс"),      TRIAGON_TR_NOOP("Units", "%1.0f уд./мин."),   30, 170, 70, 60, 90},
    {TRIAGON_TR_NOOP("Physiology", "САД"),        TRIAGON_TR_NOOP("Units", "%1.0f мм Hg"),      30, 150, 85, 80, 90},
    {TRIAGON_TR_NOOP("Physiology", "T тела"),     TRIAGON_TR_NOOP("Units", "%1.1f oC"),         32, 42, 36.6f, 36, 36.9f},
    {TRIAGON_TR_NOOP("Physiology", "ЧД"),         TRIAGON_TR_NOOP("Units", "%1.0f дых./мин."),  2, 60, 18, 14, 24},
    {TRIAGON_TR_NOOP("Physiology", "PaO2"),       TRIAGON_TR_NOOP("Units", "%1.0f мм рт. ст."), 40, 90, 80, 80, 90},
    {TRIAGON_TR_NOOP("Physiology", "AaPO2"),      TRIAGON_TR_NOOP("Units", "%1.0f мм рт. ст."), 50, 600, 50, 0, 100},
    {TRIAGON_TR_NOOP("Physiology", "Гематокрит"), TRIAGON_TR_NOOP("Units", "%1.1f %%"),         30, 70, 45, 41, 49},
    {TRIAGON_TR_NOOP("Physiology", "Лейкоциты"),  TRIAGON_TR_NOOP("Units", "%1.1f тыс./мм3"),   0.5f, 30, 7.5f, 3, 19.9f},
    {TRIAGON_TR_NOOP("Physiology", "Креатинин"),  TRIAGON_TR_NOOP("Units", "%1.2f ммоль/л"),    0.2f, 2, 0.8f, 0.4f, 1.2f},
    {TRIAGON_TR_NOOP("Physiology", "Диурез"),     TRIAGON_TR_NOOP("Units", "%1.0f мл/сут."),    200, 5000, 2500, 2000, 4000},
    {TRIAGON_TR_NOOP("Physiology", "Мочевина"),   TRIAGON_TR_NOOP("Units", "%1.1f ммоль/л"),    0, 20, 7.5f, 0, 8.33f},
    {TRIAGON_TR_NOOP("Physiology", "Na"),         TRIAGON_TR_NOOP("Units", "%1.1f ммоль/л"),    110, 170, 145, 135, 154},
    {TRIAGON_TR_NOOP("Physiology", "Белок"),      TRIAGON_TR_NOOP("Units", "%1.1f г/л"),        30, 100, 75, 65, 85},
    {TRIAGON_TR_NOOP("Physiology", "Билирубин"),  TRIAGON_TR_NOOP("Units", "%1.1f мкмоль/л"),   10, 100, 16, 2, 20},
    {TRIAGON_TR_NOOP("Physiology", "Глюкоза"),    TRIAGON_TR_NOOP("Units", "%1.1f ммоль/л"),    2, 20, 4.5f, 3.14f, 11.1f},
}};
// clang-format on

inline constexpr PhysiologyVariable kNoVariable{"", "", 0, 0, 0, 0, 0};

}  // namespace detail

// The record of `id`. An id outside 1..15 gets an empty record: no label, no format and a
// zero scale, so the conversions below answer 0 or an empty text for it.
constexpr const PhysiologyVariable& GetPhysiologyVariable(VariableId id) {
  return IsValidVariable(id) ? detail::kPhysiologyVariables[VariableIndex(id)]
                             : detail::kNoVariable;
}

// ((max - min) * position) * 0.01 + min, in double precision, one rounding per step.
// Positions outside 0..100 are not clamped.
constexpr double ValueFromPosition(VariableId id, std::int32_t position) {
  const PhysiologyVariable& v = GetPhysiologyVariable(id);
  const double low = v.minValue;
  const double span = static_cast<double>(v.maxValue) - low;
  double t = span * position;
  t = t * kHundredth;
  return t + low;
}

// ((x - min) / (max - min)) * 100 truncated toward zero, not clamped. A result beyond the
// range of int32 saturates; NaN and an unknown id give 0.
constexpr std::int32_t PositionFromValue(VariableId id, float value) {
  if (!IsValidVariable(id)) {
    return 0;
  }
  const PhysiologyVariable& v = GetPhysiologyVariable(id);
  const double offset = static_cast<double>(value) - v.minValue;
  const double span = static_cast<double>(v.maxValue) - v.minValue;
  const double r = (offset / span) * 100.0;
  constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
  if (r != r) {
    return 0;  // NaN
  }
  if (r <= kLowest) {
    return kLowest;
  }
  if (r >= kHighest) {
    return kHighest;
  }
  return static_cast<std::int32_t>(r);  // truncates toward zero
}

// The value text by the variable's display format, for example "69 уд./мин." for heart
// rate 69.2: full stop as decimal separator whatever the locale, exact halves rounded away
// from zero.
std::string FormatVariableValue(VariableId id, double value);

}  // namespace triagon
