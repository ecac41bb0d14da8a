#include "model/physiology_variables.h"

#include <string>

#include "model/number_text.h"

namespace triagon {
namespace {

// Applies a display format with printf's meaning for the forms the catalogue uses:
// "%%" and one "%W.Pf" conversion (flags other than width and precision are not used).
std::string ApplyDisplayFormat(std::string_view format, double value) {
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
    std::string number = FormatFixed(value, precision);
    if (number.size() < width) {
      number.insert(0, width - number.size(), ' ');
    }
    text += number;
    i = j;
  }
  return text;
}

}  // namespace

std::string FormatVariableValue(VariableId id, double value) {
  return ApplyDisplayFormat(GetPhysiologyVariable(id).displayFormat, value);
}

}  // namespace triagon
