/*
 * Holds the fixed table that ties each scale to its texts, commands, form, scoring and course
 * columns, and the lookups over it. Callers take the table as a span and call through its function
 * pointers, so scales that differ in scoring are handled by the same loops, and a null pointer
 * marks what a scale lacks. The helpers above the table turn a stay's days into one translated
 * sentence for SOFA and for MOD. Texts stay in the table as untranslated source strings, and an
 * entry's position is its index everywhere, so reordering entries shifts what ScaleIndexOf
 * returns.
 */
#include "shell/scales.h"

#include "forms/apache_form.h"
#include "forms/form_templates.h"
#include "forms/help_texts.h"
#include "forms/mod_form.h"
#include "forms/sofa_form.h"
#include "model/mod_outcome_table.h"
#include "model/outcome_table.h"
#include "model/shared_measurements.h"
#include "model/stay_scores.h"
#include "model/translatable.h"
#include "platform/qt_text.h"
#include "report/outcome_lines.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

// Tests for presence rather than value, so row 0, a valid first row, stays 0 and only a missing
// row becomes -1.
int RowIndex(std::optional<std::size_t> row) {
  return row ? static_cast<int>(*row) : -1;
}

// Looks the text up at each call, so a sentence built after a language switch comes out in the new
// language. The constants passed in must be marked with the same "Texts" context.
QString Text(std::string_view text) {
  return platform::Translated("Texts", text);
}

// A change in points with its sign: "+5", "0", "-1".
QString Signed(int points) {
  return points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
}

// The stay's figures of SOFA (Moreno et al. 1999; Sepsis-3): the highest daily total, its rise
// from the first day, and the days that rose by kSofaDysfunctionRise or more.
constexpr std::string_view kSofaStayText = TRIAGON_TR_NOOP(
    "Texts", "SOFA за пребывание: максимум %1, дельта %2 (максимум минус первый день)");
// Begins with its own semicolon because it is appended to the sentence above, and only when some
// day qualifies.
constexpr std::string_view kSofaStayDysfunction = TRIAGON_TR_NOOP(
    "Texts", "; подъём на 2 балла и более от первого дня (органная дисфункция): день %1");

// Relies on the days being in order, since the first one is the baseline. Daily totals of 4, 7 and
// 5 give a maximum of 7 and a delta of +3; day 2 is listed for its rise of 3, while day 3, with a
// rise of 1, is not.
QString SofaStayFigures(std::span<const CourseDay> days) {
  // Without a first day there is no baseline, so the result is an empty string and not a sentence
  // of zeros.
  if (days.empty()) {
    return {};
  }
  std::vector<SofaDay> totals;
  for (const CourseDay& day : days) {
    // The total as stored with the day: its record need not be scored again.
    totals.push_back(
        {day.day, static_cast<int>(day.totals[static_cast<std::size_t>(KeptScaleId::Sofa)].total)});
  }
  const SofaStay stay = SummariseSofaStay(totals);
  QStringList risen;
  for (const SofaStayDay& day : stay.days) {
    if (day.dysfunction) {
      risen << QString::number(day.day);
    }
  }
  // Each arg() fills the lowest-numbered marker left, so the maximum must come before the delta,
  // and a translation may reorder %1 and %2 but must keep both.
  QString text = Text(kSofaStayText).arg(stay.maximum).arg(Signed(stay.delta));
  if (!risen.isEmpty()) {
    text += Text(kSofaStayDysfunction).arg(risen.join(QStringLiteral(", ")));
  }
  return text;
}

// Marshall's figures of the stay: the aggregate of each system's worst points, its rise from
// the first day's score, and the outcome row read at the aggregate.
constexpr std::string_view kModStayText = TRIAGON_TR_NOOP(
    "Texts", "MOD за пребывание: агрегат %1 (сумма худших баллов каждой системы), дельта %2");
constexpr std::string_view kModStayOutcome = TRIAGON_TR_NOOP("Texts", "; по агрегату: %1");

// The aggregate takes each system's worst day separately, so it can exceed every daily total. If
// two systems score 3 and 1 on the first day, then 1 and 2 on the second, the aggregate is 3 + 2 =
// 5 and the delta is 5 - 4 = +1.
QString ModStayFigures(std::span<const CourseDay> days) {
  if (days.empty()) {
    return {};
  }
  std::vector<ModDayPoints> points;
  for (const CourseDay& day : days) {
    // A day's total does not tell the systems apart, so the record is scored again here, by the
    // same calls as recordTotal in the MOD entry; the two should change together.
    points.push_back(ScoreMod(WithOffers(day.record).mod).points);
  }
  const ModStay stay = SummariseModStay(points);
  QString text = Text(kModStayText).arg(stay.aggregate).arg(Signed(stay.delta));
  // With no row for the aggregate the sentence simply ends after the delta. Otherwise simplified()
  // reduces tabs and runs of spaces in the table line to single spaces, so that it reads as part
  // of a sentence.
  if (stay.outcomeRow) {
    text += Text(kModStayOutcome)
                .arg(ModOutcomeLines()[static_cast<qsizetype>(*stay.outcomeRow)].simplified());
  }
  return text;
}

// clang-format off
const ScaleDescription kScales[] = {
    {.name = res::kApacheScaleName,
     .caption = res::kApacheResultCaption,
     .tableTitle = res::kInterpretationTitle,
     .outcomeLines = OutcomeLines,
     .outcomeRowOf = [](float total) { return RowIndex(FindOutcomeRow(total)); },
     .outcomeSource = help::kApacheOutcomeText,
     .helpPage = help::Page::Apache,
     .command = res::ID_APACHE3,
     .commandText = TRIAGON_TR_NOOP("Strings", "Расчёт по шкале Apache III\nApacheIII"),
     .shortcut = "Ctrl+1",
     .toolbarImage = 0,
     .helpCommand = res::ID_HELP_APACHE,
     .helpMenuText = TRIAGON_TR_NOOP("Menus", "О шкале APACHE &III"),
     .helpCommandText = TRIAGON_TR_NOOP(
         "Strings", "Справка о шкале APACHE III: показатели, баллы, итог и исходы\nО шкале APACHE III"),
     .makeForm = []() -> ScoreForm* { return new ApacheForm; },
     .formTemplate = ApacheFormTemplate,
     .recordReport = nullptr,
     .recordTotal = nullptr,
     .kept = KeptScaleId::Apache3,
     .column = res::kColumnApache,
     .columnWidest = "000.0",
     .columnTip = res::kColumnApacheTip,
     .pointsColumn = res::kColumnApachePoints,
     .pointsColumnTip = res::kColumnApachePointsTip,
     .change = CourseChange::None,
     .changeColumn = {},
     .changeColumnTip = {},
     .markedRise = 0,
     .plotOnRight = false,
     .stayFigures = nullptr},
    // The MOD total is a whole number of points.
    {.name = res::kModScaleName,
     .caption = res::kModResultCaption,
     .tableTitle = res::kModInterpretationTitle,
     .outcomeLines = ModOutcomeLines,
     .outcomeRowOf = [](float total) { return RowIndex(FindModOutcomeRow(static_cast<int>(total))); },
     .outcomeSource = help::kModOutcomeText,
     .helpPage = help::Page::Mod,
     .command = res::ID_MOD,
     .commandText = TRIAGON_TR_NOOP("Strings", "Расчёт по шкале MOD\nMOD"),
     .shortcut = "Ctrl+2",
     .toolbarImage = 1,
     .helpCommand = res::ID_HELP_MOD,
     .helpMenuText = TRIAGON_TR_NOOP("Menus", "О шкале &MOD"),
     .helpCommandText = TRIAGON_TR_NOOP(
         "Strings", "Справка о шкале MOD: системы органов, баллы, итог и исходы\nО шкале MOD"),
     .makeForm = []() -> ScoreForm* { return new ModForm; },
     .formTemplate = ModFormTemplate,
     .recordReport = [](const PatientRecord& patient, UnitSystem units) {
       return ModReport(patient, units);
     },
     .recordTotal = [](const PatientRecord& patient) {
       // The whole total becomes a float because all scales share this signature; outcomeRowOf in
       // this entry casts it back to int.
       return static_cast<float>(ScoreMod(WithOffers(patient).mod).total);
     },
     .kept = KeptScaleId::Mod,
     .column = res::kColumnMod,
     .columnWidest = "00",
     .columnTip = {},
     .pointsColumn = {},
     .pointsColumnTip = {},
     .change = CourseChange::FromDayBefore,
     .changeColumn = res::kColumnModChange,
     .changeColumnTip = {},
     .markedRise = 0,
     .plotOnRight = true,
     .stayFigures = ModStayFigures},
    // SOFA has no outcome table of its own: its meaning lies in its course over the stay.
    {.name = "SOFA",
     .caption = "SOFA:",
     .tableTitle = {},
     .outcomeLines = nullptr,
     .outcomeRowOf = nullptr,
     .outcomeSource = {},
     .helpPage = help::Page::Sofa,
     .command = res::ID_SOFA,
     .commandText = TRIAGON_TR_NOOP("Strings", "Расчёт по шкале SOFA\nSOFA"),
     .shortcut = "Ctrl+3",
     .toolbarImage = 5,
     .helpCommand = res::ID_HELP_SOFA,
     .helpMenuText = TRIAGON_TR_NOOP("Menus", "О шкале &SOFA"),
     .helpCommandText = TRIAGON_TR_NOOP(
         "Strings", "Справка о шкале SOFA: системы органов, баллы и итог\nО шкале SOFA"),
     .makeForm = []() -> ScoreForm* { return new SofaForm; },
     .formTemplate = SofaFormTemplate,
     .recordReport = [](const PatientRecord& patient, UnitSystem units) {
       return SofaReport(patient, units);
     },
     .recordTotal = [](const PatientRecord& patient) {
       // Scored from the record itself, whereas SofaStayFigures reads the total stored with the
       // day.
       return static_cast<float>(ScoreSofa(WithOffers(patient).sofa).total);
     },
     .kept = KeptScaleId::Sofa,
     .column = "SOFA",
     .columnWidest = "00",
     .columnTip = {},
     .pointsColumn = {},
     .pointsColumnTip = {},
     .change = CourseChange::FromFirstDay,
     .changeColumn = TRIAGON_TR_NOOP("Texts", "Подъём SOFA"),
     .changeColumnTip = TRIAGON_TR_NOOP(
         "Texts", "Итог SOFA за день минус итог первого дня; подъём на 2 балла и более "
                  "отмечен: органная дисфункция в смысле Sepsis-3"),
     .markedRise = kSofaDysfunctionRise,
     .plotOnRight = true,
     .stayFigures = SofaStayFigures},
};
// clang-format on

}  // namespace

// The span views a static array, so it may be kept for as long as the program runs.
std::span<const ScaleDescription> ProgramScales() {
  return kScales;
}

// Copies the function pointers and makes no form: each call of a maker creates a new one. The
// result does not refer to `scales` afterwards.
std::vector<std::function<QWidget*()>> ScaleFormMakers(std::span<const ScaleDescription> scales) {
  std::vector<std::function<QWidget*()>> makers;
  for (const ScaleDescription& scale : scales) {
    makers.emplace_back(scale.makeForm);
  }
  return makers;
}

// Compares only the selecting command, so a help command is not matched here. The index counts in
// the program's own list, as ID_SOFA gives 2, and should not be used on another span of scales.
int ScaleIndexOf(int command) {
  const std::span<const ScaleDescription> scales = ProgramScales();
  for (std::size_t i = 0; i < scales.size(); ++i) {
    if (scales[i].command == command) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Returns the source text, still to be translated in the "Strings" context, with prompt and
// tooltip in one string. The first matching entry wins, so command numbers must be unique across
// both kinds.
std::string_view ScaleCommandText(std::span<const ScaleDescription> scales, int command) {
  for (const ScaleDescription& scale : scales) {
    if (scale.command == command) {
      return scale.commandText;
    }
    if (scale.helpCommand == command) {
      return scale.helpCommandText;
    }
  }
  return {};
}

}  // namespace triagon
