// The outcome tables' lines in the language shown, each built from its row's numbers and
// aligned by spaces into the columns the outcome dialog shows them in.
#pragma once

#include <QString>
#include <QStringList>

namespace triagon {

struct OutcomeRow;
struct ModOutcomeRow;

// "  0,0 балла   -   летальность  1,4%   -   продолжительность в РАО 3,2 дня": the points
// and the mortality right-aligned, one decimal each, the decimal sign of the language.
QString OutcomeLine(const OutcomeRow& row);
// "  1 - 4 балла   -   летальность в РАО 1-2%, в стационаре 7%   -   в РАО 3 дня": the totals
// right-aligned, the points and the days in the forms their numbers take.
QString ModOutcomeLine(const ModOutcomeRow& row);

// Every line of each table, in its order.
QStringList OutcomeLines();
QStringList ModOutcomeLines();

}  // namespace triagon
