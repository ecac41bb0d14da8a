// The report of one patient: what each form holds, put together with the time it was made,
// as plain text and as an HTML table for the clipboard, and on paper. Plain data in, text
// out: the forms fill the sections, nothing here reads a widget.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class QPrinter;

namespace triagon {

// One finding: its name, the value or choice shown, and the points it adds, or a note such
// as the weight it applies, or neither.
struct ReportRow {
  QString finding;
  QString value;
  std::optional<long long> points;
  QString note;
};

// One scale's inputs and result.
struct ReportSection {
  QString scale;  // the scale's name
  QList<ReportRow> rows;
  QString sum;            // the points before any weight; empty where the scale has no weight
  QString total;          // exactly as the result bar shows it
  QString outcome;        // the outcome line of the total's band; empty when none
  QString outcomeSource;  // what that line rests on, said under it
};

struct PatientReport {
  QDateTime time;
  QList<ReportSection> sections;
};

QString ReportText(const PatientReport& report);
QString ReportHtml(const PatientReport& report);

// Prints the HTML report on `printer`, a page or more. A PDF file appears under its name only
// once it is written whole. False, with `error` saying why, where the file could not be
// written or the printer failed.
bool PrintReport(const PatientReport& report, QPrinter* printer, QString* error);

}  // namespace triagon
