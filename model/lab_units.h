// The two systems of units the laboratory findings are shown and typed in, and the one table
// that converts between them. The scales keep their own units whatever the system: the points
// never change with it, only the numbers written and read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/physiology_variables.h"

namespace triagon {

enum class UnitSystem : std::int8_t {
  Si,            // mmol/l, µmol/l, g/l: the units the program has always shown
  Conventional,  // mg/dl and g/dl; urea as blood urea nitrogen
};

// A laboratory finding whose number differs between the systems: `si` of its SI unit are
// `conventional` of its conventional one. Each pair is written as the laboratories write it,
// so each is exact as written and the conversion divides by one of them once.
struct LabUnitFactor {
  VariableId id;
  double si;
  double conventional;
  // The unit the finding's bands are kept in: creatinine's are in mg/dl, the others' in SI.
  UnitSystem kept;
};

// The other laboratory findings (haematocrit, white cells, sodium) read the same in both.
inline constexpr std::array<LabUnitFactor, 5> kLabUnitFactors{{
    // Creatinine, 113.12 g/mol: 1 mg/dl = 10 mg/l / 113.12 g/mol = 88.40 µmol/l.
    {VariableId::Creatinine, 88.4, 1, UnitSystem::Conventional},
    // Urea, 60.06 g/mol, shown as blood urea nitrogen: each mole holds two of nitrogen,
    // 28.02 g, so 1 mmol/l of urea is 28.02 mg/l = 2.802 mg/dl of nitrogen, written 2.8.
    {VariableId::Urea, 1, 2.8, UnitSystem::Si},
    // Protein: 1 g/dl = 10 g/l.
    {VariableId::Protein, 10, 1, UnitSystem::Si},
    // Bilirubin, 584.66 g/mol: 1 mg/dl = 10 mg/l / 584.66 g/mol = 17.10 µmol/l.
    {VariableId::Bilirubin, 17.1, 1, UnitSystem::Si},
    // Glucose, 180.16 g/mol: 1 mg/dl = 10 mg/l / 180.16 g/mol = 0.05551 mmol/l, written 0.0555.
    {VariableId::Glucose, 0.0555, 1, UnitSystem::Si},
}};

// The factor of finding `id` in the table; none for a finding that reads the same in both
// systems.
constexpr std::optional<LabUnitFactor> FindLabUnitFactor(VariableId id) {
  for (const LabUnitFactor& factor : kLabUnitFactors) {
    if (factor.id == id) {
      return factor;
    }
  }
  return std::nullopt;
}

// The number that finding `id` is written with in `system` for one unit of the scale it is
// kept in: 88.4 for creatinine in SI (kept in mg/dl), 2.8 for urea in conventional units,
// 1 where the system is the finding's own or the finding reads the same in both.
constexpr double ShownPerKept(VariableId id, UnitSystem system) {
  const std::optional<LabUnitFactor> factor = FindLabUnitFactor(id);
  if (!factor || factor->kept == system) {
    return 1.0;
  }
  return system == UnitSystem::Si ? factor->si / factor->conventional
                                  : factor->conventional / factor->si;
}

}  // namespace triagon
