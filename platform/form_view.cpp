#include "platform/form_view.h"

namespace triagon::platform {

FormView::FormView(const res::DialogTemplate& dialogTemplate, QWidget* parent)
    : QScrollArea(parent), m_form(new TemplateForm(dialogTemplate)) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);  // the form fills a larger pane; its minimum is the template
  setWidget(m_form);
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace triagon::platform
