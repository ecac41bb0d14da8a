#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace triagon {
namespace {

// True when |value| lies exactly halfway between two neighbours with `decimals` digits,
// that is when value * 10^decimals is an odd multiple of 1/2. With value = m * 2^e and m
// odd, value * 10^decimals = m * 5^decimals * 2^(e + decimals), an odd number times a
// power of two: a half exactly when e + decimals = -1.
bool IsExactHalf(double magnitude, int decimals) {
  if (magnitude == 0.0) {
    return false;
  }
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  while ((mantissa & 1U) == 0) {
    mantissa >>= 1;
    ++exponent;
  }
  return exponent == -(decimals + 1);
}

// Adds one unit in the last digit to a plain decimal text ("0.79", "41", "99.9").
void IncrementLastDigit(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it == '.') {
      continue;
    }
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string FixedDigits(double magnitude, int precision) {
  // The longest fixed text of a double: 309 integer digits, a point and the decimals.
  std::array<char, 330> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                          std::chars_format::fixed, precision);
  if (error != std::errc{}) {
    return {};
  }
  return std::string(buffer.data(), end);
}

constexpr std::array<std::uint64_t, 18> kPowersOfTen = [] {
  std::array<std::uint64_t, 18> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The digits of `magnitude` (finite, not negative) rounded to `decimals` as FormatFixed rounds
// them, by whole numbers: magnitude = m * 2^-shift with m below 2^53, so magnitude * 10^decimals
// = m * 10^decimals / 2^shift exactly, a product below 2^110; its whole part and remainder
// say the rounding, a remainder of half or more rounding up. None where the magnitude is too
// large or too small for that, or the digits more than 64 bits hold: the texts of values as
// patients give them never are.
std::optional<std::uint64_t> RoundedDigits(double magnitude, int decimals) {
#ifdef __SIZEOF_INT128__
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  if (biased == 0) {
    return magnitude == 0.0 ? std::optional<std::uint64_t>(0) : std::nullopt;
  }
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;
  if (shift > 120) {
    return 0;  // below 2^-68: the product, below 2^110, is less than half of 2^shift
  }
  if (shift < 0) {
    return std::nullopt;
  }
  using Wide = unsigned __int128;
  const Wide product = static_cast<Wide>(m) * kPowersOfTen[static_cast<std::size_t>(decimals)];
  Wide whole = product >> shift;
  if (shift > 0 && ((product >> (shift - 1)) & 1U) != 0) {
    ++whole;  // the remainder is half or more
  }
  if (whole > std::numeric_limits<std::uint64_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(whole);
#else
  // Without a 128-bit whole number: every text by the digits of the exact value.
  static_cast<void>(magnitude);
  static_cast<void>(decimals);
  return std::nullopt;
#endif
}

// `digits` with a full stop before the last `decimals`, and zeros before where they are fewer.
std::string WithPoint(std::uint64_t digits, int decimals, bool negative) {
  std::array<char, 24> raw{};
  const char* end = std::to_chars(raw.data(), raw.data() + raw.size(), digits).ptr;
  const auto count = static_cast<int>(end - raw.data());
  const int leading = std::max(0, decimals + 1 - count);
  std::string text;
  text.reserve(static_cast<std::size_t>(count + leading + 2));
  if (negative) {
    text += '-';
  }
  const int whole = count + leading - decimals;
  for (int i = 0; i < count + leading; ++i) {
    if (i == whole) {
      text += '.';
    }
    text += i < leading ? '0' : raw[static_cast<std::size_t>(i - leading)];
  }
  return text;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  if (std::isnan(value)) {
    return "nan";
  }
  const bool negative = std::signbit(value);
  if (std::isinf(value)) {
    return negative ? "-inf" : "inf";
  }
  if (decimals < 0) {
    decimals = 0;
  } else if (decimals > 17) {
    decimals = 17;
  }
  const double magnitude = std::fabs(value);
  if (const std::optional<std::uint64_t> digits = RoundedDigits(magnitude, decimals)) {
    // A sign only before a number that is not zero, as below.
    return WithPoint(*digits, decimals, negative && *digits != 0);
  }

  std::string text;
  if (IsExactHalf(magnitude, decimals)) {
    // The exact value has one digit more than shown, a 5: drop it and round up.
    text = FixedDigits(magnitude, decimals + 1);
    text.pop_back();
    if (decimals == 0) {
      text.pop_back();  // the point
    }
    IncrementLastDigit(text);
  } else {
    // Not a tie: the correctly rounded text of the exact value.
    text = FixedDigits(magnitude, decimals);
  }
  // A sign only before a number that is not zero: "-0.0" would read as a value of its own.
  if (negative && text.find_first_of("123456789") != std::string::npos) {
    text.insert(text.begin(), '-');
  }
  return text;
}

std::optional<long long> FixedUnits(double value, int decimals) {
  if (!std::isfinite(value) || decimals < 0 || decimals > 17) {
    return std::nullopt;
  }
  const std::optional<std::uint64_t> digits = RoundedDigits(std::fabs(value), decimals);
  if (!digits) {
    // By the text where whole numbers of 128 bits are missing.
    std::string text = FormatFixed(value, decimals);
    std::erase(text, '.');
    long long units = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), units);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(units)
                                                                    : std::nullopt;
  }
  if (*digits > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
    return std::nullopt;
  }
  const auto units = static_cast<long long>(*digits);
  return std::signbit(value) ? -units : units;
}

std::string ApplyFixedFormat(std::string_view format, double value, int extraDecimals,
                             std::string* number) {
  std::string text;
  text.reserve(format.size() + 8);
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%' || i + 1 == format.size()) {
      text += c;
      continue;
    }
    if (format[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    std::size_t width = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
      width = width * 10 + static_cast<std::size_t>(format[j] - '0');
      ++j;
    }
    int precision = 6;
    if (j < format.size() && format[j] == '.') {
      precision = 0;
      ++j;
      while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
        precision = precision * 10 + (format[j] - '0');
        ++j;
      }
    }
    if (j >= format.size() || format[j] != 'f') {
      text += c;  // not a conversion of ours: keep the text as it stands
      continue;
    }
    const std::string digits = FormatFixed(value, precision + extraDecimals);
    if (number != nullptr) {
      *number = digits;
    }
    if (digits.size() < width) {
      text.append(width - digits.size(), ' ');
    }
    text += digits;
    i = j;
  }
  return text;
}

std::string FormatScore(float score) {
  if (score == 0.0f) {
    score = 0.0f;  // a negative zero is written as 0
  }
  std::array<char, 32> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(score),
                    std::chars_format::general, 6);
  if (error != std::errc{}) {
    return {};
  }
  return std::string(buffer.data(), end);
}

}  // namespace triagon
