/*
 * Positions set through the row are written with the slider's signals blocked, so they do not come
 * back to the form through `moved`. A text goes to the slider at once but to the field only while
 * it is not being typed in, which is why typing is ended before a new text is shown. The look of
 * an offered value lies over the field's own palette and font, and is put on anew after the editor
 * ends or refuses typing.
 */
#include "forms/finding_row.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

#include "platform/guidance.h"
#include "platform/track_bar.h"
#include "platform/value_editor.h"

namespace triagon {

FindingRow::FindingRow(QObject* owner, platform::TrackBar* slider, QLineEdit* field,
                       const SliderScale& scale, const QString& unit, std::function<void()> moved,
                       ValueFieldHandlers fieldHandlers)
    : m_slider(slider), m_field(field), m_unit(unit) {
  {
    // setRange can clamp the slider's value and emit valueChanged; the block spares whoever is
    // connected already, and it ends before `moved` is connected below.
    const QSignalBlocker block(slider);
    slider->setRange(scale.minValue, scale.maxValue);
    slider->setPageStep(scale.pageStep);
    slider->setSelection(scale.normalLow, scale.normalHigh);
  }
  QObject::connect(slider, &QSlider::valueChanged, owner, std::move(moved));
  m_editor = MakeValueField(owner, slider, field, unit, std::move(fieldHandlers));
}

bool FindingRow::isEditing() const {
  return m_editor->isEditing();
}

void FindingRow::showText(const QString& text) {
  m_slider->setValueText(text);
  if (!m_editor->isEditing()) {
    SetFieldText(m_field, text);
  }
}

void FindingRow::place(int position) {
  const QSignalBlocker block(m_slider);
  m_slider->setValue(position);
}

void FindingRow::show(int position, const QString& text) {
  place(position);
  endAnyTyping(text);
  showText(text);
}

void FindingRow::endTyping(const QString& text) {
  m_editor->end(text);
  applyLook();
}

void FindingRow::endAnyTyping(const QString& text) {
  if (m_editor->isEditing()) {
    endTyping(text);
  }
}

void FindingRow::refuse(const QString& text, const QString& why) {
  m_editor->refuse(text, why);
  applyLook();
}

void FindingRow::setUnit(const QString& unit, const QString& text) {
  // Stored before describe(), which reads it.
  m_unit = unit;
  describe();
  endAnyTyping(text);
  showText(text);
}

void FindingRow::retranslate() {
  NameValueFieldMenu(m_editor);
}

void FindingRow::describe() {
  DescribeValueField(m_field, m_unit);
  if (!m_offered.isEmpty()) {
    m_field->setAccessibleDescription(m_offered + QStringLiteral(". ") +
                                      m_field->accessibleDescription());
  }
}

// The text's colour and slant as the value is offered or the row's own; the field's other
// roles are the editor's, which puts back the palette it found when typing ends.
void FindingRow::applyLook() {
  if (!m_ownTextColour.isValid()) {
    return;  // never offered: the look is the form's
  }
  const bool offered = !m_offered.isEmpty();
  QPalette palette = m_field->palette();
  palette.setColor(QPalette::Text, offered ? palette.color(QPalette::Link) : m_ownTextColour);
  m_field->setPalette(palette);
  QFont font = m_field->font();
  font.setItalic(offered);
  m_field->setFont(font);
}

void FindingRow::setOffered(const QString& note) {
  if (note == m_offered) {
    return;
  }
  // Taken once, before applyLook first puts in the link colour. Read at a later offer it could be
  // the link colour itself, and the row could not go back to its own.
  if (!m_ownTextColour.isValid()) {
    m_ownTextColour = m_field->palette().color(QPalette::Text);
  }
  m_offered = note;
  applyLook();
  describe();
  platform::SetGuidanceFirstLine(m_field, note);
  platform::SetGuidanceFirstLine(m_slider, note);
}

}  // namespace triagon
