// Assessments as CSV (RFC 4180, UTF-8, lines ending CR LF): a header line, then one line per
// assessment with the label, the day, the time (ISO 8601 with its offset), every finding's
// value text as the forms show it and its points, the totals of every scale.
#pragma once

#include <QByteArray>
#include <string>

#include "store/assessment_store.h"

namespace triagon {

QByteArray CsvHeaderLine();
QByteArray CsvLine(const Assessment& assessment);
// The same onto the end of `out`.
void AppendCsvLine(std::string& out, const Assessment& assessment);

}  // namespace triagon
