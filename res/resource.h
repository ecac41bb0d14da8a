// Resource numbers: dialogs, controls, commands, strings and the main frame's resources.
#pragma once

namespace triagon::res {

// Dialog templates.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_RESULT_FORM = 130;
inline constexpr int IDD_ACIDBASE = 131;
inline constexpr int IDD_NEUROSTATUS = 132;
inline constexpr int IDD_SCALE_FORM = 134;
inline constexpr int IDD_INTERPRETATION = 137;

// Menu, accelerators, toolbar, its bitmap, icon and title string of the main frame.
inline constexpr int IDR_MAINFRAME = 128;

// Controls.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;            // a control nobody addresses
inline constexpr int IDC_SCORE = 1014;           // result bar: the total
inline constexpr int IDC_INTERPRETATION = 1151;  // result bar: "Интерпретация"
inline constexpr int IDC_LINE_FIRST = 1201;      // interpretation lines 1201..1213
inline constexpr int IDC_LINE_LAST = 1213;

// Commands.
inline constexpr int ID_APACHE3 = 32771;
inline constexpr int ID_MOD = 32772;
inline constexpr int ID_BUTTON32773 = 32773;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// Strings that are not command prompts.
inline constexpr int AFX_IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr int ID_INDICATOR_EXT = 59136;
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;
inline constexpr int ID_INDICATOR_OVR = 59140;
inline constexpr int ID_INDICATOR_REC = 59141;

}  // namespace triagon::res
