#include "platform/value_editor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QSlider>
#include <QToolTip>

#include "platform/guidance.h"

namespace triagon::platform {
namespace {

// A key that starts a number: a digit, a decimal separator or a sign.
bool StartsANumber(const QKeyEvent* key) {
  if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) {
    return false;
  }
  const QString text = key->text();
  if (text.size() != 1) {
    return false;
  }
  const QChar c = text.front();
  return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-') ||
         c == QLatin1Char('+');
}

bool IsEnter(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsDelete(const QKeyEvent* key) {
  return key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier;
}

}  // namespace

ValueEditor::ValueEditor(QSlider* slider, QLineEdit* field, QString typeText,
                         QString notMeasuredText, QObject* parent)
    : QObject(parent),
      m_slider(slider),
      m_field(field),
      m_sliderObject(slider),
      m_fieldObject(field),
      m_typeText(std::move(typeText)),
      m_notMeasuredText(std::move(notMeasuredText)) {
  m_field->setReadOnly(true);
  m_field->setContextMenuPolicy(Qt::DefaultContextMenu);
  m_field->installEventFilter(this);
  m_slider->installEventFilter(this);
  // Also when the frame makes what is being typed count before a report or a new patient.
  connect(m_field, &QLineEdit::editingFinished, this, &ValueEditor::commit);
}

void ValueEditor::begin(const QString& start) {
  if (m_editing) {
    return;
  }
  m_editing = true;
  m_field->setReadOnly(false);
  // Read-only, the text stands on the form's background; typed, on a field's own.
  m_readOnlyPalette = m_field->palette();
  QPalette typing = m_readOnlyPalette;
  typing.setBrush(QPalette::Base, QApplication::palette(m_field).base());
  m_field->setPalette(typing);
  m_field->setFocus(Qt::OtherFocusReason);
  if (start.isEmpty()) {
    if (m_textForTyping) {
      m_field->setText(m_textForTyping());
    }
    m_field->selectAll();
  } else {
    m_field->setText(start);
    m_field->setCursorPosition(static_cast<int>(start.size()));
  }
  m_begun = start.isEmpty() ? std::optional(m_field->text()) : std::nullopt;
}

void ValueEditor::end(const QString& text) {
  // The field holds the focus of its window also where another window has taken the
  // activation (typing ends as the field loses it): the window gives it back there.
  const bool hadFocus = m_field->window()->focusWidget() == m_field;
  if (m_editing) {
    m_field->setPalette(m_readOnlyPalette);
  }
  m_editing = false;
  // An earlier refusal's note goes, from the status bar too, whichever field it was of; the
  // guidance stays.
  if (m_field->toolTip() != GuidanceOf(m_field)) {
    m_field->setToolTip(GuidanceOf(m_field));
  }
  TakeBackRefusal(m_field);
  m_field->setReadOnly(true);
  m_field->deselect();
  if (m_field->text() != text) {
    m_field->setText(text);
  }
  m_field->setCursorPosition(0);
  if (hadFocus && m_slider != nullptr) {
    m_ending = true;
    m_slider->setFocus(Qt::OtherFocusReason);
    m_ending = false;
  }
}

void ValueEditor::refuse(const QString& text, const QString& why) {
  end(text);
  m_field->setToolTip(NoteAboveGuidance(m_field, why));
  QToolTip::showText(m_field->mapToGlobal(m_field->rect().bottomLeft()), why, m_field);
  ShowRefusal(m_field, why);
}

void ValueEditor::commit() {
  if (!m_editing) {
    return;
  }
  // Opened and left as it was: nothing was typed.
  if (m_begun == m_field->text()) {
    emit cancelled();
    return;
  }
  emit committed(m_field->text());
}

void ValueEditor::showMenu(const QPoint& globalPos) {
  QMenu menu(m_field);
  QAction* type = menu.addAction(m_typeText);
  QAction* notMeasured = menu.addAction(m_notMeasuredText);
  QAction* chosen = menu.exec(globalPos);
  if (chosen == type) {
    begin();
  } else if (chosen == notMeasured) {
    emit notMeasuredAsked();
  }
}

bool ValueEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_fieldObject) {
    return fieldEvent(event);
  }
  if (watched == m_sliderObject) {
    return sliderEvent(event);
  }
  return QObject::eventFilter(watched, event);
}

bool ValueEditor::fieldEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (!m_editing && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        begin();
        return true;
      }
      return false;
    case QEvent::ContextMenu:
      if (!m_editing) {
        showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      return false;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!m_editing) {
        // Read-only, the field holds the focus only now and then (after its context menu):
        // the keys do there what they do on the slider rather than going unseen.
        return closedKey(key);
      }
      if (IsEnter(key)) {
        commit();
        return true;
      }
      if (key->key() == Qt::Key_Escape) {
        emit cancelled();
        return true;
      }
      // Delete on the whole text (as it stands when typing begins) or on none of it.
      if (IsDelete(key) &&
          (m_field->text().isEmpty() || m_field->selectedText() == m_field->text())) {
        emit notMeasuredAsked();
        return true;
      }
      return false;
    }
    case QEvent::ShortcutOverride: {
      // While typing, Enter, Esc and Delete belong to the field, not to a dialog or a shortcut.
      const auto* key = static_cast<QKeyEvent*>(event);
      if (m_editing &&
          (IsEnter(key) || key->key() == Qt::Key_Escape || key->key() == Qt::Key_Delete)) {
        event->accept();
        return true;
      }
      return false;
    }
    case QEvent::FocusOut:
      // Leaving the field commits; its own context menu does not leave it.
      if (m_editing && !m_ending &&
          static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        commit();
      }
      return false;
    default:
      return false;
  }
}

bool ValueEditor::sliderEvent(QEvent* event) {
  return event->type() == QEvent::KeyPress && closedKey(static_cast<QKeyEvent*>(event));
}

bool ValueEditor::closedKey(const QKeyEvent* key) {
  if (IsEnter(key) || key->key() == Qt::Key_F2) {
    begin();
    return true;
  }
  if (StartsANumber(key)) {
    begin(key->text());
    return true;
  }
  if (IsDelete(key)) {
    emit notMeasuredAsked();
    return true;
  }
  return false;
}

}  // namespace triagon::platform
