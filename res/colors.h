// The fixed colours of the windows that paint their own: text on background. Buttons keep
// the system's face; the slider form uses the system's colours.
#pragma once

#include <cstdint>

namespace triagon::res {

struct Rgb {
  std::uint8_t red, green, blue;
};

struct FixedColors {
  Rgb text;
  Rgb background;
};

// The result bar: yellow on black.
inline constexpr FixedColors kResultBarColors{{255, 255, 0}, {0, 0, 0}};
// The acid-base and neurological dialogs: pale yellow-green on grey.
inline constexpr FixedColors kGridDialogColors{{221, 255, 103}, {100, 100, 100}};
// The neurological grid's pressed-in cell: the grid's text colour on a dark face, which stands
// out from the light faces of the other cells.
inline constexpr FixedColors kChosenCellColors{{221, 255, 103}, {40, 40, 40}};
// The interpretation dialog: bright green on grey.
inline constexpr FixedColors kInterpretationColors{{84, 255, 0}, {100, 100, 100}};

}  // namespace triagon::res
