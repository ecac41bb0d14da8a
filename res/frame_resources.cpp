/*
 * Keeps the main frame's menus, keys and toolbar as constant tables and hands them out as spans
 * over static arrays, which stay valid for the whole run. Menu items, accelerators and toolbar
 * buttons meet only in the command number they share. The shortcut in a menu label is text alone,
 * and the key itself is an entry in kAccelerators, so a changed shortcut must be changed in both.
 */
#include "res/frame_resources.h"

#include <array>

#include "model/translatable.h"
#include "res/resource.h"

namespace triagon::res {
namespace {

// The size is written out: an entry too many does not compile, while one too few leaves an empty
// item with command 0, which reads as a separator. Exit also has a key, Alt+X, that its label does
// not show.
constexpr std::array<MenuItem, 8> kFileMenu{{
    {TRIAGON_TR_NOOP("Menus", "&Новый пациент\tCtrl+N"), ID_NEW_PATIENT},
    {TRIAGON_TR_NOOP("Menus", "П&ациенты...\tCtrl+O"), ID_PATIENTS},
    {TRIAGON_TR_NOOP("Menus", "&Сохранить оценку...\tCtrl+S"), ID_SAVE_ASSESSMENT},
    {"", 0},
    {TRIAGON_TR_NOOP("Menus", "&Копировать отчёт\tCtrl+Shift+C"), ID_COPY_REPORT},
    {TRIAGON_TR_NOOP("Menus", "&Печать...\tCtrl+P"), ID_FILE_PRINT},
    {"", 0},
    {TRIAGON_TR_NOOP("Menus", "В&ыход"), ID_APP_EXIT},
}};
// Each command here has a second key in kAccelerators beside the one in its label: Alt+Backspace,
// Shift+Del, Ctrl+Ins and Shift+Ins.
constexpr std::array<MenuItem, 5> kEditMenu{{
    {"&Undo\tCtrl+Z", ID_EDIT_UNDO},
    {"", 0},
    {"Cu&t\tCtrl+X", ID_EDIT_CUT},
    {"&Copy\tCtrl+C", ID_EDIT_COPY},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE},
}};
constexpr std::array<MenuItem, 5> kViewMenu{{
    {"&Toolbar", ID_VIEW_TOOLBAR},
    {"&Status Bar", ID_VIEW_STATUS_BAR},
    {TRIAGON_TR_NOOP("Menus", "&Баллы по показателям"), ID_VIEW_POINTS},
    {TRIAGON_TR_NOOP("Menus", "Ед&иницы: СИ / традиционные"), ID_VIEW_UNITS},
    {TRIAGON_TR_NOOP("Menus", "Язык / &Language"), ID_VIEW_LANGUAGE},
}};
// The scales' help items follow the first (shell/scales.h).
constexpr std::array<MenuItem, 3> kHelpMenu{{
    {TRIAGON_TR_NOOP("Menus", "&Справка\tF1"), ID_HELP},
    {"", 0},
    {TRIAGON_TR_NOOP("Menus", "&О программе..."), ID_APP_ABOUT},
}};

// Each span takes its length from its array, so a longer menu needs no change here.
constexpr std::array<MenuPopup, 4> kMenu{{
    {TRIAGON_TR_NOOP("Menus", "&Файл"), kFileMenu},
    {TRIAGON_TR_NOOP("Menus", "&Редактирование"), kEditMenu},
    {TRIAGON_TR_NOOP("Menus", "&Вид"), kViewMenu},
    {TRIAGON_TR_NOOP("Menus", "&Помощь"), kHelpMenu},
}};

// The scales' shortcuts are their own (shell/scales.h).
constexpr std::array<Accelerator, 17> kAccelerators{{
    {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},
    {"Alt+Backspace", ID_EDIT_UNDO},
    {"Shift+Del", ID_EDIT_CUT},
    {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},
    {"Ctrl+Ins", ID_EDIT_COPY},
    {"Shift+Ins", ID_EDIT_PASTE},
    {"Ctrl+X", ID_EDIT_CUT},
    {"Alt+X", ID_APP_EXIT},
    {"Ctrl+Z", ID_EDIT_UNDO},
    {"Ctrl+N", ID_NEW_PATIENT},
    {"Ctrl+O", ID_PATIENTS},
    {"Ctrl+S", ID_SAVE_ASSESSMENT},
    {"Ctrl+Shift+C", ID_COPY_REPORT},
    {"Ctrl+P", ID_FILE_PRINT},
    {"F1", ID_HELP},
}};

// After a button for each scale (shell/scales.h).
constexpr std::array<ToolbarItem, 5> kToolbar{{
    {ID_NEW_PATIENT, 2},
    {0, -1},
    {ID_FILE_PRINT, 3},
    {0, -1},
    {ID_APP_ABOUT, 4},
}};

}  // namespace

std::span<const MenuPopup> MainMenu() {
  return kMenu;
}
std::span<const Accelerator> MainAccelerators() {
  return kAccelerators;
}
// Image numbers count 16-pixel steps across the bitmap: image 2 starts at x = 32.
std::span<const ToolbarItem> MainToolbar() {
  return kToolbar;
}

}  // namespace triagon::res
