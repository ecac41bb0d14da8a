// The SOFA score: every band edge of every system from both sides, the ratio and the doses
// banded as shown, the respiratory support's cap, the highest cardiovascular row, the renal
// either-or, systems not measured and a whole sheet worked by hand.
#include "model/sofa_score.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace triagon {
namespace {

using S = SofaSystem;
using I = SofaInput;

double& Value(SofaSheet& sheet, SofaInput input) {
  return sheet.values[static_cast<std::size_t>(input)];
}
int Points(const SofaScore& score, SofaSystem system) {
  return score.points[static_cast<std::size_t>(system)];
}
bool Assessed(const SofaScore& score, SofaSystem system) {
  return score.assessed[static_cast<std::size_t>(system)];
}

// One slider of a healthy sheet moved; the points of the system it goes into, the other
// systems staying at 0. Values in the sliders' units.
struct OneValue {
  SofaInput input;
  double value;
  SofaSystem system;
  int points;
};

TEST(ComputeSofaScore, EveryBandEdgeFromBothSides) {
  const OneValue cases[] = {
      {I::Platelets, 150, S::Coagulation, 0},
      {I::Platelets, 149, S::Coagulation, 1},
      {I::Platelets, 100, S::Coagulation, 1},
      {I::Platelets, 99, S::Coagulation, 2},
      {I::Platelets, 50, S::Coagulation, 2},
      {I::Platelets, 49, S::Coagulation, 3},
      {I::Platelets, 20, S::Coagulation, 3},
      {I::Platelets, 19, S::Coagulation, 4},
      {I::Platelets, 0, S::Coagulation, 4},
      {I::Bilirubin, 19, S::Liver, 0},
      {I::Bilirubin, 20, S::Liver, 1},
      {I::Bilirubin, 32, S::Liver, 1},
      {I::Bilirubin, 33, S::Liver, 2},
      {I::Bilirubin, 101, S::Liver, 2},
      {I::Bilirubin, 102, S::Liver, 3},
      {I::Bilirubin, 204, S::Liver, 3},
      {I::Bilirubin, 205, S::Liver, 4},
      {I::Creatinine, 109, S::Renal, 0},
      {I::Creatinine, 110, S::Renal, 1},
      {I::Creatinine, 170, S::Renal, 1},
      {I::Creatinine, 171, S::Renal, 2},
      {I::Creatinine, 299, S::Renal, 2},
      {I::Creatinine, 300, S::Renal, 3},
      {I::Creatinine, 440, S::Renal, 3},
      {I::Creatinine, 441, S::Renal, 4},
      {I::UrineOutput, 500, S::Renal, 0},
      {I::UrineOutput, 499, S::Renal, 3},
      {I::UrineOutput, 200, S::Renal, 3},
      {I::UrineOutput, 199, S::Renal, 4},
      {I::UrineOutput, 0, S::Renal, 4},
      {I::MeanArterialPressure, 70, S::Cardiovascular, 0},
      {I::MeanArterialPressure, 69, S::Cardiovascular, 1},
      // Each drug alone, the pressure at 85: 0 is no drug.
      {I::Dopamine, 0, S::Cardiovascular, 0},
      {I::Dopamine, 0.01, S::Cardiovascular, 2},
      {I::Dopamine, 5, S::Cardiovascular, 2},
      {I::Dopamine, 5.01, S::Cardiovascular, 3},
      {I::Dopamine, 15, S::Cardiovascular, 3},
      {I::Dopamine, 15.01, S::Cardiovascular, 4},
      {I::Dopamine, 50, S::Cardiovascular, 4},
      {I::Dobutamine, 0, S::Cardiovascular, 0},
      {I::Dobutamine, 0.01, S::Cardiovascular, 2},
      {I::Dobutamine, 50, S::Cardiovascular, 2},
      {I::Epinephrine, 0, S::Cardiovascular, 0},
      {I::Epinephrine, 0.01, S::Cardiovascular, 3},
      {I::Epinephrine, 0.1, S::Cardiovascular, 3},
      {I::Epinephrine, 0.11, S::Cardiovascular, 4},
      {I::Epinephrine, 2, S::Cardiovascular, 4},
      {I::Norepinephrine, 0, S::Cardiovascular, 0},
      {I::Norepinephrine, 0.01, S::Cardiovascular, 3},
      {I::Norepinephrine, 0.1, S::Cardiovascular, 3},
      {I::Norepinephrine, 0.11, S::Cardiovascular, 4},
      {I::Norepinephrine, 2, S::Cardiovascular, 4},
  };
  for (const OneValue& c : cases) {
    SofaSheet sheet = StartSofaSheet();
    Value(sheet, c.input) = c.value;
    const SofaScore score = ComputeSofaScore(sheet);
    const std::string what =
        std::string(GetSofaInputScale(c.input).label) + " " + std::to_string(c.value);
    EXPECT_EQ(Points(score, c.system), c.points) << what;
    EXPECT_EQ(score.total, c.points) << what;
    EXPECT_TRUE(Assessed(score, c.system)) << what;
  }
}

// The doses are banded as their texts write them, to hundredths: the double of 0.105 lies
// just below it and shows "0.10", that of 0.115 just above and shows "0.12"; a dose that shows
// "0.00" is no drug.
TEST(ComputeSofaScore, DosesBandedAsShown) {
  const struct {
    SofaInput input;
    double dose;
    const char* text;
    int points;
  } cases[] = {
      {I::Epinephrine, 0.105, "0.10 мкг/кг/мин", 3},
      {I::Epinephrine, 0.115, "0.12 мкг/кг/мин", 4},
      {I::Norepinephrine, 0.095, "0.10 мкг/кг/мин", 3},
      {I::Norepinephrine, 0.005, "0.01 мкг/кг/мин", 3},
      {I::Norepinephrine, 0.004, "0.00 мкг/кг/мин", 0},
      {I::Dopamine, 5.005, "5.00 мкг/кг/мин", 2},
      {I::Dopamine, 5.0051, "5.01 мкг/кг/мин", 3},
      {I::Dopamine, 15.005, "15.01 мкг/кг/мин", 4},
  };
  for (const auto& c : cases) {
    SofaSheet sheet = StartSofaSheet();
    Value(sheet, c.input) = c.dose;
    const SofaScore score = ComputeSofaScore(sheet);
    EXPECT_EQ(FormatSofaValue(c.input, score.values[static_cast<std::size_t>(c.input)]), c.text)
        << c.dose;
    EXPECT_EQ(Points(score, S::Cardiovascular), c.points) << c.dose;
  }
}

// The ratio, FiO2 as a fraction, shown whole and banded as shown; 3 and 4 points only with
// respiratory support. With whole PaO2 and FiO2 in percent a ratio below a bound of hundreds
// lies at least 100 / FiO2, one or more, below it, so the rounding shows in the text and never
// crosses a bound: 395 / 0.99 = 398.99 shows 399.
TEST(ComputeSofaScore, RatioBandsAndTheSupportCap) {
  const struct {
    int pao2, fio2;
    bool support;
    const char* text;
    int points;
  } cases[] = {
      {400, 100, true, "400", 0},  {399, 100, true, "399", 1},
      {300, 100, true, "300", 1},  {299, 100, true, "299", 2},
      {200, 100, true, "200", 2},  {199, 100, true, "199", 3},
      {100, 100, true, "100", 3},  {99, 100, true, "99", 4},
      {30, 100, true, "30", 4},    {400, 100, false, "400", 0},
      {399, 100, false, "399", 1}, {300, 100, false, "300", 1},
      {299, 100, false, "299", 2}, {199, 100, false, "199", 2},
      {100, 100, false, "100", 2}, {99, 100, false, "99", 2},
      {30, 100, false, "30", 2},   {84, 21, false, "400", 0},  // 84 / 0.21, exactly 400
      {83, 21, false, "395", 1},                               // 395.24
      {395, 99, true, "399", 1},                               // 398.99
      {79, 40, true, "198", 3},                                // 197.5: a half goes up
      {81, 40, true, "203", 2},                                // 202.5
      {39, 40, true, "98", 4},                                 // 97.5
      {39, 40, false, "98", 2},    {93, 24, true, "388", 1},   // 387.5
      {95, 21, false, "452", 0},                               // room air, the start
  };
  for (const auto& c : cases) {
    SofaSheet sheet = StartSofaSheet();
    Value(sheet, I::PaO2) = c.pao2;
    Value(sheet, I::FiO2) = c.fio2;
    sheet.respiratorySupport = c.support;
    const SofaScore score = ComputeSofaScore(sheet);
    const std::string what =
        std::to_string(c.pao2) + " / " + std::to_string(c.fio2) + (c.support ? " supported" : "");
    EXPECT_EQ(FormatPfRatio(score.pfRatio), c.text) << what;
    EXPECT_EQ(Points(score, S::Respiratory), c.points) << what;
    EXPECT_EQ(score.total, c.points) << what;
  }
}

// The highest row that the pressure or any one drug reaches.
TEST(ComputeSofaScore, CardiovascularHighestRowWins) {
  const struct {
    double map, dopamine, dobutamine, epinephrine, norepinephrine;
    int points;
  } cases[] = {
      {70, 0, 0, 0, 0, 0},     {69, 0, 0, 0, 0, 1},     {69, 5, 0, 0, 0, 2},
      {69, 0, 0.01, 0, 0, 2},  {60, 0, 5, 0, 0, 2},     {85, 3, 0, 0, 0.05, 3},
      {85, 3, 10, 0, 0, 2},    {85, 16, 0, 0.05, 0, 4}, {85, 5, 0, 0, 0.11, 4},
      {85, 6, 0, 0.1, 0.1, 3}, {30, 0, 0, 0.2, 0, 4},   {50, 15, 20, 0.1, 0.05, 3},
  };
  for (const auto& c : cases) {
    SofaSheet sheet = StartSofaSheet();
    Value(sheet, I::MeanArterialPressure) = c.map;
    Value(sheet, I::Dopamine) = c.dopamine;
    Value(sheet, I::Dobutamine) = c.dobutamine;
    Value(sheet, I::Epinephrine) = c.epinephrine;
    Value(sheet, I::Norepinephrine) = c.norepinephrine;
    EXPECT_EQ(Points(ComputeSofaScore(sheet), S::Cardiovascular), c.points)
        << c.map << " " << c.dopamine << " " << c.dobutamine << " " << c.epinephrine << " "
        << c.norepinephrine;
  }
}

TEST(ComputeSofaScore, GlasgowBands) {
  const struct {
    int eye, verbal, motor, total, points;
  } cases[] = {
      {4, 5, 6, 15, 0}, {4, 4, 6, 14, 1}, {3, 4, 6, 13, 1}, {3, 4, 5, 12, 2}, {2, 3, 5, 10, 2},
      {2, 3, 4, 9, 3},  {1, 2, 3, 6, 3},  {1, 1, 3, 5, 4},  {1, 1, 1, 3, 4},
  };
  for (const auto& c : cases) {
    SofaSheet sheet = StartSofaSheet();
    sheet.eyeOpening = c.eye;
    sheet.verbalResponse = c.verbal;
    sheet.motorResponse = c.motor;
    const SofaScore score = ComputeSofaScore(sheet);
    EXPECT_EQ(score.glasgow, c.total) << c.eye << c.verbal << c.motor;
    EXPECT_EQ(Points(score, S::CentralNervous), c.points) << c.total;
  }
}

// The score of values as they are: none is not measured. A system without its measurements
// scores 0 and is not assessed; creatinine and the urine output each decide alone, the higher
// where both are measured; the pressure not measured leaves a given drug to decide.
TEST(ComputeSofaScore, RenalEitherOrAndSystemsNotMeasured) {
  constexpr std::optional<int> kNone;
  // PaO2, FiO2, platelets, bilirubin, MAP, dopamine, dobutamine, epinephrine, norepinephrine
  // (hundredths), creatinine, urine output.
  using Values = std::array<std::optional<int>, kSofaInputCount>;
  const Values healthy{95, 21, 250, 10, 85, 0, 0, 0, 0, 80, 1500};
  const auto with =
      [&healthy](std::initializer_list<std::pair<SofaInput, std::optional<int>>> set) {
        Values values = healthy;
        for (const auto& [input, value] : set) {
          values[static_cast<std::size_t>(input)] = value;
        }
        return values;
      };
  const struct {
    Values values;
    SofaSystem system;
    int points;
    bool assessed;
  } cases[] = {
      {with({{I::Creatinine, 350}}), S::Renal, 3, true},
      {with({{I::UrineOutput, 450}}), S::Renal, 3, true},
      {with({{I::Creatinine, 200}, {I::UrineOutput, 150}}), S::Renal, 4, true},
      {with({{I::Creatinine, 500}, {I::UrineOutput, 300}}), S::Renal, 4, true},
      {with({{I::Creatinine, kNone}, {I::UrineOutput, 150}}), S::Renal, 4, true},
      {with({{I::Creatinine, 200}, {I::UrineOutput, kNone}}), S::Renal, 2, true},
      {with({{I::Creatinine, kNone}, {I::UrineOutput, kNone}}), S::Renal, 0, false},
      {with({{I::PaO2, kNone}}), S::Respiratory, 0, false},
      {with({{I::PaO2, 50}, {I::FiO2, kNone}}), S::Respiratory, 0, false},
      {with({{I::Platelets, kNone}}), S::Coagulation, 0, false},
      {with({{I::Bilirubin, kNone}}), S::Liver, 0, false},
      {with({{I::MeanArterialPressure, kNone}}), S::Cardiovascular, 0, false},
      {with({{I::MeanArterialPressure, kNone},
             {I::Dopamine, kNone},
             {I::Dobutamine, kNone},
             {I::Epinephrine, kNone},
             {I::Norepinephrine, kNone}}),
       S::Cardiovascular, 0, false},
      {with({{I::MeanArterialPressure, kNone}, {I::Norepinephrine, 5}}), S::Cardiovascular, 3,
       true},
      {with({{I::MeanArterialPressure, 60}, {I::Dopamine, kNone}, {I::Epinephrine, kNone}}),
       S::Cardiovascular, 1, true},
      {with({{I::Dobutamine, kNone}, {I::Epinephrine, 20}}), S::Cardiovascular, 4, true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const SofaScore score = ComputeSofaScore(c.values, true, 4, 5, 6);
    EXPECT_EQ(Points(score, c.system), c.points) << "case " << i;
    EXPECT_EQ(score.total, c.points) << "case " << i;
    for (int s = 0; s < kSofaSystemCount; ++s) {
      const auto system = static_cast<SofaSystem>(s);
      EXPECT_EQ(Assessed(score, system), system == c.system ? c.assessed : true)
          << "case " << i << ", system " << s;
    }
  }
  // With nothing measured the ratio is not worked out, and support changes nothing.
  const SofaScore none = ComputeSofaScore(Values{}, true, 1, 1, 1);
  EXPECT_EQ(none.pfRatio, 0);
  EXPECT_EQ(none.total, 4);  // the Glasgow coma score, 3
  const bool expected[] = {false, false, false, false, true, false};
  for (int s = 0; s < kSofaSystemCount; ++s) {
    EXPECT_EQ(none.assessed[static_cast<std::size_t>(s)], expected[s]) << s;
  }
}

// A septic patient's day worked by hand: PaO2 70 on 40 % oxygen, ventilated, 175: 3; platelets
// 45: 3; bilirubin 40: 2; pressure 65 on norepinephrine 0.08: 3; Glasgow 2 + 2 + 5 = 9: 3;
// creatinine 180 (2) with 350 ml of urine (3): 3. Total 17.
TEST(ComputeSofaScore, WholeSheetByHand) {
  SofaSheet sheet = StartSofaSheet();
  sheet.values = {70, 40, 45, 40, 65, 0, 0, 0, 0.08, 180, 350};
  sheet.respiratorySupport = true;
  sheet.eyeOpening = 2;
  sheet.verbalResponse = 2;
  sheet.motorResponse = 5;
  const SofaScore score = ComputeSofaScore(sheet);
  EXPECT_EQ(FormatPfRatio(score.pfRatio), "175");
  EXPECT_EQ(score.glasgow, 9);
  EXPECT_EQ(score.points, (std::array<int, kSofaSystemCount>{3, 3, 2, 3, 3, 3}));
  EXPECT_EQ(score.total, 17);
  EXPECT_EQ(FormatSofaValue(I::Norepinephrine, score.values[8]), "0.08 мкг/кг/мин");

  // The start is healthy; the worst sliders score 4 in every system.
  const SofaScore start = ComputeSofaScore(StartSofaSheet());
  EXPECT_EQ(start.total, 0);
  EXPECT_EQ(FormatPfRatio(start.pfRatio), "452");
  const char* texts[] = {"95 мм рт. ст.",   "21 %",
                         "250 тыс./мкл",    "10 мкмоль/л",
                         "85 мм рт. ст.",   "0.00 мкг/кг/мин",
                         "0.00 мкг/кг/мин", "0.00 мкг/кг/мин",
                         "0.00 мкг/кг/мин", "80 мкмоль/л",
                         "1500 мл/сут."};
  for (int i = 0; i < kSofaInputCount; ++i) {
    EXPECT_EQ(FormatSofaValue(static_cast<SofaInput>(i), start.values[static_cast<std::size_t>(i)]),
              texts[i]);
  }
  SofaSheet worst;
  worst.values = {30, 100, 0, 500, 30, 50, 50, 2, 2, 1000, 0};
  worst.respiratorySupport = true;
  worst.eyeOpening = worst.verbalResponse = worst.motorResponse = 1;
  EXPECT_EQ(ComputeSofaScore(worst).total, kSofaMaxTotal);
}

// Values no slider gives: steps as the text rounds them, held to the slider's range only where
// they stand for a slider position; not a number is the start there, 0 otherwise.
TEST(SofaInputValue, ValuesNoSliderGives) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    SofaInput input;
    double value;
    int steps;     // SofaStepsOf
    int position;  // SofaInputValue
  } cases[] = {
      {I::Dopamine, 60, 6000, 5000},
      {I::Norepinephrine, 0.105, 10, 10},
      {I::Norepinephrine, -0.004, 0, 0},
      {I::Norepinephrine, 3.5, 350, 200},
      {I::Creatinine, 100.5, 101, 101},
      {I::Creatinine, 5000, 5000, 1000},
      {I::FiO2, 0, 0, 21},
      {I::UrineOutput, 12000.4, 12000, 9000},
      {I::Platelets, -kInf, -1000000, 0},
      {I::PaO2, kInf, 1000000, 600},
      {I::Epinephrine, 1e300, 100000000, 200},
      {I::PaO2, kNaN, 0, 95},
      {I::UrineOutput, kNaN, 0, 1500},
      {I::Dopamine, kNaN, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string what =
        std::string(GetSofaInputScale(c.input).label) + " " + std::to_string(c.value);
    EXPECT_EQ(SofaStepsOf(c.input, c.value), c.steps) << what;
    EXPECT_EQ(SofaInputValue(c.input, c.value), c.position) << what;
  }
  EXPECT_EQ(SofaInputValue(static_cast<SofaInput>(kSofaInputCount), 50), 0);
  EXPECT_EQ(FormatSofaValue(static_cast<SofaInput>(-1), 50), "");
  EXPECT_EQ(GetSofaInputScale(static_cast<SofaInput>(kSofaInputCount)).label, "");
}

// The bands as the help's table shows them: a measure that never gives some points has none
// there, and the ends stand where the edges above put them.
TEST(GetSofaBandRanges, ShownValuesOfEachPoints) {
  using R = std::optional<SofaBandRange>;
  const auto same = [](const R& a, const R& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->lowest == b->lowest && a->highest == b->highest));
  };
  const struct {
    SofaMeasure measure;
    std::array<R, kSofaBandCount> bands;
  } cases[] = {
      {SofaMeasure::MeanArterialPressure,
       {R({70, std::nullopt}), R({std::nullopt, 69}), std::nullopt, std::nullopt, std::nullopt}},
      {SofaMeasure::UrineOutput,
       {R({500, std::nullopt}), std::nullopt, std::nullopt, R({200, 499}), R({std::nullopt, 199})}},
      {SofaMeasure::Dopamine,
       {R({0, 0}), std::nullopt, R({1, 500}), R({501, 1500}), R({1501, std::nullopt})}},
      {SofaMeasure::Glasgow, {R({15, 15}), R({13, 14}), R({10, 12}), R({6, 9}), R({3, 5})}},
      {SofaMeasure::PfRatio,
       {R({400, std::nullopt}), R({300, 399}), R({200, 299}), R({100, 199}),
        R({std::nullopt, 99})}},
  };
  for (const auto& c : cases) {
    const SofaBands bands = GetSofaBandRanges(c.measure);
    for (std::size_t points = 0; points < bands.size(); ++points) {
      EXPECT_TRUE(same(bands[points], c.bands[points]))
          << "measure " << static_cast<int>(c.measure) << ", points " << points;
    }
  }
  for (const R& band : GetSofaBandRanges(static_cast<SofaMeasure>(kSofaMeasureCount))) {
    EXPECT_FALSE(band.has_value());
  }
}

// Every band edge of a measurement is a slider position with positions on both sides, and
// each scale holds its start and normal band.
TEST(SofaInputScales, EveryEdgeIsASliderPosition) {
  const struct {
    SofaInput input;
    std::vector<int> edges;  // in steps, the least value of a band
  } cases[] = {
      {I::Platelets, {20, 50, 100, 150}},
      {I::Bilirubin, {20, 33, 102, 205}},
      {I::Creatinine, {110, 171, 300, 441}},
      {I::UrineOutput, {200, 500}},
      {I::MeanArterialPressure, {70}},
      {I::Dopamine, {1, 501, 1501}},
      {I::Dobutamine, {1}},
      {I::Epinephrine, {1, 11}},
      {I::Norepinephrine, {1, 11}},
  };
  for (const auto& c : cases) {
    const SofaInputScale& scale = GetSofaInputScale(c.input);
    for (const int edge : c.edges) {
      EXPECT_LE(scale.minValue, edge - 1) << scale.label << " " << edge;
      EXPECT_GT(scale.maxValue, edge) << scale.label << " " << edge;
    }
  }
  for (int i = 0; i < kSofaInputCount; ++i) {
    const SofaInputScale& scale = GetSofaInputScale(static_cast<SofaInput>(i));
    EXPECT_LE(scale.minValue, scale.normalLow) << scale.label;
    EXPECT_LE(scale.normalLow, scale.normalHigh) << scale.label;
    EXPECT_LE(scale.normalHigh, scale.maxValue) << scale.label;
    EXPECT_LE(scale.minValue, scale.startValue) << scale.label;
    EXPECT_LE(scale.startValue, scale.maxValue) << scale.label;
  }
}

}  // namespace
}  // namespace triagon
