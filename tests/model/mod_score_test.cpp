// The MOD score: the bands of every organ system, the rounding of the derived values at their
// edges, the Glasgow sum, the outcome table and inputs that no slider gives.
#include "model/mod_score.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "model/mod_outcome_table.h"

namespace triagon {
namespace {

using S = ModSystem;
using I = ModInput;

// Returns a reference, so the tests set an input by assigning to the call. The enumerator's number
// is the index into the array, so the order of ModInput must match the order of `values`.
double& Value(ModSheet& sheet, ModInput input) {
  return sheet.values[static_cast<std::size_t>(input)];
}
int Points(const ModScore& score, ModSystem system) {
  return score.points[static_cast<std::size_t>(system)];
}

// Every band edge of every system from both sides, as the value shown.
struct EdgeCase {
  // `shown` is in the unit each system is banded by: whole P/F ratio, µmol/l, thousands of
  // platelets, the Glasgow sum, and tenths for the cardiovascular product, so 101 there means
  // 10.1.
  ModSystem system;
  int shown;
  int points;
};
// Renal, hepatic and cardiovascular points rise with the value; respiratory, haematological and
// neurological points rise as it falls. Each pair of neighbouring rows with different points in
// one system marks a band edge.
constexpr EdgeCase kEdges[] = {
    {S::Respiratory, 301, 0},    {S::Respiratory, 300, 1},    {S::Respiratory, 226, 1},
    {S::Respiratory, 225, 2},    {S::Respiratory, 151, 2},    {S::Respiratory, 150, 3},
    {S::Respiratory, 76, 3},     {S::Respiratory, 75, 4},     {S::Renal, 100, 0},
    {S::Renal, 101, 1},          {S::Renal, 200, 1},          {S::Renal, 201, 2},
    {S::Renal, 350, 2},          {S::Renal, 351, 3},          {S::Renal, 500, 3},
    {S::Renal, 501, 4},          {S::Hepatic, 20, 0},         {S::Hepatic, 21, 1},
    {S::Hepatic, 60, 1},         {S::Hepatic, 61, 2},         {S::Hepatic, 120, 2},
    {S::Hepatic, 121, 3},        {S::Hepatic, 240, 3},        {S::Hepatic, 241, 4},
    {S::Cardiovascular, 100, 0}, {S::Cardiovascular, 101, 1}, {S::Cardiovascular, 150, 1},
    {S::Cardiovascular, 151, 2}, {S::Cardiovascular, 200, 2}, {S::Cardiovascular, 201, 3},
    {S::Cardiovascular, 300, 3}, {S::Cardiovascular, 301, 4}, {S::Haematological, 121, 0},
    {S::Haematological, 120, 1}, {S::Haematological, 81, 1},  {S::Haematological, 80, 2},
    {S::Haematological, 51, 2},  {S::Haematological, 50, 3},  {S::Haematological, 21, 3},
    {S::Haematological, 20, 4},  {S::Neurological, 15, 0},    {S::Neurological, 14, 1},
    {S::Neurological, 13, 1},    {S::Neurological, 12, 2},    {S::Neurological, 10, 2},
    {S::Neurological, 9, 3},     {S::Neurological, 7, 3},     {S::Neurological, 6, 4},
    {S::Neurological, 3, 4},
};

// A healthy sheet whose `system` shows `shown` through slider values: P/F with FiO2 100 %,
// the heart-rate product with MAP 100, the Glasgow score from its three components.
ModSheet SheetShowing(ModSystem system, int shown) {
  // Starting from the healthy sheet keeps the other five systems at 0 points, so the total later
  // equals the points of `system` alone.
  ModSheet sheet = StartModSheet();
  switch (system) {
    case S::Respiratory:
      // The ratio is PaO2 x 100 / FiO2 in percent, so at 100 % it equals PaO2 and no rounding
      // comes in.
      Value(sheet, I::PaO2) = shown;
      Value(sheet, I::FiO2) = 100;
      break;
    case S::Renal:
      Value(sheet, I::Creatinine) = shown;
      break;
    case S::Hepatic:
      Value(sheet, I::Bilirubin) = shown;
      break;
    // The product in tenths is 10 x HR x CVP / MAP; with MAP 100, HR x CVP must equal 10 x shown.
    // The loop takes the smallest CVP that divides this exactly and leaves a heart rate of 20 to
    // 220. For 101 the product is 1010: CVP 2 would need a rate of 505, CVP 5 gives 202 and is
    // taken. If no pair fitted, the start values would stay and the caller's check of the shown
    // value would fail.
    case S::Cardiovascular:
      Value(sheet, I::MeanArterialPressure) = 100;
      for (int cvp = 1; cvp <= 30; ++cvp) {
        if ((10 * shown) % cvp == 0 && (10 * shown) / cvp >= 20 && (10 * shown) / cvp <= 220) {
          Value(sheet, I::CentralVenousPressure) = cvp;
          Value(sheet, I::HeartRate) = (10 * shown) / cvp;
          break;
        }
      }
      break;
    case S::Haematological:
      Value(sheet, I::Platelets) = shown;
      break;
    case S::Neurological:
      // Motor takes as much as it can while leaving 1 each for the other two, verbal then leaves 1
      // for the eyes, and the eyes get the rest. 9 becomes 6 + 2 + 1, 13 becomes 6 + 5 + 2. This
      // holds for sums from 3 to 15, the range of the table.
      sheet.motorResponse = std::min(6, shown - 2);
      sheet.verbalResponse = std::min(5, shown - sheet.motorResponse - 1);
      sheet.eyeOpening = shown - sheet.motorResponse - sheet.verbalResponse;
      break;
  }
  return sheet;
}

// Calls the banding directly with the shown value, so a failure here lies in the bands and not in
// the rounding or the range handling of ComputeModScore.
TEST(ModSystemPoints, EveryBandEdgeFromBothSides) {
  for (const EdgeCase& c : kEdges) {
    EXPECT_EQ(ModSystemPoints(c.system, c.shown), c.points)
        << kModSystemNames[static_cast<std::size_t>(c.system)] << " " << c.shown;
  }
  // Numbers just outside the six systems score 0, whatever the value.
  EXPECT_EQ(ModSystemPoints(static_cast<ModSystem>(6), 1000), 0);
  EXPECT_EQ(ModSystemPoints(static_cast<ModSystem>(-1), 0), 0);
}

// The same edges reached by slider values: every edge lies on the sliders' scales, nothing
// is held to a range, and the other systems stay at 0.
TEST(ComputeModScore, EveryBandEdgeThroughTheSliders) {
  for (const EdgeCase& c : kEdges) {
    const ModSheet sheet = SheetShowing(c.system, c.shown);
    const ModScore score = ComputeModScore(sheet);
    const std::string what = std::string(kModSystemNames[static_cast<std::size_t>(c.system)]) +
                             " " + std::to_string(c.shown);
    // `score.values` holds the inputs after rounding and holding to range; equality with the sheet
    // proves that the edge was reached without either changing a value.
    for (int i = 0; i < kModInputCount; ++i) {
      EXPECT_EQ(score.values[static_cast<std::size_t>(i)],
                sheet.values[static_cast<std::size_t>(i)])
          << what << ": input " << i << " is off its slider";
    }
    // Listed in the order of ModSystem, since the system's number picks the entry. The indices 2,
    // 3 and 7 are creatinine, bilirubin and platelets.
    const int shown[] = {score.pfRatio,   score.values[2], score.values[3],
                         score.parTenths, score.values[7], score.glasgow};
    EXPECT_EQ(shown[static_cast<std::size_t>(c.system)], c.shown) << what;
    // The system's own points and the total must both equal the expected points; together they
    // show that no other system added any.
    EXPECT_EQ(Points(score, c.system), c.points) << what;
    EXPECT_EQ(score.total, c.points) << what;
  }
}

// P/F is shown whole and banded as shown: 300.4 is 300 (1 point), 300.5 is 301 (0 points).
TEST(ComputeModScore, PfRatioRoundedAtTheEdges) {
  // FiO2 is in percent. 149 / 99 % is 150.51: shown as 151, it scores 2, although the unrounded
  // ratio lies below 151.
  const struct {
    int pao2, fio2;
    const char* text;
    int points;
  } cases[] = {
      {40, 53, "75", 4},    {37, 49, "76", 3},                        // 75.47, 75.51
      {150, 100, "150", 3}, {149, 99, "151", 2},                      // 150.0, 150.51
      {115, 51, "225", 2},  {221, 98, "226", 1},                      // 225.49, 225.51
      {300, 100, "300", 1}, {301, 100, "301", 0}, {31, 40, "78", 3},  // 77.5: a half goes up
      {95, 21, "452", 0},   {30, 100, "30", 4},   {600, 21, "2857", 0},
  };
  for (const auto& c : cases) {
    ModSheet sheet = StartModSheet();
    Value(sheet, I::PaO2) = c.pao2;
    Value(sheet, I::FiO2) = c.fio2;
    const ModScore score = ComputeModScore(sheet);
    EXPECT_EQ(FormatPfRatio(score.pfRatio), c.text) << c.pao2 << " / " << c.fio2;
    EXPECT_EQ(Points(score, S::Respiratory), c.points) << c.pao2 << " / " << c.fio2;
  }
}

// HR x CVP / MAP is shown in tenths and banded as shown; an exact half goes up also where
// the double nearest it lies below (10.35, 3.15).
TEST(ComputeModScore, PressureAdjustedHeartRateRoundedAtTheEdges) {
  // 67 x 6 / 40 is exactly 10.05: it goes up to 10.1 and scores 1, while 62 x 29 / 179 = 10.045
  // stays at 10.0 and scores 0.
  const struct {
    int hr, cvp, map;
    const char* text;
    int points;
  } cases[] = {
      {62, 29, 179, "10.0", 0},  {109, 13, 141, "10.0", 0},  // 10.045, 10.0496
      {67, 6, 40, "10.1", 1},                                // 10.05
      {76, 20, 101, "15.0", 1},  {43, 14, 40, "15.1", 2},    // 15.0495, 15.05
      {75, 27, 101, "20.0", 2},  {66, 24, 79, "20.1", 3},    // 20.0495, 20.0506
      {202, 18, 121, "30.0", 3}, {149, 24, 119, "30.1", 4},  // 30.0496, 30.0504
      {69, 6, 40, "10.4", 1},    {21, 6, 40, "3.2", 0},      // 10.35, 3.15
      {70, 5, 85, "4.1", 0},     {220, 0, 30, "0.0", 0},    {220, 30, 30, "220.0", 4},
  };
  for (const auto& c : cases) {
    ModSheet sheet = StartModSheet();
    Value(sheet, I::HeartRate) = c.hr;
    Value(sheet, I::CentralVenousPressure) = c.cvp;
    Value(sheet, I::MeanArterialPressure) = c.map;
    const ModScore score = ComputeModScore(sheet);
    EXPECT_EQ(FormatPar(score.parTenths), c.text) << c.hr << " x " << c.cvp << " / " << c.map;
    EXPECT_EQ(Points(score, S::Cardiovascular), c.points)
        << c.hr << " x " << c.cvp << " / " << c.map;
  }
}

// Goes through all 120 combinations. The points are compared with ModSystemPoints for the same
// sum, so this test covers the adding and leaves the bands to the edge tests.
TEST(ComputeModScore, GlasgowSum) {
  for (int eye = 1; eye <= 4; ++eye) {
    for (int verbal = 1; verbal <= 5; ++verbal) {
      for (int motor = 1; motor <= 6; ++motor) {
        ModSheet sheet = StartModSheet();
        sheet.eyeOpening = eye;
        sheet.verbalResponse = verbal;
        sheet.motorResponse = motor;
        const ModScore score = ComputeModScore(sheet);
        ASSERT_EQ(score.glasgow, eye + verbal + motor) << eye << verbal << motor;
        ASSERT_EQ(Points(score, S::Neurological),
                  ModSystemPoints(S::Neurological, eye + verbal + motor));
      }
    }
  }
  // The choice lists: best first, scores counting down to 1.
  const int counts[] = {4, 5, 6};
  // The components come in the order eye, verbal, motor. The count is asserted first because it
  // bounds the inner loop; for verbal, choice 0 must score 5 and choice 4 must score 1.
  for (int c = 0; c < kGlasgowComponentCount; ++c) {
    const GlasgowComponent& component = kGlasgowComponents[static_cast<std::size_t>(c)];
    ASSERT_EQ(component.count, counts[c]);
    for (int k = 0; k < component.count; ++k) {
      EXPECT_EQ(component.choices[static_cast<std::size_t>(k)].score, counts[c] - k);
    }
  }
}

// The derived texts follow from the start values: 95 x 100 / 21 = 452.4 is shown as 452, and 70 x
// 5 / 85 = 4.12 as 4.1.
TEST(ComputeModScore, HealthyStartAndWorst) {
  const ModScore start = ComputeModScore(StartModSheet());
  EXPECT_EQ(start.total, 0);
  EXPECT_EQ(start.glasgow, 15);
  EXPECT_EQ(FormatPfRatio(start.pfRatio), "452");
  EXPECT_EQ(FormatPar(start.parTenths), "4.1");
  const char* texts[] = {"95 мм рт. ст.", "21 %",         "80 мкмоль/л",   "10 мкмоль/л",
                         "70 уд./мин.",   "5 мм рт. ст.", "85 мм рт. ст.", "250 тыс./мкл"};
  for (int i = 0; i < kModInputCount; ++i) {
    EXPECT_EQ(FormatModValue(static_cast<ModInput>(i), start.values[static_cast<std::size_t>(i)]),
              texts[i]);
  }

  ModSheet worst;
  // Filled by position in the order of ModInput: PaO2, FiO2, creatinine, bilirubin, heart rate,
  // CVP, MAP, platelets. PaO2, MAP and platelets are worst at the low end, the others at the high
  // end. The ratio becomes 30 and the product 220 x 30 / 30 = 220.0.
  worst.values = {30, 100, 1000, 500, 220, 30, 30, 5};
  worst.eyeOpening = worst.verbalResponse = worst.motorResponse = 1;
  const ModScore score = ComputeModScore(worst);
  EXPECT_EQ(score.total, kModMaxTotal);
  for (int points : score.points) {
    EXPECT_EQ(points, 4);
  }
}

// Values no slider gives are scored as the slider would show them: rounded to whole units,
// held to its range; not a number is not measured, that is healthy.
TEST(ComputeModScore, InputsNoSliderGives) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // `scored` is the whole number left after rounding and holding to range. FiO2 0.5 is taken as
  // half a percent, not as a fraction, and becomes 21. Creatinine 100.5 becomes 101, which moves
  // it from 0 points to 1. NaN gives the input's start value.
  const struct {
    ModInput input;
    double value;
    int scored;
  } cases[] = {
      {I::MeanArterialPressure, 0, 30},
      {I::MeanArterialPressure, -5, 30},
      {I::FiO2, 0, 21},
      {I::FiO2, 0.5, 21},
      {I::Creatinine, 5000, 1000},
      {I::Creatinine, 100.4, 100},
      {I::Creatinine, 100.5, 101},
      {I::Platelets, -kInf, 5},
      {I::Platelets, kInf, 500},
      {I::PaO2, 1e300, 600},
      {I::CentralVenousPressure, -0.4, 0},
      {I::HeartRate, kNaN, 70},
      {I::PaO2, kNaN, 95},
      {I::FiO2, kNaN, 21},
      {I::MeanArterialPressure, kNaN, 85},
      {I::Platelets, -kNaN, 250},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ModInputValue(c.input, c.value), c.scored)
        << static_cast<int>(c.input) << " at " << c.value;
  }
  // An input number outside the enumeration gives 0 as a value and an empty text.
  EXPECT_EQ(ModInputValue(static_cast<ModInput>(kModInputCount), 50), 0);
  EXPECT_EQ(FormatModValue(static_cast<ModInput>(-1), 50), "");

  // Every input NaN: the healthy total. MAP and FiO2 of 0 give a defined, finite result.
  ModSheet sheet;
  // The Glasgow components are left at the defaults of ModSheet, so the total of 0 also shows that
  // those defaults score no points.
  sheet.values.fill(kNaN);
  EXPECT_EQ(ComputeModScore(sheet).total, 0);
  sheet = StartModSheet();
  // MAP 0 is held to 30 before the division and FiO2 0 to 21, so neither divides by zero. The
  // product of 11.7 lies in the band 10.1 to 15.0 and gives the single point of the total.
  Value(sheet, I::MeanArterialPressure) = 0;
  Value(sheet, I::FiO2) = 0;
  const ModScore score = ComputeModScore(sheet);
  EXPECT_EQ(FormatPar(score.parTenths), "11.7");  // 70 x 5 / 30
  EXPECT_EQ(FormatPfRatio(score.pfRatio), "452");
  EXPECT_EQ(score.total, 1);

  // Glasgow components are held to their ranges.
  sheet = StartModSheet();
  sheet.eyeOpening = 0;
  sheet.verbalResponse = 9;
  sheet.motorResponse = -3;
  EXPECT_EQ(ComputeModScore(sheet).glasgow, 1 + 5 + 1);
}

// Every measured band edge is a slider position, with the positions on both sides of it.
TEST(ModInputScales, EveryMeasuredEdgeIsASliderPosition) {
  // Only the inputs banded directly are listed; the other systems are scored on derived values.
  // Each edge is the last whole value of its band.
  const struct {
    ModInput input;
    int edges[4];
  } cases[] = {{I::Creatinine, {100, 200, 350, 500}},
               {I::Bilirubin, {20, 60, 120, 240}},
               {I::Platelets, {20, 50, 80, 120}}};
  for (const auto& c : cases) {
    const ModInputScale& scale = GetModInputScale(c.input);
    for (int edge : c.edges) {
      // The comparison is strict: with an edge at the very end of a scale, the slider could not
      // reach the band beyond it.
      EXPECT_LT(scale.minValue, edge) << scale.label;
      EXPECT_GT(scale.maxValue, edge) << scale.label;
    }
  }
  for (int i = 0; i < kModInputCount; ++i) {
    const ModInputScale& scale = GetModInputScale(static_cast<ModInput>(i));
    EXPECT_LE(scale.minValue, scale.normalLow) << scale.label;
    EXPECT_LE(scale.normalLow, scale.normalHigh) << scale.label;
    EXPECT_LE(scale.normalHigh, scale.maxValue) << scale.label;
    // The start value may lie on the end of the scale, as FiO2 does with 21.
    EXPECT_LE(scale.minValue, scale.startValue) << scale.label;
    EXPECT_LE(scale.startValue, scale.maxValue) << scale.label;
  }
}

TEST(ModOutcomeTable, RowsCoverEveryTotalWithThePublishedFigures) {
  // Mortalities are in percent, with a low and a high figure for intensive care that are equal
  // where the row has a single figure; the stay is in days.
  const struct {
    int low, high, icuLow, icuHigh, hospital, stay;
  } expected[] = {
      {0, 0, 0, 0, 0, 2},         {1, 4, 1, 2, 7, 3},       {5, 8, 3, 5, 16, 6},
      {9, 12, 25, 25, 50, 10},    {13, 16, 50, 50, 70, 17}, {17, 20, 75, 75, 82, 21},
      {21, 24, 100, 100, 100, 0},
  };
  // `next` is the total the following row must begin with, which rules out gaps and overlaps: the
  // row 1 to 4 sets it to 5.
  int next = 0;
  for (std::size_t i = 0; i < ModOutcomeTable.size(); ++i) {
    const ModOutcomeRow& row = ModOutcomeTable[i];
    const auto& e = expected[i];
    EXPECT_EQ(row.lowTotal, next) << i;
    next = row.highTotal + 1;
    EXPECT_EQ(row.lowTotal, e.low) << i;
    EXPECT_EQ(row.highTotal, e.high) << i;
    EXPECT_EQ(row.icuMortalityLow, e.icuLow) << i;
    EXPECT_EQ(row.icuMortalityHigh, e.icuHigh) << i;
    EXPECT_EQ(row.hospitalMortality, e.hospital) << i;
    EXPECT_EQ(row.icuStayDays, e.stay) << i;
  }
  // After the last row, 21 to 24, `next` is 25; a table ending early would leave it lower.
  EXPECT_EQ(next, kModMaxTotal + 1);
}

}  // namespace
}  // namespace triagon
