/*
 * Checks the points GetPhysiologyPoints gives for a variable and a value, across the whole number
 * line. Hand-written rows cover the bounds between bands, two arrays give the outermost bands, and
 * the start values take the route a slider takes: value to position and back to value, then to
 * points. Ids outside 1 to 15 must score 0. The tests share no changing state, so they can run in
 * any order.
 */
#include "model/physiology_points.h"

#include <limits>

#include <gtest/gtest.h>

namespace triagon {
namespace {

using V = VariableId;

// A bound belongs to the band above it: heart rate 59.9 gives 5 points, 60 gives 0. In the decimal
// rows the nearest float may fall on either side: 2.3f is just under 2.3 and stays in the lower
// band with 9 points.
TEST(PhysiologyPoints, ValuesOnAndAroundBounds) {
  const struct {
    VariableId id;
    float value;
    float points;
  } cases[] = {
      {V::HeartRate, 40, 5},
      {V::HeartRate, 39.8f, 8},
      {V::HeartRate, 59.9f, 5},
      {V::HeartRate, 60, 0},
      {V::HeartRate, 155, 17},
      {V::MeanArterialPressure, 90, 4},
      {V::MeanArterialPressure, 89.9f, 0},
      {V::MeanArterialPressure, 120, 7},
      {V::Temperature, 36, 0},
      {V::Temperature, 37, 2},
      {V::Temperature, 40, 4},
      {V::Temperature, 33.5f, 13},
      {V::Temperature, 33.4f, 16},
      {V::RespiratoryRate, 14, 0},
      {V::PaO2, 80, 0},
      {V::PaO2, 49.5f, 15},
      {V::PaO2, 50, 5},
      {V::AaPO2, 100, 7},
      {V::AaPO2, 500, 14},
      {V::Haematocrit, 50, 3},
      {V::WhiteCells, 25, 5},
      {V::UrineOutput, 4000, 1},
      {V::UrineOutput, 1999, 4},
      {V::Urea, 8, 2},
      {V::Urea, 20, 12},
      {V::Sodium, 160, 4},
      {V::Sodium, 159.9f, 0},
      {V::Protein, 65, 0},
      {V::Protein, 85, 4},
      {V::Bilirubin, 20, 5},
      {V::Bilirubin, 19.9f, 0},
      // Decimal bounds are doubles: the float nearest decides the band.
      {V::Glucose, 2.3f, 9},
      {V::Glucose, 2.31f, 8},
      {V::Glucose, 3.13f, 0},
      {V::Glucose, 11.1f, 3},
      {V::Glucose, 19.4f, 3},
      {V::Glucose, 19.41f, 5},
      {V::Creatinine, 0.4f, 0},
      {V::Creatinine, 1.2f, 4},
      {V::Creatinine, 1.7f, 7},
      {V::Creatinine, 0.39f, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetPhysiologyPoints(c.id, c.value), c.points)
        << "variable " << static_cast<int>(c.id) << " at " << c.value;
  }
}

// Points at the ends of each slider, which lie in the outermost bands, so values far
// beyond the slider score the same.
TEST(PhysiologyPoints, EndsOfTheSlidersAndFarBeyond) {
  // Both arrays follow the order of VariableIndex, so entry 0 is the heart rate: 8 points at its
  // low end, 17 at its high end. A change in the order of variables must be made here too.
  constexpr float kLowest[] = {8, 23, 20, 17, 15, 0, 3, 19, 3, 15, 0, 3, 11, 0, 9};
  constexpr float kHighest[] = {17, 10, 4, 18, 0, 14, 3, 5, 7, 1, 12, 4, 4, 16, 5};
  const float inf = std::numeric_limits<float>::infinity();
  for (VariableId id : kAllVariables) {
    const int i = VariableIndex(id);
    const PhysiologyVariable& v = GetPhysiologyVariable(id);
    SCOPED_TRACE(v.label);
    EXPECT_EQ(GetPhysiologyPoints(id, v.minValue), kLowest[i]);
    EXPECT_EQ(GetPhysiologyPoints(id, v.maxValue), kHighest[i]);
    // Even -1 is below each slider's start, since the lowest start is 0 for urea; an infinity must
    // find a band as well.
    for (float far : {-1e30f, -inf, -1.0f}) {
      EXPECT_EQ(GetPhysiologyPoints(id, far), kLowest[i]) << far;
    }
    for (float far : {1e30f, inf, 1e6f}) {
      EXPECT_EQ(GetPhysiologyPoints(id, far), kHighest[i]) << far;
    }
  }
}

TEST(PhysiologyPoints, StartAndNominalValuesScoreZero) {
  for (VariableId id : kAllVariables) {
    const PhysiologyVariable& v = GetPhysiologyVariable(id);
    // PositionFromValue drops the fraction, so the value read back from the slider can differ from
    // initialValue. Both must lie in a band of 0 points, or a new form would open with a score.
    const auto start =
        static_cast<float>(ValueFromPosition(id, PositionFromValue(id, v.initialValue)));
    EXPECT_EQ(GetPhysiologyPoints(id, start), 0) << v.label;
    EXPECT_EQ(GetPhysiologyPoints(id, v.initialValue), 0) << v.label;
  }
}

TEST(PhysiologyPoints, UnknownIdsScoreZero) {
  for (int n : {0, 16, -1, 32767}) {
    for (float value : {-100.0f, 0.0f, 1.0f, 39.0f, 1e9f}) {
      EXPECT_EQ(GetPhysiologyPoints(static_cast<VariableId>(n), value), 0) << n;
    }
  }
}

}  // namespace
}  // namespace triagon
