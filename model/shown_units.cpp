#include "model/shown_units.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "model/number_text.h"
#include "model/physiology_points.h"

namespace triagon {
namespace {

// Creatinine: 1 mg/dl is 88.4 µmol/l (10,000 / 113.12, its molar mass in g/mol).
constexpr double kCreatinineMicromolPerMilligram = 88.4;

constexpr std::array<ShownUnit, kVariableCount> kShownUnits = [] {
  std::array<ShownUnit, kVariableCount> units{};
  for (const VariableId id : kAllVariables) {
    units[static_cast<std::size_t>(VariableIndex(id))] = {GetPhysiologyVariable(id).displayFormat,
                                                          1.0};
  }
  units[static_cast<std::size_t>(VariableIndex(VariableId::Creatinine))] = {
      "%1.0f мкмоль/л", kCreatinineMicromolPerMilligram};
  return units;
}();

constexpr ShownUnit kNoUnit{"", 1.0};

// In the unit shown, VariableId order: beyond these no living patient is found; they are wide
// on purpose, to refuse only what must be a slip of the keys.
constexpr std::array<LivingLimits, kVariableCount> kLivingLimits{{
    {10, 300},   // pulse, /min
    {10, 250},   // mean arterial pressure, mm Hg
    {24, 45},    // temperature, °C
    {0, 100},    // respiratory rate, /min (0: apnoea on a ventilator)
    {10, 800},   // PaO2, mm Hg
    {0, 800},    // AaPO2, mm Hg
    {5, 80},     // haematocrit, %
    {0, 500},    // white cells, thousands/mm3
    {8, 3000},   // creatinine, µmol/l
    {0, 20000},  // urine output, ml/day
    {0, 150},    // urea, mmol/l
    {90, 200},   // sodium, mmol/l
    {10, 150},   // protein, g/l
    {1, 1000},   // bilirubin, µmol/l
    {0.5, 100},  // glucose, mmol/l
}};

// ModInput order, in whole units of each scale.
constexpr std::array<LivingLimits, kModInputCount> kModLivingLimits{{
    {10, 800},  // PaO2, mm Hg
    {21, 100},  // FiO2, %
    {8, 3000},  // creatinine, µmol/l
    {1, 1000},  // bilirubin, µmol/l
    {10, 300},  // heart rate, /min
    {0, 50},    // central venous pressure, mm Hg
    {10, 250},  // mean arterial pressure, mm Hg
    {1, 2000},  // platelets, thousands/µl
}};

// The derived MOD values stay exact and their divisors above 0 for every value let in.
static_assert(kModLivingLimits[static_cast<std::size_t>(ModInput::FiO2)].lowest > 0);
static_assert(kModLivingLimits[static_cast<std::size_t>(ModInput::MeanArterialPressure)].lowest >
              0);
static_assert(100 * 800 < (1 << 24) && 10 * 300 * 50 < (1 << 24));

constexpr bool HoldsEverySlider() {
  for (const VariableId id : kAllVariables) {
    const PhysiologyVariable& v = GetPhysiologyVariable(id);
    const ShownUnit& unit = kShownUnits[static_cast<std::size_t>(VariableIndex(id))];
    const LivingLimits& limits = kLivingLimits[static_cast<std::size_t>(VariableIndex(id))];
    if (!(limits.lowest <= v.minValue * unit.factor &&
          v.maxValue * unit.factor <= limits.highest)) {
      return false;
    }
  }
  for (std::size_t i = 0; i < kModInputCount; ++i) {
    if (!(kModLivingLimits[i].lowest <= kModInputScales[i].minValue &&
          kModInputScales[i].maxValue <= kModLivingLimits[i].highest)) {
      return false;
    }
  }
  return true;
}
static_assert(HoldsEverySlider(), "a slider's every value must be one a patient can show");

// A number in the unit shown, in the scale's unit. The division alone can miss by a step of
// the last binary digit: 35.36 µmol/l, exactly 0.4 mg/dl, would come out just below 0.4 and
// score the band below. A quotient within a few such steps of a decimal of at most twelve
// significant digits, as a band edge is, is taken as that decimal; any other stays as divided.
double FromShownUnit(double shown, double factor) {
  if (factor == 1.0) {
    return shown;
  }
  const double quotient = shown / factor;
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), quotient,
                                     std::chars_format::general, 12);
  double shortDecimal = quotient;
  if (written.ec != std::errc{} ||
      std::from_chars(digits.data(), written.ptr, shortDecimal).ec != std::errc{}) {
    return quotient;
  }
  constexpr double kDivisionError = 4 * std::numeric_limits<double>::epsilon();
  return std::abs(shortDecimal - quotient) <= kDivisionError * std::abs(quotient) ? shortDecimal
                                                                                  : quotient;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

TypedValue ReadWithin(std::string_view text, LivingLimits limits) {
  const std::optional<double> number = ParseTypedNumber(text);
  if (!number) {
    return {TypedValue::Problem::NotANumber, 0};
  }
  if (!(limits.lowest <= *number && *number <= limits.highest)) {
    return {TypedValue::Problem::OutOfLimits, 0};
  }
  return {TypedValue::Problem::None, *number};
}

}  // namespace

const ShownUnit& GetShownUnit(VariableId id) {
  return IsValidVariable(id) ? kShownUnits[static_cast<std::size_t>(VariableIndex(id))] : kNoUnit;
}

std::string ShownUnitName(VariableId id) {
  // What the format writes after its number, without a number: "%%" stands for "%".
  const std::string_view format = GetShownUnit(id).format;
  const std::size_t space = format.find(' ');
  return space == std::string_view::npos ? std::string()
                                         : ApplyFixedFormat(format.substr(space + 1), 0);
}

LivingLimits GetLivingLimits(VariableId id) {
  return IsValidVariable(id) ? kLivingLimits[static_cast<std::size_t>(VariableIndex(id))]
                             : LivingLimits{0, 0};
}

LivingLimits GetLivingLimits(ModInput input) {
  return IsValidModInput(input) ? kModLivingLimits[static_cast<std::size_t>(input)]
                                : LivingLimits{0, 0};
}

std::string FormatShownValue(VariableId id, double value, float points) {
  const ShownUnit& unit = GetShownUnit(id);
  const double shown = value * unit.factor;
  std::string text;
  std::string number;
  // Seventeen decimals write any value of the scales closely enough to read back as itself.
  constexpr int kMostExtraDecimals = 17;
  for (int extra = 0; extra <= kMostExtraDecimals; ++extra) {
    text = ApplyFixedFormat(unit.format, shown, extra, &number);
    double read = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), read);
    if (error != std::errc{} || end != number.data() + number.size() ||
        GetPhysiologyPointsOfValue(id, FromShownUnit(read, unit.factor)) == points) {
      break;
    }
  }
  return text;
}

std::optional<double> ParseTypedNumber(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && space(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && space(text.back())) {
    text.remove_suffix(1);
  }
  std::string plain;
  std::size_t i = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    if (text[0] == '-') {
      plain += '-';
    }
    i = 1;
  }
  bool digits = false;
  bool separator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digits = true;
      plain += c;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
      plain += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!digits) {
    return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

TypedValue ReadTypedValue(VariableId id, std::string_view text) {
  TypedValue typed = ReadWithin(text, GetLivingLimits(id));
  typed.value = FromShownUnit(typed.value, GetShownUnit(id).factor);
  return typed;
}

TypedValue ReadTypedValue(ModInput input, std::string_view text) {
  TypedValue typed = ReadWithin(text, GetLivingLimits(input));
  typed.value = std::round(typed.value);
  return typed;
}

}  // namespace triagon
