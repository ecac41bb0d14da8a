#include "model/score_sheet.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "model/age_chronic_health.h"
#include "model/number_text.h"
#include "model/physiology_points.h"

namespace triagon {
namespace {

// A sheet with every slider at its start (0 physiology points) and `sum` in the acid-base
// field, which reaches any whole sum before the diagnosis step.
ScoreSheet SheetWithSum(int sum) {
  ScoreSheet sheet = StartScoreSheet();
  sheet.acidBasePoints = static_cast<std::int16_t>(sum);
  return sheet;
}

TEST(ComputeTotalScore, StartSheetScoresZero) {
  const ScoreSheet sheet = StartScoreSheet();
  const std::int32_t expected[] = {28, 45, 45, 27, 80, 0, 37, 23, 33, 47, 37, 58, 64, 6, 13};
  for (int i = 0; i < kVariableCount; ++i) {
    EXPECT_EQ(sheet.sliderPositions[i], expected[i]) << "variable " << i + 1;
  }
  EXPECT_EQ(ComputeTotalScore(sheet), 0.0f);
  EXPECT_EQ(FormatScore(ComputeTotalScore(sheet)), "0");
}

TEST(ComputeTotalScore, DiagnosisWeightWorkedResults) {
  const struct {
    int sum;
    std::uint32_t weight;
    double stored;  // the exact single-precision result
    const char* text;
  } cases[] = {
      {57, 120, 68.40000152587890625, "68.4"},
      {57, 133, 75.80999755859375, "75.81"},
      {64, 120, 76.8000030517578125, "76.8"},
      {173, 121, 209.3300018310546875, "209.33"},
      {291, 178, 517.97998046875, "517.98"},
      {250, 156, 390, "390"},
      {57, 100, 57, "57"},
      {0, 178, 0, "0"},
  };
  for (const auto& c : cases) {
    ScoreSheet sheet = SheetWithSum(c.sum);
    sheet.diagnosisWeightPercent = c.weight;
    const float total = ComputeTotalScore(sheet);
    EXPECT_EQ(static_cast<double>(total), c.stored) << c.sum << " x " << c.weight;
    EXPECT_EQ(FormatScore(total), c.text) << c.sum << " x " << c.weight;
  }
}

TEST(ComputeTotalScore, NoDiagnosisAndWeight100LeaveEverySumUnchanged) {
  for (int sum = 0; sum <= 1000; ++sum) {
    ScoreSheet sheet = SheetWithSum(sum);
    ASSERT_EQ(ComputeTotalScore(sheet), static_cast<float>(sum));
    sheet.diagnosisWeightPercent = 100;
    ASSERT_EQ(ComputeTotalScore(sheet), static_cast<float>(sum));
  }
}

// 17 physiology points (pulse 170), "> 84 лет" (24) and "СПИД" (23) make 64; the weight
// scales the whole sum once, after every addition.
TEST(ComputeTotalScore, WeightScalesTheWholeSumOnce) {
  ScoreSheet sheet = StartScoreSheet();
  sheet.sliderPositions[VariableIndex(VariableId::HeartRate)] = 100;
  sheet.agePoints = GetAgePoints(6);
  sheet.chronicHealthPoints = GetChronicHealthPoints(0);
  EXPECT_EQ(ComputeTotalScore(sheet), 64.0f);
  sheet.diagnosisWeightPercent = 120;
  EXPECT_EQ(FormatScore(ComputeTotalScore(sheet)), "76.8");
}

TEST(ComputeTotalScore, EveryInputAddsItsPart) {
  ScoreSheet sheet = StartScoreSheet();
  sheet.acidBasePoints = 12;
  sheet.neuroPoints = 29;
  EXPECT_EQ(ComputeTotalScore(sheet), 41.0f);
  sheet.agePoints = GetAgePoints(0);  // "≤ 44 лет", 0 points: the same as no age band
  EXPECT_EQ(ComputeTotalScore(sheet), 41.0f);
  sheet.agePoints = GetAgePoints(4);
  sheet.chronicHealthPoints = GetChronicHealthPoints(3);  // 16 + 11
  EXPECT_EQ(ComputeTotalScore(sheet), 68.0f);

  // PaO2 at position 19 is 49.5, shown "50", and scores by the value: 15, not 5.
  ScoreSheet pao2 = StartScoreSheet();
  pao2.sliderPositions[VariableIndex(VariableId::PaO2)] = 19;
  EXPECT_EQ(ComputeTotalScore(pao2), 15.0f);

  // Every slider at its top end.
  ScoreSheet top;
  top.sliderPositions.fill(100);
  EXPECT_EQ(ComputeTotalScore(top),
            17 + 10 + 4 + 18 + 0 + 14 + 3 + 5 + 7 + 1 + 12 + 4 + 4 + 16 + 5);
}

// The total computed step by step as a running single-precision total, every operation in
// double precision, in the order the steps are written.
float StepByStepTotal(const ScoreSheet& sheet) {
  float total = 0;
  double unrounded = 0;
  for (VariableId id : kAllVariables) {
    const auto value =
        static_cast<float>(ValueFromPosition(id, sheet.sliderPositions[VariableIndex(id)]));
    const double points = GetPhysiologyPoints(id, value);
    if (id == VariableId::Glucose) {
      unrounded = points + total;
      total = static_cast<float>(unrounded);
    } else {
      total = static_cast<float>(points + total);
    }
  }
  unrounded = unrounded + sheet.acidBasePoints;
  total = static_cast<float>(unrounded);
  unrounded = sheet.neuroPoints + unrounded;
  total = static_cast<float>(unrounded);
  if (sheet.agePoints) {
    total = static_cast<float>(static_cast<double>(*sheet.agePoints) + total);
  }
  if (sheet.chronicHealthPoints) {
    total = static_cast<float>(static_cast<double>(*sheet.chronicHealthPoints) + total);
  }
  if (sheet.diagnosisWeightPercent) {
    const double weighted = static_cast<double>(*sheet.diagnosisWeightPercent) * total;
    total = static_cast<float>(weighted * 0.01);
  }
  return total;
}

// A sheet with every kind of input: positions a little beyond the sliders' range, grid points,
// age band, condition and weight each at times missing.
ScoreSheet RandomSheet(std::mt19937& random) {
  std::uniform_int_distribution<int> position(-5, 105), acid(0, 12), neuro(0, 29), pick(-1, 6),
      weight(-1, 178);
  ScoreSheet sheet;
  for (std::int32_t& p : sheet.sliderPositions) {
    p = position(random);
  }
  sheet.acidBasePoints = static_cast<std::int16_t>(acid(random));
  sheet.neuroPoints = static_cast<std::int16_t>(neuro(random));
  if (const int a = pick(random); a >= 0) {
    sheet.agePoints = GetAgePoints(a);
  }
  if (const int c = pick(random); c >= 0) {
    sheet.chronicHealthPoints = GetChronicHealthPoints(c);
  }
  if (const int w = weight(random); w >= 0) {
    sheet.diagnosisWeightPercent = static_cast<std::uint32_t>(w);
  }
  return sheet;
}

TEST(ComputeTotalScore, AgreesWithTheStepByStepTotal) {
  // One slider at a time over its whole range and a little beyond, the others at start.
  for (VariableId id : kAllVariables) {
    for (int p = -20; p <= 120; ++p) {
      ScoreSheet sheet = StartScoreSheet();
      sheet.sliderPositions[VariableIndex(id)] = p;
      ASSERT_EQ(ComputeTotalScore(sheet), StepByStepTotal(sheet))
          << GetPhysiologyVariable(id).label << " at " << p;
    }
  }
  // Random sheets with every kind of input.
  std::mt19937 random(20261215);
  for (int round = 0; round < 20000; ++round) {
    const ScoreSheet sheet = RandomSheet(random);
    ASSERT_EQ(ComputeTotalScore(sheet), StepByStepTotal(sheet)) << "round " << round;
  }
}

// The points a form shows beside each finding: every position of every slider scores as its
// value does, and the parts of a sheet, summed and weighted, make its total.
TEST(ScorePoints, EachFindingAndTheirSumMakeTheTotal) {
  for (VariableId id : kAllVariables) {
    for (int p = -20; p <= 120; ++p) {
      const auto value = static_cast<float>(ValueFromPosition(id, p));
      ASSERT_EQ(GetPhysiologyPointsAtPosition(id, p), GetPhysiologyPoints(id, value))
          << GetPhysiologyVariable(id).label << " at " << p;
    }
  }
  EXPECT_EQ(GetPhysiologyPointsAtPosition(static_cast<VariableId>(0), 50), 0);
  EXPECT_EQ(GetPhysiologyPointsAtPosition(static_cast<VariableId>(16), 50), 0);

  std::mt19937 random(20261216);
  for (int round = 0; round < 5000; ++round) {
    const ScoreSheet sheet = RandomSheet(random);
    const ScorePoints points = ComputeScorePoints(sheet);
    std::int64_t sum = 0;
    for (VariableId id : kAllVariables) {
      const std::int32_t p = points.physiology[VariableIndex(id)];
      ASSERT_EQ(p, GetPhysiologyPointsAtPosition(id, sheet.sliderPositions[VariableIndex(id)]));
      sum += p;
    }
    ASSERT_EQ(points.acidBase, sheet.acidBasePoints);
    ASSERT_EQ(points.neuro, sheet.neuroPoints);
    ASSERT_EQ(points.age, sheet.agePoints.value_or(0));
    ASSERT_EQ(points.chronicHealth, sheet.chronicHealthPoints.value_or(0));
    sum += points.acidBase + points.neuro + points.age + points.chronicHealth;
    ASSERT_EQ(points.Sum(), sum);
    ASSERT_EQ(WeightedTotal(points.Sum(), sheet.diagnosisWeightPercent), StepByStepTotal(sheet))
        << "round " << round;
  }
}

// Bad input still computes a defined, finite total (the sanitizer run checks the rest).
TEST(ComputeTotalScore, OutOfRangeInputsStayDefined) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  for (std::int32_t p : {kMin, -1000, -1, 101, 100000, kMax}) {
    ScoreSheet sheet;
    sheet.sliderPositions.fill(p);
    sheet.acidBasePoints = std::numeric_limits<std::int16_t>::min();
    sheet.neuroPoints = std::numeric_limits<std::int16_t>::max();
    sheet.agePoints = std::numeric_limits<std::uint32_t>::max();
    sheet.chronicHealthPoints = std::numeric_limits<std::uint32_t>::max();
    sheet.diagnosisWeightPercent = std::numeric_limits<std::uint32_t>::max();
    EXPECT_TRUE(std::isfinite(ComputeTotalScore(sheet))) << p;
  }
  ScoreSheet zeroWeight = SheetWithSum(57);
  zeroWeight.diagnosisWeightPercent = 0;
  EXPECT_EQ(ComputeTotalScore(zeroWeight), 0.0f);
}

}  // namespace
}  // namespace triagon
