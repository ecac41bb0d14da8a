/*
 * Writes assessments as CSV: a heading line, and for each assessment a line whose cells must match
 * the headings in number and order. CsvHeaderLine and AppendCsvLine each spell out that order
 * themselves, so a column added to one needs its counterpart at the same place in the other.
 * AppendCsvLine scores the record anew on the three scales, so points and totals follow from the
 * findings and not from totals kept in the store. Both write through CsvRow, which sets the
 * commas, quotes and line end straight onto a string the caller owns.
 */
#include "store/assessment_csv.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/diagnosis_catalogue.h"
#include "model/neuro_table.h"
#include "model/number_text.h"
#include "model/shared_measurements.h"
#include "res/texts.h"

namespace triagon {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `pattern` with "%1" and "%2" put in: the program's own short patterns, each mark once.
std::string Filled(std::string_view pattern, std::string_view first, std::string_view second) {
  std::string text(pattern);
  // The marks are filled in turn, and the search for "%2" also runs over what was put in for "%1",
  // so `first` must hold no "%2". A mark the pattern lacks is passed over.
  for (const auto& [mark, value] : {std::pair{"%1", first}, std::pair{"%2", second}}) {
    if (const std::size_t at = text.find(mark); at != std::string::npos) {
      text.replace(at, 2, value);
    }
  }
  return text;
}

// The group's name as its radio button on the form says it.
std::string_view GroupName(PatientGroup group) {
  return group == PatientGroup::Operated ? res::kOperatedGroup : res::kNonOperatedGroup;
}

// A list entry's label, "не выбрано" where none is chosen.
template <typename List>
std::string_view Chosen(const List& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    return res::kNotChosen;
  }
  return list[static_cast<std::size_t>(index)].label;
}

// Cells are numbered row by row from 0, so the quotient by the number of columns is the row and
// the remainder the column: in a table of 5 columns, cell 7 would be row 1, column 2. A number
// outside the table counts as no choice.
std::string AcidBaseText(int cell) {
  if (cell < 0 || cell >= kAcidBaseCells) {
    return std::string(res::kNotChosen);
  }
  return Filled(res::kAcidBaseCellText,
                kAcidBaseRowLabels[static_cast<std::size_t>(cell / kAcidBaseColumns)],
                kAcidBaseColumnLabels[static_cast<std::size_t>(cell % kAcidBaseColumns)]);
}

std::string NeuroText(int cell) {
  if (cell < 0 || cell >= kNeuroCells) {
    return std::string(res::kNotChosen);
  }
  std::string_view motor = kNeuroRowLabels[static_cast<std::size_t>(cell / kNeuroColumns)];
  // A colon at the end of the row's label is dropped, as the column's label follows it within one
  // text. Only the view is shortened, not the table's label.
  if (motor.ends_with(':')) {
    motor.remove_suffix(1);
  }
  return Filled(res::kNeuroCellText, motor,
                kNeuroColumnLabels[static_cast<std::size_t>(cell % kNeuroColumns)]);
}

// A spreadsheet reads a cell starting with one of these as a formula, the full-width forms
// too (an East Asian spreadsheet takes "＝" for "="). Only the label is the user's own text;
// the rest is the program's.
QString Inert(const QString& text) {
  static const QString kFormulaStarts = QStringLiteral("=+-@\t\r\uFF1D\uFF0B\uFF0D\uFF20");
  // Only the first character counts: "=1+2" becomes "'=1+2", while "P-7" stays as it is. The
  // quoting in CsvRow does not replace this, since a spreadsheet takes the quotes off before it
  // reads the cell.
  if (!text.isEmpty() && kFormulaStarts.contains(text.front())) {
    return QLatin1Char('\'') + text;
  }
  return text;
}

// A line of cells, written as UTF-8 as they come onto the end of `out`: a cell with a comma, a
// double quote or a line break is quoted, its quotes doubled.
class CsvRow {
 public:
  // Remembers where this row begins, as `out` may already hold earlier lines. The row keeps a
  // reference, so the string must outlive it.
  explicit CsvRow(std::string& out) : m_line(out), m_start(out.size()) {}

  CsvRow& operator<<(std::string_view cell) {
    // Anything written since the row's start means a cell came before. An empty first cell would
    // leave no trace and the next would lack its comma, so the first must have text, as a label
    // that passed CheckLabel has.
    if (m_line.size() > m_start) {
      m_line += ',';
    }
    // Looking at single bytes is enough in UTF-8, where the bytes of a longer character are never
    // ASCII ones. A cell a"b,c is written as "a""b,c".
    if (std::none_of(cell.begin(), cell.end(),
                     [](char c) { return c == ',' || c == '"' || c == '\n' || c == '\r'; })) {
      m_line += cell;
      return *this;
    }
    m_line += '"';
    for (const char c : cell) {
      if (c == '"') {
        m_line += '"';
      }
      m_line += c;
    }
    m_line += '"';
    return *this;
  }
  CsvRow& operator<<(const std::string& cell) { return *this << std::string_view(cell); }
  // Without this overload a literal such as "" could turn into a string_view or a std::string
  // equally well, and the call would not compile.
  CsvRow& operator<<(const char* cell) { return *this << std::string_view(cell); }
  CsvRow& operator<<(const QString& cell) {
    // Named so that the bytes live until the view of them has been copied into the line.
    const QByteArray bytes = cell.toUtf8();
    return *this << std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  CsvRow& operator<<(long long number) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars has room and its
    // error code need not be looked at.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return *this << std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
  }
  CsvRow& operator<<(int number) { return *this << static_cast<long long>(number); }
  CsvRow& operator<<(unsigned number) { return *this << static_cast<long long>(number); }

  // Ends the line.
  void end() { m_line += "\r\n"; }

 private:
  std::string& m_line;
  std::size_t m_start;
};

// The scale's name in a heading keeps apart columns that would else read alike: the Glasgow
// components, for one, are listed under both MOD and SOFA.
QString Apache(std::string_view finding) {
  return Text(res::kCsvScaleFinding).arg(Text(res::kApacheScaleName), Text(finding));
}

QString Mod(std::string_view finding) {
  return Text(res::kCsvScaleFinding).arg(Text(res::kModScaleName), Text(finding));
}

// SOFA's name in the headings, as MOD's (res::kModScaleName), and the heading of its total.
constexpr std::string_view kSofaCsvName = "SOFA";
constexpr std::string_view kCsvTotal = "Итог";

QString Sofa(std::string_view finding) {
  return Text(res::kCsvScaleFinding).arg(Text(kSofaCsvName), Text(finding));
}

QString PointsOf(const QString& heading) {
  return Text(res::kCsvPointsOf).arg(heading);
}

// A time as ISO 8601 with its offset from UTC, "Z" for none: "2026-12-15T08:30:00+03:00".
std::string IsoTime(const QDateTime& time) {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  long offset = 0;
#ifdef Q_OS_UNIX
  // The local clock by the C library, as Qt's local time reads it, at once with its offset:
  // Qt's local time works the offset out anew from the clock (mktime) at each question.
  std::tm local{};
  const auto seconds = static_cast<std::time_t>(time.toSecsSinceEpoch());
  // Where the time is invalid or the C library cannot convert it, the block after the #endif does
  // the work through Qt. localtime_r fills this call's own `local`, so threads share no buffer.
  if (time.isValid() && localtime_r(&seconds, &local) != nullptr) {
    // The C library counts years from 1900 and months from 0: December 2026 comes as 126 and 11.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
    offset = local.tm_gmtoff;
  } else
#endif
  {
    const QDateTime shown = time.toLocalTime();
    offset = shown.offsetFromUtc();
    // The instant is moved by the offset and read as UTC, so that its date and time fields are the
    // local ones without a further time zone look-up: 05:30 UTC with an offset of 10800 s reads as
    // 08:30.
    const QDateTime shifted =
        QDateTime::fromMSecsSinceEpoch(shown.toMSecsSinceEpoch() + qint64{offset} * 1000, Qt::UTC);
    year = shifted.date().year();
    month = shifted.date().month();
    day = shifted.date().day();
    hour = shifted.time().hour();
    minute = shifted.time().minute();
    second = shifted.time().second();
  }
  std::array<char, 40> text{};
  int length = std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d", year, month,
                             day, hour, minute, second);
  if (offset == 0) {
    length += std::snprintf(text.data() + length, text.size() - length, "Z");
  } else {
    // The sign is written apart, so the division works on a positive number: -12600 s gives 210
    // minutes, which is "-03:30". Seconds within the offset are dropped.
    const long minutes = std::abs(offset) / 60;
    length += std::snprintf(text.data() + length, text.size() - length, "%c%02ld:%02ld",
                            offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
}

}  // namespace

QByteArray CsvHeaderLine() {
  std::string line;
  CsvRow cells(line);
  cells << res::kCsvPatient << res::kCsvDay << res::kReportTime;
  for (const VariableId id : kAllVariables) {
    const QString heading = Apache(GetPhysiologyVariable(id).label);
    cells << heading << PointsOf(heading);
  }
  for (const std::string_view finding :
       {res::kReportAcidBase, res::kReportNeuro, res::kReportAge, res::kReportChronic}) {
    cells << Apache(finding) << PointsOf(Apache(finding));
  }
  // These columns break the pattern of value and points: the group has no points, and the
  // diagnosis has a weight in their place.
  cells << Apache(res::kReportGroup) << Apache(res::kReportDiagnosis)
        << Text(res::kCsvWeightOf).arg(Apache(res::kReportDiagnosis)) << Apache(res::kReportSum)
        << res::kApacheScaleName;
  for (const ModInputScale& scale : kModInputScales) {
    cells << Mod(scale.label);
  }
  for (const GlasgowComponent& component : kGlasgowComponents) {
    cells << Mod(component.label);
  }
  cells << Mod(kPfRatioLabel) << Mod(kParLabel) << Mod(kGlasgowLabel);
  // MOD gives its points to systems, not to single findings, so they follow as a block after the
  // values. SOFA's columns below are laid out the same way.
  for (const std::string_view system : kModSystemNames) {
    cells << PointsOf(Mod(system));
  }
  cells << res::kModScaleName;
  for (const SofaInputScale& scale : kSofaInputScales) {
    cells << Sofa(scale.label);
  }
  cells << Sofa(kSofaSupportLabel);
  for (const GlasgowComponent& component : kGlasgowComponents) {
    cells << Sofa(component.label);
  }
  cells << Sofa(kSofaPfRatioLabel) << Sofa(kSofaGlasgowLabel);
  for (const std::string_view system : kSofaSystemNames) {
    cells << PointsOf(Sofa(system));
  }
  cells << Sofa(kCsvTotal);
  cells.end();
  return QByteArray(line.data(), static_cast<qsizetype>(line.size()));
}

QByteArray CsvLine(const Assessment& assessment) {
  std::string line;
  // Goes through AppendCsvLine so that the two cannot differ. An export of many lines appends to
  // one buffer instead of making an array for each.
  AppendCsvLine(line, assessment);
  return QByteArray(line.data(), static_cast<qsizetype>(line.size()));
}

void AppendCsvLine(std::string& out, const Assessment& assessment) {
  // The values as the forms show and score them: each one another form offers taken.
  const PatientRecord shown = WithOffers(assessment.record);
  const ApacheRecord& apache = shown.apache;
  const ModRecord& mod = shown.mod;
  const ApacheScore apacheScore = ScoreApache(apache);
  const ModScore modScore = ScoreMod(mod);
  const std::string_view notMeasured = res::kNotMeasured;

  CsvRow cells(out);
  // An export hands the time over in UTC; IsoTime puts it into local time and adds the offset.
  cells << Inert(assessment.label) << assessment.day << IsoTime(assessment.takenAt);
  for (const VariableId id : kAllVariables) {
    const auto i = static_cast<std::size_t>(VariableIndex(id));
    const std::optional<std::string> text = FindingText(id, apache.physiology[i]);
    if (text) {
      cells << *text;
    } else {
      cells << notMeasured;
    }
    // Written for a finding that was not measured too: a cell left out would move the rest of the
    // line one column to the left.
    cells << apacheScore.points.physiology[i];
  }
  cells << AcidBaseText(apache.acidBaseCell) << apacheScore.points.acidBase
        << NeuroText(apache.neuroCell) << apacheScore.points.neuro
        << Chosen(AgeBands, apache.ageBand) << apacheScore.points.age
        << Chosen(ChronicConditions, apache.chronicCondition) << apacheScore.points.chronicHealth
        << GroupName(apache.group);
  const std::span<const DiagnosisEntry> diagnoses = GetDiagnosisList(apache.group);
  // The weight doubles as the sign that a diagnosis is chosen. The index is not checked here, so
  // ScoreApache must give a weight only for a diagnosis within this group's list.
  if (apacheScore.diagnosisWeightPercent) {
    cells << diagnoses[static_cast<std::size_t>(apache.diagnosis)].text
          << *apacheScore.diagnosisWeightPercent;
  } else {
    // Still two cells, the weight's empty, to keep the columns after them in place.
    cells << res::kNotChosen << "";
  }
  cells << static_cast<long long>(apacheScore.points.Sum()) << FormatScore(apacheScore.total);

  // `k` serves as the ModInput and as the place in the values, so kModInputScales, which heads
  // these cells, must keep the same order.
  for (int k = 0; k < kModInputCount; ++k) {
    const auto input = static_cast<ModInput>(k);
    const std::optional<int> value =
        ModFindingValue(input, mod.values[static_cast<std::size_t>(k)]);
    if (value) {
      cells << FormatModValue(input, *value);
    } else {
      cells << notMeasured;
    }
  }
  // The order must be that of kGlasgowComponents, from which the header takes these three
  // headings.
  cells << mod.eyeOpening << mod.verbalResponse << mod.motorResponse;
  const auto assessed = [&](ModSystem system) {
    return modScore.assessed[static_cast<std::size_t>(system)];
  };
  // Where the system was not assessed the cell says so in place of a ratio; its points in the loop
  // further down are written either way.
  if (assessed(ModSystem::Respiratory)) {
    cells << FormatPfRatio(modScore.pfRatio);
  } else {
    cells << notMeasured;
  }
  if (assessed(ModSystem::Cardiovascular)) {
    cells << FormatPar(modScore.parTenths);
  } else {
    cells << notMeasured;
  }
  cells << modScore.glasgow;
  // One cell per system in the order of the score's array, which kModSystemNames must share for
  // the headings to fit.
  for (const int points : modScore.points) {
    cells << points;
  }
  cells << modScore.total;

  const SofaRecord& sofa = shown.sofa;
  const SofaScore sofaScore = ScoreSofa(sofa);
  // As for MOD, except that SofaFindingText gives the finished text at once, so no separate
  // formatting follows.
  for (int k = 0; k < kSofaInputCount; ++k) {
    const std::optional<std::string> text =
        SofaFindingText(static_cast<SofaInput>(k), sofa.values[static_cast<std::size_t>(k)]);
    if (text) {
      cells << *text;
    } else {
      cells << notMeasured;
    }
  }
  // The yes or no of respiratory support stands between the measured values and the Glasgow
  // components, as kSofaSupportLabel does in the header.
  cells << (sofa.respiratorySupport ? res::kYes : res::kNo) << sofa.eyeOpening
        << sofa.verbalResponse << sofa.motorResponse;
  if (sofaScore.assessed[static_cast<std::size_t>(SofaSystem::Respiratory)]) {
    cells << FormatPfRatio(sofaScore.pfRatio);
  } else {
    cells << notMeasured;
  }
  cells << sofaScore.glasgow;
  for (const int points : sofaScore.points) {
    cells << points;
  }
  cells << sofaScore.total;
  // The last line gets its line end as well, so lines can be appended one after another with
  // nothing put between them.
  cells.end();
}

}  // namespace triagon
