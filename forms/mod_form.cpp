/*
 * Keeps the controls of a MOD form in step with one part of the patient's record, and turns the
 * same findings into report rows. A slider move, a typed value, a mark of not measured or a
 * Glasgow choice is written to record(); value texts and points are then read from shown(), where
 * another form's offer can stand in for the record's own value. The control pointers in m_ui are
 * filled first in the constructor, since the later steps work on them. ModReport needs no form: it
 * takes a patient, adds the offers and scores the result itself.
 */
#include "forms/mod_form.h"

#include "forms/offer_text.h"
#include "forms/unit_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <optional>

#include "forms/form_templates.h"
#include "forms/help_content.h"
#include "forms/help_texts.h"
#include "forms/value_field.h"
#include "model/patient_record.h"
#include "model/shown_units.h"
#include "platform/form_controls.h"
#include "platform/guidance.h"
#include "platform/qt_text.h"
#include "platform/track_bar.h"
#include "platform/value_editor.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

// The value text of a finding: its whole value and unit in `units`, or "не измерено".
QString ValueText(ModInput input, const Finding& finding, UnitSystem units) {
  // The test is whether a value is present, not how large it is, so a value of 0 still goes to the
  // formatter and an empty optional alone gives the text for not measured.
  const std::optional<int> value = ModFindingValue(input, finding);
  return value ? UnitText(FormatShownModValue(input, *value, units))
               : platform::Translated("Texts", res::kNotMeasured);
}

}  // namespace

ModForm::ModForm(QWidget* parent) : SystemsForm(ModFormTemplate(), parent) {
  setObjectName(QStringLiteral("modView"));
  // Has to come first: the calls below are handed the m_ui pointers, which are null until they are
  // bound.
  bindControls();
  makeRows(res::kModSliderIds, m_ui.sliders, m_ui.values, kModInputScales);
  makeGlasgowLists(m_ui.glasgowLists, [this](int component, int score) {
    GlasgowComponentOf(record(), component) = score;
    // updateScore scores shown(), not record(), so shown() is made again between the write and the
    // scoring; otherwise the total would still count the old choice.
    remakeShown();
    updateScore();
  });
  setGuidance();
  makePointsColumn(m_ui.points, m_ui.pointsHeading, m_ui.total, "Mod", kModSystemNames);
}

void ModForm::bindControls() {
  const platform::TemplateForm& f = *form();
  platform::BindControls(f, res::kModSliderIds, m_ui.sliders);
  platform::BindControls(f, res::kModValueIds, m_ui.values);
  platform::BindControls(f, res::kGlasgowListIds, m_ui.glasgowLists);
  platform::BindControl(f, res::IDC_PF_RATIO, m_ui.pfRatio);
  platform::BindControl(f, res::IDC_PAR, m_ui.par);
  platform::BindControl(f, res::IDC_GLASGOW, m_ui.glasgow);
  platform::BindControls(f, res::kModPointsIds, m_ui.points);
  platform::BindControl(f, res::IDC_MOD_POINTS_HEADING, m_ui.pointsHeading);
  platform::BindControl(f, res::IDC_MOD_TOTAL, m_ui.total);
}

// Each finding's note on its label and its controls, with its place in the help.
void ModForm::setGuidance() {
  const auto guide = [this](std::initializer_list<int> ids, const QString& note,
                            const QString& anchor) {
    platform::GuideControls(*form(), ids, note, anchor);
  };
  for (int i = 0; i < kModInputCount; ++i) {
    const auto input = static_cast<ModInput>(i);
    // The slider and its value field share one note. Its text depends on units(), so it goes stale
    // when the units change until setGuidance runs again.
    guide({res::kModSliderIds[i], res::kModValueIds[i]}, help::FindingNote(input, units()),
          help::Anchor(input));
  }
  guide({res::IDC_PF_RATIO},
        help::ChoiceNote(kPfRatioLabel, help::kPfRatioName, help::kDerivedRule),
        help::Anchor(ModSystem::Respiratory));
  guide({res::IDC_PAR}, help::ChoiceNote(kParLabel, help::kParName, help::kDerivedRule),
        help::Anchor(ModSystem::Cardiovascular));
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    guide({res::kGlasgowListIds[k]},
          help::ChoiceNote(kGlasgowComponents[static_cast<std::size_t>(k)].label,
                           help::kGlasgowComponentName, help::kGlasgowRule),
          help::kGlasgowAnchor);
  }
  guide({res::IDC_GLASGOW},
        help::ChoiceNote(kGlasgowLabel, help::kGlasgowTotalName, help::kGlasgowRule),
        help::kGlasgowAnchor);
}

platform::TrackBar* ModForm::slider(ModInput input) const {
  // An input out of range gives nullptr instead of an index past the end of the array, so a caller
  // with an unchecked input must test the result.
  return IsValidModInput(input) ? m_ui.sliders[static_cast<std::size_t>(input)] : nullptr;
}

QComboBox* ModForm::glasgowList(int component) const {
  return component >= 0 && component < kGlasgowComponentCount
             ? m_ui.glasgowLists[static_cast<std::size_t>(component)]
             : nullptr;
}

platform::ValueEditor* ModForm::valueEditor(ModInput input) const {
  return rowEditor(static_cast<int>(input));
}

// The reference leads into the patient's record, not into the form, which is why a const method
// can hand it out for writing. The row is not checked here: it must be from 0 to kModInputCount -
// 1.
Finding& ModForm::finding(int row) const {
  return record().values[static_cast<std::size_t>(row)];
}

// Every control as the record says, then one total at the end, not one per control.
void ModForm::showPatient() {
  // Comes before showRows, because rowText and rowPosition take their findings from shown().
  remakeShown();
  showRows();
  showGlasgow(record().eyeOpening, record().verbalResponse, record().motorResponse);
  updateScore();
}

// Read from shown(), so that a slider stands at an offered value where there is one, in agreement
// with the row's text and the score.
int ModForm::rowPosition(int row) const {
  return shownFinding(row).position;
}

bool ModForm::isAtStart() const {
  // Compares the patient's own record and not shown(), so a value offered by another form does not
  // count as a change made here.
  return record() == StartModRecord();
}

void ModForm::rowMoved(int row) {
  // Replaces the whole finding: the closing 0 drops a number typed earlier, so that the slider
  // position alone gives the value.
  finding(row) = {FindingSource::Slider, rowSlider(row)->value(), 0};
  findingWritten(KeptScaleId::Mod, row);
  showValue(row);
  updateScore();
}

void ModForm::rowTyped(int row, const QString& text) {
  const auto input = static_cast<ModInput>(row);
  const TypedValue typed = ReadTypedValue(input, text.toStdString(), units());
  // A refused text leaves here before the record is touched and before endTyping, so the earlier
  // finding stays as it was.
  if (refuseTyped(row, text, typed, platform::Translated("Mod", GetModInputScale(input).label),
                  GetLivingLimits(input, units()))) {
    return;
  }
  // The slider goes to the nearest position without taking the typed value's place.
  finding(row) = {FindingSource::Typed, NearestPosition(input, typed.value), typed.value};
  findingWritten(KeptScaleId::Mod, row);
  {
    // Without the block, setValue would signal a slider move; handled by rowMoved, that would turn
    // the finding into a Slider one and lose the typed number for the nearest position.
    const QSignalBlocker block(rowSlider(row));
    rowSlider(row)->setValue(finding(row).position);
  }
  showValue(row);
  updateScore();
  endTyping(row);
}

void ModForm::rowNotMeasured(int row) {
  // Changes the source and takes over the position the slider has now, which may come from an
  // offer and not from the record. The slider itself does not move.
  finding(row).source = FindingSource::NotMeasured;
  finding(row).position = rowSlider(row)->value();
  findingWritten(KeptScaleId::Mod, row);
  showValue(row);
  updateScore();
  endTyping(row);
}

QString ModForm::rowText(int row) const {
  return ValueText(static_cast<ModInput>(row), shownFinding(row), units());
}

QString ModForm::rowUnit(int row) const {
  return UnitText(ShownUnitName(static_cast<ModInput>(row), units()));
}

ReportSection ModForm::report() const {
  return ModReport(patient(), units());
}

ReportSection ModReport(const PatientRecord& patient, UnitSystem units) {
  // A copy of its own, so the findings referred to below outlive the temporary that WithOffers
  // returns. Values and points both come from this copy and therefore agree.
  const ModRecord record = WithOffers(patient).mod;
  const ModScore score = ScoreMod(record);
  const auto systemPoints = [&score](ModSystem system) -> std::optional<long long> {
    return score.points[static_cast<int>(system)];
  };
  const QString notMeasured = platform::Translated("Texts", res::kNotMeasured);
  ReportSection section;
  for (int i = 0; i < kModInputCount; ++i) {
    const auto input = static_cast<ModInput>(i);
    // Stays empty for an input that does not make up a system's points by itself. An empty
    // optional means no points belong to this row, which differs from 0 points. The heart, lung
    // and Glasgow systems get theirs on the derived rows further down.
    std::optional<long long> points;
    if (input == ModInput::Creatinine) {
      points = systemPoints(ModSystem::Renal);
    } else if (input == ModInput::Bilirubin) {
      points = systemPoints(ModSystem::Hepatic);
    } else if (input == ModInput::Platelets) {
      points = systemPoints(ModSystem::Haematological);
    }
    const Finding& finding = record.values[static_cast<std::size_t>(input)];
    // Passes the finding's source along with the text, so the wording can tell where the value
    // came from.
    const QString value = ReportValueText(ValueText(input, finding, units), finding.source, patient,
                                          KeptScaleId::Mod, i);
    section.rows.append(
        {platform::Translated("Mod", GetModInputScale(input).label), value, points, QString()});
  }
  // A system that was not assessed shows the text for not measured in place of its derived value,
  // as the score's number would not rest on findings. Its points are still passed on from the
  // score.
  const bool respiratory = score.assessed[static_cast<int>(ModSystem::Respiratory)];
  const bool cardiovascular = score.assessed[static_cast<int>(ModSystem::Cardiovascular)];
  section.rows.append(
      {platform::Translated("Mod", kPfRatioLabel),
       respiratory ? QString::fromStdString(FormatPfRatio(score.pfRatio)) : notMeasured,
       systemPoints(ModSystem::Respiratory), QString()});
  section.rows.append(
      {platform::Translated("Mod", kParLabel),
       cardiovascular ? QString::fromStdString(FormatPar(score.parTenths)) : notMeasured,
       systemPoints(ModSystem::Cardiovascular), QString()});
  // The Glasgow score is printed as a number in each case, with no test of assessed as for the two
  // rows above.
  section.rows.append({platform::Translated("Mod", kGlasgowLabel), QString::number(score.glasgow),
                       systemPoints(ModSystem::Neurological), QString()});
  section.total = QString::number(score.total);
  return section;
}

// Scores afresh from shown() at each call and keeps no earlier result, so callers must have
// brought shown() up to date first.
void ModForm::updateScore() {
  const ModScore score = ScoreMod(shown().mod);
  const QString notMeasured = platform::Translated("Texts", res::kNotMeasured);
  const auto assessed = [&score](ModSystem system) {
    return score.assessed[static_cast<std::size_t>(system)];
  };
  SetFieldText(m_ui.pfRatio, assessed(ModSystem::Respiratory)
                                 ? QString::fromStdString(FormatPfRatio(score.pfRatio))
                                 : notMeasured);
  SetFieldText(m_ui.par, assessed(ModSystem::Cardiovascular)
                             ? QString::fromStdString(FormatPar(score.parTenths))
                             : notMeasured);
  SetFieldText(m_ui.glasgow, QString::number(score.glasgow));
  for (int s = 0; s < kModSystemCount; ++s) {
    SetFieldText(m_ui.points[static_cast<std::size_t>(s)], QString::number(score.points[s]));
  }
  SetFieldText(m_ui.total, QString::number(score.total));
  // Comes last, so that whoever reacts to the announcement finds the fields already showing the
  // new score.
  announceTotal(static_cast<float>(score.total));
}

}  // namespace triagon
