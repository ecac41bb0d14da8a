/*
 * Runs a MOD scoring form whose state lies in its controls: slider positions and Glasgow choices
 * are the input, with no record beside them. A change signal leads to updateScore, which gathers
 * the controls into a ModSheet, has it scored, fills the text fields and emits totalChanged.
 * Report takes the same path from controls to score but returns rows. The constructor connects the
 * signals, while OnInitialUpdate gives the Glasgow choices their scores and the sliders their
 * ranges, so it has to run before the totals mean anything.
 */
#include "forms/mod_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <optional>

#include "model/mod_outcome_table.h"
#include "platform/qt_text.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

// Accepts a null field and does nothing. Equal text is left alone, because setText would clear the
// user's selection. The cursor goes back to 0 since setText leaves it at the end, where a text
// wider than the field would show its tail.
void SetFieldText(QLineEdit* field, const QString& text) {
  if (field != nullptr && field->text() != text) {
    field->setText(text);
    field->setCursorPosition(0);
  }
}

}  // namespace

ModView::ModView(QWidget* parent) : CScoreForm(res::GetDialogTemplate(res::IDD_MOD_FORM), parent) {
  setObjectName(QStringLiteral("modView"));
  // In a narrow pane the sliders give up width, down to under a third of theirs, so that the
  // values and points stay in view.
  QList<int> sliders;
  for (const int id : res::kModSliderIds) {
    sliders << id;
  }
  form()->SetNarrowing(sliders, platform::kNarrowestSlider);
  for (int i = 0; i < kModInputCount; ++i) {
    platform::TrackBar* bar = slider(static_cast<ModInput>(i));
    // Connected before the sliders have their ranges and start values, which is why startInputs
    // blocks signals while it sets them.
    connect(bar, &QSlider::valueChanged, this, [this] { updateScore(); });
    // The value field is read out by the label of its row.
    if (QLineEdit* value = field(res::kModValueIds[i])) {
      value->setAccessibleName(bar->accessibleName());
    }
  }
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    QComboBox* list = glasgowList(k);
    connect(list, &QComboBox::currentIndexChanged, this, [this] { updateScore(); });
  }
  // The points stand centred under the column's heading.
  if (QLineEdit* total = field(res::IDC_MOD_TOTAL)) {
    total->setAlignment(Qt::AlignHCenter);
  }
  for (int s = 0; s < kModSystemCount; ++s) {
    if (QLineEdit* points = field(res::kModPointsIds[s])) {
      points->setAlignment(Qt::AlignHCenter);
      points->setAccessibleName(
          platform::ToQString(res::kModPointsName).arg(platform::ToQString(kModSystemNames[s])));
    }
  }
}

platform::TrackBar* ModView::slider(ModInput input) const {
  return IsValidModInput(input)
             ? form()->control<platform::TrackBar>(res::kModSliderIds[static_cast<int>(input)])
             : nullptr;
}

QComboBox* ModView::glasgowList(int component) const {
  return component >= 0 && component < kGlasgowComponentCount
             ? form()->control<QComboBox>(res::kGlasgowListIds[component])
             : nullptr;
}

QLineEdit* ModView::field(int id) const {
  return form()->control<QLineEdit>(id);
}

// Takes effect once: a later call returns at the flag and leaves the values the user has set. To
// go back to the start values, use ResetToStart.
void ModView::OnInitialUpdate() {
  if (m_initialized) {
    return;
  }
  m_initialized = true;
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    QComboBox* list = glasgowList(k);
    const GlasgowComponent& component = kGlasgowComponents[k];
    // Stops at the shorter of the list and the table. With 5 entries and 4 choices, entries 0 to 3
    // get a score, and entry 4, without data, would read as 0 in modSheet.
    for (int choice = 0; choice < list->count() && choice < component.count; ++choice) {
      list->setItemData(choice, component.choices[choice].score);
    }
  }
  // Must follow the loop above, as it ends in updateScore, which reads the scores stored with the
  // entries.
  startInputs();
}

// A healthy patient: every slider at its start value, the best Glasgow responses; one total
// at the end, not one per control.
void ModView::startInputs() {
  for (int i = 0; i < kModInputCount; ++i) {
    const ModInputScale& scale = GetModInputScale(static_cast<ModInput>(i));
    platform::TrackBar* bar = slider(static_cast<ModInput>(i));
    // Both setRange and setValue can emit valueChanged. Unblocked, each would score a sheet in
    // which the later sliders are not yet set, and announce that total.
    const QSignalBlocker block(bar);
    // The range goes before the value, because a slider holds its value to the range in force:
    // with 0 to 99 still set, a start value of 120 would end as 99.
    bar->setRange(scale.minValue, scale.maxValue);
    bar->setPageStep(scale.pageStep);
    bar->setValue(scale.startValue);
    bar->SetSelection(scale.normalLow, scale.normalHigh);
  }
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    QComboBox* list = glasgowList(k);
    const QSignalBlocker block(list);
    list->setCurrentIndex(0);  // the best response
  }
  // Called by hand because the blocked signals did not do it. totalChanged is therefore emitted
  // once per start or reset, even if no control changed.
  updateScore();
}

// Judges by where the controls stand, not by whether they were touched: a slider moved away and
// back counts as at the start. A list with no choice has index -1 and so does not.
bool ModView::IsStartState() const {
  for (int i = 0; i < kModInputCount; ++i) {
    const auto input = static_cast<ModInput>(i);
    if (slider(input)->value() != GetModInputScale(input).startValue) {
      return false;
    }
  }
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    if (glasgowList(k)->currentIndex() != 0) {
      return false;
    }
  }
  return true;
}

void ModView::ResetToStart() {
  startInputs();
}

ReportSection ModView::Report() const {
  // Scored anew from the controls, so the report does not depend on the text fields or on whether
  // the points are visible.
  const ModScore score = ComputeModScore(modSheet());
  const auto systemPoints = [&score](ModSystem system) -> std::optional<long long> {
    return score.points[static_cast<int>(system)];
  };
  ReportSection section;
  section.scale = platform::ToQString(res::kModScaleName);
  for (int i = 0; i < kModInputCount; ++i) {
    const auto input = static_cast<ModInput>(i);
    // Filled for the three inputs that stand for a system alone; the other systems carry their
    // points on the derived rows below, so no points appear twice.
    std::optional<long long> points;
    if (input == ModInput::Creatinine) {
      points = systemPoints(ModSystem::Renal);
    } else if (input == ModInput::Bilirubin) {
      points = systemPoints(ModSystem::Hepatic);
    } else if (input == ModInput::Platelets) {
      points = systemPoints(ModSystem::Haematological);
    }
    section.rows.append({platform::ToQString(GetModInputScale(input).label),
                         QString::fromStdString(FormatModValue(input, score.values[i])), points,
                         QString()});
  }
  section.rows.append({platform::ToQString(kPfRatioLabel),
                       QString::fromStdString(FormatPfRatio(score.pfRatio)),
                       systemPoints(ModSystem::Respiratory), QString()});
  section.rows.append({platform::ToQString(kParLabel),
                       QString::fromStdString(FormatPar(score.parTenths)),
                       systemPoints(ModSystem::Cardiovascular), QString()});
  section.rows.append({platform::ToQString(kGlasgowLabel), QString::number(score.glasgow),
                       systemPoints(ModSystem::Neurological), QString()});
  section.total = QString::number(score.total);
  // A total without a row in the table leaves the outcome empty. simplified() turns line breaks
  // and runs of spaces into single spaces, so "a  b\n c" becomes "a b c" and fits one line.
  if (const auto row = FindModOutcomeRow(score.total)) {
    section.outcome = platform::ToQString(ModOutcomeTable[*row].lineText).simplified();
  }
  return section;
}

// Hides the systems' points and their heading but leaves the total in view. Hidden fields are
// still filled by updateScore, so they are up to date when shown again.
void ModView::SetPointsVisible(bool visible) {
  for (const int id : res::kModPointsIds) {
    GetDlgItem(id)->setVisible(visible);
  }
  GetDlgItem(res::IDC_MOD_POINTS_HEADING)->setVisible(visible);
}

ModSheet ModView::modSheet() const {
  ModSheet sheet;
  for (int i = 0; i < kModInputCount; ++i) {
    sheet.values[i] = slider(static_cast<ModInput>(i))->value();
  }
  // No choice (an index below 0) is held to the lowest score.
  const auto score = [this](int component) {
    // Reads the score stored with the entry, not its index. With no choice currentData is an
    // invalid QVariant, which toInt turns into 0.
    return glasgowList(component)->currentData().toInt();
  };
  sheet.eyeOpening = score(0);
  sheet.verbalResponse = score(1);
  sheet.motorResponse = score(2);
  return sheet;
}

void ModView::updateScore() {
  const ModScore score = ComputeModScore(modSheet());
  for (int i = 0; i < kModInputCount; ++i) {
    const auto input = static_cast<ModInput>(i);
    // Formatted from the values in the score, not from the sliders again, so the text shows what
    // was scored. The slider and its field get the same string.
    const QString text = QString::fromStdString(FormatModValue(input, score.values[i]));
    slider(input)->setValueText(text);
    SetFieldText(field(res::kModValueIds[i]), text);
  }
  SetFieldText(field(res::IDC_PF_RATIO), QString::fromStdString(FormatPfRatio(score.pfRatio)));
  SetFieldText(field(res::IDC_PAR), QString::fromStdString(FormatPar(score.parTenths)));
  SetFieldText(field(res::IDC_GLASGOW), QString::number(score.glasgow));
  for (int s = 0; s < kModSystemCount; ++s) {
    SetFieldText(field(res::kModPointsIds[s]), QString::number(score.points[s]));
  }
  SetFieldText(field(res::IDC_MOD_TOTAL), QString::number(score.total));
  // Emitted after the fields are filled, so a directly connected slot already finds the new texts
  // on the form.
  emit totalChanged(static_cast<float>(score.total));
}

}  // namespace triagon
