// A dialog template made into widgets: every control at its place and size in pixels, found
// by its resource number. An icon control shows the application's icon and is named as the
// application (QApplication::windowIcon, applicationDisplayName): whoever starts the
// application sets both.
#pragma once

#include <QHash>
#include <QWidget>

#include "platform/dialog_units.h"
#include "res/colors.h"
#include "res/dialog_template.h"

namespace triagon::platform {

class TemplateForm : public QWidget {
  Q_OBJECT

 public:
  explicit TemplateForm(const res::DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

  // The template's size in pixels.
  QSize templateSize() const;

  // The control with resource number `id`, or nullptr.
  QWidget* control(int id) const { return m_controls.value(id, nullptr); }
  template <class T>
  T* control(int id) const {
    return qobject_cast<T*>(control(id));
  }

 signals:
  // A push button or radio button with a resource number was clicked.
  void clicked(int id);

 protected:
  // The wheel changes a slider, combo box or list only while it holds the keyboard focus;
  // otherwise it scrolls the pane that holds the form, so scrolling never edits a value.
  // A control that takes the focus shows the focus mark, also after a click.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* createControl(const res::ControlTemplate& control, QWidget* previous);

  const res::DialogTemplate& m_template;
  DialogUnits m_units;
  QHash<int, QWidget*> m_controls;
};

// Paints `widget` and its texts in fixed colours: labels and read-only fields in the text
// colour on the background colour, the widget's own background included. Buttons keep the
// system's face.
void SetFixedColors(QWidget* widget, const res::FixedColors& colors);

}  // namespace triagon::platform
