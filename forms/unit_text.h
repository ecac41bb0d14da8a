// The model writes values and units with the units' Russian names ("95 мм рт. ст.", "мкмоль/л");
// these are the same texts in the language shown, the unit taken from the catalogues' texts of
// the units' formats (context "Units").
#pragma once

#include <QString>
#include <string_view>

namespace triagon {

// `text`, a unit or a value followed by its unit as the model writes it, with the unit in the
// language shown; any other text as it is.
QString UnitText(std::string_view text);

}  // namespace triagon
