// An independent reference for value texts: the exact decimal expansion of a double (glibc
// prints it in full), rounded by hand on the decimal digits, half away from zero.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace triagon::testing {

inline std::string ExactDecimal(double value) {
  std::vector<char> buffer(1600);
  std::snprintf(buffer.data(), buffer.size(), "%.1100f", value);
  return buffer.data();
}

// Rounds |value| to `decimals` digits on its exact expansion; a sign for negative values.
inline std::string RoundHalfAwayFromZero(double value, int decimals) {
  std::string exact = ExactDecimal(value);
  bool negative = false;
  if (exact[0] == '-') {
    negative = true;
    exact.erase(0, 1);
  }
  const std::size_t point = exact.find('.');
  std::string kept = exact.substr(0, point) + exact.substr(point + 1, decimals);
  const bool up = exact[point + 1 + decimals] >= '5';
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') {
      kept[i--] = '0';
    }
    if (i < 0) {
      kept = '1' + kept;
    } else {
      ++kept[i];
    }
  }
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about an insert here.
  std::string text = negative ? "-" : "";
  const std::size_t whole = kept.size() - static_cast<std::size_t>(decimals);
  text.append(kept, 0, whole);
  if (decimals > 0) {
    text += '.';
    text.append(kept, whole);
  }
  return text;
}

}  // namespace triagon::testing
