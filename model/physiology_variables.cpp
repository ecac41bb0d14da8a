#include "model/physiology_variables.h"

#include <charconv>
#include <string>
#include <system_error>

#include "model/number_text.h"
#include "model/physiology_points.h"

namespace triagon {
namespace {

// Applies a display format with printf's meaning for the forms the catalogue uses:
// "%%" and one "%W.Pf" conversion (flags other than width and precision are not used), with
// `extraDecimals` more digits than the format asks for. The number as written, without the
// padding of its width, goes to `number` where that is given.
std::string ApplyDisplayFormat(std::string_view format, double value, int extraDecimals = 0,
                               std::string* number = nullptr) {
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

}  // namespace

std::string FormatVariableValue(VariableId id, double value) {
  return ApplyDisplayFormat(GetPhysiologyVariable(id).displayFormat, value);
}

std::string FormatVariableValueInBand(VariableId id, double value) {
  const std::string_view format = GetPhysiologyVariable(id).displayFormat;
  const float scored = GetPhysiologyPoints(id, static_cast<float>(value));
  std::string text;
  std::string number;
  // Seventeen decimals write any value of the scales closely enough to read back as itself.
  constexpr int kMostExtraDecimals = 17;
  for (int extra = 0; extra <= kMostExtraDecimals; ++extra) {
    text = ApplyDisplayFormat(format, value, extra, &number);
    double shown = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), shown);
    if (error != std::errc{} || end != number.data() + number.size() ||
        GetPhysiologyPoints(id, static_cast<float>(shown)) == scored) {
      break;
    }
  }
  return text;
}

}  // namespace triagon
