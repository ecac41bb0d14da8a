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

}  // namespace triagon
