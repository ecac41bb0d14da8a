// A dialog template made into widgets: every control at its place and size in pixels, found
// by its resource number. An icon control shows the application's icon and is named as the
// application (QApplication::windowIcon, applicationDisplayName): whoever starts the
// application sets both.
#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>
#include <utility>

#include "platform/dialog_units.h"
#include "res/colors.h"
#include "res/dialog_template.h"

class QComboBox;
class QLabel;

namespace triagon::platform {

// The narrowest a form's slider gets in a narrow pane, in dialog units: about 140 pixels at
// 100 %, still more than a pixel for each step of a slider of a hundred steps.
inline constexpr int kNarrowestSlider = 80;

class TemplateForm : public QWidget {
  Q_OBJECT

 public:
  explicit TemplateForm(const res::DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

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
  void SetNarrowing(const QList<int>& stretch, int minimum, const QList<int>& blockColumns = {});
  // The narrowest a stretch control gets, in pixels; 0 without narrowing.
  int narrowestStretch() const { return m_stretch.isEmpty() ? 0 : m_minimumStretch; }

  // The entry that a text typed in an editable box names: its index, or -1 where it names
  // none. Without a rule of its own a box takes the entry the text spells out, whatever the
  // case, else the first one it begins (the one completion offers).
  using EntryRule = std::function<int(const QString& typed)>;
  void SetEntryRule(int id, EntryRule rule);

  // The control with resource number `id`, or nullptr.
  QWidget* control(int id) const { return m_controls.value(id, nullptr); }
  template <class T>
  T* control(int id) const {
    return qobject_cast<T*>(control(id));
  }
  // The label that stands just before control `id` in the template, a row's caption; nullptr
  // where the control before it is not a label.
  QLabel* labelBefore(int id) const;

 signals:
  // A push button or radio button with a resource number was clicked.
  void clicked(int id);

 protected:
  // The wheel changes a slider, combo box or list only while it holds the keyboard focus;
  // otherwise it scrolls the pane that holds the form, so scrolling never edits a value.
  // A control that takes the focus shows the focus mark, also after a click.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* createControl(const res::ControlTemplate& control, QWidget* previous);
  // Places the controls for a pane `width` pixels wide, as SetNarrowing says.
  void Arrange(int width);
  // Enter in an editable box, or leaving it: see createControl.
  void SelectTypedEntry(QComboBox* combo);

  const res::DialogTemplate& m_template;
  DialogUnits m_units;
  QHash<int, QWidget*> m_controls;
  // Every control with its template place in pixels, in template order.
  QList<std::pair<QWidget*, QRect>> m_places;
  // Set by SetNarrowing.
  QList<QWidget*> m_stretch;
  int m_minimumStretch = 0;   // pixels
  QList<int> m_blockColumns;  // dialog units
  QHash<const QComboBox*, EntryRule> m_entryRules;
};

// An editable box says in its tooltip, above its guidance, and in the status bar that a typed
// text was not taken: `message`, or nothing more once it is empty.
void NoteRejectedText(QComboBox* combo, const QString& message);

// Paints `widget` and its texts in fixed colours: labels and read-only fields in the text
// colour on the background colour, the widget's own background included. Buttons keep the
// system's face.
void SetFixedColors(QWidget* widget, const res::FixedColors& colors);

}  // namespace triagon::platform
