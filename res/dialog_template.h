// Dialog templates as constant data: sizes and places in dialog units, the template font,
// and each control's kind, number, text and styles.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace triagon::res {

enum class ControlKind {
  Static,      // a text
  Icon,        // the application's icon
  Edit,        // a one-line text field
  PushButton,  // also the default button (style DefPushButton)
  GroupBox,    // a frame
  RadioButton,
  CheckBox,  // a yes or no, its text to the right of the box
  Slider,
  ComboBox,
  ListBox,
};

// Styles that change what a control or dialog is or does.
enum Style : std::uint32_t {
  kNoStyle = 0,
  // Dialogs.
  kCaption = 1U << 0,     // has a caption bar
  kSysMenu = 1U << 1,     // has a system menu and a close box
  kModalFrame = 1U << 2,  // a modal dialog's frame
  kChild = 1U << 3,       // a form inside another window
  // Any control.
  kTabStop = 1U << 4,
  kGroup = 1U << 5,
  kBorder = 1U << 6,
  // Static texts.
  kAlignCenter = 1U << 7,
  kCenterVertically = 1U << 8,
  kNoPrefix = 1U << 9,  // "&" is shown, not a mnemonic
  // Edits.
  kReadOnly = 1U << 10,
  kAutoHScroll = 1U << 11,
  // Buttons.
  kDefPushButton = 1U << 12,
  kFlat = 1U << 13,
  kPushLike = 1U << 14,
  // Sliders.
  kNoTicks = 1U << 15,
  kSelectionRange = 1U << 16,
  kThumbTop = 1U << 17,
  // Lists.
  kVScroll = 1U << 18,
  kDropDown = 1U << 19,
};

// The number of a control nobody addresses (IDC_STATIC).
inline constexpr int kNoControlId = -1;

struct ControlTemplate {
  ControlKind kind;
  int id;  // kNoControlId for controls nobody addresses
  std::string_view text;
  int x, y, cx, cy;  // dialog units; a combo box's height is that of its list dropped
  std::uint32_t style;
  std::span<const std::string_view> items = {};  // a combo box's entries, in order
};

struct DialogTemplate {
  int id;
  int cx, cy;  // dialog units
  std::string_view fontName;
  int pointSize;
  std::uint32_t style;
  std::string_view caption;
  std::span<const ControlTemplate> controls;
};

// The template `id`, or nullptr when there is none.
const DialogTemplate* FindDialogTemplate(int id);

// The template `id`; an empty one (no controls, no size) when there is none.
const DialogTemplate& GetDialogTemplate(int id);

}  // namespace triagon::res
