/*
 * Looks up the program's fixed strings by number and splits a command's string into its two uses.
 * A command's entry holds the longer prompt, a newline, then the short tooltip. CommandPrompt and
 * CommandTooltip both go through LoadString, so a number without an entry gives an empty view from
 * all three. The views point into string literals and stay valid for the whole run.
 */
#include "res/string_table.h"

#include <array>
#include <utility>

#include "model/translatable.h"
#include "res/resource.h"

namespace triagon::res {
namespace {

// The order does not matter as long as each number appears once, for the search stops at the first
// match and a second entry would never be found. The size must follow the number of entries.
constexpr std::array<std::pair<int, std::string_view>, 36> kStrings{{
    {IDR_MAINFRAME, "Triagon"},
    {ID_NEW_PATIENT,
     TRIAGON_TR_NOOP("Strings", "Начать расчёт для нового пациента\nНовый пациент")},
    {ID_VIEW_POINTS,
     TRIAGON_TR_NOOP("Strings",
                     "Показать или скрыть баллы каждого показателя\nБаллы по показателям")},
    {ID_VIEW_UNITS,
     TRIAGON_TR_NOOP(
         "Strings",
         "Показывать лабораторные показатели в традиционных единицах (мг/дл) или в единицах СИ\n"
         "Единицы: СИ / традиционные")},
    {ID_VIEW_LANGUAGE,
     TRIAGON_TR_NOOP("Strings", "Язык интерфейса: русский или английский\nЯзык / Language")},
    {ID_COPY_REPORT,
     TRIAGON_TR_NOOP("Strings", "Скопировать отчёт о пациенте в буфер обмена\nКопировать отчёт")},
    {ID_FILE_PRINT, TRIAGON_TR_NOOP("Strings", "Напечатать отчёт о пациенте\nПечать")},
    {ID_SAVE_ASSESSMENT,
     TRIAGON_TR_NOOP("Strings",
                     "Сохранить оценку пациента в базу оценок по дням\nСохранить оценку")},
    {ID_PATIENTS,
     TRIAGON_TR_NOOP("Strings", "Показать пациентов, их оценки по дням и график итогов\nПациенты")},
    {AFX_IDS_APP_TITLE, "Triagon"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {57632, "Erase the selection\nErase"},
    {57633, "Erase everything\nErase All"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {57636, "Find the specified text\nFind"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {57640, "Repeat the last action\nRepeat"},
    {57641, "Replace specific text with different text\nReplace"},
    {57642, "Select the entire document\nSelect All"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {57644, "Redo the previously undone action\nRedo"},
    {57653, "Split the active window into panes\nSplit"},
    {ID_HELP, TRIAGON_TR_NOOP(
                  "Strings",
                  "Справка: что означает показатель, какое значение вводить и его баллы\nСправка")},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
}};

}  // namespace

// An unknown number and an entry with empty text would look the same to the caller.
std::string_view LoadString(int id) {
  for (const auto& [key, text] : kStrings) {
    if (key == id) {
      return text;
    }
  }
  return {};
}

// "Undo the last action\nUndo" gives "Undo the last action". Without a newline find returns npos,
// and substr then takes the whole text, so "Ready" comes back as it is.
std::string_view CommandPrompt(int id) {
  const std::string_view text = LoadString(id);
  return text.substr(0, text.find('\n'));
}

// In "Undo the last action\nUndo" the newline is at 20, so the tooltip starts at 21.
std::string_view CommandTooltip(int id) {
  const std::string_view text = LoadString(id);
  const auto newline = text.find('\n');
  // Text without a newline, such as "EXT", has no tooltip. The test is needed because npos + 1
  // wraps to 0, and substr would then return the whole text as the tooltip.
  return newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
}

}  // namespace triagon::res
