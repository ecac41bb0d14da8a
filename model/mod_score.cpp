#include "model/mod_score.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/number_text.h"

namespace triagon {
namespace {

// A system's four bounds, healthiest first. Its points are the number of bounds the shown
// value has passed: gone above where a higher value is worse, come down to where a lower one
// is.
struct ModBands {
  bool higherIsWorse;
  std::array<int, 4> bounds;
};

// In ModSystem order.
constexpr std::array<ModBands, kModSystemCount> kModBands{{
    {false, {300, 225, 150, 75}},  // P/F: 0 above 300, 4 at 75 or less
    {true, {100, 200, 350, 500}},  // creatinine: 0 up to 100, 4 above 500
    {true, {20, 60, 120, 240}},    // bilirubin
    {true, {100, 150, 200, 300}},  // HR x CVP / MAP in tenths: 0 up to 10.0, 4 above 30.0
    {false, {120, 80, 50, 20}},    // platelets: 0 above 120, 4 at 20 or less
    {false, {14, 12, 9, 6}},       // Glasgow: 0 at 15, 4 at 6 or less
}};

constexpr const ModInputScale& Scale(ModInput input) {
  return kModInputScales[static_cast<std::size_t>(input)];
}

// The divisors of the derived values never reach 0: the lowest slider values are the least.
static_assert(Scale(ModInput::FiO2).minValue > 0);
static_assert(Scale(ModInput::MeanArterialPressure).minValue > 0);
// The products below stay exact in int and in double.
static_assert(100 * 600 < (1 << 24) && 10 * 220 * 30 < (1 << 24));

// numerator / denominator rounded to a whole number, exact halves away from zero. Both are
// whole numbers far below 2^53: the double quotient is exactly a half when the true one is,
// and otherwise lies further from a half than its rounding error, so std::round of it rounds
// the true quotient.
int RoundedQuotient(int numerator, int denominator) {
  return static_cast<int>(std::round(static_cast<double>(numerator) / denominator));
}

}  // namespace

ModSheet StartModSheet() {
  ModSheet sheet;
  for (int i = 0; i < kModInputCount; ++i) {
    sheet.values[static_cast<std::size_t>(i)] =
        kModInputScales[static_cast<std::size_t>(i)].startValue;
  }
  return sheet;
}

int ModInputValue(ModInput input, double value) {
  if (!IsValidModInput(input)) {
    return 0;
  }
  const ModInputScale& scale = Scale(input);
  if (std::isnan(value)) {
    return scale.startValue;
  }
  const double held =
      std::clamp(value, static_cast<double>(scale.minValue), static_cast<double>(scale.maxValue));
  return static_cast<int>(std::round(held));
}

int GlasgowComponentScore(int component, int score) {
  if (component < 0 || component >= kGlasgowComponentCount) {
    return 0;
  }
  const GlasgowComponent& c = kGlasgowComponents[static_cast<std::size_t>(component)];
  return std::clamp(score, 1, c.choices[0].score);
}

int GlasgowTotal(int eyeOpening, int verbalResponse, int motorResponse) {
  return GlasgowComponentScore(0, eyeOpening) + GlasgowComponentScore(1, verbalResponse) +
         GlasgowComponentScore(2, motorResponse);
}

int PfRatio(int pao2, int fio2Percent) {
  return RoundedQuotient(100 * pao2, fio2Percent);
}

int ModSystemPoints(ModSystem system, int shownValue) {
  const int n = static_cast<int>(system);
  if (n < 0 || n >= kModSystemCount) {
    return 0;
  }
  const ModBands& bands = kModBands[static_cast<std::size_t>(n)];
  int points = 0;
  for (const int bound : bands.bounds) {
    points += bands.higherIsWorse ? shownValue > bound : shownValue <= bound;
  }
  return points;
}

std::array<ModBandRange, kModBandCount> GetModBandRanges(ModSystem system) {
  std::array<ModBandRange, kModBandCount> ranges{};
  const int n = static_cast<int>(system);
  if (n < 0 || n >= kModSystemCount) {
    return ranges;
  }
  const ModBands& bands = kModBands[static_cast<std::size_t>(n)];
  // A band runs from just past one bound to the next: the shown values are whole units.
  for (std::size_t points = 0; points < ranges.size(); ++points) {
    const std::optional<int> nearer =
        points == 0 ? std::nullopt : std::optional(bands.bounds[points - 1]);
    const std::optional<int> further =
        points == bands.bounds.size() ? std::nullopt : std::optional(bands.bounds[points]);
    ModBandRange& range = ranges[points];
    if (bands.higherIsWorse) {
      range = {nearer ? std::optional(*nearer + 1) : std::nullopt, further};
    } else {
      range = {further ? std::optional(*further + 1) : std::nullopt, nearer};
    }
  }
  if (system == ModSystem::Neurological) {
    int best = 0;
    for (const GlasgowComponent& component : kGlasgowComponents) {
      best += component.choices[0].score;
    }
    ranges.front().highest = best;
    ranges.back().lowest = kGlasgowComponentCount;  // each component's least is 1
  }
  return ranges;
}

ModScore ComputeModScore(const ModSheet& sheet) {
  std::array<std::optional<int>, kModInputCount> values;
  for (int i = 0; i < kModInputCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    values[k] = ModInputValue(static_cast<ModInput>(i), sheet.values[k]);
  }
  return ComputeModScore(values, sheet.eyeOpening, sheet.verbalResponse, sheet.motorResponse);
}

ModScore ComputeModScore(const std::array<std::optional<int>, kModInputCount>& values,
                         int eyeOpening, int verbalResponse, int motorResponse) {
  ModScore score;
  for (std::size_t k = 0; k < kModInputCount; ++k) {
    score.values[k] = values[k].value_or(0);
  }
  const auto measured = [&values](std::initializer_list<ModInput> inputs) {
    for (const ModInput input : inputs) {
      if (!values[static_cast<std::size_t>(input)]) {
        return false;
      }
    }
    return true;
  };
  const auto value = [&score](ModInput input) {
    return score.values[static_cast<std::size_t>(input)];
  };
  using enum ModInput;
  score.assessed = {
      measured({PaO2, FiO2}), measured({Creatinine}),
      measured({Bilirubin}),  measured({HeartRate, CentralVenousPressure, MeanArterialPressure}),
      measured({Platelets}),  true};
  const auto system = [&score](ModSystem s) { return score.assessed[static_cast<std::size_t>(s)]; };
  if (system(ModSystem::Respiratory)) {
    score.pfRatio = PfRatio(value(PaO2), value(FiO2));
  }
  if (system(ModSystem::Cardiovascular)) {
    score.parTenths = RoundedQuotient(10 * value(HeartRate) * value(CentralVenousPressure),
                                      value(MeanArterialPressure));
  }
  score.glasgow = GlasgowTotal(eyeOpening, verbalResponse, motorResponse);

  const int shown[kModSystemCount] = {
      score.pfRatio,   value(Creatinine), value(Bilirubin),
      score.parTenths, value(Platelets),  score.glasgow,
  };
  for (int s = 0; s < kModSystemCount; ++s) {
    const auto k = static_cast<std::size_t>(s);
    const int points = score.assessed[k] ? ModSystemPoints(static_cast<ModSystem>(s), shown[s]) : 0;
    score.points[k] = points;
    score.total += points;
  }
  return score;
}

std::string FormatModValue(ModInput input, int value) {
  if (!IsValidModInput(input)) {
    return {};
  }
  return FormatFixed(value, 0) + ' ' + std::string(Scale(input).unit);
}

std::string FormatPfRatio(int pfRatio) {
  return FormatFixed(pfRatio, 0);
}

// The double nearest a number of tenths is never near a tie at one decimal.
std::string FormatPar(int parTenths) {
  return FormatFixed(parTenths / 10.0, 1);
}

}  // namespace triagon
