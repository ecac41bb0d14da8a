#include "model/shown_units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "model/number_text.h"
#include "model/physiology_points.h"
#include "model/translatable.h"

namespace triagon {
namespace {

constexpr std::size_t Index(VariableId id) {
  return static_cast<std::size_t>(VariableIndex(id));
}

constexpr std::array<ShownUnit, kVariableCount> kShownUnits = [] {
  std::array<ShownUnit, kVariableCount> units{};
  for (const VariableId id : kAllVariables) {
    units[Index(id)] = {GetPhysiologyVariable(id).displayFormat, 1.0};
  }
  units[Index(VariableId::Creatinine)] = {TRIAGON_TR_NOOP("Units", "%1.0f мкмоль/л"),
                                          ShownPerKept(VariableId::Creatinine, UnitSystem::Si)};
  return units;
}();

// The conventional units' formats, to the decimals the laboratories write them with; the
// findings that read the same in both systems as in SI.
constexpr std::array<ShownUnit, kVariableCount> kConventionalUnits = [] {
  std::array<ShownUnit, kVariableCount> units = kShownUnits;
  const auto set = [&units](VariableId id, std::string_view format) {
    units[Index(id)] = {format, ShownPerKept(id, UnitSystem::Conventional)};
  };
  set(VariableId::Creatinine, TRIAGON_TR_NOOP("Units", "%1.2f мг/дл"));
  set(VariableId::Urea, TRIAGON_TR_NOOP("Units", "%1.0f мг/дл"));
  set(VariableId::Protein, TRIAGON_TR_NOOP("Units", "%1.1f г/дл"));
  set(VariableId::Bilirubin, TRIAGON_TR_NOOP("Units", "%1.1f мг/дл"));
  set(VariableId::Glucose, TRIAGON_TR_NOOP("Units", "%1.0f мг/дл"));
  return units;
}();

// Every finding of the factor table has a text of its own in conventional units, and only
// those do.
constexpr bool ConventionalTextsMatchTheFactors() {
  for (const VariableId id : kAllVariables) {
    const bool converted = FindLabUnitFactor(id).has_value();
    if (converted == (kConventionalUnits[Index(id)].format == kShownUnits[Index(id)].format)) {
      return false;
    }
  }
  return true;
}
static_assert(ConventionalTextsMatchTheFactors());

constexpr ShownUnit kNoUnit{"", 1.0};

constexpr std::string_view kBunLabel = TRIAGON_TR_NOOP("Physiology", "АМК");
constexpr std::string_view kBunFullLabel =
    TRIAGON_TR_NOOP("Physiology", "АМК (азот мочевины крови)");

// In the unit shown, VariableId order: beyond these no living patient is found; they are wide
// on purpose, to refuse only what must be a slip of the keys.
constexpr std::array<LivingLimits, kVariableCount> kLivingLimits{{
    {10, 300},   // pulse, /min
    {10, 250},   // mean arterial pressure, mm Hg
    {13, 45},    // temperature, °C (accidental hypothermia: survivors near 14)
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

// The same in conventional units where they differ, rounded inwards: a value typed within them
// lies within the SI ones too, so the MOD scale, which holds a typed value to the SI limits,
// scores it as typed.
constexpr std::array<LivingLimits, kVariableCount> kConventionalLivingLimits = [] {
  std::array<LivingLimits, kVariableCount> limits = kLivingLimits;
  limits[Index(VariableId::Creatinine)] = {0.1, 33.9};  // mg/dl
  limits[Index(VariableId::Urea)] = {0, 420};           // blood urea nitrogen, mg/dl
  limits[Index(VariableId::Protein)] = {1, 15};         // g/dl
  limits[Index(VariableId::Bilirubin)] = {0.06, 58.4};  // mg/dl
  limits[Index(VariableId::Glucose)] = {10, 1800};      // mg/dl
  return limits;
}();

constexpr bool ConventionalLimitsLieWithinTheSiOnes() {
  for (const VariableId id : kAllVariables) {
    const double toConventional =
        ShownPerKept(id, UnitSystem::Conventional) / ShownPerKept(id, UnitSystem::Si);
    const LivingLimits& si = kLivingLimits[Index(id)];
    const LivingLimits& conventional = kConventionalLivingLimits[Index(id)];
    if (!(si.lowest <= conventional.lowest / toConventional &&
          conventional.highest / toConventional <= si.highest)) {
      return false;
    }
  }
  return true;
}
static_assert(ConventionalLimitsLieWithinTheSiOnes());

// ModInput order, in whole units of each scale.
constexpr std::array<LivingLimits, kModInputCount> kModLivingLimits{{
    {10, 800},  // PaO2, mm Hg
    {21, 100},  // FiO2, %
    {8, 3000},  // creatinine, µmol/l
    {1, 1000},  // bilirubin, µmol/l
    {10, 300},  // heart rate, /min
    {-10, 50},  // central venous pressure, mm Hg (below zero on inspiration)
    {10, 250},  // mean arterial pressure, mm Hg
    {0, 2000},  // platelets, thousands/µl
}};

// The derived MOD values stay exact and their divisors above 0 for every value let in.
static_assert(kModLivingLimits[static_cast<std::size_t>(ModInput::FiO2)].lowest > 0);
static_assert(kModLivingLimits[static_cast<std::size_t>(ModInput::MeanArterialPressure)].lowest >
              0);
static_assert(100 * 800 < (1 << 24) && 10 * 300 * 50 < (1 << 24));

// SofaInput order, in the units of each scale: the measurements MOD has too within its limits,
// the urine output within APACHE III's.
constexpr std::array<LivingLimits, kSofaInputCount> kSofaLivingLimits = [] {
  const auto mod = [](ModInput input) { return kModLivingLimits[static_cast<std::size_t>(input)]; };
  return std::array<LivingLimits, kSofaInputCount>{{
      mod(ModInput::PaO2),
      mod(ModInput::FiO2),
      mod(ModInput::Platelets),
      mod(ModInput::Bilirubin),
      mod(ModInput::MeanArterialPressure),
      {0, 100},  // dopamine, мкг/кг/мин
      {0, 100},  // dobutamine
      {0, 10},   // epinephrine
      {0, 10},   // norepinephrine
      mod(ModInput::Creatinine),
      kLivingLimits[Index(VariableId::UrineOutput)],
  }};
}();

// The ratio's divisor stays above 0 for every value let in.
static_assert(kSofaLivingLimits[static_cast<std::size_t>(SofaInput::FiO2)].lowest > 0);

// The finding of the APACHE III scale that a MOD or SOFA measurement shares its units with, for
// the two that are converted; none for the others.
template <class Input>
constexpr std::optional<VariableId> SameFinding(Input input) {
  if (input == Input::Creatinine) {
    return VariableId::Creatinine;
  }
  if (input == Input::Bilirubin) {
    return VariableId::Bilirubin;
  }
  return std::nullopt;
}

// A MOD or SOFA measurement's number shown per unit of its scale, which keeps both converted
// ones in SI units (the APACHE III creatinine is kept in mg/dl).
constexpr double ScaleShownPerKept(auto input, UnitSystem system) {
  const std::optional<VariableId> id = SameFinding(input);
  if (!id || system == UnitSystem::Si) {
    return 1.0;
  }
  const LabUnitFactor factor = *FindLabUnitFactor(*id);
  return factor.conventional / factor.si;
}

// The same questions of a MOD and a SOFA measurement, for the code below that serves both: its
// own limits, its scale, whether it is one.
constexpr const std::array<LivingLimits, kModInputCount>& OwnLivingLimits(ModInput) {
  return kModLivingLimits;
}
constexpr const std::array<LivingLimits, kSofaInputCount>& OwnLivingLimits(SofaInput) {
  return kSofaLivingLimits;
}

constexpr LivingLimits ScaleLivingLimits(auto input, UnitSystem system) {
  const std::optional<VariableId> id = SameFinding(input);
  return id && system == UnitSystem::Conventional
             ? kConventionalLivingLimits[Index(*id)]
             : OwnLivingLimits(input)[static_cast<std::size_t>(input)];
}

constexpr bool IsValidInput(ModInput input) {
  return IsValidModInput(input);
}
constexpr bool IsValidInput(SofaInput input) {
  return IsValidSofaInput(input);
}
constexpr const ModInputScale& GetScale(ModInput input) {
  return GetModInputScale(input);
}
constexpr const SofaInputScale& GetScale(SofaInput input) {
  return GetSofaInputScale(input);
}

// The value of a slider position in the scale's unit, and a value in that unit at the scale's
// precision: MOD's whole units, SOFA's steps.
constexpr double PositionValue(ModInput, int position) {
  return position;
}
constexpr double PositionValue(SofaInput input, int position) {
  return SofaStepsValue(input, position);
}
int PositionOf(ModInput, double value) {
  return static_cast<int>(std::round(value));
}
int PositionOf(SofaInput input, double value) {
  return SofaStepsOf(input, value);
}
double AtPrecision(ModInput, double value) {
  return std::round(value);
}
double AtPrecision(SofaInput input, double value) {
  return PositionValue(input, PositionOf(input, value));
}

// Every position of every slider of a MOD or SOFA scale lies within the living limits.
template <class Input, std::size_t count>
constexpr bool HoldsEveryPosition(UnitSystem system) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto input = static_cast<Input>(i);
    const auto& scale = GetScale(input);
    const double factor = ScaleShownPerKept(input, system);
    const LivingLimits limits = ScaleLivingLimits(input, system);
    if (!(limits.lowest <= PositionValue(input, scale.minValue) * factor &&
          PositionValue(input, scale.maxValue) * factor <= limits.highest)) {
      return false;
    }
  }
  return true;
}

constexpr bool HoldsEverySlider(UnitSystem system) {
  const auto& units = system == UnitSystem::Si ? kShownUnits : kConventionalUnits;
  const auto& allLimits = system == UnitSystem::Si ? kLivingLimits : kConventionalLivingLimits;
  for (const VariableId id : kAllVariables) {
    const PhysiologyVariable& v = GetPhysiologyVariable(id);
    const ShownUnit& unit = units[Index(id)];
    const LivingLimits& limits = allLimits[Index(id)];
    if (!(limits.lowest <= v.minValue * unit.factor &&
          v.maxValue * unit.factor <= limits.highest)) {
      return false;
    }
  }
  return HoldsEveryPosition<ModInput, kModInputCount>(system) &&
         HoldsEveryPosition<SofaInput, kSofaInputCount>(system);
}
static_assert(HoldsEverySlider(UnitSystem::Si) && HoldsEverySlider(UnitSystem::Conventional),
              "a slider's every value must be one a patient can show");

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

const ShownUnit& GetShownUnit(VariableId id, UnitSystem system) {
  if (!IsValidVariable(id)) {
    return kNoUnit;
  }
  return (system == UnitSystem::Conventional ? kConventionalUnits : kShownUnits)[Index(id)];
}

std::string_view ShownLabel(VariableId id, UnitSystem system) {
  return ShownAsBloodUreaNitrogen(id, system) ? kBunLabel : GetPhysiologyVariable(id).label;
}

std::string_view ShownFullLabel(VariableId id, UnitSystem system) {
  return ShownAsBloodUreaNitrogen(id, system) ? kBunFullLabel : GetPhysiologyVariable(id).label;
}

std::string ShownUnitName(VariableId id, UnitSystem system) {
  // What the format writes after its number, without a number: "%%" stands for "%".
  const std::string_view format = GetShownUnit(id, system).format;
  const std::size_t space = format.find(' ');
  return space == std::string_view::npos ? std::string()
                                         : ApplyFixedFormat(format.substr(space + 1), 0);
}

namespace {

std::string ScaleUnitName(auto input, UnitSystem system) {
  const std::optional<VariableId> id = SameFinding(input);
  if (id && system == UnitSystem::Conventional) {
    return ShownUnitName(*id, system);
  }
  return std::string(GetScale(input).unit);
}

}  // namespace

std::string ShownUnitName(ModInput input, UnitSystem system) {
  return ScaleUnitName(input, system);
}

std::string ShownUnitName(SofaInput input, UnitSystem system) {
  return ScaleUnitName(input, system);
}

LivingLimits GetLivingLimits(VariableId id, UnitSystem system) {
  if (!IsValidVariable(id)) {
    return {0, 0};
  }
  return (system == UnitSystem::Conventional ? kConventionalLivingLimits
                                             : kLivingLimits)[Index(id)];
}

LivingLimits GetLivingLimits(ModInput input, UnitSystem system) {
  return IsValidModInput(input) ? ScaleLivingLimits(input, system) : LivingLimits{0, 0};
}

LivingLimits GetLivingLimits(SofaInput input, UnitSystem system) {
  return IsValidSofaInput(input) ? ScaleLivingLimits(input, system) : LivingLimits{0, 0};
}

namespace {

// The decimals a number text is written with: "41.44" has 2, "42" none.
int DecimalsOf(const std::string& number) {
  const std::size_t dot = number.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

}  // namespace

std::string FormatShownValue(VariableId id, double value, float points, UnitSystem system) {
  const ShownUnit& unit = GetShownUnit(id, system);
  const double shown = value * unit.factor;
  // Whether `number`, read as a typed one is, names the band of `points`; what it reads as.
  const auto namesTheBand = [&](const std::string& number, double* read) {
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), *read);
    return error != std::errc{} || end != number.data() + number.size() ||
           GetPhysiologyPointsOfValue(id, FromShownUnit(*read, unit.factor)) == points;
  };
  // Rounded to the nearest, with one decimal more while that names another band. Seventeen
  // decimals write any value of the scales closely enough to read back as itself.
  constexpr int kMostExtraDecimals = 17;
  std::string nearest;
  std::string number;
  double read = 0;
  for (int extra = 0; extra <= kMostExtraDecimals; ++extra) {
    nearest = ApplyFixedFormat(unit.format, shown, extra, &number);
    if (namesTheBand(number, &read)) {
      return nearest;
    }
  }
  // A value within a few steps of the last binary digit of an edge, which reading takes for the
  // edge itself (FromShownUnit), is named by no rounding to the nearest (urea 12 mmol/l less one
  // such step, 33.59999999999999 mg/dl in conventional units). It is cut toward its own band at
  // the last digit that still tells it from the edge ("33.5999999999999").
  for (int extra = kMostExtraDecimals; extra >= 0; --extra) {
    ApplyFixedFormat(unit.format, shown, extra, &number);
    if (!namesTheBand(number, &read)) {
      const double step = std::pow(10.0, -DecimalsOf(number));
      std::string cut;
      const std::string text =
          ApplyFixedFormat(unit.format, read < shown ? read + step : read - step, extra, &cut);
      if (namesTheBand(cut, &read)) {
        return text;
      }
    }
  }
  return nearest;
}

std::string FormatShownBound(VariableId id, double bound, UnitSystem system) {
  const ShownUnit& unit = GetShownUnit(id, system);
  const double shown = bound * unit.factor;
  if (system == UnitSystem::Si || unit.format == GetShownUnit(id, UnitSystem::Si).format) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), shown,
                                       std::chars_format::general, 6);
    return written.ec == std::errc{} ? std::string(digits.data(), written.ptr) : std::string();
  }
  std::string number;
  ApplyFixedFormat(unit.format, shown, 0, &number);
  const int decimals = DecimalsOf(number);
  const double step = std::pow(10.0, -decimals);
  // Whether a number with the format's digits, read as typed, lies at or above the bound.
  const auto from = [&](const std::string& text) {
    double read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    return error == std::errc{} && FromShownUnit(read, unit.factor) >= bound;
  };
  // The edge rounded to the nearest lies within half a last digit of it: one digit less lies
  // below it, and where it lies below itself, one digit more lies above.
  if (!from(number)) {
    double read = 0;
    std::from_chars(number.data(), number.data() + number.size(), read);
    number = FormatFixed(read + step, decimals);
  }
  if (decimals > 0) {
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
      number.pop_back();
    }
  }
  return number;
}

namespace {

// The text of a converted measurement's slider position in `system`, whose points `points`
// gives: the format's digits, or more where those would read back as a value of other points.
std::string FormatConvertedPosition(auto input, int position, UnitSystem system, auto points) {
  const ShownUnit& unit = GetShownUnit(*SameFinding(input), system);
  const double factor = ScaleShownPerKept(input, system);
  const int scored = points(position);
  std::string text;
  std::string number;
  // Two more decimals write every whole value so that it reads back as itself.
  constexpr int kMostExtraDecimals = 2;
  for (int extra = 0; extra <= kMostExtraDecimals; ++extra) {
    text = ApplyFixedFormat(unit.format, PositionValue(input, position) * factor, extra, &number);
    // Read back as a typed value is, whether or not it lies within the living limits.
    double read = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), read);
    if (error != std::errc{} || end != number.data() + number.size() ||
        points(PositionOf(input, FromShownUnit(read, factor))) == scored) {
      break;
    }
  }
  return text;
}

}  // namespace

std::string FormatShownModValue(ModInput input, int value, UnitSystem system) {
  if (!SameFinding(input) || system == UnitSystem::Si || !IsValidModInput(input)) {
    return FormatModValue(input, value);
  }
  const ModSystem organ = input == ModInput::Creatinine ? ModSystem::Renal : ModSystem::Hepatic;
  return FormatConvertedPosition(input, value, system,
                                 [organ](int shown) { return ModSystemPoints(organ, shown); });
}

std::string FormatShownSofaValue(SofaInput input, int steps, UnitSystem system) {
  if (!SameFinding(input) || system == UnitSystem::Si) {
    return FormatSofaValue(input, steps);
  }
  const SofaMeasure measure =
      input == SofaInput::Creatinine ? SofaMeasure::Creatinine : SofaMeasure::Bilirubin;
  return FormatConvertedPosition(
      input, steps, system, [measure](int shown) { return SofaMeasurePoints(measure, shown); });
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
  // "-0" is zero: the sign would follow it into the record and onto every text of it.
  return value == 0 ? 0.0 : value;
}

TypedValue ReadTypedValue(VariableId id, std::string_view text, UnitSystem system) {
  TypedValue typed = ReadWithin(text, GetLivingLimits(id, system));
  typed.value = FromShownUnit(typed.value, GetShownUnit(id, system).factor);
  return typed;
}

namespace {

constexpr std::array<UnitSystem, 2> kUnitSystems{UnitSystem::Si, UnitSystem::Conventional};

TypedValue ReadScaleValue(auto input, std::string_view text, UnitSystem system) {
  TypedValue typed = ReadWithin(text, GetLivingLimits(input, system));
  typed.value = AtPrecision(input, FromShownUnit(typed.value, ScaleShownPerKept(input, system)));
  return typed;
}

// The lowest and highest values kept that a typed text gives for each of `count` inputs in
// each unit system: the living limits in the scale's unit, at its precision. Worked out once:
// every stored record read is checked against them.
template <class Input, std::size_t count>
const std::array<std::array<LivingLimits, kUnitSystems.size()>, count>& KeptLivingLimits() {
  static const auto limits = [] {
    std::array<std::array<LivingLimits, kUnitSystems.size()>, count> all{};
    for (std::size_t i = 0; i < count; ++i) {
      const auto input = static_cast<Input>(i);
      for (std::size_t s = 0; s < kUnitSystems.size(); ++s) {
        const LivingLimits shown = GetLivingLimits(input, kUnitSystems[s]);
        const double factor = ScaleShownPerKept(input, kUnitSystems[s]);
        all[i][s] = {AtPrecision(input, FromShownUnit(shown.lowest, factor)),
                     AtPrecision(input, FromShownUnit(shown.highest, factor))};
      }
    }
    return all;
  }();
  return limits;
}

template <class Input, std::size_t count>
bool IsLivingScaleValue(Input input, double value) {
  if (!IsValidInput(input) || !std::isfinite(value) || value != AtPrecision(input, value)) {
    return false;
  }
  const auto& limits = KeptLivingLimits<Input, count>()[static_cast<std::size_t>(input)];
  return std::any_of(limits.begin(), limits.end(), [value](const LivingLimits& kept) {
    return kept.lowest <= value && value <= kept.highest;
  });
}

}  // namespace

TypedValue ReadTypedValue(ModInput input, std::string_view text, UnitSystem system) {
  return ReadScaleValue(input, text, system);
}

TypedValue ReadTypedValue(SofaInput input, std::string_view text, UnitSystem system) {
  return ReadScaleValue(input, text, system);
}

bool IsLivingValue(VariableId id, double value) {
  if (!IsValidVariable(id) || !std::isfinite(value)) {
    return false;
  }
  // The limits as a typed text at each of them gives them, worked out once: a value between,
  // as typed.
  static const auto kept = [] {
    std::array<std::array<LivingLimits, kUnitSystems.size()>, kVariableCount> all{};
    for (const VariableId variable : kAllVariables) {
      for (std::size_t s = 0; s < kUnitSystems.size(); ++s) {
        const LivingLimits limits = GetLivingLimits(variable, kUnitSystems[s]);
        const double factor = GetShownUnit(variable, kUnitSystems[s]).factor;
        all[Index(variable)][s] = {FromShownUnit(limits.lowest, factor),
                                   FromShownUnit(limits.highest, factor)};
      }
    }
    return all;
  }();
  const auto& limits = kept[Index(id)];
  return std::any_of(limits.begin(), limits.end(), [value](const LivingLimits& one) {
    return one.lowest <= value && value <= one.highest;
  });
}

bool IsLivingValue(ModInput input, double value) {
  return IsLivingScaleValue<ModInput, kModInputCount>(input, value);
}

bool IsLivingValue(SofaInput input, double value) {
  return IsLivingScaleValue<SofaInput, kSofaInputCount>(input, value);
}

}  // namespace triagon
