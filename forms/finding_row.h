// One finding's row on a slider form, the same on every form: its slider on the finding's scale
// (range, page step and normal band, from the model's description of the finding) and the value
// field beside it, which is typed into or set to not measured. The form says what the row shows
// and what its moves and typing do; the row keeps the slider, the field and its editor in step:
// a value text shown beside the slider, for screen readers and in the field (a field being typed
// in keeps what is typed), typing ended or refused, the unit the field is described by, the
// editor's menu in the language shown.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>

#include "forms/value_field.h"

class QLineEdit;

namespace triagon {

namespace platform {
class TrackBar;
class ValueEditor;
}  // namespace platform

// A slider's scale in its positions: the range, the page step and the normal band.
struct SliderScale {
  int minValue;
  int maxValue;
  int pageStep;
  int normalLow;
  int normalHigh;
};

class FindingRow {
 public:
  // `owner` holds the row's connections; `moved` is told every move of the slider, `field`'s
  // handlers what is done in the value field.
  FindingRow(QObject* owner, platform::TrackBar* slider, QLineEdit* field, const SliderScale& scale,
             const QString& unit, std::function<void()> moved, ValueFieldHandlers fieldHandlers);

  platform::TrackBar* slider() const { return m_slider; }
  QLineEdit* field() const { return m_field; }
  platform::ValueEditor* editor() const { return m_editor; }
  bool isEditing() const;

  // `text` beside the slider, as its value for screen readers and in the field, unless the
  // field is being typed in.
  void showText(const QString& text);
  // The slider at `position` without a signal, any typing ended, and `text` shown.
  void show(int position, const QString& text);
  // The slider at `position` without a signal.
  void place(int position);
  // Typing ended, or a refusal's note taken back: the field read-only, showing `text`.
  void endTyping(const QString& text);
  // A typed text refused: the field shows `text` again and the reason is said.
  void refuse(const QString& text, const QString& why);
  // The field described by `unit`, any typing ended, and `text` shown.
  void setUnit(const QString& unit, const QString& text);
  // The field's menu in the language now shown.
  void retranslate();
  // The value shown as another form's, offered to this one (`note` says from where, before
  // the finding's guidance and to screen readers; the field in italics in the link colour), or
  // as the row's own for an empty note.
  void setOffered(const QString& note);

 private:
  platform::TrackBar* m_slider;
  // Ends typing where it is under way.
  void endAnyTyping(const QString& text);
  // The field described by its unit, the offer's note before it where it has one.
  void describe();
  void applyLook();

  QLineEdit* m_field;
  platform::ValueEditor* m_editor = nullptr;
  QString m_unit;
  QString m_offered;
  // The field's text colour while the value is the row's own, taken at its first offer.
  QColor m_ownTextColour;
};

}  // namespace triagon
