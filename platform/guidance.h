// A control's guidance: a one-line note shown as its tooltip and, while the pointer rests on it,
// in the main window's status bar (the main window shows it there also while the control holds
// the focus, GuidanceAt); and its place in the help, which
// the help command looks up from the control that has the focus or the pointer. A note of a
// refused text (ValueEditor::refuse, NoteRejectedText) stands above the guidance while it
// lasts and gives way to it after; it quotes what was typed in a few characters.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QWidget;

namespace triagon::platform {

class TemplateForm;

void SetGuidance(QWidget* widget, const QString& note, const QString& helpAnchor);

// Tells `listener` of each widget whose first line changes, so that a status bar showing its
// guidance shows it anew; none for an empty one.
void SetGuidanceListener(std::function<void(const QWidget*)> listener);

// `line` said before the guidance of `widget` (its first line) until another is set; none for an
// empty one. The note set with SetGuidance stays after it: beneath it in the tooltip, after it
// on the one line of the status bar.
void SetGuidanceFirstLine(QWidget* widget, const QString& line);

// The guidance note of `widget`, on one line after its first line where it has one, or an
// empty text.
QString GuidanceOf(const QWidget* widget);

// The guidance of `widget` or of the nearest of its parents in its window that has one.
QString GuidanceAt(const QWidget* widget);

// The help place of `widget` or of the nearest of its parents that has one; empty where none
// has.
QString HelpAnchorOf(const QWidget* widget);

// Gives the controls `ids` of `form`, and the label before each, a finding's note and its
// place in the help.
void GuideControls(const TemplateForm& form, std::initializer_list<int> ids, const QString& note,
                   const QString& helpAnchor);

// `note` above the guidance of `widget`, or the guidance alone where `note` is empty.
QString NoteAboveGuidance(const QWidget* widget, const QString& note);

// A typed text as a refusal quotes it: without the spaces around it, and cut to its first
// characters with an ellipsis where it is longer than kQuotedLength, so that a long paste
// leaves room for the reason.
inline constexpr int kQuotedLength = 20;
QString QuotedTyped(const QString& typed);

// Shows `note`, why a typed value was refused, in the status bar of the main window of
// `widget`, as a control's status tip is shown there.
void ShowRefusal(QWidget* widget, const QString& note);
// Takes the note of the last refusal shown in the window of `widget` off its status bar, where
// it still stands there: the guidance beneath shows again. A prompt or a tip that has covered
// it since stays.
void TakeBackRefusal(QWidget* widget);

}  // namespace triagon::platform
