#include "report/outcome_lines.h"

#include <QCoreApplication>
#include <algorithm>

#include "model/mod_outcome_table.h"
#include "model/number_text.h"
#include "model/outcome_table.h"
#include "platform/qt_text.h"

namespace triagon {
namespace {

constexpr const char* kContext = "Outcome";

// %1 the points, %2 the mortality, %3 the days in intensive care: numbers with their padding.
//: %1 and %3 always have one decimal: after a decimal fraction Russian takes the genitive
//: singular, "3,2 дня", "10,0 балла".
constexpr std::string_view kApacheLine = QT_TRANSLATE_NOOP(
    "Outcome", "%1 балла   -   летальность %2%   -   продолжительность в РАО %3 дня");
//: The decimal sign of the outcome table's numbers.
constexpr std::string_view kDecimalSign = QT_TRANSLATE_NOOP("Outcome", ",");

// %1 the totals with their word, %2 the mortality in intensive care (one figure or a range),
// %3 the mortality in hospital, %4 the stay.
constexpr std::string_view kModLine =
    QT_TRANSLATE_NOOP("Outcome", "%1   -   летальность в РАО %2%, в стационаре %3%   -   в РАО %4");
constexpr std::string_view kModOneTotal = QT_TRANSLATE_N_NOOP("Outcome", "%n балл(ов)");
//: A range of totals, %1 to %n.
constexpr std::string_view kModTotals = QT_TRANSLATE_N_NOOP("Outcome", "%1 - %n балл(ов)");
constexpr std::string_view kModStay = QT_TRANSLATE_N_NOOP("Outcome", "%n дн(ей)");
//: The stay where the cohorts gave none: no data.
constexpr std::string_view kModNoStay = QT_TRANSLATE_NOOP("Outcome", "н/д");

// `value` with one decimal and the language's decimal sign, right-aligned to `width`.
QString OneDecimal(double value, int width) {
  QString text = platform::ToQString(FormatFixed(value, 1));
  text.replace(QLatin1Char('.'), platform::Translated(kContext, kDecimalSign));
  return text.rightJustified(width);
}

}  // namespace

QString OutcomeLine(const OutcomeRow& row) {
  return platform::Translated(kContext, kApacheLine)
      .arg(OneDecimal(row.scorePoints, 5), OneDecimal(row.mortalityPercent, 4),
           OneDecimal(row.icuStayDays, 0));
}

QString ModOutcomeLine(const ModOutcomeRow& row) {
  const bool oneTotal = row.lowTotal == row.highTotal;
  // The dialog's font is proportional: a space is about half a digit wide, so a single total
  // takes one space more than a range to end under the ranges' last digits.
  const qsizetype numbers =
      oneTotal ? QString::number(row.lowTotal).size()
               : QStringLiteral("%1 - %2").arg(row.lowTotal).arg(row.highTotal).size();
  const QString totals =
      QString(std::max<qsizetype>((oneTotal ? 8 : 7) - numbers, 0), QLatin1Char(' ')) +
      (oneTotal ? platform::TranslatedCount(kContext, kModOneTotal, row.highTotal)
                : platform::TranslatedCount(kContext, kModTotals, row.highTotal).arg(row.lowTotal));
  const QString icuMortality =
      row.icuMortalityLow == row.icuMortalityHigh
          ? QString::number(row.icuMortalityLow)
          : QStringLiteral("%1-%2").arg(row.icuMortalityLow).arg(row.icuMortalityHigh);
  const QString stay = row.icuStayDays > 0
                           ? platform::TranslatedCount(kContext, kModStay, row.icuStayDays)
                           : platform::Translated(kContext, kModNoStay);
  return platform::Translated(kContext, kModLine)
      .arg(totals, icuMortality, QString::number(row.hospitalMortality), stay);
}

namespace {

template <class Table, class Line>
QStringList LinesOf(const Table& table, Line line) {
  QStringList lines;
  for (const auto& row : table) {
    lines << line(row);
  }
  return lines;
}

}  // namespace

QStringList OutcomeLines() {
  return LinesOf(OutcomeTable, OutcomeLine);
}

QStringList ModOutcomeLines() {
  return LinesOf(ModOutcomeTable, ModOutcomeLine);
}

}  // namespace triagon
