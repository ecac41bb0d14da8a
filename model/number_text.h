// Texts of numbers that do not depend on the user's locale.
#pragma once

#include <string>

namespace triagon {

// `value` with `decimals` digits after a full stop (0 to 17), rounded on the exact value of
// the double: below half down, above half up, an exact half away from zero. Otherwise as
// printf's "%.*f": a minus sign for negative values (also when they round to zero), "inf",
// "-inf" and "nan" for the non-finite ones.
std::string FormatFixed(double value, int decimals);

// The total as the result bar shows it: printf's "%.*g" with precision 6 and a full stop,
// so 0 is "0", 57 is "57" and 68.40000152587890625 is "68.4".
std::string FormatScore(float score);

}  // namespace triagon
