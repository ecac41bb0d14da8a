// A pane that holds a template's controls at their template places, with scroll bars when
// the pane is smaller than the template.
#pragma once

#include <QScrollArea>

#include "platform/template_form.h"

namespace triagon::platform {

class FormView : public QScrollArea {
  Q_OBJECT

 public:
  FormView(const res::DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

  TemplateForm* form() const { return m_form; }

 protected:
  // The viewport's new size: the form narrows for the width in view.
  void resizeEvent(QResizeEvent* event) override;

 private:
  TemplateForm* m_form;
};

}  // namespace triagon::platform
