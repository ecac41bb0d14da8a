// A dialog template made into widgets: every control at its place and size in pixels, found
// by its number in the template. A TemplateLayout places them; a WheelFocusPolicy keeps the
// wheel and the focus mark. An icon control shows the application's icon and is named as the
// application (QApplication::windowIcon, applicationDisplayName), and an editable box that
// refuses a typed text says so in the form's notes (setTypedTextNotes): whoever starts the
// application sets them.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/dialog_units.h"
#include "res/colors.h"
#include "res/dialog_template.h"

class QComboBox;
class QLabel;

namespace triagon::platform {

class TemplateLayout;

// The narrowest a form's slider gets in a narrow pane, in dialog units: about 140 pixels at
// 100 %, still more than a pixel for each step of a slider of a hundred steps.
inline constexpr int kNarrowestSlider = 80;

class TemplateForm : public QWidget {
  Q_OBJECT

 public:
  explicit TemplateForm(const res::DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

  // What an editable box says of a typed text that names none of its entries: `rejected`
  // with the text as %1 and what the box kept as %2, which is `keptEntry` with the entry as
  // %1, or `nothingKept`. The same for every form of the application.
  struct TypedTextNotes {
    QString rejected;
    QString keptEntry;
    QString nothingKept;
  };
  static void setTypedTextNotes(const TypedTextNotes& notes);

  // The contexts a template's texts are translated in, tried in turn: the templates' own and
  // those of the model's texts that templates show. The same for every form.
  static void setTextContexts(const QList<const char*>& contexts);
  // A template's text in the language shown.
  static QString templateText(std::string_view text);
  // Every text the template gives its controls set again in the language shown: labels,
  // buttons, and a box's entries, the one chosen kept. What a form sets itself it sets again.
  void retranslate();

  // The template's size in pixels.
  QSize templateSize() const;

  // Narrow panes. Where the pane that shows the form is narrower than the template, the
  // `stretch` controls, wide ones that end at one right edge, give up width down to `minimum`
  // dialog units each, and every control that starts right of that edge moves left with it,
  // so what stands right of the wide controls stays in view. With `blockColumns`, the left
  // edges in dialog units of columns below the last stretch control, the controls down there
  // form one block per column instead: the blocks keep their order and gaps, and a block that
  // would end beyond the pane goes on a new line under the others, at the left. Where the pane
  // has room for the template, every control keeps its template place; only a pane narrower
  // than the form's narrowest arrangement scrolls sideways.
  void setNarrowing(const QList<int>& stretch, int minimum, const QList<int>& blockColumns = {});
  // The narrowest a stretch control gets, in pixels; 0 without narrowing.
  int narrowestStretch() const;
  // The width of the pane that shows the form, where it scrolls a wider form: the form
  // narrows for it (setNarrowing). Negative: the form's own width.
  void setVisibleWidth(int width);

  // The entry that a text typed in an editable box names: its index, or -1 where it names
  // none. Without a rule of its own a box takes the entry the text spells out, whatever the
  // case, else the first one it begins (the one completion offers).
  using EntryRule = std::function<int(const QString& typed)>;
  void setEntryRule(int id, EntryRule rule);

  // The control with resource number `id`, or nullptr.
  QWidget* control(int id) const { return m_controls.value(id, nullptr); }
  template <class T>
  T* control(int id) const {
    return qobject_cast<T*>(control(id));
  }
  // The label that stands just before control `id` in the template, a row's caption; nullptr
  // where the control before it is not a label.
  QLabel* labelBefore(int id) const;
  // The label before control `id` shows `text` instead of what it shows now, fitted to its box;
  // the controls named by its text for screen readers take the new one. A label that the form
  // sets so is set again after retranslate(), which gives it the template's text.
  void relabel(int id, const QString& text);

 signals:
  // A push button or radio button with a resource number was clicked.
  void clicked(int id);

 private:
  QWidget* createControl(const res::ControlTemplate& control, QWidget* previous);
  // Enter in an editable box, or leaving it: see createControl.
  void selectTypedEntry(QComboBox* combo);
  // The controls whose name for screen readers is a key of `names` take its value.
  void renameControls(const QHash<QString, QString>& names);

  const res::DialogTemplate& m_template;
  DialogUnits m_units;
  TemplateLayout* m_layout;
  QHash<int, QWidget*> m_controls;
  // The label just before each numbered control, or nullptr where none stands there.
  QHash<int, QLabel*> m_labelsBefore;
  QHash<const QComboBox*, EntryRule> m_entryRules;
  // The controls with a text or entries from the template, and their templates.
  QList<std::pair<QWidget*, const res::ControlTemplate*>> m_translated;
};

// An editable box says in its tooltip, above its guidance, and in the status bar that a typed
// text was not taken: `message`, or nothing more once it is empty.
void NoteRejectedText(QComboBox* combo, const QString& message);

// Paints `widget` and its texts in fixed colours: labels and read-only fields in the text
// colour on the background colour, the widget's own background included. Buttons keep the
// system's face.
void SetFixedColors(QWidget* widget, const res::FixedColors& colors);

}  // namespace triagon::platform
