// The templates of the forms and grid dialogs: their rows and cells are made from the model's
// tables (the findings' labels, the age bands and chronic conditions, the grids' bands and the
// MOD systems), so they live with the forms, above the model; res/ keeps the templates that are
// plain data. The template numbers (res/resource.h) stay their keys.
#pragma once

#include "res/dialog_template.h"

namespace triagon {

const res::DialogTemplate& ApacheFormTemplate();
const res::DialogTemplate& ModFormTemplate();
const res::DialogTemplate& SofaFormTemplate();
const res::DialogTemplate& AcidBaseTemplate();
const res::DialogTemplate& NeuroTemplate();

}  // namespace triagon
