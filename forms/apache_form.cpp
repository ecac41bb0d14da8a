/*
 * Keeps the APACHE form's controls and the patient's record in step. An input made here is written
 * into the record that apache() returns. The total is then scored from shown() and passed on to
 * the points labels and to announceTotal. showPatient goes the other way and sets the controls
 * from the record with the lists' signals blocked, so that showing a patient does not count as
 * input. The points labels are written through m_shownPoints, which remembers what each of them
 * last showed. The two grid dialogs are made when first needed and take their chosen cell from the
 * record.
 */
#include "forms/apache_form.h"

#include "forms/offer_text.h"
#include "forms/unit_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <optional>

#include "forms/acid_base_dialog.h"
#include "forms/form_templates.h"
#include "forms/help_content.h"
#include "forms/help_texts.h"
#include "forms/neuro_dialog.h"
#include "forms/value_field.h"
#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/neuro_table.h"
#include "model/number_text.h"
#include "model/patient_record.h"
#include "model/shown_units.h"
#include "platform/form_controls.h"
#include "platform/guidance.h"
#include "platform/qt_text.h"
#include "platform/template_dialog.h"
#include "platform/track_bar.h"
#include "platform/value_editor.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

// How the total is made, in words: the points sum, times the diagnosis weight where one is
// chosen.
QString TotalExplained(const ApacheScore& score) {
  const QString sum = QString::number(score.points.Sum());
  // With no diagnosis chosen there is no weight to name, so the text speaks of the points sum
  // alone.
  if (!score.diagnosisWeightPercent) {
    return platform::Translated("Texts", res::kApacheTotalUnweighted).arg(sum);
  }
  // The three texts go into one arg() call, which fills the places in a single pass, so a percent
  // sign inside one of them is not taken for a place mark.
  return platform::Translated("Texts", res::kApacheTotalWeighted)
      .arg(sum, QString::number(*score.diagnosisWeightPercent),
           QString::fromStdString(FormatScore(score.total)));
}

}  // namespace

// bindControls has to come first: the rows, alignments, connections and captions below all use the
// pointers it puts into m_ui.
ApacheForm::ApacheForm(QWidget* parent) : ScoreForm(ApacheFormTemplate(), parent) {
  setObjectName(QStringLiteral("scaleView"));
  bindControls();
  // In a narrow pane the sliders give up width, down to a sixth of theirs, so that the
  // values and points stay in view; the grid buttons, the lists and the diagnoses below
  // them go on new lines where they would not fit beside each other.
  QList<int> sliders;
  for (const int id : res::kSliderIds) {
    sliders << id;
  }
  form()->setNarrowing(sliders, platform::kNarrowestSlider, {0, 140, 310});
  // Each finding's slider runs over its hundred positions, its normal band marked.
  m_rows.reserve(kVariableCount);
  // showUnits picks a row as m_rows[VariableIndex(id)], so the rows must be added in the order of
  // that index.
  for (VariableId id : kAllVariables) {
    const PhysiologyVariable& v = GetPhysiologyVariable(id);
    // The ends of the normal band are given as slider positions, not in the finding's unit, so
    // both go through PositionFromValue.
    const SliderScale scale{0, 100, 20, PositionFromValue(id, v.normalLow),
                            PositionFromValue(id, v.normalHigh)};
    // The handlers run long after this loop has ended, so they hold id by value; a reference to
    // the loop's variable would dangle.
    m_rows.emplace_back(
        this, slider(id), m_ui.values[static_cast<std::size_t>(VariableIndex(id))], scale,
        UnitText(ShownUnitName(id)), [this, id] { onSliderMoved(id); },
        ValueFieldHandlers{[this, id](const QString& text) { onValueTyped(id, text); },
                           [this, id] { return valueText(id); },
                           [this, id] { onNotMeasured(id); }});
  }
  for (QLabel* label : {m_ui.agePoints, m_ui.chronicPoints, m_ui.diagnosisWeight}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  setGuidance();
  // The index is stored as it comes, -1 for no entry. Qt sends this signal for changes made by
  // code too, which is why showPatient blocks it while it sets the lists.
  connect(m_ui.age, &QComboBox::currentIndexChanged, this, [this](int index) {
    apache().ageBand = index;
    recomputeTotal();
  });
  connect(m_ui.chronic, &QComboBox::currentIndexChanged, this, [this](int index) {
    apache().chronicCondition = index;
    recomputeTotal();
  });
  // A typed age picks the band that holds it; a condition is found also by any of its words.
  form()->setEntryRule(res::IDC_AGE, [](const QString& typed) {
    // Text that no band holds gives -1, the index a combo box uses for no entry.
    return FindAgeBand(typed.toStdString()).value_or(-1);
  });
  form()->setEntryRule(res::IDC_CHRONIC, [](const QString& typed) {
    return FindChronicCondition(typed.toStdString()).value_or(-1);
  });
  // The record holds a row number, which means something only together with the group, since each
  // group has its own list. With nothing selected it holds -1.
  connect(m_ui.diagnosis, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> selected = m_ui.diagnosis->selectedItems();
    apache().diagnosis = selected.isEmpty() ? -1 : m_ui.diagnosis->row(selected.first());
    recomputeTotal();
  });
  m_ui.diagnosis->setAccessibleName(platform::Translated("Texts", res::kReportDiagnosis));
  showGridCaption(m_ui.acidBase, std::nullopt);
  showGridCaption(m_ui.neuro, std::nullopt);
  // Row i of the box is taken to be age band i, the same number the record keeps; the band's
  // points are attached to the entry as user data.
  for (int i = 0; i < m_ui.age->count(); ++i) {
    m_ui.age->setItemData(i, GetAgePoints(i));
  }
  for (int i = 0; i < m_ui.chronic->count(); ++i) {
    m_ui.chronic->setItemData(i, GetChronicHealthPoints(i));
  }
  connect(m_ui.acidBase, &QPushButton::clicked, this, &ApacheForm::chooseAcidBase);
  connect(m_ui.neuro, &QPushButton::clicked, this, &ApacheForm::chooseNeuro);
  // clicked comes from the user's action and not from setChecked, so showPatient can set the
  // group's button without running setGroup, which would drop the chosen diagnosis.
  connect(m_ui.nonOperated, &QRadioButton::clicked, this,
          [this] { setGroup(PatientGroup::NonOperated); });
  connect(m_ui.operated, &QRadioButton::clicked, this,
          [this] { setGroup(PatientGroup::Operated); });
}

// The three arrays run in parallel: the slider, value and points label of one finding share the
// place given by VariableIndex. A changed order in one of the id lists would pair a finding with
// another's controls.
void ApacheForm::bindControls() {
  const platform::TemplateForm& f = *form();
  platform::BindControls(f, res::kSliderIds, m_ui.sliders);
  platform::BindControls(f, res::kValueIds, m_ui.values);
  platform::BindControls(f, res::kPointsIds, m_ui.points);
  platform::BindControl(f, res::IDC_ACIDBASE, m_ui.acidBase);
  platform::BindControl(f, res::IDC_NEURO, m_ui.neuro);
  platform::BindControl(f, res::IDC_AGE, m_ui.age);
  platform::BindControl(f, res::IDC_CHRONIC, m_ui.chronic);
  platform::BindControl(f, res::IDC_DIAGNOSIS, m_ui.diagnosis);
  platform::BindControl(f, res::IDC_NONOPERATED, m_ui.nonOperated);
  platform::BindControl(f, res::IDC_OPERATED, m_ui.operated);
  platform::BindControl(f, res::IDC_AGE_POINTS, m_ui.agePoints);
  platform::BindControl(f, res::IDC_CHRONIC_POINTS, m_ui.chronicPoints);
  platform::BindControl(f, res::IDC_DIAGNOSIS_WEIGHT, m_ui.diagnosisWeight);
}

// The dialogs are children of the main window, not of this form, so they would outlive it unless
// deleted here. Deleting null, for a dialog not made, does nothing.
ApacheForm::~ApacheForm() {
  delete m_acidBaseDialog.data();
  delete m_neuroDialog.data();
}

// Made at first use and then kept. The new dialog gets its cell from the record here because
// showPatient passes the cell on only to a dialog that already exists.
AcidBaseDialog& ApacheForm::acidBaseDialog() const {
  if (m_acidBaseDialog == nullptr) {
    m_acidBaseDialog = new AcidBaseDialog(platform::MainWindow());
    m_acidBaseDialog->setChosen(apache().acidBaseCell);
  }
  return *m_acidBaseDialog;
}

// Follows the same pattern as acidBaseDialog(), with the record's neuroCell.
NeuroDialog& ApacheForm::neuroDialog() const {
  if (m_neuroDialog == nullptr) {
    m_neuroDialog = new NeuroDialog(platform::MainWindow());
    m_neuroDialog->setChosen(apache().neuroCell);
  }
  return *m_neuroDialog;
}

// Each finding's note on its label and its controls, with its place in the help.
void ApacheForm::setGuidance() {
  const auto guide = [this](std::initializer_list<int> ids, const QString& note,
                            const QString& anchor) {
    platform::GuideControls(*form(), ids, note, anchor);
  };
  for (const VariableId id : kAllVariables) {
    const int i = VariableIndex(id);
    guide({res::kSliderIds[i], res::kValueIds[i]}, help::FindingNote(id, units()),
          help::Anchor(id));
  }
  guide({res::IDC_ACIDBASE},
        help::ChoiceNote(help::kAcidBaseLabel, help::kAcidBaseName, help::kAcidBaseRule),
        help::kAcidBaseAnchor);
  guide({res::IDC_NEURO}, help::ChoiceNote(help::kNeuroLabel, help::kNeuroName, help::kNeuroRule),
        help::kNeuroAnchor);
  guide({res::IDC_AGE}, help::ChoiceNote(help::kAgeLabel, help::kAgeName, help::kAgeRule),
        help::kAgeAnchor);
  guide({res::IDC_CHRONIC},
        help::ChoiceNote(help::kChronicLabel, help::kChronicName, help::kChronicRule),
        help::kChronicAnchor);
  // The group buttons share the diagnosis note because the group decides which diagnoses are
  // listed.
  guide({res::IDC_DIAGNOSIS, res::IDC_NONOPERATED, res::IDC_OPERATED},
        help::ChoiceNote(help::kDiagnosisLabel, help::kDiagnosisName, help::kDiagnosisRule),
        help::kDiagnosisAnchor);
}

// Null for an id that is not valid. onSliderMoved and onNotMeasured use the result without a test,
// so they must be given valid ids, as the constructor does from kAllVariables.
platform::TrackBar* ApacheForm::slider(VariableId id) const {
  return IsValidVariable(id) ? m_ui.sliders[static_cast<std::size_t>(VariableIndex(id))] : nullptr;
}

// Every control as the record says: the sliders at their positions, the grid buttons with
// their points, the lists' entries, the group's diagnoses with the chosen row; then the value
// texts and the total, which are there from the first show on.
void ApacheForm::retranslate() {
  // The grid dialogs are made again, in the language shown, when next opened; one open stays.
  for (QDialog* dialog : {static_cast<QDialog*>(m_acidBaseDialog.data()),
                          static_cast<QDialog*>(m_neuroDialog.data())}) {
    // A visible dialog may still be inside the exec() of chooseOnGrid, which reads its choice
    // afterwards, so it must not be deleted under that call.
    if (dialog != nullptr && !dialog->isVisible()) {
      delete dialog;
    }
  }
  // The cache compares numbers, not texts. Left filled, it would make showPoints skip a label
  // whose points are unchanged, and the label would keep its text in the former language.
  m_shownPoints.clear();
  m_ui.diagnosis->setAccessibleName(platform::Translated("Texts", res::kReportDiagnosis));
  for (FindingRow& row : m_rows) {
    row.retranslate();
  }
  ScoreForm::retranslate();
}

// Findings are taken from shownFinding, while the grid cells, the lists and the diagnosis are
// taken from the record itself.
void ApacheForm::showPatient() {
  remakeShown();
  const ApacheRecord& record = apache();
  for (VariableId id : kAllVariables) {
    row(id).show(shownFinding(id).position, valueText(id));
    row(id).setOffered(OfferNote(patient(), KeptScaleId::Apache3, VariableIndex(id)));
  }
  // A dialog not made yet needs nothing here: it reads the cell from the record when it is made.
  if (m_acidBaseDialog != nullptr) {
    m_acidBaseDialog->setChosen(record.acidBaseCell);
  }
  if (m_neuroDialog != nullptr) {
    m_neuroDialog->setChosen(record.neuroCell);
  }
  // A negative cell means none chosen and must not reach the points table; the caption is then
  // empty, which differs from a chosen cell worth 0 points.
  showGridCaption(m_ui.acidBase, record.acidBaseCell < 0
                                     ? std::nullopt
                                     : std::optional(GetAcidBasePoints(record.acidBaseCell)));
  // The record keeps one number for the cell, row * kNeuroColumns + column, and the table wants
  // the two apart: cell kNeuroColumns is row 1, column 0.
  showGridCaption(m_ui.neuro, record.neuroCell < 0 ? std::nullopt
                                                   : std::optional(GetNeuroPoints(
                                                         record.neuroCell / kNeuroColumns,
                                                         record.neuroCell % kNeuroColumns)));
  const std::pair<QComboBox*, int> lists[] = {{m_ui.age, record.ageBand},
                                              {m_ui.chronic, record.chronicCondition}};
  for (const auto& [box, index] : lists) {
    // Unblocked, setting the index would run the list's handler, which writes the record and
    // recomputes the total halfway through the filling.
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
    // When the index is -1 already, setting it again changes nothing, so text typed without
    // finding an entry would stay in the box for the next patient.
    if (index < 0) {
      box->setEditText(QString());
    }
    platform::NoteRejectedText(box, QString());
  }
  {
    // The selection handler writes apache().diagnosis, and record refers to that same object.
    // Unblocked, clearing a list with a selected row would set the diagnosis to -1 before it is
    // read below.
    const QSignalBlocker blockList(m_ui.diagnosis);
    fillDiagnosisList(record.group);
    (record.group == PatientGroup::Operated ? m_ui.operated : m_ui.nonOperated)->setChecked(true);
    // The row is checked against the list just filled; one outside it leaves no diagnosis
    // selected.
    if (record.diagnosis >= 0 && record.diagnosis < m_ui.diagnosis->count()) {
      m_ui.diagnosis->setCurrentRow(record.diagnosis);
    }
  }
  // With the signals blocked above, the handlers have not updated the total, so it is done here
  // once for everything.
  recomputeTotal();
}

// Gives a reference into the record, though the method is const. Whoever writes through it must
// call findingWritten and then showTotal, as the three handlers below do.
Finding& ApacheForm::finding(VariableId id) const {
  return apache().physiology[static_cast<std::size_t>(VariableIndex(id))];
}

platform::ValueEditor* ApacheForm::valueEditor(VariableId id) const {
  return IsValidVariable(id) ? row(id).editor() : nullptr;
}

// The text follows the units now asked for. FindingText gives nothing for a finding without a
// value, and the words for not measured stand in its place.
QString ApacheForm::valueText(VariableId id) const {
  const std::optional<std::string> text = FindingText(id, shownFinding(id), units());
  return text ? UnitText(*text) : platform::Translated("Texts", res::kNotMeasured);
}

// The value text of finding `id`, beside its slider and as the slider's value for screen
// readers; a field being typed in keeps what is typed.
void ApacheForm::showValue(VariableId id) {
  row(id).showText(valueText(id));
  row(id).setOffered(OfferNote(patient(), KeptScaleId::Apache3, VariableIndex(id)));
}

// Every value in the units now asked for: its label (urea is named as blood urea nitrogen in
// conventional units), its text, the unit its field is described by and its note. The record,
// the points and the total stay as they are; a value being typed is ended, as the frame has
// already taken what was typed.
void ApacheForm::showUnits() {
  for (VariableId id : kAllVariables) {
    const auto i = static_cast<std::size_t>(VariableIndex(id));
    form()->relabel(res::kSliderIds[i],
                    platform::TemplateForm::templateText(ShownLabel(id, units())));
    // The row gets its value text together with the unit, so that number and unit change at the
    // same time.
    m_rows[i].setUnit(UnitText(ShownUnitName(id, units())), valueText(id));
  }
  // The findings' notes are made for the units in force, so they have to be made again.
  setGuidance();
}

void ApacheForm::onSliderMoved(VariableId id) {
  // For a slider finding the position counts and the last member is left 0: a slider at 40 gives
  // {Slider, 40, 0}. This also replaces a value typed earlier.
  finding(id) = {FindingSource::Slider, slider(id)->value(), 0};
  findingChanged(id);
}

// Reads the text in the units shown. An accepted value goes into the record first, then to the
// slider, the field and the total, so that each of these reads the new finding.
void ApacheForm::onValueTyped(VariableId id, const QString& text) {
  const TypedValue typed = ReadTypedValue(id, text.toStdString(), units());
  if (typed.problem != TypedValue::Problem::None) {
    // A refused text leaves the record, the slider and the total alone. The row is given the text
    // of the value still in force and a message with the limits in the units shown.
    row(id).refuse(
        valueText(id),
        TypedRefusal(text, platform::Translated("Physiology", ShownLabel(id, units())),
                     GetLivingLimits(id, units()), UnitText(ShownUnitName(id, units()))));
    return;
  }
  // The slider goes to the nearest position without taking the typed value's place.
  finding(id) = {FindingSource::Typed, NearestPosition(id, typed.value), typed.value};
  findingWritten(KeptScaleId::Apache3, VariableIndex(id));
  // If this move were to reach onSliderMoved, the finding would become a slider finding and the
  // exact number typed would be lost.
  row(id).place(finding(id).position);
  // Typing has to end before showValue, because a field being typed in keeps its text and would
  // not take the new one.
  row(id).endTyping(valueText(id));
  showValue(id);
  showTotal();
}

// The slider has no place for a missing value, so it stays where it is and its position is kept in
// the record; the source alone says that nothing was measured.
void ApacheForm::onNotMeasured(VariableId id) {
  finding(id).source = FindingSource::NotMeasured;
  finding(id).position = slider(id)->value();
  findingWritten(KeptScaleId::Apache3, VariableIndex(id));
  row(id).endTyping(valueText(id));
  showValue(id);
  showTotal();
}

// The slider's way to the total. Unlike the typed one it neither places the slider, which is
// already there, nor ends any typing.
void ApacheForm::findingChanged(VariableId id) {
  findingWritten(KeptScaleId::Apache3, VariableIndex(id));
  showValue(id);
  showTotal();
}

// Serves the changes that do not pass through findingWritten: age, chronic condition, diagnosis,
// group and grid cells. remakeShown must come first, because showTotal scores shown() and not
// apache().
void ApacheForm::recomputeTotal() {
  remakeShown();
  showTotal();
}

// One score feeds both the points labels and the announced total, so the two cannot disagree.
void ApacheForm::showTotal() {
  const ApacheScore score = ScoreApache(shown().apache);
  showPoints(score);
  announceTotal(score.total, TotalExplained(score));
}

void ApacheForm::showPoints(const ApacheScore& score) {
  const ScorePoints& points = score.points;
  // Only a label whose points changed is written, with its name for screen readers: a step
  // changes one finding's points at most.
  const auto show = [this](QLabel* label, const char* context, std::string_view finding,
                           std::optional<long long> n) {
    // A label missing from the cache differs from one stored as nullopt, so the first call writes
    // the label even when nothing is chosen, and it gets its spoken name.
    const auto shown = m_shownPoints.constFind(label);
    if (shown != m_shownPoints.cend() && *shown == n) {
      return;
    }
    m_shownPoints.insert(label, n);
    const QString text = n ? platform::Translated("Texts", res::kFindingPoints).arg(*n) : QString();
    if (label->text() != text) {
      label->setText(text);
    }
    // An empty label tells a screen reader nothing, so its name says in words that nothing is
    // chosen.
    const QString spoken = n ? platform::TranslatedCount("Texts", res::kPointsInWords, *n)
                             : platform::Translated("Texts", res::kNotChosen);
    label->setAccessibleName(platform::Translated("Texts", res::kCellName)
                                 .arg(platform::Translated(context, finding), spoken));
  };
  for (VariableId id : kAllVariables) {
    const int i = VariableIndex(id);
    show(m_ui.points[static_cast<std::size_t>(i)], "Physiology", GetPhysiologyVariable(id).label,
         points.physiology[i]);
  }
  // The score holds plain numbers and cannot tell nothing chosen from 0 points, so the index
  // decides: band 0 worth 0 points shows a 0, index -1 leaves the label blank.
  const auto chosen = [&points](int index, std::uint32_t ScorePoints::*field) {
    return index >= 0 ? std::optional<long long>(points.*field) : std::nullopt;
  };
  show(m_ui.agePoints, "Texts", res::kReportAge, chosen(apache().ageBand, &ScorePoints::age));
  show(m_ui.chronicPoints, "Texts", res::kReportChronic,
       chosen(apache().chronicCondition, &ScorePoints::chronicHealth));
  const std::optional<long long> weightPercent =
      score.diagnosisWeightPercent ? std::optional<long long>(*score.diagnosisWeightPercent)
                                   : std::nullopt;
  QLabel* weight = m_ui.diagnosisWeight;
  // The weight uses the same cache as the points but is written apart, because its text is a
  // percentage and not a number of points.
  const auto shownWeight = m_shownPoints.constFind(weight);
  if (shownWeight != m_shownPoints.cend() && *shownWeight == weightPercent) {
    return;
  }
  {
    m_shownPoints.insert(weight, weightPercent);
    const QString text = score.diagnosisWeightPercent
                             ? platform::Translated("Texts", res::kDiagnosisWeight)
                                   .arg(*score.diagnosisWeightPercent)
                             : QString();
    weight->setText(text);
    weight->setAccessibleName(
        platform::Translated("Texts", res::kCellName)
            .arg(platform::Translated("Texts", res::kDiagnosisWeightName),
                 text.isEmpty() ? platform::Translated("Texts", res::kNotChosen) : text));
  }
}

// Only the visibility changes. showPoints goes on writing hidden labels, so they are up to date
// when shown again.
void ApacheForm::setPointsVisible(bool visible) {
  for (QLabel* label : m_ui.points) {
    label->setVisible(visible);
  }
  for (QLabel* label : {m_ui.agePoints, m_ui.chronicPoints, m_ui.diagnosisWeight}) {
    label->setVisible(visible);
  }
}

bool ApacheForm::isAtStart() const {
  // Text typed in a box and not yet taken is input too.
  for (const QComboBox* box : {m_ui.age, m_ui.chronic}) {
    // Such text has no index and so is not in the record; the comparison below would miss it.
    if (box->currentIndex() < 0 && !box->currentText().isEmpty()) {
      return false;
    }
  }
  return apache() == StartApacheRecord();
}

// Scores shown() afresh instead of reading the labels, so the report does not depend on whether
// the points are visible.
ReportSection ApacheForm::report() const {
  const ApacheRecord& record = shown().apache;
  const ApacheScore score = ScoreApache(record);
  const ScorePoints& points = score.points;
  const QString notChosen = platform::Translated("Texts", res::kNotChosen);
  ReportSection section;
  for (VariableId id : kAllVariables) {
    const int i = VariableIndex(id);
    const QString value =
        ReportValueText(valueText(id), shownFinding(id).source, patient(), KeptScaleId::Apache3, i);
    section.rows.append({platform::Translated("Physiology", ShownFullLabel(id, units())), value,
                         points.physiology[i], QString()});
  }
  section.rows.append(
      {platform::Translated("Texts", res::kReportAcidBase),
       record.acidBaseCell < 0 ? notChosen : AcidBaseDialog::cellText(record.acidBaseCell),
       points.acidBase, QString()});
  section.rows.append({platform::Translated("Texts", res::kReportNeuro),
                       record.neuroCell < 0 ? notChosen : NeuroDialog::cellText(record.neuroCell),
                       points.neuro, QString()});
  section.rows.append({platform::Translated("Texts", res::kReportAge),
                       record.ageBand < 0 ? notChosen
                                          : platform::Translated("AgeChronicHealth",
                                                                 AgeBands[record.ageBand].label),
                       points.age, QString()});
  section.rows.append({platform::Translated("Texts", res::kReportChronic),
                       record.chronicCondition < 0
                           ? notChosen
                           : platform::Translated("AgeChronicHealth",
                                                  ChronicConditions[record.chronicCondition].label),
                       points.chronicHealth, QString()});
  // The group's name is taken from its button, which already carries it in the language shown.
  const QRadioButton* group =
      record.group == PatientGroup::Operated ? m_ui.operated : m_ui.nonOperated;
  section.rows.append(
      {platform::Translated("Texts", res::kReportGroup), group->text(), std::nullopt, QString()});
  const auto diagnoses = GetDiagnosisList(record.group);
  // The presence of a weight stands for a valid diagnosis row. Without that test a row of -1, cast
  // to size_t, would index far outside the list. Group and diagnosis add no points, hence the
  // nullopt.
  section.rows.append(
      {platform::Translated("Texts", res::kReportDiagnosis),
       score.diagnosisWeightPercent
           ? platform::Translated(DiagnosisTextContext(record.group),
                                  diagnoses[static_cast<std::size_t>(record.diagnosis)].text)
           : notChosen,
       std::nullopt,
       score.diagnosisWeightPercent
           ? platform::Translated("Texts", res::kReportWeight).arg(*score.diagnosisWeightPercent)
           : QString()});
  // The sum is the points before the diagnosis weight, the total the score after it, the same two
  // figures that TotalExplained puts into words.
  section.sum = QString::number(points.Sum());
  section.total = QString::fromStdString(FormatScore(score.total));
  return section;
}

// After a grid dialog closes, whichever way, its button shows the points it holds.
void ApacheForm::showGridPoints(QPushButton* button, std::int16_t points) {
  showGridCaption(button, points);
  recomputeTotal();
}

void ApacheForm::showGridCaption(QPushButton* caption, std::optional<std::int16_t> points) {
  caption->setText(points ? platform::TranslatedCount("Texts", res::kPointsInWords, *points)
                          : QString());
  // The finding's name is chosen by comparing the button, so a button other than the acid-base one
  // is named as the neuro grid.
  const QString finding = platform::Translated(
      "Texts", caption == m_ui.acidBase ? res::kReportAcidBase : res::kReportNeuro);
  const QString spoken = points ? platform::TranslatedCount("Texts", res::kPointsInWords, *points)
                                : platform::Translated("Texts", res::kNotChosen);
  caption->setAccessibleName(platform::Translated("Texts", res::kCellName).arg(finding, spoken));
}

// cell refers into the record and is held while exec() runs its own event loop, so the record must
// stay in place until the dialog closes.
void ApacheForm::chooseOnGrid(GridDialog& dialog, int& cell, QPushButton* button) {
  dialog.exec();
  // The result of exec() is not needed: a cancelled dialog still holds its earlier choice, and
  // writing that back changes nothing.
  const GridChoice choice = dialog.chosen();
  // The cell must be in the record before showGridPoints, which recomputes the total from it.
  cell = choice.cell;
  showGridPoints(button, choice.points);
}

void ApacheForm::chooseAcidBase() {
  chooseOnGrid(acidBaseDialog(), apache().acidBaseCell, m_ui.acidBase);
}

void ApacheForm::chooseNeuro() {
  chooseOnGrid(neuroDialog(), apache().neuroCell, m_ui.neuro);
}

// Clearing and refilling can change the selection, so both callers block the list's signals around
// this call; otherwise the handler would write the record.
void ApacheForm::fillDiagnosisList(PatientGroup group) {
  QListWidget* list = m_ui.diagnosis;
  list->clear();
  for (const DiagnosisEntry& entry : GetDiagnosisList(group)) {
    // Given the list as parent, the item is added at its end and owned by it. Row numbers
    // therefore match the places in GetDiagnosisList, which report() relies on to find the
    // diagnosis text.
    auto* item =
        new QListWidgetItem(platform::Translated(DiagnosisTextContext(group), entry.text), list);
    item->setData(Qt::UserRole, entry.weightPercent);
  }
}

// Choosing the other group refills the list with no row selected. The total is computed again
// at once, so the bar never goes on showing a weight that no visible row has. A click on the
// group shown changes nothing.
void ApacheForm::setGroup(PatientGroup group) {
  // Without this return, a click on the group already shown would drop the chosen diagnosis.
  if (apache().group == group) {
    return;
  }
  apache().group = group;
  // A row number belongs to one group's list: row 3 kept over the change would name a different
  // diagnosis with its own weight.
  apache().diagnosis = -1;
  {
    // The record is already set, so the handler has nothing to add; the total is computed once,
    // after the block ends.
    const QSignalBlocker block(m_ui.diagnosis);
    fillDiagnosisList(group);
  }
  recomputeTotal();
}

}  // namespace triagon
