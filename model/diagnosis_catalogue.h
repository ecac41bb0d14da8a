// Admission diagnoses in two fixed lists, for patients not operated on and operated on.
// Each entry's weight in percent scales the whole sum; headings (in capitals) weigh 100.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace triagon {

enum class PatientGroup { NonOperated, Operated };

struct DiagnosisEntry {
  std::string_view text;  // UTF-8, as shown
  std::uint32_t weightPercent;
};

// The entries of `group` in display order; entries are identified by position, since one
// text can stand in both lists with different weights. Empty for an unknown group value.
std::span<const DiagnosisEntry> GetDiagnosisList(PatientGroup group);

// The context the texts of `group`'s list are translated in. The postoperative list has its
// own: a heading it shares with the other list names a kind of surgery there ("ДЫХАТЕЛЬНАЯ
// ПАТОЛОГИЯ" is respiratory surgery after an operation, respiratory disease without one).
constexpr const char* DiagnosisTextContext(PatientGroup group) {
  return group == PatientGroup::Operated ? "PostoperativeDiagnoses" : "Diagnoses";
}

}  // namespace triagon
