#include "report/patient_report.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

#include "platform/qt_text.h"
#include "res/texts.h"

namespace triagon {
namespace {

using platform::ToQString;
using platform::Translated;
using platform::TranslatedCount;

QString TimeText(const QDateTime& time) {
  return time.toString(Translated("Texts", res::kReportTimeFormat));
}

// The file under a writer that does not look at what its writes return (QPdfWriter). A write the
// disk takes only part of (full, or at the file-size limit) comes back from QFileDevice as a
// short one, not as an error, and the file would be taken as whole: here it is remembered, and
// every later write refused. The file must be unbuffered, so that each write reaches the disk.
class WholeWrites : public QIODevice {
 public:
  explicit WholeWrites(QSaveFile& file) : m_file(file) {
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  bool cut() const { return m_cut; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (m_cut || m_file.write(data, size) != size) {
      m_cut = true;
      return -1;
    }
    return size;
  }

 private:
  QSaveFile& m_file;
  bool m_cut = false;
};

QString Cell(const QString& tag, const QString& text, const QString& style = {}) {
  const QString attributes =
      style.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(style);
  return QStringLiteral("<%1%2>%3</%1>").arg(tag, attributes, text.toHtmlEscaped());
}

}  // namespace

QString ReportText(const PatientReport& report) {
  QStringList lines;
  lines << Translated("Texts", res::kReportTitle);
  lines << Translated("Texts", res::kReportTime) + ": " + TimeText(report.time);
  for (const ReportSection& section : report.sections) {
    lines << QString();
    lines << Translated("Texts", res::kReportScale) + ": " + section.scale;
    for (const ReportRow& row : section.rows) {
      QString line = row.finding + ": " + row.value;
      if (row.points && row.value.isEmpty()) {
        // A row of points alone, such as an organ system's: its points in place of a value.
        line += TranslatedCount("Texts", res::kPointsInWords, *row.points);
      } else if (row.points) {
        line += " (" + TranslatedCount("Texts", res::kPointsInWords, *row.points) + ")";
      } else if (!row.note.isEmpty()) {
        line += " (" + row.note + ")";
      }
      lines << line;
    }
    if (!section.sum.isEmpty()) {
      lines << Translated("Texts", res::kReportSum) + ": " + section.sum;
    }
    lines << Translated("Texts", res::kReportTotal) + " (" + section.scale + "): " + section.total;
    if (!section.outcome.isEmpty()) {
      lines << Translated("Texts", res::kReportOutcome) + ": " + section.outcome;
    }
    if (!section.outcomeSource.isEmpty()) {
      lines << section.outcomeSource;
    }
  }
  return lines.join('\n') + '\n';
}

QString ReportHtml(const PatientReport& report) {
  const QString cellStyle = QStringLiteral("border: 1px solid #808080; padding: 2px 6px");
  QString html =
      QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>")
          .arg(Translated("Texts", res::kReportTitle).toHtmlEscaped());
  html += Cell(QStringLiteral("h3"), Translated("Texts", res::kReportTitle));
  html += Cell(QStringLiteral("p"),
               Translated("Texts", res::kReportTime) + ": " + TimeText(report.time));
  for (const ReportSection& section : report.sections) {
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
        "style=\"border-collapse: collapse\">");
    html +=
        QStringLiteral("<caption>%1</caption>")
            .arg((Translated("Texts", res::kReportScale) + ": " + section.scale).toHtmlEscaped());
    html +=
        "<tr>" + Cell(QStringLiteral("th"), Translated("Texts", res::kReportFinding), cellStyle) +
        Cell(QStringLiteral("th"), Translated("Texts", res::kReportValue), cellStyle) +
        Cell(QStringLiteral("th"), Translated("Texts", res::kReportPoints), cellStyle) + "</tr>";
    for (const ReportRow& row : section.rows) {
      html += "<tr>" + Cell(QStringLiteral("td"), row.finding, cellStyle) +
              Cell(QStringLiteral("td"), row.value, cellStyle) +
              Cell(QStringLiteral("td"), row.points ? QString::number(*row.points) : row.note,
                   cellStyle + "; text-align: right") +
              "</tr>";
    }
    if (!section.sum.isEmpty()) {
      html += "<tr>" + Cell(QStringLiteral("td"), Translated("Texts", res::kReportSum), cellStyle) +
              Cell(QStringLiteral("td"), QString(), cellStyle) +
              Cell(QStringLiteral("td"), section.sum, cellStyle + "; text-align: right") + "</tr>";
    }
    html += "<tr>" +
            Cell(QStringLiteral("th"),
                 Translated("Texts", res::kReportTotal) + " (" + section.scale + ")",
                 cellStyle + "; text-align: left") +
            Cell(QStringLiteral("th"), QString(), cellStyle) +
            Cell(QStringLiteral("th"), section.total, cellStyle + "; text-align: right") + "</tr>";
    html += QStringLiteral("</table>");
    if (!section.outcome.isEmpty()) {
      html += Cell(QStringLiteral("p"),
                   Translated("Texts", res::kReportOutcome) + ": " + section.outcome);
    }
    if (!section.outcomeSource.isEmpty()) {
      html += Cell(QStringLiteral("p"), section.outcomeSource);
    }
  }
  html += QStringLiteral("</body></html>");
  return html;
}

bool PrintReport(const PatientReport& report, QPrinter* printer, QString* error) {
  QTextDocument document;
  document.setHtml(ReportHtml(report));
  if (printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty()) {
    document.print(printer);
    if (printer->printerState() == QPrinter::Error) {
      *error = Translated("Texts", res::kPrinterRefused);
      return false;
    }
    return true;
  }
  // A PDF file: written under a temporary name beside its own, which it takes only once whole,
  // so that a full disk or a missing folder leaves no part of a report behind, and an earlier
  // file of that name as it was. The writer takes the layout chosen in the print dialog.
  QSaveFile file(printer->outputFileName());
  // A patient's findings, read by the user alone, as the store is.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    *error = file.errorString();
    return false;
  }
  WholeWrites whole(file);
  QPdfWriter writer(&whole);
  writer.setPdfVersion(printer->pdfVersion());
  writer.setResolution(printer->resolution());
  writer.setPageLayout(printer->pageLayout());
  writer.setPageRanges(printer->pageRanges());
  writer.setTitle(printer->docName());
  writer.setCreator(printer->creator());
  document.print(&writer);
  if (whole.cut()) {
    *error = file.error() != QFileDevice::NoError ? file.errorString()
                                                  : Translated("Texts", res::kFileCut);
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace triagon
