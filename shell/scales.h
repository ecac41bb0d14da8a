// The scales: what the program knows of each one, each in one entry of one list, in the order
// of their toolbar buttons. An entry gives the scale's name in the report, its caption on the
// result bar, its outcome table where it has one (how a total finds its line there and what the
// line rests on), its help page, the command that selects it (its prompt, shortcut and toolbar
// image) and the one that opens its help (its menu item and prompt), and the maker of its form.
// The frame, the result bar, the menus, the toolbar and the report loop over the list; nothing
// else decides which table, page, command or form goes with which scale, and nothing else
// counts the scales. A new scale is a new entry here (with its form and model) and nothing more.
#pragma once

#include <QStringList>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "forms/help_content.h"
#include "forms/score_form.h"
#include "model/scale_records.h"
#include "store/assessment_store.h"

namespace triagon {

// A scale's change over a patient's course, as the course's table shows it.
enum class CourseChange {
  None,
  FromDayBefore,  // the total less the day before's, where that day is stored
  FromFirstDay,   // the total less the first stored day's
};

struct ScaleDescription {
  std::string_view name;        // the report's section heading
  std::string_view caption;     // before the total on the result bar
  std::string_view tableTitle;  // the outcome table's window title
  // The outcome table's lines, and the line of a total's band (-1: none); null for a scale
  // with no outcome table, whose result-bar button is then greyed.
  QStringList (*outcomeLines)();
  int (*outcomeRowOf)(float total);
  // What its outcome line rests on, said beside it in the report as in the help.
  std::string_view outcomeSource;
  help::Page helpPage;
  // Selects the scale from the toolbar and its shortcut; its prompt and tooltip ("Strings",
  // the two split by a line break), its shortcut and its image in the toolbar's strip.
  int command;
  std::string_view commandText;
  std::string_view shortcut;
  int toolbarImage;
  // The help at the scale's page: the Help menu's item ("Menus") and its prompt ("Strings").
  int helpCommand;
  std::string_view helpMenuText;
  std::string_view helpCommandText;
  ScoreForm* (*makeForm)();  // its form in the lower pane, made when first shown
  // The form's template: a pane of its controls alone stands in where a test makes no form.
  const res::DialogTemplate& (*formTemplate)();
  // The scale's findings for the report, and its total, made from its part of the record alone:
  // the report of a stored patient holds them where the form was never made. Null where the form
  // is made with the window.
  ReportSection (*recordReport)(const PatientRecord& patient, UnitSystem units);
  float (*recordTotal)(const PatientRecord& patient);
  // Its part of a stored day (CourseDay::totals), and its columns in the patients window: its
  // total's, whose heading also names its line on the course's plot, with what it holds where
  // the heading does not say; where it has one, its points sum's before it; in the course, its
  // change, a rise from the first day of `markedRise` points or more marked (0: none).
  KeptScaleId kept;
  std::string_view column;
  const char* columnWidest;  // the widest total it shows, by which the column is sized
  std::string_view columnTip;
  std::string_view pointsColumn;
  std::string_view pointsColumnTip;
  CourseChange change;
  std::string_view changeColumn;
  std::string_view changeColumnTip;
  int markedRise;
  // On the plot: on the right scale of 0 to 24 points, or on the left one.
  bool plotOnRight;
  // The scale's figures of a whole stay from its course (the days in order, each with its
  // record), in words; empty for a scale that has none or for no days.
  QString (*stayFigures)(std::span<const CourseDay> days);

  bool hasOutcomeTable() const { return outcomeLines != nullptr; }
};

// The program's scales, in the order of the toolbar's buttons.
std::span<const ScaleDescription> ProgramScales();
// Each scale's form maker, in the order of `scales`.
std::vector<std::function<QWidget*()>> ScaleFormMakers(
    std::span<const ScaleDescription> scales = ProgramScales());
// The place in ProgramScales() of the scale that `command` selects, or -1.
int ScaleIndexOf(int command);
// The command's prompt and tooltip where it is a scale's command or help command in `scales`;
// empty otherwise.
std::string_view ScaleCommandText(std::span<const ScaleDescription> scales, int command);

}  // namespace triagon
