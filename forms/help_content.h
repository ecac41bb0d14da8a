// The guidance's texts, made from the model's tables and the texts in forms/help_texts.h: each
// finding's one-line note and its place in the help, and the help window's pages as HTML,
// with the current patient's band marked in every table and the total worked through. A
// place is an anchor name; its prefix names the page ("apache-...", "mod-...", "sofa-...").
#pragma once

#include <QString>
#include <optional>

#include "model/lab_units.h"
#include "model/mod_score.h"
#include "model/patient_record.h"
#include "model/physiology_variables.h"
#include "model/sofa_score.h"

namespace triagon::help {

enum class Page { Apache, Mod, Sofa };

// The anchor at a page's start ("apache", "mod", "sofa").
QString PageAnchor(Page page);
// The page that holds `anchor`, none for an anchor of no page.
std::optional<Page> PageOf(const QString& anchor);

// The places of the findings.
QString Anchor(VariableId id);
QString Anchor(ModInput input);
QString Anchor(ModSystem system);
QString Anchor(SofaInput input);
QString Anchor(SofaSystem system);
inline const QString kAcidBaseAnchor = QStringLiteral("apache-acidbase");
inline const QString kNeuroAnchor = QStringLiteral("apache-neuro");
inline const QString kAgeAnchor = QStringLiteral("apache-age");
inline const QString kChronicAnchor = QStringLiteral("apache-chronic");
inline const QString kDiagnosisAnchor = QStringLiteral("apache-diagnosis");
inline const QString kGlasgowAnchor = QStringLiteral("mod-glasgow");
inline const QString kSofaGlasgowAnchor = QStringLiteral("sofa-glasgow");
inline const QString kSofaSupportAnchor = QStringLiteral("sofa-support");

// One line: what the finding is, its unit in `units` and which value to take.
QString FindingNote(VariableId id, UnitSystem units = UnitSystem::Si);
QString FindingNote(ModInput input, UnitSystem units = UnitSystem::Si);
QString FindingNote(SofaInput input, UnitSystem units = UnitSystem::Si);
// A finding chosen on a grid or a list, a derived MOD value or a Glasgow component
// (`label`, what it is, the rule).
QString ChoiceNote(std::string_view label, std::string_view name, std::string_view rule);

// The page as HTML for `patient`, its laboratory findings in `units`.
QString PageHtml(Page page, const PatientRecord& patient, UnitSystem units = UnitSystem::Si);

}  // namespace triagon::help
