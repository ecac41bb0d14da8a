#include "shell/scales.h"

#include "forms/apache_form.h"
#include "forms/form_templates.h"
#include "forms/help_texts.h"
#include "forms/mod_form.h"
#include "model/mod_outcome_table.h"
#include "model/outcome_table.h"
#include "report/outcome_lines.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

int RowIndex(std::optional<std::size_t> row) {
  return row ? static_cast<int>(*row) : -1;
}

}  // namespace

const std::array<ScaleDescription, 2> kScaleDescriptions{{
    {res::kApacheScaleName, res::kApacheResultCaption, res::kInterpretationTitle, OutcomeLines,
     [](float total) { return RowIndex(FindOutcomeRow(total)); }, help::kApacheOutcomeText,
     help::Page::Apache, res::ID_APACHE3, res::ID_HELP_APACHE,
     []() -> ScoreForm* { return new ApacheForm; }, ApacheFormTemplate, nullptr, nullptr},
    // The MOD total is a whole number of points.
    {res::kModScaleName, res::kModResultCaption, res::kModInterpretationTitle, ModOutcomeLines,
     [](float total) { return RowIndex(FindModOutcomeRow(static_cast<int>(total))); },
     help::kModOutcomeText, help::Page::Mod, res::ID_MOD, res::ID_HELP_MOD,
     []() -> ScoreForm* { return new ModForm; }, ModFormTemplate,
     [](const PatientRecord& patient, UnitSystem units) { return ModReport(patient.mod, units); },
     [](const PatientRecord& patient) { return static_cast<float>(ScoreMod(patient.mod).total); }},
}};

}  // namespace triagon
