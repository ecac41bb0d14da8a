// The program's images in XPM form (drawn by make_images.py).
#pragma once

namespace triagon::res {

// Icon 128: a blue parallelogram on a transparent ground, 32 x 32 and 16 x 16.
const char* const* IconLarge();
const char* const* IconSmall();

// Bitmap 128: the six 16 x 15 toolbar images side by side.
const char* const* ToolbarBitmap();

}  // namespace triagon::res
