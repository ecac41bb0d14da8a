// The one table of conversion factors, against the molar masses and the clinical rules of
// thumb the laboratories use.
#include "model/lab_units.h"

#include <gtest/gtest.h>

namespace triagon {
namespace {

TEST(LabUnits, FactorsAsTheLaboratoriesWriteThem) {
  const struct {
    VariableId id;
    double si;
    double conventional;
    UnitSystem kept;
    // Conventional units per SI unit from the molar mass: mg/dl per µmol/l is M / 10,000,
    // mg/dl per mmol/l is M / 10; for urea the two nitrogens of a mole (28.014 g).
    double fromMolarMass;
  } cases[] = {
      {VariableId::Creatinine, 88.4, 1, UnitSystem::Conventional, 113.12 / 10000},
      {VariableId::Urea, 1, 2.8, UnitSystem::Si, 28.014 / 10},
      {VariableId::Protein, 10, 1, UnitSystem::Si, 0.1},
      {VariableId::Bilirubin, 17.1, 1, UnitSystem::Si, 584.66 / 10000},
      {VariableId::Glucose, 0.0555, 1, UnitSystem::Si, 180.16 / 10},
  };
  for (const auto& c : cases) {
    const std::optional<LabUnitFactor> factor = FindLabUnitFactor(c.id);
    ASSERT_TRUE(factor) << static_cast<int>(c.id);
    EXPECT_EQ(factor->si, c.si);
    EXPECT_EQ(factor->conventional, c.conventional);
    EXPECT_EQ(factor->kept, c.kept);
    // The written factors are the molar masses' to three significant digits.
    EXPECT_NEAR(c.conventional / c.si, c.fromMolarMass, 0.001 * c.fromMolarMass)
        << static_cast<int>(c.id);
  }
  EXPECT_EQ(std::size(kLabUnitFactors), std::size(cases));
  for (const VariableId id : {VariableId::HeartRate, VariableId::Haematocrit,
                              VariableId::WhiteCells, VariableId::Sodium}) {
    EXPECT_FALSE(FindLabUnitFactor(id));
  }
}

// The number written per unit of the scale: 1 where the system is the finding's own.
TEST(LabUnits, ShownPerKept) {
  const struct {
    VariableId id;
    double si;
    double conventional;
  } cases[] = {
      {VariableId::Creatinine, 88.4, 1},    {VariableId::Urea, 1, 2.8},
      {VariableId::Protein, 1, 0.1},        {VariableId::Bilirubin, 1, 1 / 17.1},
      {VariableId::Glucose, 1, 1 / 0.0555}, {VariableId::Sodium, 1, 1},
      {static_cast<VariableId>(0), 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownPerKept(c.id, UnitSystem::Si), c.si) << static_cast<int>(c.id);
    EXPECT_EQ(ShownPerKept(c.id, UnitSystem::Conventional), c.conventional)
        << static_cast<int>(c.id);
  }
}

}  // namespace
}  // namespace triagon
