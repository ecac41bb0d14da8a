#include "platform/guidance.h"

#include <QLabel>
#include <QWidget>

#include "platform/template_form.h"

namespace triagon::platform {
namespace {

constexpr char kGuidance[] = "guidance";
constexpr char kHelpAnchor[] = "helpAnchor";

}  // namespace

void SetGuidance(QWidget* widget, const QString& note, const QString& helpAnchor) {
  widget->setProperty(kGuidance, note);
  widget->setProperty(kHelpAnchor, helpAnchor);
  widget->setToolTip(note);
  widget->setStatusTip(note);
}

QString GuidanceOf(const QWidget* widget) {
  return widget->property(kGuidance).toString();
}

QString GuidanceAt(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    const QString note = GuidanceOf(w);
    if (!note.isEmpty()) {
      return note;
    }
  }
  return {};
}

QString HelpAnchorOf(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QString anchor = w->property(kHelpAnchor).toString();
    if (!anchor.isEmpty()) {
      return anchor;
    }
  }
  return {};
}

QString NoteAboveGuidance(const QWidget* widget, const QString& note) {
  const QString guidance = GuidanceOf(widget);
  if (note.isEmpty() || guidance.isEmpty()) {
    return note.isEmpty() ? guidance : note;
  }
  return note + QLatin1Char('\n') + guidance;
}

QString QuotedTyped(const QString& typed) {
  const QString text = typed.trimmed();
  if (text.size() <= kQuotedLength) {
    return text;
  }
  // One character less for the ellipsis, and never half of a surrogate pair.
  qsizetype kept = kQuotedLength - 1;
  if (text.at(kept - 1).isHighSurrogate()) {
    --kept;
  }
  return text.left(kept) + QChar(0x2026);
}

void GuideControls(const TemplateForm& form, std::initializer_list<int> ids, const QString& note,
                   const QString& helpAnchor) {
  for (const int id : ids) {
    if (QLabel* label = form.labelBefore(id)) {
      SetGuidance(label, note, helpAnchor);
    }
    if (QWidget* control = form.control(id)) {
      SetGuidance(control, note, helpAnchor);
    }
  }
}

}  // namespace triagon::platform
