/*
 * Defines three dialogs as compile-time constants and finds them by number. Each template holds a
 * span over its own control array, so the arrays stand at namespace scope, where they live as long
 * as the templates. FindDialogTemplate can reach a template only through kTemplates.
 * GetDialogTemplate builds on it and puts kEmpty in place of a null result.
 */
#include <array>

#include "model/translatable.h"
#include "res/dialog_template.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon::res {
namespace {

using K = ControlKind;

// Two headers each define this number. The build stops if they drift apart, since the templates
// write one and ControlTemplate documents the other.
static_assert(IDC_STATIC == kNoControlId, "the templates' unaddressed controls");

// The About box.
constexpr std::array<ControlTemplate, 3> kAboutControls{{
    {K::Icon, IDC_STATIC, "", 11, 17, 20, 20, kNoStyle},
    {K::Static, IDC_STATIC, TRIAGON_TR_NOOP("Templates", "Triagon Версия 1.0"), 40, 10, 119, 8,
     kNoPrefix},
    {K::PushButton, IDOK, "OK", 90, 107, 50, 14, kDefPushButton | kTabStop},
}};
constexpr DialogTemplate kAbout{IDD_ABOUTBOX,
                                231,
                                136,
                                "MS Sans Serif",
                                8,
                                kCaption | kSysMenu | kModalFrame,
                                TRIAGON_TR_NOOP("Templates", "О программе \"Triagon\""),
                                kAboutControls};

// The result bar.
constexpr std::array<ControlTemplate, 3> kResultControls{{
    {K::Static, IDC_SCALE_CAPTION, kApacheResultCaption, 7, 3, 35, 8, kCenterVertically | kGroup},
    {K::Edit, IDC_SCORE, "", 47, 3, 48, 12, kReadOnly},
    {K::PushButton, IDC_INTERPRETATION, TRIAGON_TR_NOOP("Templates", "Интерпретация"), 338, 3, 55,
     11, kDefPushButton | kFlat | kTabStop},
}};
constexpr DialogTemplate kResult{IDD_RESULT_FORM, 399, 17, "Times New Roman", 14, kChild, "",
                                 kResultControls};

// The interpretation dialog: thirteen lines, 1200 + n at y = 11 n, touching each other.
constexpr auto kInterpretationControls = [] {
  std::array<ControlTemplate, 13> lines{};
  for (int n = 1; n <= 13; ++n) {
    lines[n - 1] = {K::Static, IDC_LINE_FIRST + n - 1, "Static", 15, 11 * n, 287, 11, kGroup};
  }
  return lines;
}();
// The last line ends at 143 + 11 = 154, so a height of 164 leaves 10 units below it. More lines
// need a larger cy.
constexpr DialogTemplate kInterpretation{
    IDD_INTERPRETATION,     314, 164, "MS Sans Serif", 12, kCaption | kModalFrame, "",
    kInterpretationControls};

constexpr std::array<const DialogTemplate*, 3> kTemplates{&kAbout, &kResult, &kInterpretation};

constexpr DialogTemplate kEmpty{0, 0, 0, "MS Sans Serif", 8, kChild, "", {}};

}  // namespace

// The reference is to static data and stays valid for the whole run. A caller that must tell a
// missing template from a real one uses FindDialogTemplate.
const DialogTemplate& GetDialogTemplate(int id) {
  const DialogTemplate* t = FindDialogTemplate(id);
  return t != nullptr ? *t : kEmpty;
}

const DialogTemplate* FindDialogTemplate(int id) {
  for (const DialogTemplate* t : kTemplates) {
    if (t->id == id) {
      return t;
    }
  }
  return nullptr;
}

}  // namespace triagon::res
