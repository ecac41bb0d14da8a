// A form's named controls, filled once from its template: each member is bound to the control
// its template key names, of the member's type. A key the template lacks, or a control of
// another type, stops the program at once instead of leaving a member null.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>

#include "platform/template_form.h"

namespace triagon::platform {

template <class Control>
void BindControl(const TemplateForm& form, int id, Control*& member) {
  member = form.control<Control>(id);
  if (member == nullptr) {
    qFatal("The template has no control %d of the type its form expects", id);
  }
}

template <class Control, std::size_t N>
void BindControls(const TemplateForm& form, const int (&ids)[N], std::array<Control*, N>& members) {
  for (std::size_t i = 0; i < N; ++i) {
    BindControl(form, ids[i], members[i]);
  }
}

}  // namespace triagon::platform
