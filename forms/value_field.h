// A slider's value field made ready for typing, the same on both forms: named for screen
// readers by its row's label and described by its unit and keys, with the value editor's
// menu texts; typing begins on the number shown without its unit (on nothing where the
// finding is not measured), and the editor's signals go to the form.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QObject;
class QSlider;

namespace triagon {

struct LivingLimits;

namespace platform {
class ValueEditor;
}  // namespace platform

struct ValueFieldHandlers {
  std::function<void(const QString& text)> typed;  // a text typed and committed
  std::function<QString()> shown;                  // the value's text as it stands
  std::function<void()> notMeasured;               // not measured asked for
};

// Shows `text` in a read-only field from its start, touching the field only where it changes.
void SetFieldText(QLineEdit* field, const QString& text);

// Describes `field` for screen readers by its unit and keys; again when the unit changes.
void DescribeValueField(QLineEdit* field, const QString& unit);

// Why a typed value was not taken: `typed` as typed (quoted in a few characters), the
// finding's name, the limits it lies outside and their unit.
QString TypedRefusal(const QString& typed, const QString& finding, const LivingLimits& limits,
                     const QString& unit);

// The value field's context menu in the language shown.
void NameValueFieldMenu(platform::ValueEditor* editor);

platform::ValueEditor* MakeValueField(QObject* owner, QSlider* slider, QLineEdit* field,
                                      const QString& unit, ValueFieldHandlers handlers);

}  // namespace triagon
