// The findings' texts as shown and typed: more decimals where the format's rounding would name
// another band, creatinine in µmol/l, the numbers a clinician may type and the living limits.
#include "model/shown_units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/patient_record.h"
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

// Conventional units at every band edge of the converted findings: the edge itself (scored
// in the band above) and the slider positions either side, rounded to the nearest. Worked by
// hand: urea 8 mmol/l is 22.4 mg/dl of nitrogen, "22" would read as 7.86 mmol/l; bilirubin
// 50 µmol/l is 2.92398 mg/dl: "2.9" and "2.92" read below 50, "2.924" as 50.0004; glucose
// 2.3 mmol/l is 41.441441... mg/dl, whose every shorter rounding reads below the edge: only
// fourteen decimals read back as 2.3 itself.
TEST(ShownUnits, ConventionalTextsAtTheBandEdges) {
  const struct {
    VariableId id;
    double value;  // in the scale's unit, or
    int position;  // a slider position where value is 0
    const char* shown;
  } cases[] = {
      {VariableId::Creatinine, 0.4, 0, "0.40 мг/дл"},
      {VariableId::Creatinine, 0, 11, "0.398 мг/дл"},  // 0.398 mg/dl, 3 points
      {VariableId::Creatinine, 0, 12, "0.42 мг/дл"},
      {VariableId::Creatinine, 1.2, 0, "1.20 мг/дл"},
      {VariableId::Creatinine, 0, 55, "1.19 мг/дл"},
      {VariableId::Creatinine, 0, 56, "1.21 мг/дл"},
      {VariableId::Creatinine, 1.7, 0, "1.70 мг/дл"},
      {VariableId::Creatinine, 0, 83, "1.69 мг/дл"},
      {VariableId::Creatinine, 0, 84, "1.71 мг/дл"},
      {VariableId::Urea, 8, 0, "22.4 мг/дл"},
      {VariableId::Urea, 0, 39, "22 мг/дл"},  // 7.8 mmol/l
      {VariableId::Urea, 12, 0, "34 мг/дл"},
      {VariableId::Urea, 0, 59, "33 мг/дл"},
      {VariableId::Urea, 16, 0, "45 мг/дл"},
      {VariableId::Urea, 0, 79, "44 мг/дл"},
      {VariableId::Urea, 20, 0, "56 мг/дл"},
      {VariableId::Urea, 0, 99, "55 мг/дл"},
      {VariableId::Protein, 40, 0, "4.0 г/дл"},
      {VariableId::Protein, 0, 14, "3.98 г/дл"},  // 39.8 g/l
      {VariableId::Protein, 0, 15, "4.0 г/дл"},   // 40.5 g/l
      {VariableId::Protein, 65, 0, "6.5 г/дл"},
      {VariableId::Protein, 0, 49, "6.4 г/дл"},
      {VariableId::Protein, 85, 0, "8.5 г/дл"},
      {VariableId::Protein, 0, 78, "8.46 г/дл"},  // 84.6 g/l
      {VariableId::Protein, 0, 79, "8.5 г/дл"},
      {VariableId::Bilirubin, 20, 0, "1.2 мг/дл"},
      {VariableId::Bilirubin, 0, 11, "1.16 мг/дл"},  // 19.9 µmol/l
      {VariableId::Bilirubin, 0, 12, "1.2 мг/дл"},
      {VariableId::Bilirubin, 30, 0, "1.8 мг/дл"},
      {VariableId::Bilirubin, 0, 22, "1.7 мг/дл"},
      {VariableId::Bilirubin, 50, 0, "2.924 мг/дл"},
      {VariableId::Bilirubin, 0, 44, "2.9 мг/дл"},
      {VariableId::Bilirubin, 0, 45, "3.0 мг/дл"},
      {VariableId::Bilirubin, 80, 0, "4.7 мг/дл"},
      {VariableId::Bilirubin, 0, 77, "4.6 мг/дл"},
      {VariableId::Glucose, 2.3, 0, "41.44144144144144 мг/дл"},
      {VariableId::Glucose, 0, 1, "39 мг/дл"},  // 2.18 mmol/l
      {VariableId::Glucose, 0, 2, "43 мг/дл"},
      {VariableId::Glucose, 3.13, 0, "56.4 мг/дл"},
      {VariableId::Glucose, 0, 6, "55 мг/дл"},
      {VariableId::Glucose, 11.1, 0, "200 мг/дл"},
      {VariableId::Glucose, 0, 50, "198 мг/дл"},
      {VariableId::Glucose, 0, 51, "201 мг/дл"},
      {VariableId::Glucose, 19.4, 0, "350 мг/дл"},
      {VariableId::Glucose, 0, 96, "347 мг/дл"},
      // Sodium reads the same in both systems.
      {VariableId::Sodium, 135, 0, "135.0 ммоль/л"},
  };
  for (const auto& c : cases) {
    const double value = c.value != 0 ? c.value : ValueFromPosition(c.id, c.position);
    const float points = c.value != 0
                             ? GetPhysiologyPointsOfValue(c.id, c.value)
                             : static_cast<float>(GetPhysiologyPointsAtPosition(c.id, c.position));
    EXPECT_EQ(FormatShownValue(c.id, value, points, UnitSystem::Conventional), c.shown)
        << GetPhysiologyVariable(c.id).label << ' ' << value;
  }
  // The record's text follows the system asked for.
  const Finding typed{FindingSource::Typed, 0, 8};
  EXPECT_EQ(FindingText(VariableId::Urea, typed), "8.0 ммоль/л");
  EXPECT_EQ(FindingText(VariableId::Urea, typed, UnitSystem::Conventional), "22.4 мг/дл");
}

// In both systems, at every slider position and on and about every band edge of every finding,
// the number shown, typed back as it stands, scores the points beside it; it has at least the
// format's decimals and lies no farther from the value than the format's own rounding would;
// and one decimal fewer, rounded to the nearest, would name another band.
TEST(ShownUnits, EveryTextReadsBackInBothSystems) {
  // The format's decimals and the number shown per unit of the scale, by hand.
  const struct {
    int decimals;
    double factor;
  } si[kVariableCount] = {{0, 1},    {0, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}, {1, 1},
                          {0, 88.4}, {0, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
    conventional[kVariableCount] = {{0, 1},   {0, 1}, {1, 1},   {0, 1},        {0, 1},
                                    {0, 1},   {1, 1}, {1, 1},   {2, 1},        {0, 1},
                                    {0, 2.8}, {1, 1}, {1, 0.1}, {1, 1 / 17.1}, {0, 1 / 0.0555}};
  for (const UnitSystem system : {UnitSystem::Si, UnitSystem::Conventional}) {
    const auto& units = system == UnitSystem::Si ? si : conventional;
    for (const VariableId id : kAllVariables) {
      const auto& u = units[VariableIndex(id)];
      std::vector<double> values;
      for (int p = 0; p <= 100; ++p) {
        values.push_back(static_cast<float>(ValueFromPosition(id, p)));
      }
      for (const double edge : GetPhysiologyBands(id).bounds) {
        for (const double offset : {0.0, -1e-9, 1e-9, -1e-4, 1e-4, -3e-3, 3e-3}) {
          values.push_back(edge + offset * edge);
        }
        values.push_back(std::nextafter(edge, 0.0));
      }
      for (const double value : values) {
        const float points = GetPhysiologyPointsOfValue(id, value);
        const std::string shown = FormatShownValue(id, value, points, system);
        const std::string number = shown.substr(0, shown.find(' '));
        const std::size_t dot = number.find('.');
        const int decimals = dot == std::string::npos ? 0 : int(number.size() - dot - 1);
        SCOPED_TRACE(std::string(GetPhysiologyVariable(id).label) + " at " +
                     testing::ExactDecimal(value).substr(0, 24) + ": " + shown);
        const TypedValue read = ReadTypedValue(id, number, system);
        ASSERT_EQ(read.problem, TypedValue::Problem::None);
        ASSERT_EQ(GetPhysiologyPointsOfValue(id, read.value), points);
        ASSERT_GE(decimals, u.decimals);
        const double written = value * u.factor;
        ASSERT_LE(std::abs(std::stod(number) - written),
                  0.5 * std::pow(10.0, -u.decimals) * 1.0001);
        if (decimals > u.decimals) {
          const std::string fewer = testing::RoundHalfAwayFromZero(written, decimals - 1);
          const TypedValue readFewer = ReadTypedValue(id, fewer, system);
          ASSERT_NE(GetPhysiologyPointsOfValue(id, readFewer.value), points) << fewer;
        }
      }
    }
  }
}

// Values typed in conventional units: converted to the scale's unit exactly where they are a
// band edge (28 mg/dl of nitrogen is 10 mmol/l of urea, 200 mg/dl of glucose 11.1 mmol/l), in
// the band of the edge at it and in the band below a last digit under it, and standing on the
// slider at the position nearest them. The living limits are those of the unit typed.
TEST(ShownUnits, ConventionalTypedValues) {
  using P = TypedValue::Problem;
  const struct {
    VariableId id;
    const char* text;
    P problem;
    float points;
    int position;  // NearestPosition
  } cases[] = {
      {VariableId::Creatinine, "0,4", P::None, 0, 11},  // 0.398 at 11, 0.416 at 12
      {VariableId::Creatinine, "0,39", P::None, 3, 11},
      {VariableId::Creatinine, "1,2", P::None, 4, 56},  // 1.19 at 55, 1.208 at 56
      {VariableId::Creatinine, "1,19", P::None, 0, 55},
      {VariableId::Creatinine, "1,7", P::None, 7, 83},  // 1.694 at 83
      {VariableId::Creatinine, "1,69", P::None, 4, 83},
      {VariableId::Creatinine, "33,9", P::None, 7, 100},
      {VariableId::Creatinine, "34", P::OutOfLimits, 0, 0},
      {VariableId::Creatinine, "35", P::OutOfLimits, 0, 0},
      {VariableId::Creatinine, "0,09", P::OutOfLimits, 0, 0},
      {VariableId::Urea, "22,4", P::None, 2, 40},  // 8 mmol/l
      {VariableId::Urea, "22,3", P::None, 0, 40},  // 7.96
      {VariableId::Urea, "33,6", P::None, 7, 60},
      {VariableId::Urea, "33,5", P::None, 2, 60},
      {VariableId::Urea, "44,8", P::None, 11, 80},
      {VariableId::Urea, "56", P::None, 12, 100},
      {VariableId::Urea, "55,9", P::None, 11, 100},
      {VariableId::Urea, "420", P::None, 12, 100},
      {VariableId::Urea, "-1", P::OutOfLimits, 0, 0},
      {VariableId::Protein, "4", P::None, 6, 14},  // 40 g/l: 39.8 at 14, 40.5 at 15
      {VariableId::Protein, "3,99", P::None, 11, 14},
      {VariableId::Protein, "6,5", P::None, 0, 50},
      {VariableId::Protein, "6,49", P::None, 6, 50},
      {VariableId::Protein, "8,5", P::None, 4, 79},  // 85 g/l: 84.6 at 78, 85.3 at 79
      {VariableId::Protein, "8,49", P::None, 0, 78},
      {VariableId::Protein, "16", P::OutOfLimits, 0, 0},
      {VariableId::Bilirubin, "1,17", P::None, 5, 11},  // 20.007 µmol/l: 19.9 at 11
      {VariableId::Bilirubin, "1,16", P::None, 0, 11},
      {VariableId::Bilirubin, "1,76", P::None, 6, 22},  // 30.096: 29.8 at 22
      {VariableId::Bilirubin, "1,75", P::None, 5, 22},
      {VariableId::Bilirubin, "2,93", P::None, 8, 45},  // 50.103: 50.5 at 45
      {VariableId::Bilirubin, "2,92", P::None, 6, 44},
      {VariableId::Bilirubin, "4,68", P::None, 16, 78},  // 80.028: 79.3 at 77, 80.2 at 78
      {VariableId::Bilirubin, "4,67", P::None, 8, 78},   // 79.857
      {VariableId::Glucose, "41,45", P::None, 8, 2},     // 2.300475 mmol/l: 2.36 at 2
      {VariableId::Glucose, "41,44", P::None, 9, 2},
      {VariableId::Glucose, "56,4", P::None, 0, 6},  // 3.1302: 3.08 at 6
      {VariableId::Glucose, "56,3", P::None, 8, 6},
      {VariableId::Glucose, "200", P::None, 3, 51},  // 11.1: 11.0 at 50, 11.18 at 51
      {VariableId::Glucose, "199,9", P::None, 0, 51},
      {VariableId::Glucose, "350", P::None, 5, 97},  // 19.425: 19.46 at 97
      {VariableId::Glucose, "349,5", P::None, 3, 97},
      {VariableId::Glucose, "9", P::OutOfLimits, 0, 0},
      {VariableId::Glucose, "сто", P::NotANumber, 0, 0},
      {VariableId::Sodium, "135", P::None, 0, 42},  // mmol/l in both
  };
  for (const auto& c : cases) {
    const TypedValue typed = ReadTypedValue(c.id, c.text, UnitSystem::Conventional);
    EXPECT_EQ(typed.problem, c.problem) << c.text;
    if (c.problem == P::None) {
      EXPECT_EQ(GetPhysiologyPointsOfValue(c.id, typed.value), c.points) << c.text;
      EXPECT_EQ(NearestPosition(c.id, typed.value), c.position) << c.text;
    }
  }
  // Values in the scale's unit, exact where the factor makes them so.
  const struct {
    VariableId id;
    const char* text;
    double value;
  } values[] = {
      {VariableId::Urea, "28", 10},       {VariableId::Urea, "22,4", 8},
      {VariableId::Glucose, "200", 11.1}, {VariableId::Glucose, "100", 5.55},
      {VariableId::Protein, "7,5", 75},   {VariableId::Bilirubin, "1", 17.1},
      {VariableId::Bilirubin, "2", 34.2}, {VariableId::Creatinine, "1,13", 1.13},
  };
  for (const auto& c : values) {
    EXPECT_EQ(ReadTypedValue(c.id, c.text, UnitSystem::Conventional).value, c.value) << c.text;
  }
}

// A value typed in the unit shown is written as typed, or rounded to the nearest where that
// names its band: never as a number on its other side. Worked by hand: 40.0 °C scores 4,
// 39.999 scores 2; 200 mg/dl of glucose is 11.1 mmol/l (3 points), 199.99 is 11.0994 (0);
// bilirubin 1.2 and 1.17 mg/dl are 20.52 and 20.007 µmol/l (5), 1.169 is 19.9899 (0); protein
// 6.5 g/dl is 65 g/l (0), 6.499 is 64.99 (6); 34 and 33.6 mg/dl of nitrogen are 12.14 and 12
// mmol/l of urea (7), 33.59 is 11.996 (2); glucose 41.46 mg/dl is 2.301 mmol/l (8), as 41.5 is.
TEST(ShownUnits, TypedValuesShownAsTyped) {
  const struct {
    VariableId id;
    UnitSystem system;
    const char* typed;
    const char* shown;
    float points;
  } cases[] = {
      {VariableId::Temperature, UnitSystem::Conventional, "39,999", "39.999 oC", 2},
      {VariableId::Temperature, UnitSystem::Si, "39,999", "39.999 oC", 2},
      {VariableId::Glucose, UnitSystem::Conventional, "199,99", "199.99 мг/дл", 0},
      {VariableId::Bilirubin, UnitSystem::Conventional, "1,169", "1.169 мг/дл", 0},
      {VariableId::Protein, UnitSystem::Conventional, "6,499", "6.499 г/дл", 6},
      {VariableId::Urea, UnitSystem::Conventional, "33,59", "33.59 мг/дл", 2},
      {VariableId::Creatinine, UnitSystem::Conventional, "1,199", "1.199 мг/дл", 0},
      {VariableId::Glucose, UnitSystem::Conventional, "41,46", "41.5 мг/дл", 8},
      {VariableId::Glucose, UnitSystem::Conventional, "349,5", "349.5 мг/дл", 3},
      {VariableId::HeartRate, UnitSystem::Conventional, "154,99", "154.99 уд./мин.", 13},
  };
  for (const auto& c : cases) {
    const TypedValue typed = ReadTypedValue(c.id, c.typed, c.system);
    ASSERT_EQ(typed.problem, TypedValue::Problem::None) << c.typed;
    EXPECT_EQ(GetPhysiologyPointsOfValue(c.id, typed.value), c.points) << c.typed;
    EXPECT_EQ(FormatShownValue(c.id, typed.value, c.points, c.system), c.shown) << c.typed;
  }
}

// The same about every band edge of every finding, in both systems: each number of one to
// three more decimals than the format's within a few last digits of the edge, typed, is written
// as itself or as its rounding to the nearest with fewer decimals (either neighbour of an exact
// half), and that text names the band of the value typed.
TEST(ShownUnits, EveryTypedValueNearAnEdgeShownAsTypedOrRoundedToTheNearest) {
  // The format's decimals, by hand; the number shown per unit of the scale in each system.
  const int formatDecimals[2][kVariableCount] = {
      {0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1},
      {0, 0, 1, 0, 0, 0, 1, 1, 2, 0, 0, 1, 1, 1, 0},
  };
  const double factors[2][kVariableCount] = {
      {1, 1, 1, 1, 1, 1, 1, 1, 88.4, 1, 1, 1, 1, 1, 1},
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.8, 1, 0.1, 1 / 17.1, 1 / 0.0555},
  };
  // `digits` (a whole number) / 10^decimals as a decimal text.
  const auto decimal = [](long long digits, int decimals) {
    std::string text = std::to_string(digits);
    if (decimals == 0) {
      return text;
    }
    const auto places = static_cast<std::size_t>(decimals);
    if (text.size() <= places) {
      text = std::string(places + 1 - text.size(), '0') + text;
    }
    return text.substr(0, text.size() - places) + "." + text.substr(text.size() - places);
  };
  for (const UnitSystem system : {UnitSystem::Si, UnitSystem::Conventional}) {
    const int s = system == UnitSystem::Si ? 0 : 1;
    for (const VariableId id : kAllVariables) {
      const int d = formatDecimals[s][VariableIndex(id)];
      for (const double bound : GetPhysiologyBands(id).bounds) {
        const double edge = bound * factors[s][VariableIndex(id)];
        for (int more = 1; more <= 3; ++more) {
          const int k = d + more;
          long long scale = 1;
          for (int i = 0; i < k; ++i) {
            scale *= 10;
          }
          const auto centre = std::llround(edge * static_cast<double>(scale));
          for (long long m = centre - 12; m <= centre + 12; ++m) {
            const std::string typed = decimal(m, k);
            const TypedValue read = ReadTypedValue(id, typed, system);
            if (read.problem != TypedValue::Problem::None) {
              continue;
            }
            const float points = GetPhysiologyPointsOfValue(id, read.value);
            const std::string shown = FormatShownValue(id, read.value, points, system);
            const std::string number = shown.substr(0, shown.find(' '));
            const std::size_t dot = number.find('.');
            const int decimals = dot == std::string::npos ? 0 : int(number.size() - dot - 1);
            SCOPED_TRACE(std::string(GetPhysiologyVariable(id).label) + " typed " + typed + ": " +
                         shown);
            ASSERT_GE(decimals, d);
            ASSERT_LE(decimals, k);
            // The typed number rounded to `decimals` by hand: both neighbours at an exact half.
            long long unit = 1;
            for (int i = decimals; i < k; ++i) {
              unit *= 10;
            }
            const long long below = m / unit;
            const long long rest = m % unit;
            std::vector<std::string> nearest;
            if (2 * rest <= unit) {
              nearest.push_back(decimal(below, decimals));
            }
            if (2 * rest >= unit) {
              nearest.push_back(decimal(below + 1, decimals));
            }
            ASSERT_NE(std::find(nearest.begin(), nearest.end(), number), nearest.end());
            const TypedValue readShown = ReadTypedValue(id, number, system);
            ASSERT_EQ(GetPhysiologyPointsOfValue(id, readShown.value), points);
          }
        }
      }
    }
  }
}

// The band edges as the help writes them. In SI units and where the unit is the same in both
// systems, the bound itself; in conventional units a converted bound to the format's digits, the
// least number that reads into the band from it. Worked by hand: urea 8, 12, 16 and 20 mmol/l
// are 22.4, 33.6, 44.8 and 56 mg/dl of nitrogen (22 reads as 7.86, 23 as 8.21); glucose 2.3,
// 3.13, 11.1 and 19.4 mmol/l are 41.44, 56.40, 200 and 349.55 mg/dl (41 reads as 2.276, 42 as
// 2.331); bilirubin 20, 30, 50 and 80 µmol/l are 1.170, 1.754, 2.924 and 4.678 mg/dl (2.9 reads
// as 49.59, 3.0 as 51.3).
TEST(ShownUnits, BandEdgesAsTheHelpWritesThem) {
  const struct {
    VariableId id;
    UnitSystem system;
    std::vector<const char*> edges;
  } cases[] = {
      {VariableId::Glucose, UnitSystem::Si, {"2.3", "3.13", "11.1", "19.4"}},
      {VariableId::Creatinine, UnitSystem::Si, {"35.36", "106.08", "150.28"}},
      {VariableId::Temperature, UnitSystem::Si, {"33", "33.5", "34", "35", "36", "37", "40"}},
      {VariableId::Temperature,
       UnitSystem::Conventional,
       {"33", "33.5", "34", "35", "36", "37", "40"}},
      {VariableId::Sodium, UnitSystem::Conventional, {"120", "135", "160"}},
      {VariableId::Creatinine, UnitSystem::Conventional, {"0.4", "1.2", "1.7"}},
      {VariableId::Urea, UnitSystem::Conventional, {"23", "34", "45", "56"}},
      {VariableId::Protein, UnitSystem::Conventional, {"4", "6.5", "8.5"}},
      {VariableId::Bilirubin, UnitSystem::Conventional, {"1.2", "1.8", "3", "4.7"}},
      {VariableId::Glucose, UnitSystem::Conventional, {"42", "57", "200", "350"}},
  };
  for (const auto& c : cases) {
    const auto bounds = GetPhysiologyBands(c.id).bounds;
    ASSERT_EQ(bounds.size(), c.edges.size());
    for (std::size_t i = 0; i < bounds.size(); ++i) {
      EXPECT_EQ(FormatShownBound(c.id, bounds[i], c.system), c.edges[i])
          << GetPhysiologyVariable(c.id).label << ' ' << bounds[i];
    }
  }
  // Every edge of every finding in conventional units: typed, it scores in the band from its
  // bound, and one last digit of the format less scores in the band below.
  const int decimals[kVariableCount] = {0, 0, 1, 0, 0, 0, 1, 1, 2, 0, 0, 1, 1, 1, 0};
  for (const VariableId id : kAllVariables) {
    const auto bounds = GetPhysiologyBands(id).bounds;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
      const std::string edge = FormatShownBound(id, bounds[i], UnitSystem::Conventional);
      SCOPED_TRACE(std::string(GetPhysiologyVariable(id).label) + ": " + edge);
      const TypedValue at = ReadTypedValue(id, edge, UnitSystem::Conventional);
      ASSERT_EQ(at.problem, TypedValue::Problem::None);
      EXPECT_EQ(GetPhysiologyBand(id, at.value), i + 1);
      const double less = std::stod(edge) - std::pow(10.0, -decimals[VariableIndex(id)]);
      const TypedValue below =
          ReadTypedValue(id, testing::RoundHalfAwayFromZero(less, decimals[VariableIndex(id)]),
                         UnitSystem::Conventional);
      ASSERT_EQ(below.problem, TypedValue::Problem::None);
      EXPECT_EQ(GetPhysiologyBand(id, below.value), i);
    }
  }
}

// MOD creatinine and bilirubin are kept in whole µmol/l: in conventional units they are shown
// in mg/dl with the decimals that read back into the band scored (bilirubin 20 µmol/l, the
// last of 0 points, is 1.1696 mg/dl: "1.2" would read as 21), and a typed value is converted
// and rounded to whole µmol/l.
TEST(ShownUnits, ModInConventionalUnits) {
  const struct {
    ModInput input;
    int value;
    const char* shown;
  } shown[] = {
      {ModInput::Creatinine, 100, "1.13 мг/дл"},
      {ModInput::Creatinine, 101, "1.14 мг/дл"},
      {ModInput::Creatinine, 200, "2.26 мг/дл"},
      {ModInput::Creatinine, 201, "2.27 мг/дл"},
      {ModInput::Creatinine, 350, "3.96 мг/дл"},
      {ModInput::Creatinine, 351, "3.97 мг/дл"},
      {ModInput::Creatinine, 500, "5.66 мг/дл"},
      {ModInput::Creatinine, 501, "5.67 мг/дл"},
      {ModInput::Bilirubin, 20, "1.17 мг/дл"},
      {ModInput::Bilirubin, 21, "1.2 мг/дл"},
      {ModInput::Bilirubin, 60, "3.5 мг/дл"},
      {ModInput::Bilirubin, 61, "3.6 мг/дл"},
      {ModInput::Bilirubin, 120, "7.0 мг/дл"},
      {ModInput::Bilirubin, 121, "7.1 мг/дл"},
      {ModInput::Bilirubin, 240, "14.0 мг/дл"},
      {ModInput::Bilirubin, 241, "14.1 мг/дл"},
      {ModInput::PaO2, 95, "95 мм рт. ст."},
      // Below the lowest that may be typed in mg/dl (0.1), as shown all the same.
      {ModInput::Creatinine, 8, "0.09 мг/дл"},
  };
  for (const auto& c : shown) {
    EXPECT_EQ(FormatShownModValue(c.input, c.value, UnitSystem::Conventional), c.shown) << c.value;
  }
  EXPECT_EQ(FormatShownModValue(ModInput::Creatinine, 180), "180 мкмоль/л");
  using P = TypedValue::Problem;
  const struct {
    ModInput input;
    const char* text;
    P problem;
    double value;
  } typed[] = {
      {ModInput::Creatinine, "1,13", P::None, 100},  // 99.89
      {ModInput::Creatinine, "1,14", P::None, 101},  // 100.78
      {ModInput::Creatinine, "2,04", P::None, 180},  // 180.34
      {ModInput::Creatinine, "34", P::OutOfLimits, 0},
      {ModInput::Creatinine, "0,1", P::None, 9},    // 8.84: within the SI limits
      {ModInput::Bilirubin, "58,4", P::None, 999},  // 998.64
      {ModInput::Bilirubin, "1,17", P::None, 20},   // 20.007
      {ModInput::Bilirubin, "1,2", P::None, 21},    // 20.52
      {ModInput::Bilirubin, "14,1", P::None, 241},
      {ModInput::PaO2, "95,5", P::None, 96},
  };
  for (const auto& c : typed) {
    const TypedValue read = ReadTypedValue(c.input, c.text, UnitSystem::Conventional);
    EXPECT_EQ(read.problem, c.problem) << c.text;
    if (c.problem == P::None) {
      EXPECT_EQ(read.value, c.value) << c.text;
    }
  }
}

// SOFA creatinine and bilirubin are kept in whole µmol/l and banded on the µmol/l figures: in
// conventional units each text takes the decimals that read back into its SOFA band, which are
// not MOD's (bilirubin 20 µmol/l is 1 point in both bands of "1.2", 1.17 in MOD's). A value
// typed at a published mg/dl edge scores as its µmol/l does: creatinine 1.2 mg/dl is 106
// µmol/l, 0 points, and 3.4 mg/dl is 301, 3 points. The doses read the same in both systems,
// to hundredths.
TEST(ShownUnits, SofaInConventionalUnits) {
  const struct {
    SofaInput input;
    int steps;
    const char* shown;
  } shown[] = {
      {SofaInput::Creatinine, 109, "1.23 мг/дл"},  // 1.233, read back 108.7: 0 points
      {SofaInput::Creatinine, 110, "1.24 мг/дл"},  // 1.244, 109.6: 1
      {SofaInput::Creatinine, 170, "1.92 мг/дл"},        {SofaInput::Creatinine, 171, "1.93 мг/дл"},
      {SofaInput::Creatinine, 299, "3.38 мг/дл"},        {SofaInput::Creatinine, 300, "3.39 мг/дл"},
      {SofaInput::Creatinine, 440, "4.98 мг/дл"},        {SofaInput::Creatinine, 441, "4.99 мг/дл"},
      {SofaInput::Bilirubin, 19, "1.1 мг/дл"},   // 1.111, read back 18.8: 0 points
      {SofaInput::Bilirubin, 20, "1.2 мг/дл"},   // 1.170; 1.2 is 20.5, 1 point as 20
      {SofaInput::Bilirubin, 32, "1.9 мг/дл"},   // 1.871; 1.9 is 32.5, rounded 32
      {SofaInput::Bilirubin, 33, "1.93 мг/дл"},  // 1.930: "1.9" would read as 32
      {SofaInput::Bilirubin, 101, "5.9 мг/дл"},          {SofaInput::Bilirubin, 102, "6.0 мг/дл"},
      {SofaInput::Bilirubin, 204, "11.9 мг/дл"},         {SofaInput::Bilirubin, 205, "12.0 мг/дл"},
      {SofaInput::Norepinephrine, 5, "0.05 мкг/кг/мин"}, {SofaInput::PaO2, 95, "95 мм рт. ст."},
  };
  for (const auto& c : shown) {
    EXPECT_EQ(FormatShownSofaValue(c.input, c.steps, UnitSystem::Conventional), c.shown) << c.steps;
  }
  EXPECT_EQ(FormatShownSofaValue(SofaInput::Creatinine, 180), "180 мкмоль/л");
  EXPECT_EQ(FormatShownSofaValue(SofaInput::Bilirubin, 20), "20 мкмоль/л");
  EXPECT_EQ(FormatShownSofaValue(SofaInput::Dopamine, 501), "5.01 мкг/кг/мин");

  using P = TypedValue::Problem;
  const struct {
    SofaInput input;
    const char* text;
    UnitSystem system;
    P problem;
    double value;  // in the scale's unit
  } typed[] = {
      {SofaInput::Creatinine, "1,24", UnitSystem::Conventional, P::None, 110},  // 109.62
      {SofaInput::Creatinine, "1,2", UnitSystem::Conventional, P::None, 106},   // 106.08
      {SofaInput::Creatinine, "3,4", UnitSystem::Conventional, P::None, 301},   // 300.56
      {SofaInput::Creatinine, "34", UnitSystem::Conventional, P::OutOfLimits, 0},
      {SofaInput::Bilirubin, "1,93", UnitSystem::Conventional, P::None, 33},  // 33.003
      {SofaInput::Bilirubin, "12", UnitSystem::Conventional, P::None, 205},   // 205.2
      {SofaInput::Dopamine, "5,005", UnitSystem::Conventional, P::None, 5},   // shows 5.00
      {SofaInput::Epinephrine, "0,115", UnitSystem::Si, P::None, 0.12},
      {SofaInput::Norepinephrine, "0,1", UnitSystem::Si, P::None, 0.1},
      {SofaInput::Norepinephrine, "10,5", UnitSystem::Si, P::OutOfLimits, 0},
      {SofaInput::Dopamine, "-0,01", UnitSystem::Si, P::OutOfLimits, 0},
      {SofaInput::Dobutamine, "60", UnitSystem::Si, P::None, 60},  // beyond the slider's 50
      {SofaInput::UrineOutput, "9500", UnitSystem::Si, P::None, 9500},
      {SofaInput::UrineOutput, "20001", UnitSystem::Si, P::OutOfLimits, 0},
      {SofaInput::FiO2, "20", UnitSystem::Si, P::OutOfLimits, 0},
      {SofaInput::PaO2, "95,5", UnitSystem::Si, P::None, 96},
      {SofaInput::Platelets, "x", UnitSystem::Si, P::NotANumber, 0},
  };
  for (const auto& c : typed) {
    const TypedValue read = ReadTypedValue(c.input, c.text, c.system);
    EXPECT_EQ(read.problem, c.problem) << c.text;
    if (c.problem == P::None) {
      EXPECT_EQ(read.value, c.value) << c.text;
    }
  }

  // A stored value is living at its scale's precision within the limits of either system.
  const struct {
    SofaInput input;
    double value;
    bool living;
  } stored[] = {
      {SofaInput::Dopamine, 0.05, true},
      {SofaInput::Dopamine, 0.055, false},
      {SofaInput::Dopamine, 100, true},
      {SofaInput::Dopamine, 100.01, false},
      {SofaInput::Norepinephrine, 10, true},
      {SofaInput::Norepinephrine, 10.01, false},
      {SofaInput::Norepinephrine, 0.1 + 0.2, false},  // 0.30000000000000004
      {SofaInput::Creatinine, 8, true},
      {SofaInput::Creatinine, 7, false},
      {SofaInput::Creatinine, 100.5, false},
      {SofaInput::UrineOutput, 20000, true},
      {SofaInput::UrineOutput, 20001, false},
      {SofaInput::FiO2, 20, false},
      {SofaInput::Platelets, std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const auto& c : stored) {
    EXPECT_EQ(IsLivingValue(c.input, c.value), c.living)
        << static_cast<int>(c.input) << " " << c.value;
  }
  // Every limit as typed, in both systems, gives a living value.
  for (const UnitSystem system : {UnitSystem::Si, UnitSystem::Conventional}) {
    for (int k = 0; k < kSofaInputCount; ++k) {
      const auto input = static_cast<SofaInput>(k);
      const LivingLimits limits = GetLivingLimits(input, system);
      for (const double limit : {limits.lowest, limits.highest}) {
        const TypedValue read = ReadTypedValue(input, std::to_string(limit), system);
        ASSERT_EQ(read.problem, TypedValue::Problem::None);
        EXPECT_TRUE(IsLivingValue(input, read.value)) << k << " " << limit;
      }
    }
  }
  EXPECT_EQ(ShownUnitName(SofaInput::Creatinine), "мкмоль/л");
  EXPECT_EQ(ShownUnitName(SofaInput::Creatinine, UnitSystem::Conventional), "мг/дл");
  EXPECT_EQ(ShownUnitName(SofaInput::Bilirubin, UnitSystem::Conventional), "мг/дл");
  EXPECT_EQ(ShownUnitName(SofaInput::Dopamine, UnitSystem::Conventional), "мкг/кг/мин");
  EXPECT_EQ(ShownUnitName(SofaInput::UrineOutput), "мл/сут.");
}

TEST(ShownUnits, UnitNames) {
  EXPECT_EQ(ShownUnitName(VariableId::HeartRate), "уд./мин.");
  EXPECT_EQ(ShownUnitName(VariableId::Haematocrit), "%");
  EXPECT_EQ(ShownUnitName(VariableId::Creatinine), "мкмоль/л");
  EXPECT_EQ(ShownUnitName(VariableId::Temperature), "oC");
  EXPECT_EQ(ShownUnitName(static_cast<VariableId>(0)), "");
  const struct {
    VariableId id;
    const char* name;
  } conventional[] = {
      {VariableId::Creatinine, "мг/дл"},   {VariableId::Urea, "мг/дл"},
      {VariableId::Protein, "г/дл"},       {VariableId::Bilirubin, "мг/дл"},
      {VariableId::Glucose, "мг/дл"},      {VariableId::Sodium, "ммоль/л"},
      {VariableId::HeartRate, "уд./мин."},
  };
  for (const auto& c : conventional) {
    EXPECT_EQ(ShownUnitName(c.id, UnitSystem::Conventional), c.name);
  }
  EXPECT_EQ(ShownUnitName(ModInput::Creatinine), "мкмоль/л");
  EXPECT_EQ(ShownUnitName(ModInput::Creatinine, UnitSystem::Conventional), "мг/дл");
  EXPECT_EQ(ShownUnitName(ModInput::Bilirubin, UnitSystem::Conventional), "мг/дл");
  EXPECT_EQ(ShownUnitName(ModInput::Platelets, UnitSystem::Conventional), "тыс./мкл");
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
      // Accidental hypothermia reaches intensive care at 20-24 °C; survivors near 14.
      {VariableId::Temperature, "22", P::None, 22},
      {VariableId::Temperature, "13", P::None, 13},
      {VariableId::Temperature, "12,9", P::OutOfLimits, 0},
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
      {ModInput::Platelets, "0", P::None, 0},
      {ModInput::CentralVenousPressure, "-2", P::None, -2},
      {ModInput::CentralVenousPressure, "-10", P::None, -10},
      {ModInput::CentralVenousPressure, "-11", P::OutOfLimits, 0},
  };
  for (const auto& c : mod) {
    const TypedValue typed = ReadTypedValue(c.input, c.text);
    EXPECT_EQ(typed.problem, c.problem) << c.text;
    if (c.problem == P::None) {
      EXPECT_EQ(typed.value, c.value) << c.text;
    }
  }
}

// A value read back from the store is living where typing could have given it: at the limits
// of either system of units, and nowhere beyond them, whole for MOD.
TEST(ShownUnits, LivingValuesAreThoseTypingGives) {
  const struct {
    VariableId id;
    double value;  // in the scale's unit
    bool living;
  } cases[] = {
      {VariableId::HeartRate, 10, true},
      {VariableId::HeartRate, 300, true},
      {VariableId::HeartRate, 300.0001, false},
      {VariableId::HeartRate, 9.999, false},
      {VariableId::Temperature, -40, false},
      {VariableId::Temperature, 13, true},
      {VariableId::Temperature, 12.9, false},
      {VariableId::Creatinine, 8 / 88.4, true},     // 8 µmol/l, typed in SI
      {VariableId::Creatinine, 0.1, true},          // 0.1 mg/dl, typed in conventional units
      {VariableId::Creatinine, 3000 / 88.4, true},  // 3000 µmol/l
      {VariableId::Creatinine, 34, false},
      {VariableId::Creatinine, 0.09, false},
      {VariableId::Glucose, 0.555, true},  // 10 mg/dl
      {VariableId::Glucose, 0.5, true},
      {VariableId::Glucose, 0.49, false},
      {VariableId::UrineOutput, -0.0, true},
      {VariableId::Sodium, std::numeric_limits<double>::quiet_NaN(), false},
      {VariableId::Sodium, std::numeric_limits<double>::infinity(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsLivingValue(c.id, c.value), c.living) << static_cast<int>(c.id) << " " << c.value;
  }
  // Every limit as typed, in both systems, gives a living value.
  for (const UnitSystem system : {UnitSystem::Si, UnitSystem::Conventional}) {
    for (const VariableId id : kAllVariables) {
      const LivingLimits limits = GetLivingLimits(id, system);
      for (const double limit : {limits.lowest, limits.highest}) {
        const TypedValue typed = ReadTypedValue(id, std::to_string(limit), system);
        ASSERT_EQ(typed.problem, TypedValue::Problem::None);
        EXPECT_TRUE(IsLivingValue(id, typed.value)) << static_cast<int>(id) << " " << limit;
      }
    }
    for (std::size_t k = 0; k < kModInputCount; ++k) {
      const auto input = static_cast<ModInput>(k);
      const LivingLimits limits = GetLivingLimits(input, system);
      for (const double limit : {limits.lowest, limits.highest}) {
        const TypedValue typed = ReadTypedValue(input, std::to_string(limit), system);
        ASSERT_EQ(typed.problem, TypedValue::Problem::None);
        EXPECT_TRUE(IsLivingValue(input, typed.value)) << k << " " << limit;
      }
    }
  }
  EXPECT_TRUE(IsLivingValue(ModInput::FiO2, 21));
  EXPECT_FALSE(IsLivingValue(ModInput::FiO2, 20));
  EXPECT_FALSE(IsLivingValue(ModInput::FiO2, 30.5));
  EXPECT_FALSE(IsLivingValue(ModInput::Platelets, 2001));
}

// "-0" is 0: typed, it is taken without its sign and shown, scored and placed as 0 is, in either
// system; a zero kept with its sign (stored so earlier) is shown as 0. Points by hand.
TEST(ShownUnits, NegativeZeroIsZero) {
  for (const char* text : {"-0", "-0,0", " -0.00 ", "-,0", "-0,"}) {
    const std::optional<double> number = ParseTypedNumber(text);
    ASSERT_TRUE(number) << text;
    EXPECT_EQ(*number, 0) << text;
    EXPECT_FALSE(std::signbit(*number)) << text;
  }
  const struct {
    VariableId id;
    UnitSystem system;
    const char* shown;
    int points;
  } cases[] = {
      {VariableId::RespiratoryRate, UnitSystem::Si, "0 дых./мин.", 17},
      {VariableId::UrineOutput, UnitSystem::Si, "0 мл/сут.", 15},
      {VariableId::Urea, UnitSystem::Si, "0.0 ммоль/л", 0},
      {VariableId::Urea, UnitSystem::Conventional, "0 мг/дл", 0},
      {VariableId::WhiteCells, UnitSystem::Conventional, "0.0 тыс./мм3", 19},
      {VariableId::AaPO2, UnitSystem::Si, "0 мм рт. ст.", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(GetPhysiologyVariable(c.id).label);
    const TypedValue typed = ReadTypedValue(c.id, "-0", c.system);
    ASSERT_EQ(typed.problem, TypedValue::Problem::None);
    EXPECT_FALSE(std::signbit(typed.value));
    const Finding finding{FindingSource::Typed, NearestPosition(c.id, typed.value), typed.value};
    EXPECT_EQ(FindingText(c.id, finding, c.system), c.shown);
    EXPECT_EQ(FindingPoints(c.id, finding), c.points);
    EXPECT_EQ(finding.position, 0);
    EXPECT_EQ(FindingText(c.id, {FindingSource::Typed, 0, -0.0}, c.system), c.shown);
  }
  const TypedValue pressure = ReadTypedValue(ModInput::CentralVenousPressure, "-0");
  ASSERT_EQ(pressure.problem, TypedValue::Problem::None);
  EXPECT_FALSE(std::signbit(pressure.value));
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
