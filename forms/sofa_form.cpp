/*
 * Edits and display use two different records here: a control writes into the patient's own SOFA
 * part, while value texts, slider positions and the score are read from the shown copy, which has
 * other forms' offers merged in. A handler therefore writes its finding, brings the copy up to
 * date (findingWritten for a row, remakeShown for the check box and the Glasgow lists) and only
 * then calls updateScore. showPatient goes the other way, from record to controls, with signals
 * blocked so that nothing is written back. The report bypasses the controls and scores the record
 * afresh.
 */
#include "forms/sofa_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <optional>

#include "forms/form_templates.h"
#include "forms/help_content.h"
#include "forms/help_texts.h"
#include "forms/offer_text.h"
#include "forms/unit_text.h"
#include "forms/value_field.h"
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

QString NotMeasuredText() {
  return platform::Translated("Texts", res::kNotMeasured);
}

// The value text of a finding in `units`, or "не измерено".
QString ValueText(SofaInput input, const SofaFinding& finding, UnitSystem units) {
  const std::optional<std::string> text = SofaFindingText(input, finding, units);
  return text ? UnitText(*text) : NotMeasuredText();
}

QString PfRatioText(const SofaScore& score) {
  return score.assessed[static_cast<std::size_t>(SofaSystem::Respiratory)]
             ? QString::fromStdString(FormatPfRatio(score.pfRatio))
             : NotMeasuredText();
}

}  // namespace

// The order matters: bindControls fills the pointers that makeRows and the two calls after it
// copy, and showPatient comes last because it writes to all of them. makeRows calls the virtual
// rowUnit, which reaches this class's override only because the body of this constructor is
// already running.
SofaForm::SofaForm(QWidget* parent) : SystemsForm(SofaFormTemplate(), parent) {
  setObjectName(QStringLiteral("sofaView"));
  bindControls();
  makeRows(res::kSofaSliderIds, m_ui.sliders, m_ui.values, kSofaInputScales);
  // The support is no numbered finding, so it does not go through findingWritten. Without
  // remakeShown the score would still be read from the copy made before the click.
  connect(m_ui.support, &QCheckBox::toggled, this, [this](bool checked) {
    sofa().respiratorySupport = checked;
    remakeShown();
    updateScore();
  });
  // GlasgowComponentOf returns a reference, so the assignment writes straight into the patient's
  // record.
  makeGlasgowLists(m_ui.glasgowLists, [this](int component, int score) {
    GlasgowComponentOf(sofa(), component) = score;
    remakeShown();
    updateScore();
  });
  setGuidance();
  makePointsColumn(m_ui.points, m_ui.pointsHeading, m_ui.total, "Sofa", kSofaSystemNames);
  // Made on its own, the form shows its record at once.
  showPatient();
}

// The id arrays must run in the order of SofaInput, of the Glasgow components and of SofaSystem,
// since the rest of the form indexes m_ui by those numbers.
void SofaForm::bindControls() {
  const platform::TemplateForm& f = *form();
  platform::BindControls(f, res::kSofaSliderIds, m_ui.sliders);
  platform::BindControls(f, res::kSofaValueIds, m_ui.values);
  platform::BindControl(f, res::IDC_SOFA_SUPPORT, m_ui.support);
  platform::BindControls(f, res::kGlasgowListIds, m_ui.glasgowLists);
  platform::BindControl(f, res::IDC_PF_RATIO, m_ui.pfRatio);
  platform::BindControl(f, res::IDC_GLASGOW, m_ui.glasgow);
  platform::BindControls(f, res::kSofaPointsIds, m_ui.points);
  platform::BindControl(f, res::IDC_SOFA_POINTS_HEADING, m_ui.pointsHeading);
  platform::BindControl(f, res::IDC_SOFA_TOTAL, m_ui.total);
}

// Each finding's note on its label and its controls, with its place in the help.
void SofaForm::setGuidance() {
  // Runs at set-up and again from showUnits, on a change of units or language, because the notes
  // of the findings depend on units().
  const auto guide = [this](std::initializer_list<int> ids, const QString& note,
                            const QString& anchor) {
    platform::GuideControls(*form(), ids, note, anchor);
  };
  for (int i = 0; i < kSofaInputCount; ++i) {
    const auto input = static_cast<SofaInput>(i);
    guide({res::kSofaSliderIds[i], res::kSofaValueIds[i]}, help::FindingNote(input, units()),
          help::Anchor(input));
  }
  guide({res::IDC_SOFA_SUPPORT},
        help::ChoiceNote(kSofaSupportLabel, help::kSofaSupportName, help::kSofaSupportRule),
        help::kSofaSupportAnchor);
  guide({res::IDC_PF_RATIO},
        help::ChoiceNote(kSofaPfRatioLabel, help::kPfRatioName, help::kDerivedRule),
        help::Anchor(SofaSystem::Respiratory));
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    guide({res::kGlasgowListIds[k]},
          help::ChoiceNote(kGlasgowComponents[static_cast<std::size_t>(k)].label,
                           help::kGlasgowComponentName, help::kSofaGlasgowRule),
          help::kSofaGlasgowAnchor);
  }
  guide({res::IDC_GLASGOW},
        help::ChoiceNote(kSofaGlasgowLabel, help::kGlasgowTotalName, help::kSofaGlasgowRule),
        help::kSofaGlasgowAnchor);
}

// Null for a value outside SofaInput, so the array is never indexed out of range.
platform::TrackBar* SofaForm::slider(SofaInput input) const {
  return IsValidSofaInput(input) ? m_ui.sliders[static_cast<std::size_t>(input)] : nullptr;
}

QComboBox* SofaForm::glasgowList(int component) const {
  return component >= 0 && component < kGlasgowComponentCount
             ? m_ui.glasgowLists[static_cast<std::size_t>(component)]
             : nullptr;
}

platform::ValueEditor* SofaForm::valueEditor(SofaInput input) const {
  return rowEditor(static_cast<int>(input));
}

// Overwrites the SOFA part of whichever record the form now writes, the frame's if one was set.
// Unlike an edit on a row, this does not pass through findingWritten, so no other form is told.
void SofaForm::setSofaRecord(const SofaRecord& record) {
  sofa() = record;
  showPatient();
}

// Every control as the record says, then one total at the end, not one per control.
void SofaForm::showPatient() {
  // First, because showRows and updateScore both read the shown copy.
  remakeShown();
  showRows();
  {
    // Unblocked, a changed check mark would run the toggled handler and announce a total before
    // the Glasgow lists are set.
    const QSignalBlocker block(m_ui.support);
    m_ui.support->setChecked(sofa().respiratorySupport);
  }
  showGlasgow(sofa().eyeOpening, sofa().verbalResponse, sofa().motorResponse);
  updateScore();
}

// Compares the patient's own record, not the shown one, so a value merely offered by another form
// does not count as entered here.
bool SofaForm::isAtStart() const {
  return sofa() == StartSofaRecord();
}

// Reads the shown finding, so the slider also stands at a value offered by another form.
int SofaForm::rowPosition(int row) const {
  return SofaFindingPosition(static_cast<SofaInput>(row), shownFinding(row));
}

// A move replaces whatever the row held, a typed value included, with the value of the slider's
// step. findingWritten must follow the assignment and precede showValue, which reads the refreshed
// copy.
void SofaForm::rowMoved(int row) {
  const auto input = static_cast<SofaInput>(row);
  finding(row) = {FindingSource::Slider, SofaStepsValue(input, rowSlider(row)->value())};
  findingWritten(KeptScaleId::Sofa, row);
  showValue(row);
  updateScore();
}

// A refused text returns before anything is written: record, slider and total stay as they were.
void SofaForm::rowTyped(int row, const QString& text) {
  const auto input = static_cast<SofaInput>(row);
  const TypedValue typed = ReadTypedValue(input, text.toStdString(), units());
  if (refuseTyped(row, text, typed, platform::Translated("Sofa", GetSofaInputScale(input).label),
                  GetLivingLimits(input, units()))) {
    return;
  }
  // The slider goes to the nearest position without taking the typed value's place.
  finding(row) = {FindingSource::Typed, typed.value};
  // Has to come before the slider is set, as rowPosition looks at the shown copy and would
  // otherwise give the place of the previous value.
  findingWritten(KeptScaleId::Sofa, row);
  {
    // Unblocked, the slider's move would end in rowMoved, which would store the step's value with
    // source Slider over the exact number typed.
    const QSignalBlocker block(rowSlider(row));
    rowSlider(row)->setValue(rowPosition(row));
  }
  showValue(row);
  updateScore();
  // showValue leaves a field being typed in alone, so it is this call that puts the accepted value
  // there.
  endTyping(row);
}

// Only the source changes; the old number stays in the record, so a finding's value means nothing
// until its source has been checked.
void SofaForm::rowNotMeasured(int row) {
  finding(row).source = FindingSource::NotMeasured;
  findingWritten(KeptScaleId::Sofa, row);
  showValue(row);
  updateScore();
  endTyping(row);
}

QString SofaForm::rowText(int row) const {
  return ValueText(static_cast<SofaInput>(row), shownFinding(row), units());
}

QString SofaForm::rowUnit(int row) const {
  return UnitText(ShownUnitName(static_cast<SofaInput>(row), units()));
}

// Hands over the patient's record rather than shown(): SofaReport merges the offers itself and
// needs the original to tell where a value came from.
ReportSection SofaForm::report() const {
  return SofaReport(patient(), units());
}

// Each measurement as shown, the respiratory support, the derived values, then each system with
// its points ("не измерено" for one not assessed), and the total.
ReportSection SofaReport(const PatientRecord& patient, UnitSystem units) {
  const SofaRecord record = WithOffers(patient).sofa;
  const SofaScore score = ScoreSofa(record);
  ReportSection section;
  for (int i = 0; i < kSofaInputCount; ++i) {
    const auto input = static_cast<SofaInput>(i);
    const SofaFinding& finding = record.values[static_cast<std::size_t>(input)];
    const QString value = ReportValueText(ValueText(input, finding, units), finding.source, patient,
                                          KeptScaleId::Sofa, i);
    // Measurements carry no points of their own (nullopt), because SOFA gives points to organ
    // systems, which follow as rows further down.
    section.rows.append({platform::Translated("Sofa", GetSofaInputScale(input).label), value,
                         std::nullopt, QString()});
  }
  section.rows.append(
      {platform::Translated("Sofa", kSofaSupportLabel),
       platform::Translated("Texts", record.respiratorySupport ? res::kYes : res::kNo),
       std::nullopt, QString()});
  section.rows.append({platform::Translated("Sofa", kSofaPfRatioLabel), PfRatioText(score),
                       std::nullopt, QString()});
  section.rows.append({platform::Translated("Sofa", kSofaGlasgowLabel),
                       QString::number(score.glasgow), std::nullopt, QString()});
  // A system's row has points in either case; its value text is empty when assessed, so the points
  // stand alone.
  for (std::size_t s = 0; s < kSofaSystemCount; ++s) {
    section.rows.append({platform::Translated("Sofa", kSofaSystemNames[s]),
                         score.assessed[s] ? QString() : NotMeasuredText(),
                         static_cast<long long>(score.points[s]), QString()});
  }
  section.total = QString::number(score.total);
  return section;
}

// Scores the shown copy as it stands, so a caller that changed the record must have refreshed it
// first. The total is announced even if it equals the last one. Passing no explanation clears
// totalExplained, as this total is a plain sum.
void SofaForm::updateScore() {
  const SofaScore score = ScoreSofa(shown().sofa);
  SetFieldText(m_ui.pfRatio, PfRatioText(score));
  SetFieldText(m_ui.glasgow, QString::number(score.glasgow));
  for (std::size_t s = 0; s < kSofaSystemCount; ++s) {
    SetFieldText(m_ui.points[s], QString::number(score.points[s]));
  }
  SetFieldText(m_ui.total, QString::number(score.total));
  announceTotal(static_cast<float>(score.total));
}

}  // namespace triagon
