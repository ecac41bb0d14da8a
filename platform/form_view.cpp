#include "platform/form_view.h"

namespace triagon::platform {

FormView::FormView(const res::DialogTemplate& dialogTemplate, QWidget* parent)
    : QScrollArea(parent), m_form(new TemplateForm(dialogTemplate)) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);  // the form fills a larger pane; its minimum is the template
  setWidget(m_form);
  m_form->setVisibleWidth(viewport()->width());
  setFocusPolicy(Qt::NoFocus);
}

void FormView::resizeEvent(QResizeEvent* event) {
  // Before the scroll area sizes the form: the form's minimum follows from the width.
  m_form->setVisibleWidth(viewport()->width());
  QScrollArea::resizeEvent(event);
}

}  // namespace triagon::platform
