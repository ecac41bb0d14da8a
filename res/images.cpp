/*
 * Compiles the XPM pictures in and returns pointers to their static arrays, which callers must not
 * free.
 */
#include "res/images.h"

#include "res/images/toolbar.xpm"
#include "res/images/triagon_16.xpm"
#include "res/images/triagon_32.xpm"

namespace triagon::res {

const char* const* IconLarge() {
  return triagon_32;
}
const char* const* IconSmall() {
  return triagon_16;
}
const char* const* ToolbarBitmap() {
  return toolbar;
}

}  // namespace triagon::res
