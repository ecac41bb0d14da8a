// How the measured findings are shown and typed: the unit of each text, its conversion from
// the unit the scale is kept in, and the limits of what a living patient can show, in either
// system of units (model/lab_units.h). The scales themselves, their points and their bands stay
// in their own units; only the text changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/lab_units.h"
#include "model/mod_score.h"
#include "model/physiology_variables.h"
#include "model/sofa_score.h"

namespace triagon {

// A finding's text: `format` (one "%1.Nf" conversion and the unit) writes the value times
// `factor`; a typed number is divided by it.
struct ShownUnit {
  std::string_view format;
  double factor;
};

// The unit of an APACHE III finding as the form shows it. In SI units creatinine, kept in
// mg/dl as its bands are written, is shown in µmol/l (x 88.4); the others are shown in the
// unit they are kept in. In conventional units creatinine and bilirubin are shown in mg/dl to
// two and one decimals, glucose and urea (as blood urea nitrogen) in whole mg/dl and protein in
// g/dl to one decimal; the other findings as in SI. An unknown id gets no format.
const ShownUnit& GetShownUnit(VariableId id, UnitSystem system = UnitSystem::Si);

// The name of an APACHE III finding as shown in `system`: its label, and a fuller name for a
// report or a list, where one is needed. Urea in conventional units is shown as blood urea
// nitrogen (mg/dl of nitrogen, mmol/l of urea x 2.8) and named so, "АМК (азот мочевины
// крови)"; every other finding, and urea in SI units, keeps its label in both.
constexpr bool ShownAsBloodUreaNitrogen(VariableId id, UnitSystem system) {
  return id == VariableId::Urea && system == UnitSystem::Conventional;
}
std::string_view ShownLabel(VariableId id, UnitSystem system = UnitSystem::Si);
std::string_view ShownFullLabel(VariableId id, UnitSystem system = UnitSystem::Si);

// The unit alone, as the text shows it after the number ("уд./мин.", "мкмоль/л", "мг/дл").
std::string ShownUnitName(VariableId id, UnitSystem system = UnitSystem::Si);
std::string ShownUnitName(ModInput input, UnitSystem system = UnitSystem::Si);
std::string ShownUnitName(SofaInput input, UnitSystem system = UnitSystem::Si);

// The least and the most a living patient can show, in the unit shown in `system`. A typed
// value outside them is refused. They hold every slider's whole range.
struct LivingLimits {
  double lowest;
  double highest;
};
LivingLimits GetLivingLimits(VariableId id, UnitSystem system = UnitSystem::Si);
LivingLimits GetLivingLimits(ModInput input, UnitSystem system = UnitSystem::Si);
LivingLimits GetLivingLimits(SofaInput input, UnitSystem system = UnitSystem::Si);

// The text of `value` (in the scale's unit) as shown, for a finding that scores `points`: the
// number in the unit shown, rounded to the nearest at the format's digits, except where that
// rounding would write a number of another band than the points (pulse 154.6, 13 points,
// written "155" would read as 17). There it takes one more decimal, or as many as it needs
// ("154.6 уд./мин.", "24.98 тыс./мм3"), still rounded to the nearest, so that the number on
// screen, read as written, always names the band whose points stand beside it. The rule is one
// in both systems of units: a value typed in the unit shown is written as typed or as its
// rounding to the nearest, never as a number on its other side (39.999 °C, 199.99 mg/dl), and
// a finding whose unit is the same in both reads the same in both. Only a value within a few
// steps of the last binary digit of an edge, which reading takes for the edge itself, is named
// by no rounding to the nearest; it is cut toward its band at the last digit that tells it from
// the edge.
std::string FormatShownValue(VariableId id, double value, float points,
                             UnitSystem system = UnitSystem::Si);

// A band edge of finding `id` as the help writes it, in the unit shown in `system`: `bound`,
// one of its band bounds in the scale's unit, written as a number alone. In SI units, and for a
// finding whose text is the same in both systems, the bound itself to six significant digits
// ("2.3", "35.36" µmol/l for 0.4 mg/dl of creatinine). In conventional units a converted bound
// is seldom a short decimal (glucose 2.3 mmol/l is 41.441... mg/dl): it is written as a
// clinician reads it, to the digits of the finding's format, as the least such number that,
// read as a typed one is, scores in the band from the bound, so that one last digit less
// scores in the band below ("42" mg/dl; bilirubin 20 µmol/l, 1.1696 mg/dl, is "1.2"). Its
// trailing zeros are left out ("3" mg/dl of bilirubin, not "3.0").
std::string FormatShownBound(VariableId id, double bound, UnitSystem system = UnitSystem::Si);

// The text of a MOD measurement's whole value (in the scale's unit) as shown: in SI units
// FormatModValue's; in conventional units creatinine and bilirubin in mg/dl, to the decimals of
// the APACHE III findings' texts or more, so that the number shown, converted back as a typed
// one is and rounded to a whole value, scores the points of `value`.
std::string FormatShownModValue(ModInput input, int value, UnitSystem system = UnitSystem::Si);

// The same for a SOFA measurement's value in steps of its precision: in SI units
// FormatSofaValue's; in conventional units creatinine and bilirubin in mg/dl as for MOD, so that
// the number shown, read back, scores the points of `steps` on the SOFA bands.
std::string FormatShownSofaValue(SofaInput input, int steps, UnitSystem system = UnitSystem::Si);

// Whether `value`, in the scale's unit, is one a typed text gives (ReadTypedValue) in either
// system of units: a finite number within the living limits, and for MOD and SOFA one at the
// precision of its scale (whole, or hundredths for a SOFA dose). A value read back from the
// store is checked by it, as a typed one is.
bool IsLivingValue(VariableId id, double value);
bool IsLivingValue(ModInput input, double value);
bool IsLivingValue(SofaInput input, double value);

// A number as a clinician types it: digits with at most one decimal separator, a full stop
// or a comma, an optional sign, spaces around it; "-0" is 0. Anything else (letters, an
// exponent, "nan", "inf", two separators, nothing) is none.
std::optional<double> ParseTypedNumber(std::string_view text);

// What a typed text gives: the value in the scale's unit, or why it is refused.
struct TypedValue {
  enum class Problem { None, NotANumber, OutOfLimits };
  Problem problem = Problem::None;
  double value = 0;
};

// `text` typed for a finding, in the unit shown in `system`: a number within the living limits,
// converted to the scale's unit. MOD and SOFA values are kept at their scale's precision: a
// typed one is converted and then rounded to it (SofaStepsOf), half away from zero.
TypedValue ReadTypedValue(VariableId id, std::string_view text, UnitSystem system = UnitSystem::Si);
TypedValue ReadTypedValue(ModInput input, std::string_view text,
                          UnitSystem system = UnitSystem::Si);
TypedValue ReadTypedValue(SofaInput input, std::string_view text,
                          UnitSystem system = UnitSystem::Si);

}  // namespace triagon
