// The findings' texts as shown and typed: more decimals where the format's rounding would name
// another band, creatinine in µmol/l, the numbers a clinician may type and the living limits.
#include "model/shown_units.h"

#include <string>

#include <gtest/gtest.h>

#include "model/physiology_points.h"
#include "model/score_sheet.h"
#include "tests/model/exact_decimal.h"

namespace triagon {
namespace {

// Where the value rounded as its format says would fall across a band edge, the text shown
// takes more decimals: every such slider position, and typed values on the creatinine edges.
TEST(ShownUnits, ShownTextsNameTheBandScored) {
  const struct {
    VariableId id;
    int position;
    const char* shown;
  } cases[] = {
      {VariableId::HeartRate, 7, "39.8 уд./мин."},  // the format alone writes "40"
      {VariableId::HeartRate, 57, "109.8 уд./мин."},
      {VariableId::HeartRate, 64, "119.6 уд./мин."},
      {VariableId::HeartRate, 89, "154.6 уд./мин."},  // "155"
      {VariableId::MeanArterialPressure, 8, "39.6 мм Hg"},
      {VariableId::MeanArterialPressure, 33, "69.6 мм Hg"},
      {VariableId::MeanArterialPressure, 83, "129.6 мм Hg"},
      {VariableId::RespiratoryRate, 17, "11.9 дых./мин."},
      {VariableId::RespiratoryRate, 20, "13.6 дых./мин."},
      {VariableId::RespiratoryRate, 39, "24.6 дых./мин."},
      {VariableId::RespiratoryRate, 65, "39.7 дых./мин."},
      {VariableId::RespiratoryRate, 82, "49.6 дых./мин."},
      {VariableId::PaO2, 19, "49.5 мм рт. ст."},
      {VariableId::PaO2, 59, "69.5 мм рт. ст."},
      {VariableId::PaO2, 79, "79.5 мм рт. ст."},
      {VariableId::AaPO2, 9, "99.5 мм рт. ст."},
      // 19.97: one more decimal still reads 20.0. 24.985 lies just below in binary: 24.98.
      {VariableId::WhiteCells, 66, "19.97 тыс./мм3"},
      {VariableId::WhiteCells, 83, "24.98 тыс./мм3"},
      // Elsewhere the format's own text.
      {VariableId::HeartRate, 28, "69 уд./мин."},
      {VariableId::HeartRate, 90, "156 уд./мин."},
      // Creatinine in µmol/l: 0.794, 0.2, 2 and 0.398 mg/dl.
      {VariableId::Creatinine, 33, "70 мкмоль/л"},
      {VariableId::Creatinine, 0, "18 мкмоль/л"},
      {VariableId::Creatinine, 100, "177 мкмоль/л"},
      {VariableId::Creatinine, 11, "35 мкмоль/л"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatShownValue(c.id, ValueFromPosition(c.id, c.position),
                               static_cast<float>(GetPhysiologyPointsAtPosition(c.id, c.position))),
              c.shown);
  }
  // Typed values: the band edges 1.2 and 1.7 mg/dl lie at 106.08 and 150.28 µmol/l.
  const struct {
    VariableId id;
    double value;
    const char* shown;
  } typed[] = {
      {VariableId::Creatinine, 106.1 / 88.4, "106.1 мкмоль/л"},  // 4 points; "106" reads as 0
      {VariableId::Creatinine, 106.0 / 88.4, "106 мкмоль/л"},
      {VariableId::Creatinine, 150.3 / 88.4, "150.3 мкмоль/л"},  // 7; "150" reads as 4
      {VariableId::Creatinine, 400 / 88.4, "400 мкмоль/л"},
      {VariableId::HeartRate, 40, "40 уд./мин."},
      {VariableId::HeartRate, 155, "155 уд./мин."},
      {VariableId::HeartRate, 154.99, "154.99 уд./мин."},
      {VariableId::HeartRate, 190, "190 уд./мин."},
      {VariableId::PaO2, 50, "50 мм рт. ст."},
  };
  for (const auto& c : typed) {
    EXPECT_EQ(FormatShownValue(c.id, c.value, GetPhysiologyPointsOfValue(c.id, c.value)), c.shown)
        << c.value;
  }
}

// At every position of every slider the number shown, read as written and taken back to the
// scale's unit, scores what the position scores; it has the format's decimals, or more only where
// fewer would name another band; and it is the value rounded by hand on its exact expansion.
TEST(ShownUnits, EveryShownNumberReadsBackInItsBand) {
  const struct {
    const char* unit;
    int decimals;
    double factor;
  } units[kVariableCount] = {
      {" уд./мин.", 0, 1},    {" мм Hg", 0, 1},      {" oC", 1, 1},      {" дых./мин.", 0, 1},
      {" мм рт. ст.", 0, 1},  {" мм рт. ст.", 0, 1}, {" %", 1, 1},       {" тыс./мм3", 1, 1},
      {" мкмоль/л", 0, 88.4}, {" мл/сут.", 0, 1},    {" ммоль/л", 1, 1}, {" ммоль/л", 1, 1},
      {" г/л", 1, 1},         {" мкмоль/л", 1, 1},   {" ммоль/л", 1, 1},
  };
  for (const VariableId id : kAllVariables) {
    const auto& u = units[VariableIndex(id)];
    const auto pointsOf = [id, &u](const std::string& number) {
      return GetPhysiologyPointsOfValue(id, std::stod(number) / u.factor);
    };
    for (int p = 0; p <= 100; ++p) {
      const double value = ValueFromPosition(id, p);
      const auto points = static_cast<float>(GetPhysiologyPointsAtPosition(id, p));
      const std::string shown = FormatShownValue(id, value, points);
      const std::string number = shown.substr(0, shown.find(' '));
      const std::size_t dot = number.find('.');
      const int decimals = dot == std::string::npos ? 0 : int(number.size() - dot - 1);
      SCOPED_TRACE(std::string(GetPhysiologyVariable(id).label) + " at " + std::to_string(p) +
                   ": " + shown);
      ASSERT_EQ(shown, testing::RoundHalfAwayFromZero(value * u.factor, decimals) + u.unit);
      ASSERT_EQ(pointsOf(number), points);
      ASSERT_GE(decimals, u.decimals);
      if (decimals > u.decimals) {
        ASSERT_NE(pointsOf(testing::RoundHalfAwayFromZero(value * u.factor, decimals - 1)), points);
      }
    }
  }
}

TEST(ShownUnits, UnitNames) {
  EXPECT_EQ(ShownUnitName(VariableId::HeartRate), "уд./мин.");
  EXPECT_EQ(ShownUnitName(VariableId::Haematocrit), "%");
  EXPECT_EQ(ShownUnitName(VariableId::Creatinine), "мкмоль/л");
  EXPECT_EQ(ShownUnitName(VariableId::Temperature), "oC");
  EXPECT_EQ(ShownUnitName(static_cast<VariableId>(0)), "");
}

TEST(ShownUnits, TypedNumbers) {
  const struct {
    const char* text;
    std::optional<double> number;
  } cases[] = {
      {"40", 40},
      {"36,6", 36.6},
      {"36.6", 36.6},
      {" 7,5 ", 7.5},
      {"-2", -2},
      {"+3", 3},
      {",5", 0.5},
      {"5,", 5},
      {"0", 0},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"abc", std::nullopt},
      {"4o", std::nullopt},
      {"1e308", std::nullopt},
      {"1E3", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,2.3", std::nullopt},
      {"1,,2", std::nullopt},
      {"-", std::nullopt},
      {",", std::nullopt},
      {"--1", std::nullopt},
      {"1 000", std::nullopt},
      {"0x10", std::nullopt},
      {"12мл", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTypedNumber(c.text), c.number) << '"' << c.text << '"';
  }
}

TEST(ShownUnits, TypedValuesWithinTheLivingLimits) {
  using P = TypedValue::Problem;
  const struct {
    VariableId id;
    const char* text;
    P problem;
    double value;  // in the scale's unit
  } cases[] = {
      {VariableId::HeartRate, "40", P::None, 40},
      {VariableId::HeartRate, "190", P::None, 190},  // beyond the slider's 170
      {VariableId::HeartRate, "300", P::None, 300},
      {VariableId::HeartRate, "301", P::OutOfLimits, 0},
      {VariableId::HeartRate, "9", P::OutOfLimits, 0},
      {VariableId::HeartRate, "сто", P::NotANumber, 0},
      {VariableId::Temperature, "38,5", P::None, 38.5},
      {VariableId::Temperature, "50", P::OutOfLimits, 0},
      {VariableId::Creatinine, "400", P::None, 400 / 88.4},  // µmol/l to mg/dl
      {VariableId::Creatinine, "88,4", P::None, 1},
      {VariableId::Creatinine, "3001", P::OutOfLimits, 0},
      {VariableId::UrineOutput, "9000", P::None, 9000},
      {VariableId::UrineOutput, "-1", P::OutOfLimits, 0},
      {VariableId::Urea, "0", P::None, 0},
      {VariableId::Glucose, "1e308", P::NotANumber, 0},
      {VariableId::Sodium, "", P::NotANumber, 0},
  };
  for (const auto& c : cases) {
    const TypedValue typed = ReadTypedValue(c.id, c.text);
    EXPECT_EQ(typed.problem, c.problem) << c.text;
    if (c.problem == P::None) {
      EXPECT_EQ(typed.value, c.value) << c.text;
    }
  }
  const struct {
    ModInput input;
    const char* text;
    P problem;
    double value;
  } mod[] = {
      {ModInput::PaO2, "95,5", P::None, 96},  // whole units, halves away from zero
      {ModInput::PaO2, "700", P::None, 700},  // beyond the slider's 600
      {ModInput::FiO2, "20", P::OutOfLimits, 0},
      {ModInput::MeanArterialPressure, "0", P::OutOfLimits, 0},
      {ModInput::Creatinine, "1200", P::None, 1200},
      {ModInput::Platelets, "x", P::NotANumber, 0},
  };
  for (const auto& c : mod) {
    const TypedValue typed = ReadTypedValue(c.input, c.text);
    EXPECT_EQ(typed.problem, c.problem) << c.text;
    if (c.problem == P::None) {
      EXPECT_EQ(typed.value, c.value) << c.text;
    }
  }
}

// Creatinine typed in µmol/l on its band edges, 0.4, 1.2 and 1.7 mg/dl at 35.36, 106.08 and
// 150.28 µmol/l, scores the band above, as the same value in mg/dl does; a hundredth below
// scores the band below. 35.36 / 88.4 lies one step below 0.4 in binary: the edge must not be
// lost to the division.
TEST(ShownUnits, CreatinineTypedOnItsBandEdges) {
  const struct {
    const char* text;
    float points;
  } cases[] = {
      {"35,36", 0}, {"35,35", 3}, {"106,08", 4}, {"106,07", 0}, {"150,28", 7}, {"150,27", 4},
  };
  for (const auto& c : cases) {
    const TypedValue typed = ReadTypedValue(VariableId::Creatinine, c.text);
    ASSERT_EQ(typed.problem, TypedValue::Problem::None) << c.text;
    EXPECT_EQ(GetPhysiologyPointsOfValue(VariableId::Creatinine, typed.value), c.points) << c.text;
  }
}

}  // namespace
}  // namespace triagon
