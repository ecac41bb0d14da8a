#include "store/assessment_csv.h"

#include <QStringList>
#include <span>
#include <string>
#include <string_view>

#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/diagnosis_catalogue.h"
#include "model/neuro_table.h"
#include "model/number_text.h"
#include "res/texts.h"

namespace triagon {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The group's name as its radio button on the form says it.
QString GroupName(PatientGroup group) {
  return Text(group == PatientGroup::Operated ? res::kOperatedGroup : res::kNonOperatedGroup);
}

// A list entry's label, "не выбрано" where none is chosen.
template <typename List>
QString Chosen(const List& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    return Text(res::kNotChosen);
  }
  return Text(list[static_cast<std::size_t>(index)].label);
}

QString AcidBaseText(int cell) {
  if (cell < 0 || cell >= kAcidBaseCells) {
    return Text(res::kNotChosen);
  }
  return Text(res::kAcidBaseCellText)
      .arg(Text(kAcidBaseRowLabels[static_cast<std::size_t>(cell / kAcidBaseColumns)]),
           Text(kAcidBaseColumnLabels[static_cast<std::size_t>(cell % kAcidBaseColumns)]));
}

QString NeuroText(int cell) {
  if (cell < 0 || cell >= kNeuroCells) {
    return Text(res::kNotChosen);
  }
  QString motor = Text(kNeuroRowLabels[static_cast<std::size_t>(cell / kNeuroColumns)]);
  if (motor.endsWith(QLatin1Char(':'))) {
    motor.chop(1);
  }
  return Text(res::kNeuroCellText)
      .arg(motor, Text(kNeuroColumnLabels[static_cast<std::size_t>(cell % kNeuroColumns)]));
}

// A spreadsheet reads a cell starting with one of these as a formula, the full-width forms
// too (an East Asian spreadsheet takes "＝" for "="). Only the label is the user's own text;
// the rest is the program's.
QString Inert(const QString& text) {
  static const QString kFormulaStarts = QStringLiteral("=+-@\t\r\uFF1D\uFF0B\uFF0D\uFF20");
  if (!text.isEmpty() && kFormulaStarts.contains(text.front())) {
    return QLatin1Char('\'') + text;
  }
  return text;
}

QByteArray Line(const QStringList& cells) {
  QString line;
  for (qsizetype i = 0; i < cells.size(); ++i) {
    if (i > 0) {
      line += QLatin1Char(',');
    }
    const QString& cell = cells[i];
    if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) ||
        cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))) {
      line += QLatin1Char('"') + QString(cell).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
              QLatin1Char('"');
    } else {
      line += cell;
    }
  }
  line += QStringLiteral("\r\n");
  return line.toUtf8();
}

QString Apache(std::string_view finding) {
  return Text(res::kCsvScaleFinding).arg(Text(res::kApacheScaleName), Text(finding));
}

QString Mod(std::string_view finding) {
  return Text(res::kCsvScaleFinding).arg(Text(res::kModScaleName), Text(finding));
}

QString PointsOf(const QString& heading) {
  return Text(res::kCsvPointsOf).arg(heading);
}

}  // namespace

QByteArray CsvHeaderLine() {
  QStringList cells{Text(res::kCsvPatient), Text(res::kCsvDay), Text(res::kReportTime)};
  for (const VariableId id : kAllVariables) {
    const QString heading = Apache(GetPhysiologyVariable(id).label);
    cells << heading << PointsOf(heading);
  }
  for (const std::string_view finding :
       {res::kReportAcidBase, res::kReportNeuro, res::kReportAge, res::kReportChronic}) {
    cells << Apache(finding) << PointsOf(Apache(finding));
  }
  cells << Apache(res::kReportGroup) << Apache(res::kReportDiagnosis)
        << Text(res::kCsvWeightOf).arg(Apache(res::kReportDiagnosis)) << Apache(res::kReportSum)
        << Text(res::kApacheScaleName);
  for (const ModInputScale& scale : kModInputScales) {
    cells << Mod(scale.label);
  }
  for (const GlasgowComponent& component : kGlasgowComponents) {
    cells << Mod(component.label);
  }
  cells << Mod(kPfRatioLabel) << Mod(kParLabel) << Mod(kGlasgowLabel);
  for (const std::string_view system : kModSystemNames) {
    cells << PointsOf(Mod(system));
  }
  cells << Text(res::kModScaleName);
  return Line(cells);
}

QByteArray CsvLine(const Assessment& assessment) {
  const ApacheRecord& apache = assessment.record.apache;
  const ModRecord& mod = assessment.record.mod;
  const ApacheScore apacheScore = ScoreApache(apache);
  const ModScore modScore = ScoreMod(mod);
  const QString notMeasured = Text(res::kNotMeasured);

  const QDateTime local = assessment.takenAt.toLocalTime();
  QStringList cells{Inert(assessment.label), QString::number(assessment.day),
                    local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate)};
  for (const VariableId id : kAllVariables) {
    const auto i = static_cast<std::size_t>(VariableIndex(id));
    const std::optional<std::string> text = FindingText(id, apache.physiology[i]);
    cells << (text ? Text(*text) : notMeasured)
          << QString::number(apacheScore.points.physiology[i]);
  }
  cells << AcidBaseText(apache.acidBaseCell) << QString::number(apacheScore.points.acidBase)
        << NeuroText(apache.neuroCell) << QString::number(apacheScore.points.neuro)
        << Chosen(AgeBands, apache.ageBand) << QString::number(apacheScore.points.age)
        << Chosen(ChronicConditions, apache.chronicCondition)
        << QString::number(apacheScore.points.chronicHealth) << GroupName(apache.group);
  const std::span<const DiagnosisEntry> diagnoses = GetDiagnosisList(apache.group);
  if (apacheScore.diagnosisWeightPercent) {
    cells << Text(diagnoses[static_cast<std::size_t>(apache.diagnosis)].text)
          << QString::number(*apacheScore.diagnosisWeightPercent);
  } else {
    cells << Text(res::kNotChosen) << QString();
  }
  cells << QString::number(apacheScore.points.Sum()) << Text(FormatScore(apacheScore.total));

  for (int k = 0; k < kModInputCount; ++k) {
    const auto input = static_cast<ModInput>(k);
    const std::optional<int> value =
        ModFindingValue(input, mod.values[static_cast<std::size_t>(k)]);
    cells << (value ? Text(FormatModValue(input, *value)) : notMeasured);
  }
  cells << QString::number(mod.eyeOpening) << QString::number(mod.verbalResponse)
        << QString::number(mod.motorResponse);
  const auto assessed = [&](ModSystem system) {
    return modScore.assessed[static_cast<std::size_t>(system)];
  };
  cells << (assessed(ModSystem::Respiratory) ? Text(FormatPfRatio(modScore.pfRatio)) : notMeasured)
        << (assessed(ModSystem::Cardiovascular) ? Text(FormatPar(modScore.parTenths)) : notMeasured)
        << QString::number(modScore.glasgow);
  for (const int points : modScore.points) {
    cells << QString::number(points);
  }
  cells << QString::number(modScore.total);
  return Line(cells);
}

}  // namespace triagon
