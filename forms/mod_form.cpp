#include "forms/mod_form.h"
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
  const std::optional<int> value = ModFindingValue(input, finding);
  return value ? UnitText(FormatShownModValue(input, *value, units))
               : platform::Translated("Texts", res::kNotMeasured);
}

}  // namespace

ModForm::ModForm(QWidget* parent) : ScoreForm(ModFormTemplate(), parent) {
  setObjectName(QStringLiteral("modView"));
  bindControls();
  // In a narrow pane the sliders give up width, down to under a third of theirs, so that the
  // values and points stay in view.
  QList<int> sliders;
  for (const int id : res::kModSliderIds) {
    sliders << id;
  }
  form()->setNarrowing(sliders, platform::kNarrowestSlider);
  // The sliders' scales and bands, the Glasgow scores.
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    QComboBox* list = glasgowList(k);
    const GlasgowComponent& component = kGlasgowComponents[k];
    for (int choice = 0; choice < list->count() && choice < component.count; ++choice) {
      list->setItemData(choice, component.choices[choice].score);
    }
  }
  for (int i = 0; i < kModInputCount; ++i) {
    const ModInputScale& scale = GetModInputScale(static_cast<ModInput>(i));
    platform::TrackBar* bar = slider(static_cast<ModInput>(i));
    const QSignalBlocker block(bar);
    bar->setRange(scale.minValue, scale.maxValue);
    bar->setPageStep(scale.pageStep);
    bar->setSelection(scale.normalLow, scale.normalHigh);
  }
  for (int i = 0; i < kModInputCount; ++i) {
    const auto input = static_cast<ModInput>(i);
    platform::TrackBar* bar = slider(input);
    connect(bar, &QSlider::valueChanged, this, [this, input] { onSliderMoved(input); });
    m_editors[static_cast<std::size_t>(i)] = MakeValueField(
        this, bar, m_ui.values[static_cast<std::size_t>(i)],
        UnitText(ShownUnitName(input, units())),
        {[this, input](const QString& text) { onValueTyped(input, text); },
         [this, input] { return valueText(input); }, [this, input] { onNotMeasured(input); }});
  }
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    QComboBox* list = glasgowList(k);
    connect(list, &QComboBox::currentIndexChanged, this, [this, k, list] {
      // No choice (an index below 0) is held to the lowest score.
      const int score = list->currentData().toInt();
      (k == 0   ? record().eyeOpening
       : k == 1 ? record().verbalResponse
                : record().motorResponse) = score;
      updateScore();
    });
  }
  setGuidance();
  // The points stand centred under the column's heading.
  m_ui.total->setAlignment(Qt::AlignHCenter);
  for (QLineEdit* points : m_ui.points) {
    points->setAlignment(Qt::AlignHCenter);
  }
  namePoints();
}

void ModForm::namePoints() {
  for (int s = 0; s < kModSystemCount; ++s) {
    m_ui.points[static_cast<std::size_t>(s)]->setAccessibleName(
        platform::Translated("Texts", res::kModPointsName)
            .arg(platform::Translated("Mod", kModSystemNames[s])));
  }
}

void ModForm::retranslate() {
  for (platform::ValueEditor* editor : m_editors) {
    NameValueFieldMenu(editor);
  }
  ScoreForm::retranslate();
  namePoints();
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
  return IsValidModInput(input) ? m_ui.sliders[static_cast<std::size_t>(input)] : nullptr;
}

QComboBox* ModForm::glasgowList(int component) const {
  return component >= 0 && component < kGlasgowComponentCount
             ? m_ui.glasgowLists[static_cast<std::size_t>(component)]
             : nullptr;
}

platform::ValueEditor* ModForm::valueEditor(ModInput input) const {
  return IsValidModInput(input) ? m_editors[static_cast<std::size_t>(input)] : nullptr;
}

Finding& ModForm::finding(ModInput input) const {
  return record().values[static_cast<std::size_t>(input)];
}

// Every control as the record says, then one total at the end, not one per control.
void ModForm::showPatient() {
  for (int i = 0; i < kModInputCount; ++i) {
    const auto input = static_cast<ModInput>(i);
    platform::TrackBar* bar = slider(input);
    const QSignalBlocker block(bar);
    bar->setValue(finding(input).position);
    if (m_editors[static_cast<std::size_t>(i)]->isEditing()) {
      m_editors[static_cast<std::size_t>(i)]->end(valueText(input));
    }
  }
  const int scores[kGlasgowComponentCount] = {record().eyeOpening, record().verbalResponse,
                                              record().motorResponse};
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    QComboBox* list = glasgowList(k);
    const QSignalBlocker block(list);
    // The choices run from the best score down.
    list->setCurrentIndex(kGlasgowComponents[k].choices[0].score -
                          GlasgowComponentScore(k, scores[k]));
  }
  showValues();
  updateScore();
}

bool ModForm::isAtStart() const {
  return record() == StartModRecord();
}

void ModForm::onSliderMoved(ModInput input) {
  finding(input) = {FindingSource::Slider, slider(input)->value(), 0};
  showValue(input);
  updateScore();
}

void ModForm::onValueTyped(ModInput input, const QString& text) {
  platform::ValueEditor* editor = valueEditor(input);
  const TypedValue typed = ReadTypedValue(input, text.toStdString(), units());
  if (typed.problem != TypedValue::Problem::None) {
    editor->refuse(
        valueText(input),
        TypedRefusal(text, platform::Translated("Mod", GetModInputScale(input).label),
                     GetLivingLimits(input, units()), UnitText(ShownUnitName(input, units()))));
    return;
  }
  // The slider goes to the nearest position without taking the typed value's place.
  finding(input) = {FindingSource::Typed, NearestPosition(input, typed.value), typed.value};
  {
    const QSignalBlocker block(slider(input));
    slider(input)->setValue(finding(input).position);
  }
  showValue(input);
  updateScore();
  editor->end(valueText(input));
}

void ModForm::onNotMeasured(ModInput input) {
  finding(input).source = FindingSource::NotMeasured;
  finding(input).position = slider(input)->value();
  showValue(input);
  updateScore();
  valueEditor(input)->end(valueText(input));
}

QString ModForm::valueText(ModInput input) const {
  return ValueText(input, finding(input), units());
}

ReportSection ModForm::report() const {
  return ModReport(record(), units());
}

ReportSection ModReport(const ModRecord& record, UnitSystem units) {
  const ModScore score = ScoreMod(record);
  const auto systemPoints = [&score](ModSystem system) -> std::optional<long long> {
    return score.points[static_cast<int>(system)];
  };
  const QString notMeasured = platform::Translated("Texts", res::kNotMeasured);
  ReportSection section;
  for (int i = 0; i < kModInputCount; ++i) {
    const auto input = static_cast<ModInput>(i);
    std::optional<long long> points;
    if (input == ModInput::Creatinine) {
      points = systemPoints(ModSystem::Renal);
    } else if (input == ModInput::Bilirubin) {
      points = systemPoints(ModSystem::Hepatic);
    } else if (input == ModInput::Platelets) {
      points = systemPoints(ModSystem::Haematological);
    }
    const Finding& finding = record.values[static_cast<std::size_t>(input)];
    QString value = ValueText(input, finding, units);
    if (finding.source == FindingSource::Start) {
      value = platform::Translated("Texts", res::kStartValueNote).arg(value);
    }
    section.rows.append(
        {platform::Translated("Mod", GetModInputScale(input).label), value, points, QString()});
  }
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
  section.rows.append({platform::Translated("Mod", kGlasgowLabel), QString::number(score.glasgow),
                       systemPoints(ModSystem::Neurological), QString()});
  section.total = QString::number(score.total);
  return section;
}

void ModForm::setPointsVisible(bool visible) {
  for (QLineEdit* points : m_ui.points) {
    points->setVisible(visible);
  }
  m_ui.pointsHeading->setVisible(visible);
}

void ModForm::showValue(ModInput input) {
  const auto i = static_cast<std::size_t>(input);
  const QString text = valueText(input);
  slider(input)->setValueText(text);
  if (!m_editors[i]->isEditing()) {
    SetFieldText(m_ui.values[i], text);
  }
}

void ModForm::showValues() {
  for (int i = 0; i < kModInputCount; ++i) {
    showValue(static_cast<ModInput>(i));
  }
}

// Every value in the units now asked for: its text, the unit its field is described by and its
// note. The record, the points and the total stay as they are; a value being typed is ended, as
// the frame has already taken what was typed.
void ModForm::showUnits() {
  for (int i = 0; i < kModInputCount; ++i) {
    const auto input = static_cast<ModInput>(i);
    DescribeValueField(m_ui.values[static_cast<std::size_t>(i)],
                       UnitText(ShownUnitName(input, units())));
    if (m_editors[static_cast<std::size_t>(i)]->isEditing()) {
      m_editors[static_cast<std::size_t>(i)]->end(valueText(input));
    }
  }
  showValues();
  setGuidance();
}

void ModForm::updateScore() {
  const ModScore score = ScoreMod(record());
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
  announceTotal(static_cast<float>(score.total));
}

}  // namespace triagon
