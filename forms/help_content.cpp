/*
 * Builds the help pages of three scoring scales as HTML, worked through with the patient's own
 * findings. PageHtml picks a page builder, which scores the record once and hands the score and
 * the unit system down to section builders; each returns a string, and nothing is kept between
 * calls. Band limits, points and outcome rows are read from the model's tables, and the patient's
 * row or cell is marked by its index in them. The Anchor overloads name the places that the links
 * in the totals point to, so links and headings must both use them. Some helpers return escaped
 * text and others raw text, so check which before adding one to the markup.
 */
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
#include "model/stay_scores.h"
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
  // The result is already escaped and goes straight into markup. Escaping it a second time would
  // show the entities themselves to the reader.
  return platform::TemplateForm::templateText(text).toHtmlEscaped();
}

// A table: a heading row, then the rows; the row `marked` (none: -1) is bold and says so in a
// last column, for the eye and for screen readers.
QString Table(const QStringList& headings, const QList<QStringList>& rows, qsizetype marked) {
  // Headings and cells are inserted as they come, so callers escape them first. A `marked` of -1
  // matches no row because r starts at 0; the last column is still written, empty, so that the
  // rows stay as wide as the heading row.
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
  // The level fills both places of %1, so 3 opens and closes an h3. Anchor and text then go in
  // with one call, which keeps a percent sign in either from being taken for a placeholder. The
  // text must come escaped.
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
  // Returned raw, unlike Text: whoever puts it into markup escapes it, alone or as part of a
  // longer string.
  return Translated("Physiology", ShownLabel(id, units));
}

// The section of one measured finding: its note, its bands with their points, and the current
// value or a line saying that it was not measured. It carries the anchor that the links in the
// page's total point to.
QString ApacheSection(VariableId id, const Finding& finding, UnitSystem units) {
  const QString unit = UnitText(ShownUnitName(id, units));
  const detail::BandTable bands = GetPhysiologyBands(id);
  const auto edge = [&](std::size_t i) { return Bound(id, bands.bounds[i], units); };
  QList<QStringList> rows;
  const std::size_t n = bands.bounds.size();
  // The n edges part the scale into n + 1 bands, hence the <= here, and the points list needs n +
  // 1 entries. With two edges the rows are: below edge 0, from edge 0 to edge 1, at least edge 1.
  // At least one edge is needed, since band 0 already reads edge(0).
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
  // Rows were added from band 0 upwards, so the band's index is also its row in the table. A
  // finding without a band leaves no row marked.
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
  // `chosen` is an index into `entries`, and the rows keep that order, so it marks the right row
  // without a search. A negative one marks nothing and adds a line saying that nothing is chosen.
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
  // Written out here instead of through Table, because this grid has headings on both sides and
  // marks a single cell, not a whole row. The label appears twice: in the heading and in the
  // corner cell.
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
      // Cells are numbered row by row, as in the patient record: with 4 columns, row 2 and column
      // 1 make cell 9. `points` must therefore hold rows times columns values in that same order.
      const int cell = r * columns + c;
      const QString value = QString::number(points[static_cast<std::size_t>(cell)]);
      // There is no extra column for the mark in this table, so it stands in the cell next to the
      // points.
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
  // The link takes its target from PageAnchor, as the heading in PageStart does, so the two cannot
  // drift apart.
  const auto link = [](Page page, std::string_view title) {
    return QStringLiteral("<a href=\"#%1\">%2</a>").arg(PageAnchor(page), Text(title));
  };
  // The contents text goes in unescaped because its placeholders receive ready links; escaping the
  // result would show their tags as text.
  return Paragraph(Translated("Help", help::kHelpContents)
                       .arg(link(Page::Apache, help::kApachePageTitle),
                            link(Page::Mod, help::kModPageTitle),
                            link(Page::Sofa, help::kSofaPageTitle)));
}

// A page's title, the contents linking the pages, and what the scale is.
QString PageStart(Page page, std::string_view title, std::string_view intro) {
  return Heading(1, PageAnchor(page), Text(title)) + Contents() + Paragraph(Text(intro));
}

// A difference from the publication as said in `units`: this system's edges as its table
// writes them, the publication's figures and the unit, where the finding names them.
QString DifferenceText(const help::PublishedDifference& difference, UnitSystem units) {
  // The result is raw text with the figures filled in; ApachePage escapes it as a whole when it
  // makes the list entry.
  const QString text = Translated("Help", difference.text);
  // Without a finding or without edges there are no figures to look up, so the text is used as it
  // stands.
  if (!difference.id || difference.edgeCount == 0) {
    return text;
  }
  const VariableId id = *difference.id;
  QStringList edges;
  // The entry names a run of edges by its first index and its count, which must lie within the
  // finding's bounds: first 1 and count 2 take edges 1 and 2, joined below with a slash. Reading
  // them from the table keeps the text in step with the bands.
  for (const double edge :
       GetPhysiologyBands(id).bounds.subspan(difference.firstEdge, difference.edgeCount)) {
    edges << Bound(id, edge, units);
  }
  // The published figures are kept as text for each unit system and are not converted, while this
  // system's own edges are formatted for the unit shown.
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
  // Scored once for the whole page, so the total, its steps and the marked outcome row all come
  // from the same result.
  const ApacheScore score = ScoreApache(record);
  const ScorePoints& points = score.points;
  QString html = PageStart(Page::Apache, help::kApachePageTitle, help::kApacheIntro);

  // The total, step by step, with a link to each finding that adds points.
  QStringList physiology;
  // Findings worth 0 points are listed as well, so the reader can retrace the whole sum. The
  // points are looked up by VariableIndex, not by the position in this loop.
  for (const VariableId id : kAllVariables) {
    physiology << QStringLiteral("<a href=\"#%1\">%2</a> %3")
                      .arg(Anchor(id), Label(id, units).toHtmlEscaped())
                      .arg(points.physiology[static_cast<std::size_t>(VariableIndex(id))]);
  }
  const QString total = QString::fromStdString(FormatScore(score.total));
  const QString sum = QString::number(points.Sum());
  // The last step depends on whether the score has a diagnosis weight. With one, the text shows
  // the percentage, the sum of points and the total; without one, it gives the total alone.
  const QString last = score.diagnosisWeightPercent
                           ? Translated("Help", help::kApacheWeighted)
                                 .arg(*score.diagnosisWeightPercent)
                                 .arg(sum, total)
                           : Translated("Help", help::kApacheUnweighted).arg(total);
  // Each arg call fills the lowest-numbered placeholders still open, so the order of the calls is
  // the order of the numbers: physiology first, the last step seventh. The text stays unescaped
  // because the physiology list is made of links.
  html += Heading(2, QStringLiteral("apache-total"), Text(help::kTotalHeading)) +
          Translated("Help", help::kApacheTotalSteps)
              .arg(physiology.join(QStringLiteral(", ")))
              .arg(points.acidBase)
              .arg(points.neuro)
              .arg(points.age)
              .arg(points.chronicHealth)
              .arg(sum, last);

  html += Heading(2, QStringLiteral("apache-findings"), Text(help::kFindingsHeading));
  // Same variables in the same order as in the total above, so each link there has its section
  // here.
  for (const VariableId id : kAllVariables) {
    html +=
        ApacheSection(id, record.physiology[static_cast<std::size_t>(VariableIndex(id))], units);
  }
  // The stored cell number is passed on unchanged, so the row and column labels must be in the
  // order by which the record numbers its cells.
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
  // The diagnosis gets a note and a text but no table, so nothing is marked here; its weight shows
  // up in the last step of the total.
  html += Heading(3, kDiagnosisAnchor, Text(help::kDiagnosisLabel)) +
          Paragraph(ChoiceNote(help::kDiagnosisLabel, help::kDiagnosisName, help::kDiagnosisRule)
                        .toHtmlEscaped()) +
          Paragraph(Text(help::kDiagnosisText));

  QList<QStringList> outcome;
  // Rows are added in table order so that the index from FindOutcomeRow can mark one directly.
  // simplified() turns line breaks and runs of spaces in the outcome line into single spaces,
  // which makes it fit a table cell.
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
  // Each entry links to the section of the finding it is about. One that names no variable links
  // to the neurological grid.
  for (const help::PublishedDifference& difference : help::kPublishedDifferences) {
    html += QStringLiteral("<li><a href=\"#%1\">%2</a></li>")
                .arg(difference.id ? Anchor(*difference.id) : kNeuroAnchor,
                     DifferenceText(difference, units).toHtmlEscaped());
  }
  return html + QStringLiteral("</ul>");
}

// The measurements each system is scored on, and what it is scored on as shown.
struct ModSystemHelp {
  // Unused slots are empty and skipped by ModSection. The last system has none filled: its Glasgow
  // components are not ModInput values and are added there separately.
  std::array<std::optional<ModInput>, 3> inputs;
  // Heading of the table's first column. Where a unit is part of it, it is the SI one, so
  // ModSection builds another heading when creatinine or bilirubin is shown in conventional units.
  std::string_view measure;
};
// Read by the number of the ModSystem, so the entries must follow the order of that enum. An entry
// too many does not compile, but one too few would quietly leave an empty measure at the end.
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
  // Both the band values (ModShown) and the column heading (ModSection) ask this function, so a
  // system added here changes its numbers and its unit together.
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
  // This case comes first because its value is kept in tenths: 105 stands for 10.5 and must not be
  // printed as a whole number.
  if (system == ModSystem::Cardiovascular) {
    return QString::fromStdString(FormatPar(value));
  }
  if (const std::optional<ModInput> input = ConvertedInput(system);
      input && units != UnitSystem::Si) {
    // The formatted text is a number, a space and a unit. Taking the part before the first space
    // leaves the number, since the unit already stands in the column heading.
    return UnitText(FormatShownModValue(*input, value, units)).section(' ', 0, 0);
  }
  return QString::number(value);
}

// How a band open at its top is written: from its least value ("400 и более"), or as above the
// greatest value of the band below it ("более 300"), as each publication writes its table.
enum class OpenTop { FromLeast, AboveBelow };

// A band of whole shown values, `shown` writing one, as a table writes it: one value, a range,
// "X и менее", or open at its top as `top` says.
template <typename Shown>
QString BandText(const ModBandRange& range, const Shown& shown, OpenTop top) {
  // Both ends are included in the band. Equal ends are written as one value, so a band from 5 to 5
  // reads 5 and not a range.
  if (range.lowest && range.highest) {
    return *range.lowest == *range.highest
               ? shown(*range.lowest)
               : Translated("Help", help::kRange).arg(shown(*range.lowest), shown(*range.highest));
  }
  if (range.highest) {
    return Translated("Help", help::kUpTo).arg(shown(*range.highest));
  }
  if (range.lowest) {
    // Values are whole, so the greatest value of the band below is one less than this band's
    // least: a band starting at 301 reads as over 300 in the AboveBelow style and as 301 and more
    // in the other.
    return top == OpenTop::FromLeast
               ? Translated("Help", help::kAtLeast).arg(shown(*range.lowest))
               : Translated("Help", help::kOver).arg(shown(*range.lowest - 1));
  }
  // A range with neither end has nothing to write, and its cell stays empty.
  return QString();
}

// Places in the help, to stand at a heading.
QString Places(const QStringList& anchors) {
  // Several names can stand at one spot, so links to different findings of a system all land on
  // its heading.
  QString html;
  for (const QString& anchor : anchors) {
    html += QStringLiteral("<a name=\"%1\"></a>").arg(anchor);
  }
  return html;
}

// The notes of the three Glasgow components, with `rule`, as list entries.
QString GlasgowNotes(std::string_view rule) {
  // Returns list items without the list around them, because the MOD and SOFA sections add them to
  // notes of their own. The two scales differ only in the rule passed in.
  QString notes;
  for (const GlasgowComponent& component : kGlasgowComponents) {
    notes +=
        QStringLiteral("<li>%1</li>")
            .arg(ChoiceNote(component.label, help::kGlasgowComponentName, rule).toHtmlEscaped());
  }
  return notes;
}

// The total of a scale of organ systems worked through: each system's points, linked to its
// section (`place`), summed.
template <std::size_t N, typename Place>
QString SystemsTotal(const QString& anchor, const char* context,
                     const std::array<std::string_view, N>& names, const std::array<int, N>& points,
                     int total, const Place& place) {
  // Names and points are matched by index, and sharing N keeps their lengths equal. `context` is
  // the translation context the names belong to, and `place` turns an index into a section's
  // anchor. The total is taken from the score, not added up here, and systems with 0 points are
  // listed too.
  QStringList terms;
  for (std::size_t s = 0; s < N; ++s) {
    terms << QStringLiteral("<a href=\"#%1\">%2</a> %3")
                 .arg(place(s), Translated(context, names[s]).toHtmlEscaped())
                 .arg(points[s]);
  }
  return Heading(2, anchor, Text(help::kTotalHeading)) +
         Paragraph(Translated("Help", help::kSystemsTotalSteps)
                       .arg(terms.join(QStringLiteral(" + ")))
                       .arg(total));
}

QString ModSection(ModSystem system, const ModScore& score, UnitSystem units) {
  const auto s = static_cast<std::size_t>(system);
  // The variable does not hide the help namespace below: a name before :: is looked up among
  // namespaces and types, not variables.
  const ModSystemHelp& help = kModSystemHelp[s];
  // The places of the measurements it is scored on stand at its heading, with its own.
  QStringList anchors{Anchor(system)};
  QString notes;
  for (const std::optional<ModInput>& input : help.inputs) {
    if (input) {
      // A link to a measurement has no section of its own to go to, so its anchor joins the
      // system's, and its note joins the list.
      anchors << Anchor(*input);
      notes += QStringLiteral("<li>%1</li>").arg(FindingNote(*input, units).toHtmlEscaped());
    }
  }
  // The Glasgow components are entered as choices, not as measurements, so the loop above cannot
  // bring in their notes or their place.
  if (system == ModSystem::Neurological) {
    anchors << kGlasgowAnchor;
    notes += GlasgowNotes(help::kGlasgowRule);
  }
  // Written by hand because Heading takes one anchor, and here there may be several.
  QString html = QStringLiteral("<h3>%1%2</h3>").arg(Places(anchors), Text(kModSystemNames[s]));
  html += QStringLiteral("<ul>%1</ul>").arg(notes);
  QList<QStringList> rows;
  const auto ranges = GetModBandRanges(system);
  const auto shown = [system, units](int value) { return ModShown(system, value, units); };
  // A range's index is the number of points it gives: ranges[2] holds the values worth 2 points
  // and becomes row 2. That is why the system's points can be passed to Table as the row to mark.
  for (std::size_t points = 0; points < ranges.size(); ++points) {
    rows << QStringList{BandText(ranges[points], shown, OpenTop::AboveBelow).toHtmlEscaped(),
                        QString::number(points)};
  }
  const bool assessed = score.assessed[s];
  const std::optional<ModInput> converted = ConvertedInput(system);
  // The fixed heading names the SI unit, so for a converted system in other units the heading is
  // made from the label and the unit shown. Systems without a converted input keep the fixed text
  // in both unit systems.
  const QString measure =
      converted && units != UnitSystem::Si
          ? QStringLiteral("%1, %2").arg(Translated("Mod", GetModInputScale(*converted).label),
                                         UnitText(ShownUnitName(*converted, units)))
          : Translated("Help", help.measure);
  // The points of a system not assessed say nothing about the patient, so no row is marked, and
  // the paragraph below gives the reason.
  html += Table({measure.toHtmlEscaped(), Text(help::kPointsHeading)}, rows,
                assessed ? score.points[s] : -1);
  if (!assessed) {
    html += Paragraph(Text(help::kSystemNotAssessed));
  }
  return html;
}

QString ModPage(const ModRecord& record, UnitSystem units) {
  const ModScore score = ScoreMod(record);
  QString html = PageStart(Page::Mod, help::kModPageTitle, help::kModIntro);
  // The anchors come from the same overload that ModSection uses for its headings, and an index
  // counts as a ModSystem in both places.
  html +=
      SystemsTotal(QStringLiteral("mod-total"), "Mod", kModSystemNames, score.points, score.total,
                   [](std::size_t s) { return Anchor(static_cast<ModSystem>(s)); });
  html += Heading(2, QStringLiteral("mod-findings"), Text(help::kFindingsHeading));
  for (int s = 0; s < kModSystemCount; ++s) {
    html += ModSection(static_cast<ModSystem>(s), score, units);
  }
  QList<QStringList> outcome;
  // A row covers a span of totals. One whose ends are equal is written as a single number, so a
  // span from 0 to 0 shows 0.
  for (const ModOutcomeRow& row : ModOutcomeTable) {
    outcome << QStringList{
        row.lowTotal == row.highTotal
            ? QString::number(row.lowTotal)
            : Translated("Help", help::kRange).arg(row.lowTotal).arg(row.highTotal),
        ModOutcomeLine(row).simplified()};
  }
  // The index found is also the row's place in `outcome`, which was filled in table order. Without
  // a matching row nothing is marked.
  const std::optional<std::size_t> outcomeRow = FindModOutcomeRow(score.total);
  return html + Heading(2, QStringLiteral("mod-outcome"), Text(help::kOutcomeHeading)) +
         Paragraph(Text(help::kModOutcomeText)) +
         Table({Text(help::kModOutcomeTotals), Text(help::kOutcomeLineHeading)}, outcome,
               outcomeRow ? static_cast<qsizetype>(*outcomeRow) : -1);
}

// Each SOFA finding's system, and the measure it is banded on by itself; PaO2 and FiO2 are
// banded as their ratio.
struct SofaFindingHelp {
  SofaSystem system;
  std::optional<SofaMeasure> measure;
};
// Read by the number of the SofaInput, so the order must follow that enum. The first two entries
// have no measure because only their ratio is banded. The central nervous system has no entry, as
// its score comes from the Glasgow components.
constexpr std::array<SofaFindingHelp, kSofaInputCount> kSofaFindingHelp{{
    {SofaSystem::Respiratory, std::nullopt},
    {SofaSystem::Respiratory, std::nullopt},
    {SofaSystem::Coagulation, SofaMeasure::Platelets},
    {SofaSystem::Liver, SofaMeasure::Bilirubin},
    {SofaSystem::Cardiovascular, SofaMeasure::MeanArterialPressure},
    {SofaSystem::Cardiovascular, SofaMeasure::Dopamine},
    {SofaSystem::Cardiovascular, SofaMeasure::Dobutamine},
    {SofaSystem::Cardiovascular, SofaMeasure::Epinephrine},
    {SofaSystem::Cardiovascular, SofaMeasure::Norepinephrine},
    {SofaSystem::Renal, SofaMeasure::Creatinine},
    {SofaSystem::Renal, SofaMeasure::UrineOutput},
}};

// The findings entered for `system`, in slider order.
QList<SofaInput> SofaInputsOf(SofaSystem system) {
  // Comes back empty for the central nervous system, which no entry names, so callers add its part
  // themselves.
  QList<SofaInput> inputs;
  for (int i = 0; i < kSofaInputCount; ++i) {
    if (kSofaFindingHelp[static_cast<std::size_t>(i)].system == system) {
      inputs << static_cast<SofaInput>(i);
    }
  }
  return inputs;
}

// A measure a system is banded on, and the finding it is where it is one.
struct SofaMeasured {
  SofaMeasure measure;
  // Set when the measure is a single finding entered on the form, and empty for the ratio and the
  // Glasgow score. SofaLabel, SofaUnit and SofaShown all branch on it.
  std::optional<SofaInput> input;
};

// What `system` is banded on: the ratio, the Glasgow coma score, or its findings each by itself.
QList<SofaMeasured> SofaMeasuresOf(SofaSystem system) {
  // These two systems must be dealt with before the loop: the respiratory findings have no measure
  // to read, and the central nervous system has no findings at all.
  if (system == SofaSystem::Respiratory) {
    return {{SofaMeasure::PfRatio, std::nullopt}};
  }
  if (system == SofaSystem::CentralNervous) {
    return {{SofaMeasure::Glasgow, std::nullopt}};
  }
  QList<SofaMeasured> measures;
  for (const SofaInput input : SofaInputsOf(system)) {
    // The measure is read without a check, which holds only while the systems that reach this loop
    // have a measure for each of their findings. A new entry without one needs a branch of its own
    // above.
    measures.append({*kSofaFindingHelp[static_cast<std::size_t>(input)].measure, input});
  }
  return measures;
}

QString SofaLabel(const SofaMeasured& measured) {
  if (measured.input) {
    return Translated("Sofa", GetSofaInputScale(*measured.input).label);
  }
  // Of the measures without a finding, anything but the ratio is taken for the Glasgow score. A
  // third one would need its own case here and in SofaUnit and SofaShown.
  return Translated(
      "Sofa", measured.measure == SofaMeasure::PfRatio ? kSofaPfRatioLabel : kSofaGlasgowLabel);
}

// The unit shown; the ratio's is PaO2's, FiO2 being a fraction; the Glasgow score has none.
QString SofaUnit(const SofaMeasured& measured, UnitSystem units) {
  if (measured.input) {
    return UnitText(ShownUnitName(*measured.input, units));
  }
  return measured.measure == SofaMeasure::PfRatio ? UnitText(ShownUnitName(SofaInput::PaO2, units))
                                                  : QString();
}

// A value of a measure, in its steps, as the form writes it, without its unit: creatinine and
// bilirubin in conventional units so that it reads back as a value of the same points.
QString SofaShown(const SofaMeasured& measured, int value, UnitSystem units) {
  if (measured.input) {
    // Only the number is kept, because the unit is given once for the whole row by
    // SofaMeasuresText.
    return UnitText(FormatShownSofaValue(*measured.input, value, units)).section(' ', 0, 0);
  }
  return measured.measure == SofaMeasure::PfRatio ? QString::fromStdString(FormatPfRatio(value))
                                                  : QString::number(value);
}

// What a system is scored on, for the table's first column: each measure with its unit, those of
// one unit together ("Дофамин, Добутамин, ..., мкг/кг/мин").
QString SofaMeasuresText(SofaSystem system, UnitSystem units) {
  QStringList groups;
  QStringList labels;
  QString unit;
  // Writes out the labels collected so far with their common unit, or the names alone when there
  // is no unit. It reads `labels` and `unit` by reference, so it must run before either is changed
  // for the next group.
  const auto close = [&] {
    if (!labels.isEmpty()) {
      const QString names = labels.join(QStringLiteral(", "));
      groups << (unit.isEmpty() ? names
                                : Translated("Help", help::kSofaMeasureUnit).arg(names, unit));
    }
  };
  for (const SofaMeasured& measured : SofaMeasuresOf(system)) {
    const QString own = SofaUnit(measured, units);
    // Only neighbours are grouped: a change of unit ends the group, so units a, b, b give two
    // groups, and a, b, a would give three. The order of the findings therefore decides how the
    // heading reads.
    if (!labels.isEmpty() && own != unit) {
      close();
      labels.clear();
    }
    labels << SofaLabel(measured);
    unit = own;
  }
  // The last group is not followed by a change of unit, so it has to be written here or it would
  // be missing.
  close();
  if (system == SofaSystem::Respiratory) {
    groups << Translated("Help", help::kSofaSupportOnly);
  }
  return groups.join(QStringLiteral("; "));
}

// The values of `system` that give `points`: each measure's band, named where the system has
// several. A system scores the most any of its measures gives: one reaching the points is
// enough, and 0 needs them all at 0. A drug's band of 0 is no drug given and scores nothing.
QString SofaBandsText(SofaSystem system, std::size_t points, UnitSystem units) {
  const QList<SofaMeasured> measures = SofaMeasuresOf(system);
  QString text;
  for (const SofaMeasured& measured : measures) {
    // A measure need not have a band for each number of points. Where it has none, it is left out
    // of this cell.
    const std::optional<SofaBandRange> band = GetSofaBandRanges(measured.measure)[points];
    // The drug's band of 0 is recognised by its highest value. A band open at its top has no
    // highest value, and an empty optional is not equal to 0, so such a band stays in.
    if (!band || (measured.input && help::IsSofaDrug(*measured.input) && band->highest == 0)) {
      continue;
    }
    const auto shown = [&](int value) { return SofaShown(measured, value, units); };
    QString one = BandText(*band, shown, OpenTop::FromLeast);
    // This looks at how many measures the system has, not at how many reach this cell, so a value
    // standing alone in a cell is still named.
    if (measures.size() > 1) {
      one = QStringLiteral("%1 %2").arg(SofaLabel(measured), one);
    }
    // The text grows from the left: A, then A or B, then that with C added. In the column of 0
    // points the parts are joined with "and" instead, since one measure above its 0 band already
    // raises the system's points.
    text = text.isEmpty()
               ? one
               : Translated("Help", points == 0 ? help::kSofaAnd : help::kSofaOr).arg(text, one);
  }
  // Without respiratory support the ratio scores 2 however low it is: the cell of 2 says so,
  // so that the band marked there holds the patient's ratio.
  if (system == SofaSystem::Respiratory &&
      points == static_cast<std::size_t>(kSofaPointsWithoutSupport)) {
    // The band's upper end is used again without its lower one: if the band of 2 ends at 300, the
    // cell adds that without support any ratio up to 300 belongs here too.
    const std::optional<SofaBandRange> band = GetSofaBandRanges(SofaMeasure::PfRatio)[points];
    if (band && band->highest) {
      text = Translated("Help", help::kSofaWithoutSupportBand)
                 .arg(text, Translated("Help", help::kUpTo).arg(*band->highest));
    }
  }
  return text;
}

// The six systems in rows, their points in columns, the patient's cell of each system assessed
// in bold and marked.
QString SofaTable(const SofaScore& score, UnitSystem units) {
  QString html =
      QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>%1</th>")
          .arg(Text(help::kSofaSystemColumn));
  // The column headings are the points themselves, counted from 0, so a column's number can be
  // compared directly with a system's points.
  for (int points = 0; points < kSofaBandCount; ++points) {
    html += QStringLiteral("<th>%1</th>").arg(points);
  }
  html += QStringLiteral("</tr>");
  for (std::size_t s = 0; s < kSofaSystemCount; ++s) {
    const auto system = static_cast<SofaSystem>(s);
    // The link leads to the system's section further down the page, and the measures with their
    // units follow the name because the cells hold bare numbers.
    html += QStringLiteral("<tr><th><a href=\"#%1\">%2</a>: %3</th>")
                .arg(Anchor(system), Translated("Sofa", kSofaSystemNames[s]).toHtmlEscaped(),
                     SofaMeasuresText(system, units).toHtmlEscaped());
    for (std::size_t points = 0; points < kSofaBandCount; ++points) {
      const QString cell = SofaBandsText(system, points, units).toHtmlEscaped();
      // A row has at most one marked cell, the column equal to the system's points. A system not
      // assessed gets none, even if its points read 0.
      html += score.assessed[s] && score.points[s] == static_cast<int>(points)
                  ? QStringLiteral("<td><b>%1 %2</b></td>").arg(cell, Text(help::kNowMark))
                  : QStringLiteral("<td>%1</td>").arg(cell);
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

// A system's section: its findings' places and notes, then what they are now and the points
// each gives by itself, and the system's points.
QString SofaSection(SofaSystem system, const SofaRecord& record, const SofaScore& score,
                    UnitSystem units) {
  const auto s = static_cast<std::size_t>(system);
  // Three things are gathered side by side: the places to stand at the heading, the notes as
  // finished list items, and the current values as raw text.
  QStringList anchors{Anchor(system)};
  QString notes;
  QStringList now;
  const QString notMeasured = Translated("Texts", res::kNotMeasured);
  // Label and value go in together, then the points take the placeholder that is left.
  const auto nowLine = [](const QString& label, const QString& value, int points) {
    return Translated("Help", help::kSofaMeasureNow).arg(label, value).arg(points);
  };
  for (const SofaInput input : SofaInputsOf(system)) {
    anchors << Anchor(input);
    notes += QStringLiteral("<li>%1</li>").arg(FindingNote(input, units).toHtmlEscaped());
    const std::size_t i = static_cast<std::size_t>(input);
    const std::optional<std::string> text = SofaFindingText(input, record.values[i], units);
    const std::optional<SofaMeasure> measure = kSofaFindingHelp[i].measure;
    const QString label = Translated("Sofa", GetSofaInputScale(input).label);
    // A finding without a text was not measured, so it is listed as such and given no points.
    if (!text) {
      now << QStringLiteral("%1: %2").arg(label, notMeasured);
    } else if (measure) {
      // The wording comes from the value in the record and the points from the value in the score.
      // These are the points of this measure alone; the system's own are added in the closing
      // line.
      now << nowLine(label, UnitText(*text), SofaMeasurePoints(*measure, score.values[i]));
    } else {
      // PaO2 and FiO2 end up here: their values are shown without points, because only the ratio
      // added below is scored.
      now << QStringLiteral("%1: %2").arg(label, UnitText(*text));
    }
  }
  // Support and the ratio are not among the findings of the loop above, so their place, notes and
  // current state are added by hand.
  if (system == SofaSystem::Respiratory) {
    anchors << kSofaSupportAnchor;
    notes += QStringLiteral("<li>%1</li><li>%2</li>")
                 .arg(ChoiceNote(kSofaSupportLabel, help::kSofaSupportName, help::kSofaSupportRule)
                          .toHtmlEscaped(),
                      ChoiceNote(kSofaPfRatioLabel, help::kPfRatioName, help::kDerivedRule)
                          .toHtmlEscaped());
    const QString label = Translated("Sofa", kSofaPfRatioLabel);
    // The ratio's points are the system's: without support they stop at 2.
    now << (score.assessed[s] ? nowLine(label, QString::fromStdString(FormatPfRatio(score.pfRatio)),
                                        score.points[s])
                              : QStringLiteral("%1: %2").arg(label, notMeasured));
    now << Translated("Help", help::kSofaSupportNow)
               .arg(Translated("Texts", record.respiratorySupport ? res::kYes : res::kNo));
  }
  // The loop added nothing for this system, so its notes and current value come from here alone.
  // The score is a plain number with no "not measured" form, so it is shown with its points in
  // each case.
  if (system == SofaSystem::CentralNervous) {
    anchors << kSofaGlasgowAnchor;
    notes += GlasgowNotes(help::kSofaGlasgowRule) +
             QStringLiteral("<li>%1</li>")
                 .arg(ChoiceNote(kSofaGlasgowLabel, help::kGlasgowTotalName, help::kSofaGlasgowRule)
                          .toHtmlEscaped());
    now << nowLine(Translated("Sofa", kSofaGlasgowLabel), QString::number(score.glasgow),
                   SofaMeasurePoints(SofaMeasure::Glasgow, score.glasgow));
  }
  QString html = QStringLiteral("<h3>%1%2</h3>")
                     .arg(Places(anchors), Translated("Sofa", kSofaSystemNames[s]).toHtmlEscaped());
  // The current values are escaped once, after joining, which is why the parts collected above
  // must stay raw. The notes are finished markup and go in untouched.
  html += QStringLiteral("<ul>%1</ul>").arg(notes) +
          Paragraph(Translated("Help", help::kSofaSystemNow)
                        .arg(now.join(QStringLiteral("; ")).toHtmlEscaped())
                        .arg(score.points[s]));
  if (!score.assessed[s]) {
    html += Paragraph(Text(help::kSystemNotAssessed));
  }
  return html;
}

QString SofaPage(const SofaRecord& record, UnitSystem units) {
  // The table, the total and each section share this one score, so they agree on which systems are
  // assessed and on their points.
  const SofaScore score = ScoreSofa(record);
  QString html = PageStart(Page::Sofa, help::kSofaPageTitle, help::kSofaIntro);
  html += Heading(2, QStringLiteral("sofa-table"), Text(help::kSofaTableHeading)) +
          Paragraph(Text(help::kSofaTableText)) + SofaTable(score, units);
  html +=
      SystemsTotal(QStringLiteral("sofa-total"), "Sofa", kSofaSystemNames, score.points,
                   score.total, [](std::size_t s) { return Anchor(static_cast<SofaSystem>(s)); });

  // Says how many SI units make one conventional unit: a stored pair of 20 SI to 10 conventional
  // gives 2. A variable without a factor gives an empty text, so the rule would be left with a gap
  // and no number.
  const auto factor = [](VariableId id) {
    const std::optional<LabUnitFactor> f = FindLabUnitFactor(id);
    return f ? QString::number(f->si / f->conventional) : QString();
  };
  QString rules;
  // The entries must be escaped already, since the loop only wraps them. Most get that from Text;
  // the laboratory rule is filled with its factors and published figures first and escaped
  // afterwards.
  for (const QString& rule :
       {Text(help::kSofaRatioRule), Text(help::kSofaSupportPointsRule), Text(help::kSofaDrugsRule),
        Text(help::kSofaRenalRule),
        Translated("Help", help::kSofaLabRule)
            .arg(factor(VariableId::Bilirubin), factor(VariableId::Creatinine),
                 ToQString(help::kSofaPublishedBilirubin),
                 ToQString(help::kSofaPublishedCreatinine))
            .toHtmlEscaped(),
        Text(help::kSofaNotMeasuredRule)}) {
    rules += QStringLiteral("<li>%1</li>").arg(rule);
  }
  html += Heading(2, QStringLiteral("sofa-rules"), Text(help::kSofaRulesHeading)) +
          QStringLiteral("<ul>%1</ul>").arg(rules);

  html += Heading(2, QStringLiteral("sofa-findings"), Text(help::kFindingsHeading));
  // Sections are written in the order of the SofaSystem enum, like the rows of the table above,
  // and carry the anchors that both the table and the total link to.
  for (std::size_t s = 0; s < kSofaSystemCount; ++s) {
    html += SofaSection(static_cast<SofaSystem>(s), record, score, units);
  }

  // The rise is filled in from its constant, so the help follows when the constant changes.
  html += Heading(2, QStringLiteral("sofa-stay"), Text(help::kSofaStayHeading)) +
          Translated("Help", help::kSofaStayText).arg(kSofaDysfunctionRise);
  QString sources;
  // The citation is shown as written in each language, while the words on what the source is used
  // for are translated.
  for (const help::Source& source : help::kSofaSources) {
    sources += QStringLiteral("<li>%1</li>")
                   .arg(Translated("Help", help::kSourceLine)
                            .arg(ToQString(source.citation), Translated("Help", source.use))
                            .toHtmlEscaped());
  }
  return html + Heading(2, QStringLiteral("sofa-sources"), Text(help::kSourcesHeading)) +
         QStringLiteral("<ul>%1</ul>").arg(sources);
}

}  // namespace

// These names are also the beginnings of the anchors inside each page, which PageOf relies on.
// Apache leaves the switch and shares the final return, so a value outside the enum gives that
// page too.
QString PageAnchor(Page page) {
  switch (page) {
    case Page::Mod:
      return QStringLiteral("mod");
    case Page::Sofa:
      return QStringLiteral("sofa");
    case Page::Apache:
      break;
  }
  return QStringLiteral("apache");
}

// Finds the page that holds a place. The name must match exactly or be followed by a hyphen:
// "sofa-input-3" belongs to Sofa, while "model" is not taken for Mod. An anchor that starts
// otherwise gives no page, so new ones must begin with their page's name and a hyphen.
std::optional<Page> PageOf(const QString& anchor) {
  for (const Page page : {Page::Apache, Page::Mod, Page::Sofa}) {
    const QString start = PageAnchor(page);
    if (anchor == start || anchor.startsWith(start + QLatin1Char('-'))) {
      return page;
    }
  }
  return std::nullopt;
}

// Uses the enum's own number, not VariableIndex, so the enumerator with value 3 gives "apache-3".
// Renumbering the enum changes the anchors, and any link written out by hand would miss its place.
QString Anchor(VariableId id) {
  return QStringLiteral("apache-%1").arg(static_cast<int>(id));
}

// Inputs and systems both count from their own enums, so the word in the middle keeps input 1 and
// system 1 apart on the same page.
QString Anchor(ModInput input) {
  return QStringLiteral("mod-input-%1").arg(static_cast<int>(input));
}

QString Anchor(ModSystem system) {
  return QStringLiteral("mod-system-%1").arg(static_cast<int>(system));
}

// Built like the MOD ones, with the page's name in front so that PageOf leads to the right page.
QString Anchor(SofaInput input) {
  return QStringLiteral("sofa-input-%1").arg(static_cast<int>(input));
}

QString Anchor(SofaSystem system) {
  return QStringLiteral("sofa-system-%1").arg(static_cast<int>(system));
}

// Plain text of label, name, unit and rule, not escaped, so it must be escaped before it goes into
// HTML. The name changes with the unit system when the finding is shown as blood urea nitrogen, so
// that it agrees with the label and the unit.
QString FindingNote(VariableId id, UnitSystem units) {
  return Translated("Help", help::kFindingNote)
      .arg(Label(id, units),
           Translated("Help",
                      ShownAsBloodUreaNitrogen(id, units)
                          ? help::kBloodUreaNitrogenName
                          : help::kApacheFindingNames[static_cast<std::size_t>(VariableIndex(id))]),
           UnitText(ShownUnitName(id, units)), Translated("Help", help::ApacheRule(id)));
}

// The MOD findings all share one rule text, unlike the other two overloads, which look the rule up
// for each finding. The name is found by the input's number, so the list of names must follow the
// enum.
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

// For findings picked from a list or worked out from others, which have no unit to name. The label
// passes through templateText as in Text, but the result stays raw, and the callers here escape
// it.
QString ChoiceNote(std::string_view label, std::string_view name, std::string_view rule) {
  return Translated("Help", help::kFindingNoteNoUnit)
      .arg(platform::TemplateForm::templateText(label), Translated("Help", name),
           Translated("Help", rule));
}

// Each page reads only its own part of the patient record. As in PageAnchor, Apache is the page
// for a value that matches no case, so the anchor and the content stay in agreement.
QString PageHtml(Page page, const PatientRecord& patient, UnitSystem units) {
  switch (page) {
    case Page::Mod:
      return ModPage(patient.mod, units);
    case Page::Sofa:
      return SofaPage(patient.sofa, units);
    case Page::Apache:
      break;
  }
  return ApachePage(patient.apache, units);
}

}  // namespace triagon::help
