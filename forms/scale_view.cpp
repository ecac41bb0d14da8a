/*
 * Collects the inputs of the APACHE form and turns them into points, a total and a report section.
 * An input change leads to RecomputeTotal, which builds a fresh ScoreSheet from the controls and
 * the two grid dialogs, shows its points and emits totalChanged. The inputs live in those controls
 * and dialogs; m_strValue only holds the sliders' texts and has to be renewed before UpdateData or
 * Report uses it. OnInitialUpdate has to run before the age and chronic lists can score, because
 * it attaches the points to their items.
 */
#include "forms/scale_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <optional>

#include "forms/acid_base_dlg.h"
#include "forms/neuro_status_dlg.h"
#include "model/age_chronic_health.h"
#include "model/number_text.h"
#include "model/outcome_table.h"
#include "model/patient_record.h"
#include "platform/qt_text.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

// A list's selection is read as a 16-bit index: 0 or more is a selection, whose item data is
// the value; anything else is none.
std::optional<std::uint32_t> SelectedItemData(int selection, const QVariant& itemData) {
  // An index of -1 gives no value, and so does one above 32767, which turns negative in 16 bits:
  // 40000 becomes -25536. A selected item worth 0 still returns 0, which is not the same as no
  // value.
  if (static_cast<std::int16_t>(selection) < 0) {
    return std::nullopt;
  }
  return itemData.toUInt();
}

}  // namespace

// Both grid dialogs are created with the view and live as long as it does, so a confirmed cell
// outlasts the closing of its dialog.
CScaleView::CScaleView(QWidget* parent)
    : CScoreForm(res::GetDialogTemplate(res::IDD_SCALE_FORM), parent),
      m_pAcidBaseDlg(std::make_unique<CAcidBaseDlg>()),
      m_pNeuroStatusDlg(std::make_unique<CNeuroStatusDlg>()) {
  setObjectName(QStringLiteral("scaleView"));
  // In a narrow pane the sliders give up width, down to a sixth of theirs, so that the
  // values and points stay in view; the grid buttons, the lists and the diagnoses below
  // them go on new lines where they would not fit beside each other.
  QList<int> sliders;
  for (const int id : res::kSliderIds) {
    sliders << id;
  }
  form()->SetNarrowing(sliders, platform::kNarrowestSlider, {0, 140, 310});
  for (VariableId id : kAllVariables) {
    platform::TrackBar* bar = slider(id);
    // The id is captured by value because the handler runs long after this loop has ended. Changes
    // made from code arrive here too, unless the slider's signals are blocked as in StartInputs.
    connect(bar, &QSlider::valueChanged, this, [this, id] { OnCustomDrawSlider(id); });
    // The value field is read out by the label of its row.
    if (QWidget* field = GetDlgItem(res::kValueIds[VariableIndex(id)])) {
      field->setAccessibleName(bar->accessibleName());
    }
  }
  for (const int id : {res::IDC_AGE_POINTS, res::IDC_CHRONIC_POINTS, res::IDC_DIAGNOSIS_WEIGHT}) {
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id))) {
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  for (const int id : {res::IDC_AGE, res::IDC_CHRONIC}) {
    connect(combo(id), &QComboBox::currentIndexChanged, this, [this] { OnSelChange(); });
  }
  // A typed age picks the band that holds it; a condition is found also by any of its words.
  form()->SetEntryRule(res::IDC_AGE, [](const QString& typed) {
    // No match becomes -1, the index a combo box uses for no selection, which SelectedItemData
    // reads as no value.
    return FindAgeBand(typed.toStdString()).value_or(-1);
  });
  form()->SetEntryRule(res::IDC_CHRONIC, [](const QString& typed) {
    return FindChronicCondition(typed.toStdString()).value_or(-1);
  });
  connect(diagnosisList(), &QListWidget::itemSelectionChanged, this, [this] { OnSelChange(); });
  diagnosisList()->setAccessibleName(platform::ToQString(res::kReportDiagnosis));
  for (const int id : {res::IDC_ACIDBASE, res::IDC_NEURO}) {
    // Until a grid has been opened its button has a blank caption and is read out as not chosen,
    // rather than showing 0 points.
    ShowGridCaption(id, std::nullopt);
  }
  connect(form(), &platform::TemplateForm::clicked, this, [this](int id) {
    switch (id) {
      case res::IDC_ACIDBASE:
        OnAcidBaseClicked();
        break;
      case res::IDC_NEURO:
        OnNeuroClicked();
        break;
      case res::IDC_NONOPERATED:
        OnNonOperatedClicked();
        break;
      case res::IDC_OPERATED:
        OnOperatedClicked();
        break;
      default:
        break;
    }
  });
}

// Defined here, where both dialog classes are complete types, as unique_ptr needs in order to
// delete them.
CScaleView::~CScaleView() = default;

// Returns null for an id outside the valid range. The loops over kAllVariables use the result
// without a check, so each of those variables needs its slider in the template.
platform::TrackBar* CScaleView::slider(VariableId id) const {
  return IsValidVariable(id)
             ? form()->control<platform::TrackBar>(res::kSliderIds[VariableIndex(id)])
             : nullptr;
}

QComboBox* CScaleView::combo(int id) const {
  return form()->control<QComboBox>(id);
}

QListWidget* CScaleView::diagnosisList() const {
  return form()->control<QListWidget>(res::IDC_DIAGNOSIS);
}

void CScaleView::OnInitialUpdate() {
  // A second run would go through StartInputs again and wipe what the user has entered.
  if (m_bInitialized) {
    return;
  }
  m_bInitialized = true;
  QComboBox* age = combo(res::IDC_AGE);
  QComboBox* chronic = combo(res::IDC_CHRONIC);
  // The points travel as item data, which BuildScoreSheet reads back from the current item. An
  // item without data would count as 0 points, because toUInt gives 0 for an empty QVariant.
  for (int i = 0; i < age->count(); ++i) {
    age->setItemData(i, GetAgePoints(i));
  }
  for (int i = 0; i < chronic->count(); ++i) {
    chronic->setItemData(i, GetChronicHealthPoints(i));
  }
  StartInputs();
}

// Every input at its start: sliders at their start positions with their bands, no age band,
// no condition, the non-operated list with no row selected. Then the value texts and the
// total, which are there from the first show on.
void CScaleView::StartInputs() {
  {
    // The set-up below moves sliders and fills lists: one total at its end, not one per step.
    for (VariableId id : kAllVariables) {
      const PhysiologyVariable& v = GetPhysiologyVariable(id);
      platform::TrackBar* bar = slider(id);
      // With its signals blocked the slider does not call OnCustomDrawSlider, which is why the
      // value texts are filled in by hand further down. The block ends with each pass of the loop.
      const QSignalBlocker block(bar);
      bar->setValue(PositionFromValue(id, v.initialValue));
      bar->SetSelection(PositionFromValue(id, v.normalLow), PositionFromValue(id, v.normalHigh));
    }
    for (const int id : {res::IDC_AGE, res::IDC_CHRONIC}) {
      QComboBox* box = combo(id);
      const QSignalBlocker block(box);
      box->setCurrentIndex(-1);
      // Typed text that matched no entry can remain while the index is already -1, so the text is
      // cleared as well. IsStartState asks for both.
      box->setEditText(QString());
      platform::NoteRejectedText(box, QString());
    }
    // Stays in force to the closing brace, so refilling the list does not reach OnSelChange and
    // announce a total halfway through.
    const QSignalBlocker blockList(diagnosisList());
    FillDiagnosisList(PatientGroup::NonOperated);
    // The radio button has to agree with the group just listed, because the click handlers compare
    // against m_listedGroup and not against the buttons.
    form()->control<QRadioButton>(res::IDC_NONOPERATED)->setChecked(true);
  }
  for (VariableId id : kAllVariables) {
    m_strValue[VariableIndex(id)] =
        QString::fromStdString(*FindingText(id, {FindingSource::Slider, slider(id)->value(), 0}));
    slider(id)->setValueText(m_strValue[VariableIndex(id)]);
  }
  // The fields are written before the total is announced, so a receiver of totalChanged finds the
  // form up to date. The total is sent even when it equals the last one, which gives receivers
  // their first value.
  UpdateData();
  RecomputeTotal();
}

// Runs on each change of a slider's value. The text is renewed first, since UpdateData copies
// m_strValue and would otherwise show the previous position.
void CScaleView::OnCustomDrawSlider(VariableId id) {
  const int i = VariableIndex(id);
  m_strValue[i] =
      QString::fromStdString(*FindingText(id, {FindingSource::Slider, slider(id)->value(), 0}));
  slider(id)->setValueText(m_strValue[i]);
  UpdateData();
  RecomputeTotal();
}

// Data goes one way, from m_strValue to the fields; nothing is read back from them. Fields whose
// text already matches are left alone, so moving one slider rewrites at most its own field.
void CScaleView::UpdateData() {
  for (int i = 0; i < kVariableCount; ++i) {
    auto* field = form()->control<QLineEdit>(res::kValueIds[i]);
    if (field != nullptr && field->text() != m_strValue[i]) {
      field->setText(m_strValue[i]);
      // setText leaves the cursor at the end, which would scroll a long text so that its beginning
      // is out of view.
      field->setCursorPosition(0);
    }
  }
}

// The one place where the controls become a sheet, so the total, the points column, the report and
// the start check all see the same inputs. A grid without a chosen cell contributes 0 points,
// while age, chronic condition and diagnosis stay empty until something is selected.
ScoreSheet CScaleView::BuildScoreSheet() const {
  ScoreSheet sheet;
  for (VariableId id : kAllVariables) {
    sheet.sliderPositions[VariableIndex(id)] = slider(id)->value();
  }
  sheet.acidBasePoints = m_pAcidBaseDlg->m_nPoints;
  sheet.neuroPoints = m_pNeuroStatusDlg->m_nPoints;
  const QComboBox* age = combo(res::IDC_AGE);
  sheet.agePoints = SelectedItemData(age->currentIndex(), age->currentData());
  const QComboBox* chronic = combo(res::IDC_CHRONIC);
  sheet.chronicHealthPoints = SelectedItemData(chronic->currentIndex(), chronic->currentData());
  const QListWidget* list = diagnosisList();
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // Taken from the selected items and not from the current row, because a list can have a current
  // row that is not selected. The test on row below also keeps first() from being called on an
  // empty list.
  const int row = selected.isEmpty() ? -1 : list->row(selected.first());
  sheet.diagnosisWeightPercent =
      SelectedItemData(row, row < 0 ? QVariant() : selected.first()->data(Qt::UserRole));
  return sheet;
}

// The points are shown before the signal goes out, so directly connected receivers see labels that
// belong to the total they are given.
void CScaleView::RecomputeTotal() {
  const ScoreSheet sheet = BuildScoreSheet();
  ShowPoints(sheet);
  emit totalChanged(ComputeTotalScore(sheet));
}

void CScaleView::ShowPoints(const ScoreSheet& sheet) {
  const ScorePoints points = ComputeScorePoints(sheet);
  // An empty n blanks the label but is still read out as not chosen, while 0 is shown and spoken
  // as points. A label absent from the form is passed over.
  const auto show = [this](int id, const QString& finding, std::optional<long long> n,
                           std::string_view format = res::kFindingPoints) {
    auto* label = qobject_cast<QLabel*>(GetDlgItem(id));
    if (label == nullptr) {
      return;
    }
    const QString text = n ? platform::ToQString(format).arg(*n) : QString();
    if (label->text() != text) {
      label->setText(text);
    }
    const QString spoken = n ? platform::ToQString(res::PointsInWords(*n)).arg(*n)
                             : platform::ToQString(res::kNotChosen);
    // Set even when the visible text is unchanged, so that a label that is blank from the start
    // also gets its spoken name.
    label->setAccessibleName(platform::ToQString(res::kCellName).arg(finding, spoken));
  };
  for (VariableId id : kAllVariables) {
    const int i = VariableIndex(id);
    show(res::kPointsIds[i], platform::ToQString(GetPhysiologyVariable(id).label),
         points.physiology[i]);
  }
  // Widens the number and keeps the empty state: a chosen age band worth 0 shows as 0 points, and
  // no band at all leaves the label blank.
  const auto optional = [](std::optional<std::uint32_t> value) -> std::optional<long long> {
    return value ? std::optional<long long>(*value) : std::nullopt;
  };
  show(res::IDC_AGE_POINTS, platform::ToQString(res::kReportAge), optional(sheet.agePoints));
  show(res::IDC_CHRONIC_POINTS, platform::ToQString(res::kReportChronic),
       optional(sheet.chronicHealthPoints));
  // Handled apart from the other labels because a weight is not a number of points: it has its own
  // text, which is also what is read out.
  if (auto* weight = qobject_cast<QLabel*>(GetDlgItem(res::IDC_DIAGNOSIS_WEIGHT))) {
    const QString text =
        sheet.diagnosisWeightPercent
            ? platform::ToQString(res::kDiagnosisWeight).arg(*sheet.diagnosisWeightPercent)
            : QString();
    weight->setText(text);
    weight->setAccessibleName(
        platform::ToQString(res::kCellName)
            .arg(platform::ToQString(res::kDiagnosisWeightName),
                 text.isEmpty() ? platform::ToQString(res::kNotChosen) : text));
  }
}

// Only visibility changes. ShowPoints goes on writing to hidden labels, so they are current when
// shown again, and the captions of the two grid buttons are not affected.
void CScaleView::SetPointsVisible(bool visible) {
  for (const int id : res::kPointsIds) {
    GetDlgItem(id)->setVisible(visible);
  }
  for (const int id : {res::IDC_AGE_POINTS, res::IDC_CHRONIC_POINTS, res::IDC_DIAGNOSIS_WEIGHT}) {
    GetDlgItem(id)->setVisible(visible);
  }
}

bool CScaleView::IsStartState() const {
  const ScoreSheet sheet = BuildScoreSheet();
  // Text is tested as well as the index, so an unfinished or unmatched entry in either box already
  // counts as a change from the start.
  const bool combosEmpty = [this] {
    for (const int id : {res::IDC_AGE, res::IDC_CHRONIC}) {
      if (combo(id)->currentIndex() >= 0 || !combo(id)->currentText().isEmpty()) {
        return false;
      }
    }
    return true;
  }();
  // Points and cell are both tested for each grid: a confirmed cell worth 0 points leaves
  // m_nPoints at 0 but has m_nCell at 0 or above, and the form is then no longer at its start.
  // Choosing the operated group counts as a change too, even with no diagnosis selected.
  return sheet.sliderPositions == StartScoreSheet().sliderPositions &&
         m_pAcidBaseDlg->m_nPoints == 0 && m_pAcidBaseDlg->m_nCell < 0 &&
         m_pNeuroStatusDlg->m_nPoints == 0 && m_pNeuroStatusDlg->m_nCell < 0 && combosEmpty &&
         form()->control<QRadioButton>(res::IDC_NONOPERATED)->isChecked() &&
         !sheet.diagnosisWeightPercent;
}

// The dialogs are reset first because StartInputs ends by computing the total from their
// m_nPoints; in the other order it would announce a total that still had the old grid points in
// it.
void CScaleView::ResetToStart() {
  m_pAcidBaseDlg->Reset();
  m_pNeuroStatusDlg->Reset();
  for (const int id : {res::IDC_ACIDBASE, res::IDC_NEURO}) {
    ShowGridCaption(id, std::nullopt);
  }
  StartInputs();
}

// Builds the section from one sheet, so the rows, the sum and the total agree. Inputs left open
// keep their row and are written as not chosen; the slider texts come from m_strValue, just as the
// form shows them.
ReportSection CScaleView::Report() const {
  const ScoreSheet sheet = BuildScoreSheet();
  const ScorePoints points = ComputeScorePoints(sheet);
  const QString notChosen = platform::ToQString(res::kNotChosen);
  ReportSection section;
  section.scale = platform::ToQString(res::kApacheScaleName);
  for (VariableId id : kAllVariables) {
    const int i = VariableIndex(id);
    section.rows.append({platform::ToQString(GetPhysiologyVariable(id).label), m_strValue[i],
                         points.physiology[i], QString()});
  }
  // The cell decides what is written, not the points, because 0 points can mean either a cell
  // worth 0 or no choice.
  const int acidCell = m_pAcidBaseDlg->m_nCell;
  section.rows.append({platform::ToQString(res::kReportAcidBase),
                       acidCell < 0 ? notChosen : CAcidBaseDlg::CellText(acidCell), points.acidBase,
                       QString()});
  const int neuroCell = m_pNeuroStatusDlg->m_nCell;
  section.rows.append({platform::ToQString(res::kReportNeuro),
                       neuroCell < 0 ? notChosen : CNeuroStatusDlg::CellText(neuroCell),
                       points.neuro, QString()});
  const QComboBox* age = combo(res::IDC_AGE);
  section.rows.append({platform::ToQString(res::kReportAge),
                       sheet.agePoints ? age->itemText(age->currentIndex()) : notChosen, points.age,
                       QString()});
  const QComboBox* chronic = combo(res::IDC_CHRONIC);
  section.rows.append(
      {platform::ToQString(res::kReportChronic),
       sheet.chronicHealthPoints ? chronic->itemText(chronic->currentIndex()) : notChosen,
       points.chronicHealth, QString()});
  const auto* operated = form()->control<QRadioButton>(res::IDC_OPERATED);
  const auto* nonOperated = form()->control<QRadioButton>(res::IDC_NONOPERATED);
  // The group has a name here in any case: if the operated button is not checked, the text of the
  // other one is used.
  section.rows.append({platform::ToQString(res::kReportGroup),
                       (operated->isChecked() ? operated : nonOperated)->text(), std::nullopt,
                       QString()});
  const QList<QListWidgetItem*> selected = diagnosisList()->selectedItems();
  section.rows.append(
      {platform::ToQString(res::kReportDiagnosis),
       selected.isEmpty() ? notChosen : selected.first()->text(), std::nullopt,
       sheet.diagnosisWeightPercent
           ? platform::ToQString(res::kReportWeight).arg(*sheet.diagnosisWeightPercent)
           : QString()});
  // The sum adds up the points alone, whereas the total comes from ComputeTotalScore on the whole
  // sheet. The outcome is looked up by the unformatted total, so the rounding of its text cannot
  // change the row; with no matching row it stays empty.
  section.sum = QString::number(points.Sum());
  const float total = ComputeTotalScore(sheet);
  section.total = QString::fromStdString(FormatScore(total));
  if (const auto row = FindOutcomeRow(total)) {
    // simplified() trims the table's line and turns each run of whitespace into one space, so
    // padding meant for columns does not reach the report.
    section.outcome = platform::ToQString(OutcomeTable[*row].lineText).simplified();
  }
  return section;
}

// After a grid dialog closes, whichever way, its button shows the points it holds.
void CScaleView::ShowGridPoints(int button, std::int16_t points) {
  // Always passes a number, so from the first opening on the caption shows points, 0 included, and
  // is no longer blank.
  ShowGridCaption(button, points);
  RecomputeTotal();
}

// Without points the caption is blank but is read out as not chosen. PointsInWords picks the
// wording that fits the number, and arg then puts the number into it. Any button other than
// IDC_ACIDBASE is named as the neurological one.
void CScaleView::ShowGridCaption(int button, std::optional<std::int16_t> points) {
  auto* caption = qobject_cast<QPushButton*>(GetDlgItem(button));
  if (caption == nullptr) {
    return;
  }
  caption->setText(points ? platform::ToQString(res::PointsInWords(*points)).arg(*points)
                          : QString());
  const QString finding =
      platform::ToQString(button == res::IDC_ACIDBASE ? res::kReportAcidBase : res::kReportNeuro);
  const QString spoken = points ? platform::ToQString(res::PointsInWords(*points)).arg(*points)
                                : platform::ToQString(res::kNotChosen);
  caption->setAccessibleName(platform::ToQString(res::kCellName).arg(finding, spoken));
}

void CScaleView::OnAcidBaseClicked() {
  m_pAcidBaseDlg->DoModal();
  ShowGridPoints(res::IDC_ACIDBASE, m_pAcidBaseDlg->m_nPoints);
}

void CScaleView::OnNeuroClicked() {
  // The result is not looked at: of the dialog's own handlers only OnOK changes m_nPoints, so
  // after a cancel the earlier points are simply shown again.
  m_pNeuroStatusDlg->DoModal();
  ShowGridPoints(res::IDC_NEURO, m_pNeuroStatusDlg->m_nPoints);
}

// Shared by the age, chronic and diagnosis lists. It need not know which one changed, since the
// sheet is rebuilt from all the controls.
void CScaleView::OnSelChange() {
  RecomputeTotal();
}

// Clearing the list deletes its items and with them the selection. Callers compute the total
// afterwards, because the weight that counted before is gone.
void CScaleView::FillDiagnosisList(PatientGroup group) {
  QListWidget* list = diagnosisList();
  list->clear();
  m_listedGroup = group;
  for (const DiagnosisEntry& entry : GetDiagnosisList(group)) {
    auto* item = new QListWidgetItem(platform::ToQString(entry.text), list);
    // The weight is stored under Qt::UserRole, the role BuildScoreSheet reads; the two have to
    // stay the same.
    item->setData(Qt::UserRole, entry.weightPercent);
  }
}

// Choosing the other group refills the list with no row selected. The total is computed again
// at once, so the bar never goes on showing a weight that no visible row has. A click on the
// group shown changes nothing.
void CScaleView::OnNonOperatedClicked() {
  // The radio button may already be checked when the click arrives, so it cannot tell whether the
  // group changed; m_listedGroup still names the group in the list. Without this test a repeated
  // click would drop the selected diagnosis.
  if (m_listedGroup != PatientGroup::NonOperated) {
    FillDiagnosisList(PatientGroup::NonOperated);
    RecomputeTotal();
  }
}

// Mirrors OnNonOperatedClicked: the refill comes before the total, so the old group's weight is
// already out of the sheet.
void CScaleView::OnOperatedClicked() {
  if (m_listedGroup != PatientGroup::Operated) {
    FillDiagnosisList(PatientGroup::Operated);
    RecomputeTotal();
  }
}

}  // namespace triagon
