// Texts of numbers that do not depend on the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace triagon {

// `value` with `decimals` digits after a full stop (0 to 17), rounded on the exact value of
// the double: below half down, above half up, an exact half away from zero. Otherwise as
// printf's "%.*f": a minus sign for negative values, "inf", "-inf" and "nan" for the non-finite
// ones; but a value that rounds to zero, a negative zero too, is written without a sign
// ("0.0", never "-0.0").
std::string FormatFixed(double value, int decimals);

// `value` in units of its last digit with `decimals` digits (0 to 17), rounded as FormatFixed
// rounds it: 2.675 with 2 decimals is 267, -0.05 with 1 is -1, -0.04 with 1 is 0. None where
// it is not finite or is beyond what 63 bits hold in those units.
std::optional<long long> FixedUnits(double value, int decimals);

// Applies a display format with printf's meaning for the forms the catalogues use: "%%" and
// one "%W.Pf" conversion (flags other than width and precision are not used), the number
// written by FormatFixed with `extraDecimals` more digits than the format asks for. The
// number as written, without the padding of its width, goes to `number` where that is given.
std::string ApplyFixedFormat(std::string_view format, double value, int extraDecimals = 0,
                             std::string* number = nullptr);

// The total as the result bar shows it: printf's "%.*g" with precision 6 and a full stop,
// so 0 is "0", 57 is "57" and 68.40000152587890625 is "68.4"; a negative zero is "0".
std::string FormatScore(float score);

}  // namespace triagon
