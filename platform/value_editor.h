// Typing a slider's value: its read-only value field opens for typing on a click, on Enter or
// F2 in the field or on the slider, or on a digit, a separator or a sign typed while the slider
// (or the read-only field) has the focus (that key starts the text). Enter or leaving the field
// offers the text typed (committed); the owner checks it and shows the value it took, or
// refuses it and shows the old one: either way the field is read-only again. Esc restores the
// text at once. Delete while typing or on the slider, and the field's context menu, ask for the
// finding to be not measured. Nothing here knows what a value means.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QSlider>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;

namespace triagon::platform {

class ValueEditor : public QObject {
  Q_OBJECT

 public:
  // `typeText` and `notMeasuredText` name the field's context menu items.
  ValueEditor(QSlider* slider, QLineEdit* field, QString typeText, QString notMeasuredText,
              QObject* parent);

  QLineEdit* field() const { return m_field; }
  // The context menu's items named anew, in the language shown.
  void setMenuTexts(QString typeText, QString notMeasuredText) {
    m_typeText = std::move(typeText);
    m_notMeasuredText = std::move(notMeasuredText);
  }
  // What the field holds when typing begins without a key: the number shown, without its
  // unit; by default the text shown.
  void setTextForTyping(std::function<QString()> text) { m_textForTyping = std::move(text); }
  bool isEditing() const { return m_editing; }

  // Opens the field for typing, with `start` as its text (all of it selected when empty: the
  // text shown is typed over).
  void begin(const QString& start = QString());
  // Back to read-only with `text` shown; the slider takes the focus back where the field had
  // it, also in a window no longer active. A note of an earlier refusal goes: the tooltip is
  // the field's guidance again, and the status bar shows no refusal any more.
  void end(const QString& text);
  // Back to read-only with `text`, the value as it was, shown; `why` stands in the field's
  // tooltip above its guidance, shown at once, and in the status bar.
  void refuse(const QString& text, const QString& why);

 signals:
  // The text typed, when Enter is pressed or the field is left.
  void committed(const QString& text);
  // Esc while typing, or typing ended with the text as it began: the owner shows the value as
  // it was.
  void cancelled();
  // Delete while typing or the context menu's item.
  void notMeasuredAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool fieldEvent(QEvent* event);
  bool sliderEvent(QEvent* event);
  // A key on the slider, or on the field while it is read-only; true where it was taken.
  bool closedKey(const QKeyEvent* key);
  void commit();
  void showMenu(const QPoint& globalPos);

  QPointer<QSlider> m_slider;
  QPointer<QLineEdit> m_field;
  // The two as the event filter tells them apart: compared as objects, so that the events of a
  // widget being destroyed are told apart without taking it for what it no longer is.
  const QObject* m_sliderObject;
  const QObject* m_fieldObject;
  QString m_typeText;
  QString m_notMeasuredText;
  std::function<QString()> m_textForTyping;
  QPalette m_readOnlyPalette;      // the field's palette when not typing
  std::optional<QString> m_begun;  // the text as typing began, where no key began it
  bool m_editing = false;
  bool m_ending = false;  // the field loses the focus because typing ended, not to commit
};

}  // namespace triagon::platform
