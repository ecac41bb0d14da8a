// What the program knows of each scale, in one table: its name in the report, its caption on
// the result bar, its outcome table, how a total finds its line there and what the line rests
// on, its help page, the
// command that selects it and the one that opens its help, and the maker of its form. The
// frame, the result bar and the report read it; nothing else decides which table, page or form
// goes with which scale.
#pragma once

#include <QStringList>
#include <array>
#include <string_view>

#include "forms/help_content.h"
#include "forms/score_form.h"

namespace triagon {

struct ScaleDescription {
  std::string_view name;        // the report's section heading
  std::string_view caption;     // before the total on the result bar
  std::string_view tableTitle;  // the outcome table's window title
  // The outcome table's lines, and the line of a total's band (-1: none).
  QStringList (*outcomeLines)();
  int (*outcomeRowOf)(float total);
  // What its outcome line rests on, said beside it in the report as in the help.
  std::string_view outcomeSource;
  help::Page helpPage;
  int command;               // selects the scale: View menu, toolbar, its shortcut
  int helpCommand;           // the help at the scale's page
  ScoreForm* (*makeForm)();  // its form in the lower pane, made when first shown
  // The form's template: a pane of its controls alone stands in where a test makes no form.
  const res::DialogTemplate& (*formTemplate)();
  // The scale's findings for the report, and its total, made from its part of the record alone:
  // the report of a stored patient holds them where the form was never made. Null where the form
  // is made with the window.
  ReportSection (*recordReport)(const PatientRecord& patient, UnitSystem units);
  float (*recordTotal)(const PatientRecord& patient);
};

// In the order of the toolbar's buttons: APACHE III, MOD.
extern const std::array<ScaleDescription, 2> kScaleDescriptions;

}  // namespace triagon
