#include "forms/help_content.h"
#include "forms/unit_text.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "forms/help_texts.h"
#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/mod_outcome_table.h"
#include "model/neuro_table.h"
#include "model/number_text.h"
#include "model/outcome_table.h"
#include "model/physiology_points.h"
#include "model/shown_units.h"
#include "model/translatable.h"
#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "report/outcome_lines.h"
#include "res/texts.h"

namespace triagon::help {
namespace {

using platform::ToQString;
using platform::Translated;

// A text of the help or of the model's tables, in the language shown, for HTML.
QString Text(std::string_view text) {
  return platform::TemplateForm::templateText(text).toHtmlEscaped();
}

// A table: a heading row, then the rows; the row `marked` (none: -1) is bold and says so in a
// last column, for the eye and for screen readers.
QString Table(const QStringList& headings, const QList<QStringList>& rows, qsizetype marked) {
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
  for (const QString& heading : headings) {
    html += QStringLiteral("<th>%1</th>").arg(heading);
  }
  html += QStringLiteral("<th>%1</th></tr>").arg(Text(help::kNowHeading));
  for (qsizetype r = 0; r < rows.size(); ++r) {
    html += QStringLiteral("<tr>");
    for (const QString& cell : rows[r]) {
      html += r == marked ? QStringLiteral("<td><b>%1</b></td>").arg(cell)
                          : QStringLiteral("<td>%1</td>").arg(cell);
    }
    html += QStringLiteral("<td>%1</td></tr>").arg(r == marked ? Text(help::kNowMark) : QString());
  }
  return html + QStringLiteral("</table>");
}

QString Heading(int level, const QString& anchor, const QString& text) {
  return QStringLiteral("<h%1><a name=\"%2\"></a>%3</h%1>").arg(level).arg(anchor, text);
}

QString Paragraph(const QString& text) {
  return QStringLiteral("<p>%1</p>").arg(text);
}

// A band edge of `id` as written in the unit shown (FormatShownBound).
QString Bound(VariableId id, double bound, UnitSystem units) {
  return QString::fromStdString(FormatShownBound(id, bound, units));
}

QString Label(VariableId id, UnitSystem units) {
  return Translated("Physiology", ShownLabel(id, units));
}

QString ApacheSection(VariableId id, const Finding& finding, UnitSystem units) {
  const QString unit = UnitText(ShownUnitName(id, units));
  const detail::BandTable bands = GetPhysiologyBands(id);
  const auto edge = [&](std::size_t i) { return Bound(id, bands.bounds[i], units); };
  QList<QStringList> rows;
  const std::size_t n = bands.bounds.size();
  for (std::size_t band = 0; band <= n; ++band) {
    QString range;
    if (band == 0) {
      range = Translated("Help", help::kBelow).arg(edge(0));
    } else if (band == n) {
      range = Translated("Help", help::kAtLeast).arg(edge(n - 1));
    } else {
      range = Translated("Help", help::kFromTo).arg(edge(band - 1), edge(band));
    }
    rows << QStringList{range.toHtmlEscaped(), QString::number(bands.points[band])};
  }
  const std::optional<std::size_t> current = FindingBand(id, finding);
  const std::optional<std::string> text = FindingText(id, finding, units);
  return Heading(3, Anchor(id), Label(id, units).toHtmlEscaped()) +
         Paragraph(FindingNote(id, units).toHtmlEscaped()) +
         Table({QStringLiteral("%1, %2").arg(Label(id, units), unit).toHtmlEscaped(),
                Text(help::kPointsHeading)},
               rows, current ? static_cast<qsizetype>(*current) : -1) +
         Paragraph(
             text ? Translated("Help", help::kCurrentValue).arg(UnitText(*text).toHtmlEscaped())
                  : Text(help::kCurrentNotMeasured));
}

// A list of entries with their points (age bands, chronic conditions).
QString EntriesSection(const QString& anchor, std::string_view label, std::string_view name,
                       std::string_view rule, std::span<const PointsEntry> entries, int chosen) {
  QList<QStringList> rows;
  for (const PointsEntry& entry : entries) {
    rows << QStringList{Text(entry.label), QString::number(entry.points)};
  }
  return Heading(3, anchor, Text(label)) +
         Paragraph(ChoiceNote(label, name, rule).toHtmlEscaped()) +
         Table({Text(label), Text(help::kPointsHeading)}, rows, chosen) +
         (chosen < 0 ? Paragraph(Text(help::kNothingChosen)) : QString());
}

// A grid of points (acid-base, neurological), the chosen cell in bold and marked.
QString GridSection(const QString& anchor, std::string_view label, std::string_view name,
                    std::string_view rule, std::string_view axes,
                    std::span<const std::string_view> rowLabels,
                    std::span<const std::string_view> columnLabels,
                    std::span<const std::int16_t> points, int chosen) {
  QString html = Heading(3, anchor, Text(label)) +
                 Paragraph(ChoiceNote(label, name, rule).toHtmlEscaped()) + Paragraph(Text(axes)) +
                 QStringLiteral(
                     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>"
                     "%1</th>")
                     .arg(Text(label));
  for (const std::string_view column : columnLabels) {
    html += QStringLiteral("<th>%1</th>").arg(Text(column));
  }
  html += QStringLiteral("</tr>");
  const auto columns = static_cast<int>(columnLabels.size());
  for (int r = 0; r < static_cast<int>(rowLabels.size()); ++r) {
    html += QStringLiteral("<tr><th>%1</th>").arg(Text(rowLabels[static_cast<std::size_t>(r)]));
    for (int c = 0; c < columns; ++c) {
      const int cell = r * columns + c;
      const QString value = QString::number(points[static_cast<std::size_t>(cell)]);
      html += cell == chosen
                  ? QStringLiteral("<td><b>%1 %2</b></td>").arg(value, Text(help::kNowMark))
                  : QStringLiteral("<td>%1</td>").arg(value);
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
  return html + (chosen < 0 ? Paragraph(Text(help::kNothingChosen)) : QString());
}

QString Contents() {
  return Paragraph(Translated("Help", help::kHelpContents)
                       .arg(QStringLiteral("<a href=\"#%1\">%2</a>")
                                .arg(PageAnchor(Page::Apache), Text(help::kApachePageTitle)),
                            QStringLiteral("<a href=\"#%1\">%2</a>")
                                .arg(PageAnchor(Page::Mod), Text(help::kModPageTitle))));
}

// A difference from the publication as said in `units`: this system's edges as its table
// writes them, the publication's figures and the unit, where the finding names them.
QString DifferenceText(const help::PublishedDifference& difference, UnitSystem units) {
  const QString text = Translated("Help", difference.text);
  if (!difference.id || difference.edgeCount == 0) {
    return text;
  }
  const VariableId id = *difference.id;
  QStringList edges;
  for (const double edge :
       GetPhysiologyBands(id).bounds.subspan(difference.firstEdge, difference.edgeCount)) {
    edges << Bound(id, edge, units);
  }
  const std::string_view published =
      units == UnitSystem::Si ? difference.publishedSi : difference.publishedConventional;
  // Each placeholder by itself: a text may leave out the publication's figures.
  return QString(text)
      .replace(QStringLiteral("%1"), edges.join(QStringLiteral(" / ")))
      .replace(QStringLiteral("%2"), ToQString(published))
      .replace(QStringLiteral("%3"), UnitText(ShownUnitName(id, units)))
      .replace(QStringLiteral("%4"), Label(id, units));
}

QString ApachePage(const ApacheRecord& record, UnitSystem units) {
  const ApacheScore score = ScoreApache(record);
  const ScorePoints& points = score.points;
  QString html = Heading(1, PageAnchor(Page::Apache), Text(help::kApachePageTitle)) + Contents() +
                 Paragraph(Text(help::kApacheIntro));

  // The total, step by step, with a link to each finding that adds points.
  QStringList physiology;
  for (const VariableId id : kAllVariables) {
    physiology << QStringLiteral("<a href=\"#%1\">%2</a> %3")
                      .arg(Anchor(id), Label(id, units).toHtmlEscaped())
                      .arg(points.physiology[static_cast<std::size_t>(VariableIndex(id))]);
  }
  const QString total = QString::fromStdString(FormatScore(score.total));
  const QString sum = QString::number(points.Sum());
  const QString last = score.diagnosisWeightPercent
                           ? Translated("Help", help::kApacheWeighted)
                                 .arg(*score.diagnosisWeightPercent)
                                 .arg(sum, total)
                           : Translated("Help", help::kApacheUnweighted).arg(total);
  html += Heading(2, QStringLiteral("apache-total"), Text(help::kTotalHeading)) +
          Translated("Help", help::kApacheTotalSteps)
              .arg(physiology.join(QStringLiteral(", ")))
              .arg(points.acidBase)
              .arg(points.neuro)
              .arg(points.age)
              .arg(points.chronicHealth)
              .arg(sum, last);

  html += Heading(2, QStringLiteral("apache-findings"), Text(help::kFindingsHeading));
  for (const VariableId id : kAllVariables) {
    html +=
        ApacheSection(id, record.physiology[static_cast<std::size_t>(VariableIndex(id))], units);
  }
  html += GridSection(kAcidBaseAnchor, help::kAcidBaseLabel, help::kAcidBaseName,
                      help::kAcidBaseRule, help::kAcidBaseTable, kAcidBaseRowLabels,
                      kAcidBaseColumnLabels, AcidBasePointsTable, record.acidBaseCell);
  html += GridSection(kNeuroAnchor, help::kNeuroLabel, help::kNeuroName, help::kNeuroRule,
                      help::kNeuroTable, kNeuroRowLabels, kNeuroColumnLabels, NeuroPointsTable,
                      record.neuroCell);
  html += EntriesSection(kAgeAnchor, help::kAgeLabel, help::kAgeName, help::kAgeRule, AgeBands,
                         record.ageBand);
  html += EntriesSection(kChronicAnchor, help::kChronicLabel, help::kChronicName,
                         help::kChronicRule, ChronicConditions, record.chronicCondition);
  html += Heading(3, kDiagnosisAnchor, Text(help::kDiagnosisLabel)) +
          Paragraph(ChoiceNote(help::kDiagnosisLabel, help::kDiagnosisName, help::kDiagnosisRule)
                        .toHtmlEscaped()) +
          Paragraph(Text(help::kDiagnosisText));

  QList<QStringList> outcome;
  for (const OutcomeRow& row : OutcomeTable) {
    outcome << QStringList{QString::number(row.scorePoints), OutcomeLine(row).simplified()};
  }
  const std::optional<std::size_t> outcomeRow = FindOutcomeRow(score.total);
  html += Heading(2, QStringLiteral("apache-outcome"), Text(help::kOutcomeHeading)) +
          Paragraph(Text(help::kApacheOutcomeText)) +
          Table({Text(help::kOutcomeScoreHeading), Text(help::kOutcomeLineHeading)}, outcome,
                outcomeRow ? static_cast<qsizetype>(*outcomeRow) : -1);

  html += Heading(2, QStringLiteral("apache-differences"), Text(help::kDifferencesHeading)) +
          Paragraph(Text(help::kDifferencesText)) + QStringLiteral("<ul>");
  for (const help::PublishedDifference& difference : help::kPublishedDifferences) {
    html += QStringLiteral("<li><a href=\"#%1\">%2</a></li>")
                .arg(difference.id ? Anchor(*difference.id) : kNeuroAnchor,
                     DifferenceText(difference, units).toHtmlEscaped());
  }
  return html + QStringLiteral("</ul>");
}

// The measurements each system is scored on, and what it is scored on as shown.
struct ModSystemHelp {
  std::array<std::optional<ModInput>, 3> inputs;
  std::string_view measure;
};
constexpr std::array<ModSystemHelp, kModSystemCount> kModSystemHelp{{
    {{ModInput::PaO2, ModInput::FiO2, std::nullopt}, kPfRatioLabel},
    {{ModInput::Creatinine, std::nullopt, std::nullopt},
     TRIAGON_TR_NOOP("Help", "Креатинин, мкмоль/л")},
    {{ModInput::Bilirubin, std::nullopt, std::nullopt},
     TRIAGON_TR_NOOP("Help", "Билирубин, мкмоль/л")},
    {{ModInput::HeartRate, ModInput::CentralVenousPressure, ModInput::MeanArterialPressure},
     kParLabel},
    {{ModInput::Platelets, std::nullopt, std::nullopt},
     TRIAGON_TR_NOOP("Help", "Тромбоциты, тыс./мкл")},
    {{std::nullopt, std::nullopt, std::nullopt}, kGlasgowLabel},
}};

// The measurement a system is scored on where it is one finding whose unit differs between the
// systems of units: creatinine, bilirubin.
std::optional<ModInput> ConvertedInput(ModSystem system) {
  switch (system) {
    case ModSystem::Renal:
      return ModInput::Creatinine;
    case ModSystem::Hepatic:
      return ModInput::Bilirubin;
    default:
      return std::nullopt;
  }
}

// A shown value of `system` in its own units: tenths of the heart-rate product as a number
// with one decimal; creatinine and bilirubin in conventional units as their value texts write
// them.
QString ModShown(ModSystem system, int value, UnitSystem units) {
  if (system == ModSystem::Cardiovascular) {
    return QString::fromStdString(FormatPar(value));
  }
  if (const std::optional<ModInput> input = ConvertedInput(system);
      input && units != UnitSystem::Si) {
    return UnitText(FormatShownModValue(*input, value, units)).section(' ', 0, 0);
  }
  return QString::number(value);
}

QString ModSection(ModSystem system, const ModScore& score, UnitSystem units) {
  const auto s = static_cast<std::size_t>(system);
  const ModSystemHelp& help = kModSystemHelp[s];
  // The places of the measurements it is scored on stand at its heading, with its own.
  QString anchors = QStringLiteral("<a name=\"%1\"></a>").arg(Anchor(system));
  QString notes;
  for (const std::optional<ModInput>& input : help.inputs) {
    if (input) {
      anchors += QStringLiteral("<a name=\"%1\"></a>").arg(Anchor(*input));
      notes += QStringLiteral("<li>%1</li>").arg(FindingNote(*input, units).toHtmlEscaped());
    }
  }
  if (system == ModSystem::Neurological) {
    anchors += QStringLiteral("<a name=\"%1\"></a>").arg(kGlasgowAnchor);
    for (const GlasgowComponent& component : kGlasgowComponents) {
      notes += QStringLiteral("<li>%1</li>")
                   .arg(ChoiceNote(component.label, help::kGlasgowComponentName, help::kGlasgowRule)
                            .toHtmlEscaped());
    }
  }
  QString html = QStringLiteral("<h3>%1%2</h3>").arg(anchors, Text(kModSystemNames[s]));
  html += QStringLiteral("<ul>%1</ul>").arg(notes);
  QList<QStringList> rows;
  const auto ranges = GetModBandRanges(system);
  for (std::size_t points = 0; points < ranges.size(); ++points) {
    const ModBandRange& range = ranges[points];
    QString text;
    if (range.lowest && range.highest) {
      text = *range.lowest == *range.highest ? ModShown(system, *range.lowest, units)
                                             : Translated("Help", help::kRange)
                                                   .arg(ModShown(system, *range.lowest, units),
                                                        ModShown(system, *range.highest, units));
    } else if (range.highest) {
      text = Translated("Help", help::kUpTo).arg(ModShown(system, *range.highest, units));
    } else if (range.lowest) {
      text = Translated("Help", help::kOver).arg(ModShown(system, *range.lowest - 1, units));
    }
    rows << QStringList{text.toHtmlEscaped(), QString::number(points)};
  }
  const bool assessed = score.assessed[s];
  const std::optional<ModInput> converted = ConvertedInput(system);
  const QString measure =
      converted && units != UnitSystem::Si
          ? QStringLiteral("%1, %2").arg(Translated("Mod", GetModInputScale(*converted).label),
                                         UnitText(ShownUnitName(*converted, units)))
          : Translated("Help", help.measure);
  html += Table({measure.toHtmlEscaped(), Text(help::kPointsHeading)}, rows,
                assessed ? score.points[s] : -1);
  if (!assessed) {
    html += Paragraph(Text(help::kModNotAssessed));
  }
  return html;
}

QString ModPage(const ModRecord& record, UnitSystem units) {
  const ModScore score = ScoreMod(record);
  QString html = Heading(1, PageAnchor(Page::Mod), Text(help::kModPageTitle)) + Contents() +
                 Paragraph(Text(help::kModIntro));
  QStringList terms;
  for (int s = 0; s < kModSystemCount; ++s) {
    const auto system = static_cast<ModSystem>(s);
    terms << QStringLiteral("<a href=\"#%1\">%2</a> %3")
                 .arg(Anchor(system), Text(kModSystemNames[static_cast<std::size_t>(s)]))
                 .arg(score.points[static_cast<std::size_t>(s)]);
  }
  html += Heading(2, QStringLiteral("mod-total"), Text(help::kTotalHeading)) +
          Paragraph(Translated("Help", help::kModTotalSteps)
                        .arg(terms.join(QStringLiteral(" + ")))
                        .arg(score.total));
  html += Heading(2, QStringLiteral("mod-findings"), Text(help::kFindingsHeading));
  for (int s = 0; s < kModSystemCount; ++s) {
    html += ModSection(static_cast<ModSystem>(s), score, units);
  }
  QList<QStringList> outcome;
  for (const ModOutcomeRow& row : ModOutcomeTable) {
    outcome << QStringList{
        row.lowTotal == row.highTotal
            ? QString::number(row.lowTotal)
            : Translated("Help", help::kRange).arg(row.lowTotal).arg(row.highTotal),
        ModOutcomeLine(row).simplified()};
  }
  const std::optional<std::size_t> outcomeRow = FindModOutcomeRow(score.total);
  return html + Heading(2, QStringLiteral("mod-outcome"), Text(help::kOutcomeHeading)) +
         Paragraph(Text(help::kModOutcomeText)) +
         Table({Text(help::kModOutcomeTotals), Text(help::kOutcomeLineHeading)}, outcome,
               outcomeRow ? static_cast<qsizetype>(*outcomeRow) : -1);
}

}  // namespace

QString PageAnchor(Page page) {
  return page == Page::Mod ? QStringLiteral("mod") : QStringLiteral("apache");
}

std::optional<Page> PageOf(const QString& anchor) {
  for (const Page page : {Page::Apache, Page::Mod}) {
    const QString start = PageAnchor(page);
    if (anchor == start || anchor.startsWith(start + QLatin1Char('-'))) {
      return page;
    }
  }
  return std::nullopt;
}

QString Anchor(VariableId id) {
  return QStringLiteral("apache-%1").arg(static_cast<int>(id));
}

QString Anchor(ModInput input) {
  return QStringLiteral("mod-input-%1").arg(static_cast<int>(input));
}

QString Anchor(ModSystem system) {
  return QStringLiteral("mod-system-%1").arg(static_cast<int>(system));
}

QString FindingNote(VariableId id, UnitSystem units) {
  return Translated("Help", help::kFindingNote)
      .arg(Label(id, units),
           Translated("Help",
                      ShownAsBloodUreaNitrogen(id, units)
                          ? help::kBloodUreaNitrogenName
                          : help::kApacheFindingNames[static_cast<std::size_t>(VariableIndex(id))]),
           UnitText(ShownUnitName(id, units)), Translated("Help", help::ApacheRule(id)));
}

QString FindingNote(ModInput input, UnitSystem units) {
  const ModInputScale& scale = GetModInputScale(input);
  return Translated("Help", help::kFindingNote)
      .arg(Translated("Mod", scale.label),
           Translated("Help", help::kModFindingNames[static_cast<std::size_t>(input)]),
           UnitText(ShownUnitName(input, units)), Translated("Help", help::kModRule));
}

QString FindingNote(SofaInput input, UnitSystem units) {
  return Translated("Help", help::kFindingNote)
      .arg(Translated("Sofa", GetSofaInputScale(input).label),
           Translated("Help", help::kSofaFindingNames[static_cast<std::size_t>(input)]),
           UnitText(ShownUnitName(input, units)), Translated("Help", help::SofaRule(input)));
}

QString ChoiceNote(std::string_view label, std::string_view name, std::string_view rule) {
  return Translated("Help", help::kFindingNoteNoUnit)
      .arg(platform::TemplateForm::templateText(label), Translated("Help", name),
           Translated("Help", rule));
}

QString PageHtml(Page page, const PatientRecord& patient, UnitSystem units) {
  return page == Page::Mod ? ModPage(patient.mod, units) : ApachePage(patient.apache, units);
}

}  // namespace triagon::help
