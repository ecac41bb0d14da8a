// Texts that widgets show and that have no number in the string table. The others live in
// the string table (string_table.h), the menus (frame_resources.h) and the dialog templates
// (dialogs.cpp); the texts of the score's own tables stay in the model. "%1", "%2" and "%3"
// are filled in order (QString::arg).
#pragma once

#include <string_view>

namespace triagon::res {

// The interpretation dialog's title.
inline constexpr std::string_view kInterpretationTitle = "Шкала <Apache III>";
inline constexpr std::string_view kModInterpretationTitle = "Шкала <MOD>";

// The result bar's caption: the name of the scale whose total it shows.
inline constexpr std::string_view kApacheResultCaption = "Apache III:";
inline constexpr std::string_view kModResultCaption = "MOD:";

// The MOD form: the headings of the system names and of the points column, the total's
// label, and the screen-reader name of a system's points ("Почечная: баллы").
inline constexpr std::string_view kModSystemHeading = "Система";
inline constexpr std::string_view kModPointsHeading = "Баллы";
inline constexpr std::string_view kModTotalLabel = "Сумма баллов:";
inline constexpr std::string_view kModPointsName = "%1: баллы";

// A grid button once its dialog has closed: the points the dialog holds.
inline constexpr std::string_view kGridPoints = "%1 баллов";

// Screen-reader names: an acid-base cell by its pH and pCO2 bands; a neurological cell by its
// motor and verbal responses and its points.
inline constexpr std::string_view kAcidBaseCellName = "pH %1, pCO2 %2";
inline constexpr std::string_view kNeuroCellName = "%1 %2: %3";

// Said on standard error, in one line, when there is no display to start on.
inline constexpr std::string_view kNoDisplay =
    "Triagon needs a graphical display and none is set (DISPLAY and WAYLAND_DISPLAY are "
    "empty); without one, start it under Xvfb: xvfb-run -a ./run";

// The command line: the help text's description, and the start of a one-line refusal.
inline constexpr std::string_view kCommandLineDescription =
    "Triagon: the APACHE III severity-of-illness score for intensive care, in Russian.";
inline constexpr std::string_view kUnexpectedArgument = "unexpected argument '%1'";

// The organisation the application names as its settings key; nothing is stored under it.
inline constexpr std::string_view kOrganizationName = "Local AppWizard-Generated Applications";

}  // namespace triagon::res
