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

// The unit alone, as the text shows it after the number ("уд./мин.", "мкмоль/л", "мг/дл").
std::string ShownUnitName(VariableId id, UnitSystem system = UnitSystem::Si);
std::string ShownUnitName(ModInput input, UnitSystem system = UnitSystem::Si);

// The least and the most a living patient can show, in the unit shown in `system`. A typed
// value outside them is refused. They hold every slider's whole range.
struct LivingLimits {
  double lowest;
  double highest;
};
LivingLimits GetLivingLimits(VariableId id, UnitSystem system = UnitSystem::Si);
LivingLimits GetLivingLimits(ModInput input, UnitSystem system = UnitSystem::Si);

// The text of `value` (in the scale's unit) as shown, for a finding that scores `points`: the
// number in the unit shown, to the format's digits, except where that rounding would write a
// number of another band than the points (pulse 154.6, 13 points, written "155" would read as
// 17). There it takes one more decimal, or as many as it needs ("154.6 уд./мин.",
// "24.98 тыс./мм3"), so that the number on screen, read as written, always names the band
// whose points stand beside it.
// In conventional units a band edge is seldom a short decimal (glucose 2.3 mmol/l is
// 41.4414... mg/dl), so the number rounded to the nearest may miss the band at every count of
// decimals; there, from one decimal more than the format's on, the number rounded the other way
// is taken where it names the band ("41.5 мг/дл"): it still lies within a tenth of the
// format's last digit. SI texts are rounded to the nearest only.
std::string FormatShownValue(VariableId id, double value, float points,
                             UnitSystem system = UnitSystem::Si);

// The text of a MOD measurement's whole value (in the scale's unit) as shown: in SI units
// FormatModValue's; in conventional units creatinine and bilirubin in mg/dl, to the decimals of
// the APACHE III findings' texts or more, so that the number shown, converted back as a typed
// one is and rounded to a whole value, scores the points of `value`.
std::string FormatShownModValue(ModInput input, int value, UnitSystem system = UnitSystem::Si);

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
// converted to the scale's unit. MOD values are whole units: a typed MOD value is converted
// and then rounded to one, half away from zero.
TypedValue ReadTypedValue(VariableId id, std::string_view text, UnitSystem system = UnitSystem::Si);
TypedValue ReadTypedValue(ModInput input, std::string_view text,
                          UnitSystem system = UnitSystem::Si);

}  // namespace triagon
