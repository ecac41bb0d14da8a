/*
 * Checks the conversions between slider position, value and text. Positions 0 to 100 map linearly
 * onto minValue to maxValue, PositionFromValue goes back and cuts the fraction, and
 * FormatVariableValue writes the rounded number with its unit. The texts at position 100 serve
 * twice: as expected results, and as the source of each variable's decimals and unit when all
 * positions are compared with exact decimal rounding. The tables are constant, so the order of the
 * tests does not matter.
 */
#include "model/physiology_variables.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/model/exact_decimal.h"

namespace triagon {
namespace {

// Builds an id from a plain number, so that tests can also pass numbers that name no variable,
// such as 0 and 16.
VariableId Id(int n) {
  return static_cast<VariableId>(n);
}

struct StartCase {
  int id;
  int position;
  double value;  // at the start position, as far as written
  const char* text;
  // Positions of normalLow and normalHigh. They may lie off the slider: variable 6 starts at 50,
  // so its band begins at -9.
  int bandLow;
  int bandHigh;
};

// The form just opened: start position, its value and text, and the highlighted band.
constexpr StartCase kStart[] = {
    {1, 28, 69.2, "69 уд./мин.", 21, 42},   {2, 45, 84, "84 мм Hg", 41, 50},
    {3, 45, 36.5, "36.5 oC", 40, 49},       {4, 27, 17.66, "18 дых./мин.", 20, 37},
    {5, 80, 80, "80 мм рт. ст.", 80, 100},  {6, 0, 50, "50 мм рт. ст.", -9, 9},
    {7, 37, 44.8, "44.8 %", 27, 47},        {8, 23, 7.285, "7.3 тыс./мм3", 8, 65},
    {9, 33, 0.794, "0.79 ммоль/л", 11, 55}, {10, 47, 2456, "2456 мл/сут.", 37, 79},
    {11, 37, 7.4, "7.4 ммоль/л", 0, 41},    {12, 58, 144.8, "144.8 ммоль/л", 41, 73},
    {13, 64, 74.8, "74.8 г/л", 50, 78},     {14, 6, 15.4, "15.4 мкмоль/л", -8, 11},
    {15, 13, 4.34, "4.3 ммоль/л", 6, 50},
};

// The text is made from the position's value, not from initialValue. For the heart rate, position
// 28 is 30 + 28 x 1.4 = 69.2, written as 69.
TEST(PhysiologyVariables, StartState) {
  for (const StartCase& c : kStart) {
    const VariableId id = Id(c.id);
    const PhysiologyVariable& v = GetPhysiologyVariable(id);
    SCOPED_TRACE(v.label);
    EXPECT_EQ(PositionFromValue(id, v.initialValue), c.position);
    EXPECT_NEAR(ValueFromPosition(id, c.position), c.value, 1e-6);
    EXPECT_EQ(FormatVariableValue(id, ValueFromPosition(id, c.position)), c.text);
    EXPECT_EQ(PositionFromValue(id, v.normalLow), c.bandLow);
    EXPECT_EQ(PositionFromValue(id, v.normalHigh), c.bandHigh);
  }
}

// Texts at position 100; the unit of each is what follows the number.
constexpr const char* kTextAtTop[] = {
    "170 уд./мин.",   "150 мм Hg",     "42.0 oC",       "60 дых./мин.",   "90 мм рт. ст.",
    "600 мм рт. ст.", "70.0 %",        "30.0 тыс./мм3", "2.00 ммоль/л",   "5000 мл/сут.",
    "20.0 ммоль/л",   "170.0 ммоль/л", "100.0 г/л",     "100.0 мкмоль/л", "20.0 ммоль/л",
};

// The ends are compared without a tolerance: positions 0 and 100 must give back minValue and
// maxValue to the last bit.
TEST(PhysiologyVariables, EndsOfTheScaleAreExact) {
  for (VariableId id : kAllVariables) {
    const PhysiologyVariable& v = GetPhysiologyVariable(id);
    SCOPED_TRACE(v.label);
    EXPECT_EQ(ValueFromPosition(id, 0), static_cast<double>(v.minValue));
    EXPECT_EQ(ValueFromPosition(id, 100), static_cast<double>(v.maxValue));
    EXPECT_EQ(FormatVariableValue(id, ValueFromPosition(id, 100)), kTextAtTop[VariableIndex(id)]);
  }
  EXPECT_EQ(
      FormatVariableValue(VariableId::Creatinine, ValueFromPosition(VariableId::Creatinine, 0)),
      "0.20 ммоль/л");
  EXPECT_EQ(FormatVariableValue(VariableId::Urea, ValueFromPosition(VariableId::Urea, 0)),
            "0.0 ммоль/л");
  EXPECT_EQ(
      FormatVariableValue(VariableId::WhiteCells, ValueFromPosition(VariableId::WhiteCells, 0)),
      "0.5 тыс./мм3");
}

// PaO2 rises by 0.5 a position from 40, so position 1 is exactly 40.5. Rounding halves to even
// would give 40 there but 42 for 41.5, so only the first of these two rows tells the rules apart.
TEST(PhysiologyVariables, ExactHalvesRoundAwayFromZero) {
  const struct {
    VariableId id;
    int position;
    double value;
    const char* text;
  } cases[] = {
      {VariableId::PaO2, 1, 40.5, "41 мм рт. ст."},
      {VariableId::PaO2, 3, 41.5, "42 мм рт. ст."},
      {VariableId::PaO2, 19, 49.5, "50 мм рт. ст."},
      {VariableId::AaPO2, 1, 55.5, "56 мм рт. ст."},
      {VariableId::AaPO2, 99, 594.5, "595 мм рт. ст."},
      {VariableId::RespiratoryRate, 25, 16.5, "17 дых./мин."},
      {VariableId::RespiratoryRate, 75, 45.5, "46 дых./мин."},
      {VariableId::WhiteCells, 50, 15.25, "15.3 тыс./мм3"},
  };
  for (const auto& c : cases) {
    // The value must be the exact half first; one bit lower and the text would rightly round down.
    EXPECT_EQ(ValueFromPosition(c.id, c.position), c.value) << c.text;
    EXPECT_EQ(FormatVariableValue(c.id, ValueFromPosition(c.id, c.position)), c.text);
  }
}

// Every text a slider can show, against rounding by hand on the exact decimal expansion.
TEST(PhysiologyVariables, EveryPositionMatchesTheExactDecimalExpansion) {
  for (VariableId id : kAllVariables) {
    // The text is cut at its first space, and the unit keeps that space so it can be appended to
    // the expected number as it is.
    const std::string top = kTextAtTop[VariableIndex(id)];
    const std::string number = top.substr(0, top.find(' '));
    const std::string unit = top.substr(top.find(' '));
    const std::size_t point = number.find('.');
    // Digits after the full stop: "30.0" has 4 characters with the stop at index 2, so 4 - 2 - 1 =
    // 1; a number without a stop has 0.
    const int decimals = point == std::string::npos ? 0 : int(number.size() - point - 1);
    for (int p = 0; p <= 100; ++p) {
      const double value = ValueFromPosition(id, p);
      ASSERT_EQ(FormatVariableValue(id, value),
                testing::RoundHalfAwayFromZero(value, decimals) + unit)
          << GetPhysiologyVariable(id).label << " at " << p << ", exactly "
          << testing::ExactDecimal(value).substr(0, 40);
    }
  }
}

// The line simply goes on past both ends: the heart rate at -1 is 30 - 1.4 = 28.6. Holding a
// position to 0 to 100 is left to the caller.
TEST(PhysiologyVariables, PositionsOutsideTheScaleAreNotClamped) {
  EXPECT_NEAR(ValueFromPosition(VariableId::HeartRate, -1), 28.6, 1e-9);
  EXPECT_NEAR(ValueFromPosition(VariableId::HeartRate, 101), 171.4, 1e-9);
  EXPECT_EQ(FormatVariableValue(VariableId::Urea, ValueFromPosition(VariableId::Urea, -1)),
            "-0.2 ммоль/л");
  // With the extreme positions only finiteness is checked, not the value itself.
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  for (VariableId id : kAllVariables) {
    EXPECT_TRUE(std::isfinite(ValueFromPosition(id, kMin)));
    EXPECT_TRUE(std::isfinite(ValueFromPosition(id, kMax)));
  }

  const float inf = std::numeric_limits<float>::infinity();
  // The fraction is cut towards zero, not rounded down: bilirubin runs from 10 to 100, so 2 gives
  // -8 / 0.9 = -8.9 and position -8. Results too large for 32 bits stop at the nearest limit and
  // NaN gives 0, because C++ leaves a plain conversion of such values to an integer undefined.
  const struct {
    VariableId id;
    float value;
    std::int32_t position;
  } cases[] = {
      {VariableId::AaPO2, 0, -9},
      {VariableId::AaPO2, 100, 9},
      {VariableId::Bilirubin, 2, -8},
      {VariableId::Bilirubin, 20, 11},
      {VariableId::Urea, 0, 0},
      {VariableId::HeartRate, 1e30f, kMax},
      {VariableId::HeartRate, -1e30f, kMin},
      {VariableId::Glucose, inf, kMax},
      {VariableId::Glucose, -inf, kMin},
      {VariableId::Glucose, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PositionFromValue(c.id, c.value), c.position) << c.value;
  }
}

// An unknown id yields neutral results instead of failing. A value of 0 alone does not reveal one,
// since urea at position 0 is 0 too; IsValidVariable or the empty label does.
TEST(PhysiologyVariables, UnknownIdsGetAnEmptyRecord) {
  for (int n : {0, 16, -1, 1000, -32768}) {
    const VariableId id = Id(n);
    EXPECT_FALSE(IsValidVariable(id));
    EXPECT_TRUE(GetPhysiologyVariable(id).label.empty()) << n;
    EXPECT_EQ(ValueFromPosition(id, 50), 0.0) << n;
    EXPECT_EQ(PositionFromValue(id, 50.0f), 0) << n;
    EXPECT_EQ(FormatVariableValue(id, 50.0), "") << n;
  }
}

}  // namespace
}  // namespace triagon
