/*
 * Drives the widgets of an organ-system form without knowing its record: texts, units and slider
 * positions are asked of the derived form through virtual methods, by row number, and moves and
 * typing go back to it the same way. The derived form must call the make methods before anything
 * is shown, since the rows, lists and heading they store are used later without a check. After
 * that showRows and showGlasgow set the controls from the record, and showValue renews a single
 * row.
 */
#include "forms/systems_form.h"

#include "forms/offer_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "forms/value_field.h"
#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "platform/track_bar.h"
#include "platform/value_editor.h"
#include "res/texts.h"

namespace triagon {

// The scales arrive already converted to SliderScale by the makeRows template, so this part is
// compiled once for all forms. Call it from the derived constructor's body or later: rowUnit is
// pure virtual here.
void SystemsForm::makeScaledRows(std::span<const int> sliderIds,
                                 std::span<platform::TrackBar* const> sliders,
                                 std::span<QLineEdit* const> fields,
                                 std::span<const SliderScale> scales) {
  // In a narrow pane the sliders give up width, down to under a third of theirs, so that the
  // values and points stay in view.
  form()->setNarrowing(QList<int>(sliderIds.begin(), sliderIds.end()), platform::kNarrowestSlider);
  m_rows.clear();
  // With the space reserved, no row is relocated while later ones are added.
  m_rows.reserve(sliders.size());
  for (std::size_t i = 0; i < sliders.size(); ++i) {
    // Captured by value in each handler, so every row keeps reporting its own number after the
    // loop ends.
    const int row = static_cast<int>(i);
    m_rows.emplace_back(
        this, sliders[i], fields[i], scales[i], rowUnit(row), [this, row] { rowMoved(row); },
        ValueFieldHandlers{[this, row](const QString& text) { rowTyped(row, text); },
                           [this, row] { return rowText(row); },
                           [this, row] { rowNotMeasured(row); }});
  }
}

void SystemsForm::makeGlasgowLists(const GlasgowLists& lists,
                                   std::function<void(int component, int score)> chosen) {
  m_glasgowLists = lists;
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    QComboBox* list = lists[static_cast<std::size_t>(k)];
    const GlasgowComponent& component = kGlasgowComponents[static_cast<std::size_t>(k)];
    // Bounded by both counts, so a list and a table of different length are never read past the
    // shorter one.
    for (int choice = 0; choice < list->count() && choice < component.count; ++choice) {
      list->setItemData(choice, component.choices[static_cast<std::size_t>(choice)].score);
    }
    // With no choice selected, currentData is an invalid QVariant and toInt gives 0, so `chosen`
    // must accept 0 as well as the real scores.
    connect(list, &QComboBox::currentIndexChanged, this,
            [list, k, chosen] { chosen(k, list->currentData().toInt()); });
  }
}

void SystemsForm::makePointsColumn(std::span<QLineEdit* const> points, QLabel* heading,
                                   QLineEdit* total, const char* context,
                                   std::span<const std::string_view> systemNames) {
  m_points.assign(points.begin(), points.end());
  m_pointsHeading = heading;
  // The context pointer and the name views are kept, not their characters, so both must outlive
  // the form, as literals and constants do.
  m_systemsContext = context;
  m_systemNames.assign(systemNames.begin(), systemNames.end());
  // The points stand centred under the column's heading.
  total->setAlignment(Qt::AlignHCenter);
  for (QLineEdit* field : m_points) {
    field->setAlignment(Qt::AlignHCenter);
  }
  namePoints();
}

void SystemsForm::namePoints() {
  for (std::size_t s = 0; s < m_points.size() && s < m_systemNames.size(); ++s) {
    m_points[s]->setAccessibleName(
        platform::Translated("Texts", res::kModPointsName)
            .arg(platform::Translated(m_systemsContext, m_systemNames[s])));
  }
}

// The base call renews the template's texts, units and values; the points' names are composed in
// this class, so they are made again afterwards.
void SystemsForm::retranslate() {
  for (FindingRow& each : m_rows) {
    each.retranslate();
  }
  ScoreForm::retranslate();
  namePoints();
}

// The fields are only hidden and can still be written, so they are up to date when shown again.
void SystemsForm::setPointsVisible(bool visible) {
  for (QLineEdit* field : m_points) {
    field->setVisible(visible);
  }
  m_pointsHeading->setVisible(visible);
}

// The sign is tested before the cast, which would turn -1 into a huge index. Unlike row(), this
// answers a bad number with null.
platform::TrackBar* SystemsForm::rowSlider(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < m_rows.size()
             ? m_rows[static_cast<std::size_t>(row)].slider()
             : nullptr;
}

platform::ValueEditor* SystemsForm::rowEditor(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < m_rows.size()
             ? m_rows[static_cast<std::size_t>(row)].editor()
             : nullptr;
}

// The parameter hides the method of the same name, hence this->row.
void SystemsForm::endTyping(int row) {
  this->row(row).endTyping(rowText(row));
}

// Call it before writing the finding: rowText then still gives the last accepted value, which the
// row gets along with the refusal.
bool SystemsForm::refuseTyped(int row, const QString& text, const TypedValue& typed,
                              const QString& label, const LivingLimits& limits) {
  if (typed.problem == TypedValue::Problem::None) {
    return false;
  }
  this->row(row).refuse(rowText(row), TypedRefusal(text, label, limits, rowUnit(row)));
  return true;
}

void SystemsForm::showRows() {
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    const int row = static_cast<int>(i);
    m_rows[i].show(rowPosition(row), rowText(row));
    // The row number doubles as the finding's number in the scale, so rows must be made in the
    // scale's order.
    m_rows[i].setOffered(OfferNote(patient(), scaleId(), row));
  }
}

// Leaves the slider alone, so it can run while the slider is being moved.
void SystemsForm::showValue(int row) {
  this->row(row).showText(rowText(row));
  this->row(row).setOffered(OfferNote(patient(), scaleId(), row));
}

void SystemsForm::showValues() {
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    showValue(static_cast<int>(i));
  }
}

// The index is the distance from the best score: if the first choice scores 4 and the component 2,
// 4 - 2 = 2 selects the third choice. This holds only while scores fall by one per choice.
void SystemsForm::showGlasgow(int eyeOpening, int verbalResponse, int motorResponse) {
  const int scores[kGlasgowComponentCount] = {eyeOpening, verbalResponse, motorResponse};
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    QComboBox* list = m_glasgowLists[static_cast<std::size_t>(k)];
    // Unblocked, the change would call `chosen`, writing to the record and scoring it midway
    // through showing it.
    const QSignalBlocker block(list);
    // The choices run from the best score down.
    list->setCurrentIndex(kGlasgowComponents[static_cast<std::size_t>(k)].choices[0].score -
                          GlasgowComponentScore(k, scores[k]));
  }
}

// Every value in the units now asked for: its text, the unit its field is described by and its
// note. The record, the points and the total stay as they are; a value being typed is ended, as
// the frame has already taken what was typed.
void SystemsForm::showUnits() {
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    const int row = static_cast<int>(i);
    m_rows[i].setUnit(rowUnit(row), rowText(row));
  }
  // The notes depend on the units too, so they are set again after the rows.
  setGuidance();
}

}  // namespace triagon
