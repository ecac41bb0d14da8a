/*
 * Prepares a slider's value field for typing and words the texts around it. MakeValueField names
 * and describes the field, then wires a ValueEditor whose signals reach the form through the
 * handlers; the shown handler supplies the text both for typing and after a cancel. The slider
 * needs its accessible name beforehand, since it is copied here once.
 */
#include "forms/value_field.h"

#include <QLineEdit>
#include <QSlider>

#include "model/shown_units.h"
#include "platform/guidance.h"
#include "platform/qt_text.h"
#include "platform/value_editor.h"
#include "res/texts.h"

namespace triagon {

void SetFieldText(QLineEdit* field, const QString& text) {
  // setText leaves the cursor at the end, so it goes back to 0 to show a long text from its start.
  if (field != nullptr && field->text() != text) {
    field->setText(text);
    field->setCursorPosition(0);
  }
}

QString TypedRefusal(const QString& typed, const QString& finding, const LivingLimits& limits,
                     const QString& unit) {
  // One arg call fills the places in a single pass, so a "%1" inside the typed text stays as
  // typed.
  return platform::Translated("Texts", res::kTypedRefused)
      .arg(platform::QuotedTyped(typed), finding, QString::number(limits.lowest),
           QString::number(limits.highest), unit);
}

void DescribeValueField(QLineEdit* field, const QString& unit) {
  // The description puts a full stop after the unit, which may end in its own ("уд./мин.").
  field->setAccessibleDescription(
      platform::Translated("Texts", res::kValueFieldDescription)
          .arg(unit.endsWith(QLatin1Char('.')) ? unit.chopped(1) : unit));
}

void NameValueFieldMenu(platform::ValueEditor* editor) {
  editor->setMenuTexts(platform::Translated("Texts", res::kTypeValue),
                       platform::Translated("Texts", res::kSetNotMeasured));
}

platform::ValueEditor* MakeValueField(QObject* owner, QSlider* slider, QLineEdit* field,
                                      const QString& unit, ValueFieldHandlers handlers) {
  field->setAccessibleName(slider->accessibleName());
  DescribeValueField(field, unit);
  auto* editor =
      new platform::ValueEditor(slider, field, platform::Translated("Texts", res::kTypeValue),
                                platform::Translated("Texts", res::kSetNotMeasured), owner);
  // "95 мм рт. ст." gives "95"; the not measured text is looked up at each call, so it follows the
  // language.
  editor->setTextForTyping([shown = handlers.shown] {
    const QString text = shown();
    return text == platform::Translated("Texts", res::kNotMeasured) ? QString()
                                                                    : text.section(' ', 0, 0);
  });
  QObject::connect(editor, &platform::ValueEditor::committed, owner, handlers.typed);
  // Cancelling hands back the value's text as of that moment, not as typing found it.
  QObject::connect(editor, &platform::ValueEditor::cancelled, owner,
                   [editor, shown = handlers.shown] { editor->end(shown()); });
  QObject::connect(editor, &platform::ValueEditor::notMeasuredAsked, owner, handlers.notMeasured);
  return editor;
}

}  // namespace triagon
