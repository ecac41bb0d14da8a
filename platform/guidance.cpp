#include "platform/guidance.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWidget>
#include <functional>
#include <utility>

#include "platform/template_form.h"

namespace triagon::platform {
namespace {

constexpr char kGuidance[] = "guidance";
// A line said before the guidance while it holds (SetGuidanceFirstLine).
constexpr char kFirstLine[] = "guidanceFirstLine";
constexpr char kHelpAnchor[] = "helpAnchor";
// On a window: the refusal's note it was last given to show.
constexpr char kRefusalShown[] = "refusalShown";

}  // namespace

namespace {

// Told of a widget whose guidance changed.
std::function<void(const QWidget*)>& GuidanceListener() {
  static std::function<void(const QWidget*)> listener;
  return listener;
}

// The note and the first line above it: on two lines in the tooltip, on one in the status bar.
void ShowGuidance(QWidget* widget) {
  const QString line = widget->property(kFirstLine).toString();
  const QString note = widget->property(kGuidance).toString();
  widget->setToolTip(line.isEmpty() || note.isEmpty() ? line + note
                                                      : line + QLatin1Char('\n') + note);
  widget->setStatusTip(GuidanceOf(widget));
}

}  // namespace

void SetGuidanceListener(std::function<void(const QWidget*)> listener) {
  GuidanceListener() = std::move(listener);
}

void SetGuidance(QWidget* widget, const QString& note, const QString& helpAnchor) {
  widget->setProperty(kGuidance, note);
  widget->setProperty(kHelpAnchor, helpAnchor);
  ShowGuidance(widget);
}

void SetGuidanceFirstLine(QWidget* widget, const QString& line) {
  if (widget->property(kFirstLine).toString() != line) {
    widget->setProperty(kFirstLine, line);
    ShowGuidance(widget);
    if (GuidanceListener()) {
      GuidanceListener()(widget);
    }
  }
}

QString GuidanceOf(const QWidget* widget) {
  const QString line = widget->property(kFirstLine).toString();
  const QString note = widget->property(kGuidance).toString();
  return line.isEmpty() || note.isEmpty() ? line + note : line + QStringLiteral(". ") + note;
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

void ShowRefusal(QWidget* widget, const QString& note) {
  widget->window()->setProperty(kRefusalShown, note);
  // Handed up to the main window's status bar, as a control's status tip is.
  QStatusTipEvent tip(note);
  QCoreApplication::sendEvent(widget, &tip);
}

void TakeBackRefusal(QWidget* widget) {
  QWidget* window = widget->window();
  const QString note = window->property(kRefusalShown).toString();
  if (note.isEmpty()) {
    return;
  }
  window->setProperty(kRefusalShown, QVariant());
  const auto* bar = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (bar != nullptr && bar->currentMessage() == note) {
    QStatusTipEvent clear{QString()};
    QCoreApplication::sendEvent(widget, &clear);
  }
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
