// The main frame's menu 128, accelerator table 128 and toolbar 128.
#pragma once

#include <span>
#include <string_view>

namespace triagon::res {

struct MenuItem {
  std::string_view text;  // "&" marks the mnemonic, "\t" starts the shortcut text
  int command;            // 0: a separator
};

struct MenuPopup {
  std::string_view text;
  std::span<const MenuItem> items;
};

struct Accelerator {
  std::string_view keys;  // portable key text, as "Ctrl+C" or "Shift+F6"
  int command;
};

struct ToolbarItem {
  int command;  // 0: a separator
  int image;    // index into the toolbar bitmap; -1 for a separator
};

inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;

std::span<const MenuPopup> MainMenu();
std::span<const Accelerator> MainAccelerators();
std::span<const ToolbarItem> MainToolbar();

}  // namespace triagon::res
