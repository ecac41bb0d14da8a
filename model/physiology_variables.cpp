/*
 * Renders a variable's value as text through the display format in its table row.
 */
#include "model/physiology_variables.h"

#include <string>

#include "model/number_text.h"

namespace triagon {

std::string FormatVariableValue(VariableId id, double value) {
  return ApplyFixedFormat(GetPhysiologyVariable(id).displayFormat, value);
}

}  // namespace triagon
