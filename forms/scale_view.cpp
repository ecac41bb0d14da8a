#include "forms/scale_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <optional>

#include "forms/acid_base_dlg.h"
#include "forms/neuro_status_dlg.h"
#include "model/age_chronic_health.h"
#include "platform/qt_text.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

// A list's selection is read as a 16-bit index: 0 or more is a selection, whose item data is
// the value; anything else is none.
std::optional<std::uint32_t> SelectedItemData(int selection, const QVariant& itemData) {
  if (static_cast<std::int16_t>(selection) < 0) {
    return std::nullopt;
  }
  return itemData.toUInt();
}

}  // namespace

CScaleView::CScaleView(QWidget* parent)
    : CScoreForm(res::GetDialogTemplate(res::IDD_SCALE_FORM), parent),
      m_pAcidBaseDlg(std::make_unique<CAcidBaseDlg>()),
      m_pNeuroStatusDlg(std::make_unique<CNeuroStatusDlg>()) {
  setObjectName(QStringLiteral("scaleView"));
  for (VariableId id : kAllVariables) {
    platform::TrackBar* bar = slider(id);
    connect(bar, &QSlider::valueChanged, this, [this, id] { OnCustomDrawSlider(id); });
    // The value field is read out by the label of its row.
    if (QWidget* field = GetDlgItem(res::kValueIds[VariableIndex(id)])) {
      field->setAccessibleName(bar->accessibleName());
    }
  }
  for (const int id : {res::IDC_AGE, res::IDC_CHRONIC}) {
    connect(combo(id), &QComboBox::currentIndexChanged, this, [this] { OnSelChange(); });
  }
  connect(diagnosisList(), &QListWidget::itemSelectionChanged, this, [this] { OnSelChange(); });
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

CScaleView::~CScaleView() = default;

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
  if (m_bInitialized) {
    return;
  }
  m_bInitialized = true;
  {
    // The set-up below moves sliders and fills lists: one total at its end, not one per step.
    for (VariableId id : kAllVariables) {
      const PhysiologyVariable& v = GetPhysiologyVariable(id);
      platform::TrackBar* bar = slider(id);
      const QSignalBlocker block(bar);
      bar->setValue(PositionFromValue(id, v.initialValue));
      bar->SetSelection(PositionFromValue(id, v.normalLow), PositionFromValue(id, v.normalHigh));
    }
    QComboBox* age = combo(res::IDC_AGE);
    QComboBox* chronic = combo(res::IDC_CHRONIC);
    const QSignalBlocker blockAge(age);
    const QSignalBlocker blockChronic(chronic);
    for (int i = 0; i < age->count(); ++i) {
      age->setItemData(i, GetAgePoints(i));
    }
    for (int i = 0; i < chronic->count(); ++i) {
      chronic->setItemData(i, GetChronicHealthPoints(i));
    }
    const QSignalBlocker blockList(diagnosisList());
    FillDiagnosisList(PatientGroup::NonOperated);
    form()->control<QRadioButton>(res::IDC_NONOPERATED)->setChecked(true);
  }
  // The value texts and the total are there from the first show on.
  for (VariableId id : kAllVariables) {
    m_strValue[VariableIndex(id)] =
        QString::fromStdString(FormatVariableValue(id, ValueFromPosition(id, slider(id)->value())));
    slider(id)->setValueText(m_strValue[VariableIndex(id)]);
  }
  UpdateData();
  RecomputeTotal();
}

void CScaleView::OnCustomDrawSlider(VariableId id) {
  const int i = VariableIndex(id);
  m_strValue[i] =
      QString::fromStdString(FormatVariableValue(id, ValueFromPosition(id, slider(id)->value())));
  slider(id)->setValueText(m_strValue[i]);
  UpdateData();
  RecomputeTotal();
}

void CScaleView::UpdateData() {
  for (int i = 0; i < kVariableCount; ++i) {
    auto* field = form()->control<QLineEdit>(res::kValueIds[i]);
    if (field != nullptr && field->text() != m_strValue[i]) {
      field->setText(m_strValue[i]);
      field->setCursorPosition(0);
    }
  }
}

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
  const int row = selected.isEmpty() ? -1 : list->row(selected.first());
  sheet.diagnosisWeightPercent =
      SelectedItemData(row, row < 0 ? QVariant() : selected.first()->data(Qt::UserRole));
  return sheet;
}

void CScaleView::RecomputeTotal() {
  emit totalChanged(ComputeTotalScore(BuildScoreSheet()));
}

// After a grid dialog closes, whichever way, its button shows the points it holds.
void CScaleView::ShowGridPoints(int button, std::int16_t points) {
  if (auto* caption = qobject_cast<QPushButton*>(GetDlgItem(button))) {
    caption->setText(platform::ToQString(res::kGridPoints).arg(points));
  }
  RecomputeTotal();
}

void CScaleView::OnAcidBaseClicked() {
  m_pAcidBaseDlg->DoModal();
  ShowGridPoints(res::IDC_ACIDBASE, m_pAcidBaseDlg->m_nPoints);
}

void CScaleView::OnNeuroClicked() {
  m_pNeuroStatusDlg->DoModal();
  ShowGridPoints(res::IDC_NEURO, m_pNeuroStatusDlg->m_nPoints);
}

void CScaleView::OnSelChange() {
  RecomputeTotal();
}

void CScaleView::FillDiagnosisList(PatientGroup group) {
  QListWidget* list = diagnosisList();
  list->clear();
  for (const DiagnosisEntry& entry : GetDiagnosisList(group)) {
    auto* item = new QListWidgetItem(platform::ToQString(entry.text), list);
    item->setData(Qt::UserRole, entry.weightPercent);
  }
}

// Choosing a group, also the one shown, refills the list with no row selected. The total is
// computed again at once, so the bar never goes on showing a weight that no visible row has.
void CScaleView::OnNonOperatedClicked() {
  FillDiagnosisList(PatientGroup::NonOperated);
  RecomputeTotal();
}

void CScaleView::OnOperatedClicked() {
  FillDiagnosisList(PatientGroup::Operated);
  RecomputeTotal();
}

}  // namespace triagon
