// The patient record and its scoring: slider positions score exactly as the score sheet does,
// typed values by their own band (also beyond the slider's range), findings not measured as
// normal.
#include "model/patient_record.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/diagnosis_catalogue.h"
#include "model/neuro_table.h"

namespace triagon {
namespace {

Finding Typed(double value) {
  return {FindingSource::Typed, 0, value};
}
Finding NotMeasured() {
  return {FindingSource::NotMeasured, 0, 0};
}
Finding& Of(ApacheRecord& record, VariableId id) {
  return record.physiology[static_cast<std::size_t>(VariableIndex(id))];
}
Finding& Of(ModRecord& record, ModInput input) {
  return record.values[static_cast<std::size_t>(input)];
}

TEST(PatientRecord, StartRecordsScoreZero) {
  const PatientRecord start = StartPatientRecord();
  const ApacheScore apache = ScoreApache(start.apache);
  EXPECT_EQ(apache.total, 0.0f);
  EXPECT_EQ(apache.points.Sum(), 0);
  EXPECT_FALSE(apache.diagnosisWeightPercent);
  EXPECT_EQ(ScoreMod(start.mod).total, 0);
  // The sliders at the positions a new form gives them: pulse 28, creatinine 33, PaO2 80.
  EXPECT_EQ(start.apache.physiology[0].position, 28);
  EXPECT_EQ(start.apache.physiology[8].position, 33);
  EXPECT_EQ(start.apache.physiology[4].position, 80);
  EXPECT_EQ(start.mod.values[0].position, 95);
}

// Any slider positions and choices score exactly what the score sheet of the same inputs
// gives, point by point and in the total.
TEST(PatientRecord, SliderRecordsScoreAsTheScoreSheet) {
  std::mt19937 random(20261216);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int round = 0; round < 5000; ++round) {
    ApacheRecord record = StartApacheRecord();
    ScoreSheet sheet = StartScoreSheet();
    for (std::size_t i = 0; i < kVariableCount; ++i) {
      const int position = pick(0, 100);
      record.physiology[i] = {FindingSource::Slider, position, 0};
      sheet.sliderPositions[i] = position;
    }
    record.acidBaseCell = pick(-1, 107);
    record.neuroCell = pick(-1, 15);
    record.ageBand = pick(-1, 6);
    record.chronicCondition = pick(-1, 6);
    record.group = pick(0, 1) == 0 ? PatientGroup::NonOperated : PatientGroup::Operated;
    const auto list = GetDiagnosisList(record.group);
    record.diagnosis = pick(-1, static_cast<int>(list.size()) - 1);
    sheet.acidBasePoints = record.acidBaseCell < 0 ? 0 : GetAcidBasePoints(record.acidBaseCell);
    sheet.neuroPoints =
        record.neuroCell < 0 ? 0 : GetNeuroPoints(record.neuroCell / 4, record.neuroCell % 4);
    if (record.ageBand >= 0) {
      sheet.agePoints = AgeBands[static_cast<std::size_t>(record.ageBand)].points;
    }
    if (record.chronicCondition >= 0) {
      sheet.chronicHealthPoints =
          ChronicConditions[static_cast<std::size_t>(record.chronicCondition)].points;
    }
    if (record.diagnosis >= 0) {
      sheet.diagnosisWeightPercent = list[static_cast<std::size_t>(record.diagnosis)].weightPercent;
    }
    const ApacheScore score = ScoreApache(record);
    ASSERT_EQ(score.total, ComputeTotalScore(sheet)) << round;
    ASSERT_EQ(score.points.physiology, ComputeScorePoints(sheet).physiology) << round;
    ASSERT_EQ(score.diagnosisWeightPercent, sheet.diagnosisWeightPercent) << round;
  }
}

// Typed values score by the band they fall in, on and beside its edges and beyond the
// slider's range; a finding not measured scores 0. Points by hand from the band tables.
TEST(PatientRecord, TypedAndNotMeasuredFindings) {
  const struct {
    VariableId id;
    Finding finding;
    int points;
  } cases[] = {
      {VariableId::HeartRate, Typed(40), 5},
      {VariableId::HeartRate, Typed(39.99), 8},
      {VariableId::HeartRate, Typed(155), 17},
      {VariableId::HeartRate, Typed(154.99), 13},
      {VariableId::HeartRate, Typed(190), 17},
      {VariableId::HeartRate, Typed(10), 8},
      {VariableId::Temperature, Typed(36), 0},
      {VariableId::Temperature, Typed(35.99), 2},
      {VariableId::PaO2, Typed(49.9), 15},
      {VariableId::PaO2, Typed(50), 5},
      {VariableId::Creatinine, Typed(150.3 / 88.4), 7},
      {VariableId::Creatinine, Typed(150.2 / 88.4), 4},
      {VariableId::Creatinine, Typed(400 / 88.4), 7},
      {VariableId::Creatinine, Typed(35.4 / 88.4), 0},
      {VariableId::Creatinine, Typed(35.3 / 88.4), 3},
      {VariableId::UrineOutput, Typed(9000), 1},
      {VariableId::UrineOutput, Typed(0), 15},
      {VariableId::Glucose, Typed(3.13), 0},
      {VariableId::Glucose, Typed(3.12), 8},
      {VariableId::HeartRate, NotMeasured(), 0},
      {VariableId::PaO2, NotMeasured(), 0},
      {VariableId::UrineOutput, NotMeasured(), 0},
  };
  for (const auto& c : cases) {
    ApacheRecord record = StartApacheRecord();
    Of(record, c.id) = c.finding;
    const ApacheScore score = ScoreApache(record);
    EXPECT_EQ(score.points.physiology[static_cast<std::size_t>(VariableIndex(c.id))], c.points)
        << GetPhysiologyVariable(c.id).label << " " << c.finding.typed;
    EXPECT_EQ(score.total, static_cast<float>(c.points));
  }
  // A not-measured PaO2 that rests at the slider's lowest position still scores 0; the sum of
  // typed values is weighted by the diagnosis as slider values are: 17 + 15 = 32, x 1.2.
  ApacheRecord record = StartApacheRecord();
  Of(record, VariableId::Temperature) = {FindingSource::NotMeasured, 0, 0};
  Of(record, VariableId::HeartRate) = Typed(160);
  Of(record, VariableId::PaO2) = Typed(45);
  record.diagnosis = 1;  // Кардиогенный шок, 120
  EXPECT_EQ(ScoreApache(record).total, 38.4f);
  EXPECT_EQ(*FindingValue(VariableId::PaO2, Of(record, VariableId::PaO2)), 45);
  EXPECT_FALSE(FindingValue(VariableId::Temperature, Of(record, VariableId::Temperature)));
}

TEST(PatientRecord, ModTypedAndNotMeasured) {
  using S = ModSystem;
  const auto points = [](const ModScore& score, S s) {
    return score.points[static_cast<std::size_t>(s)];
  };
  // A heart rate of 260 typed beyond the slider's 220: 260 x 10 / 85 = 30.6, 4 points; at the
  // slider's end 25.9 would give 3.
  ModRecord record = StartModRecord();
  Of(record, ModInput::HeartRate) = Typed(260);
  Of(record, ModInput::CentralVenousPressure) = {FindingSource::Slider, 10, 0};
  ModScore score = ScoreMod(record);
  EXPECT_EQ(score.parTenths, 306);
  EXPECT_EQ(points(score, S::Cardiovascular), 4);
  EXPECT_EQ(score.total, 4);

  // PaO2 not measured: with FiO2 100 % its start value would give P/F 95 and 3 points.
  record = StartModRecord();
  Of(record, ModInput::FiO2) = {FindingSource::Slider, 100, 0};
  Of(record, ModInput::PaO2) = NotMeasured();
  score = ScoreMod(record);
  EXPECT_FALSE(score.assessed[0]);
  EXPECT_EQ(points(score, S::Respiratory), 0);
  EXPECT_EQ(score.total, 0);

  // Each system's measurement not measured: that system is not assessed, the others are.
  const struct {
    ModInput input;
    S system;
  } rows[] = {
      {ModInput::PaO2, S::Respiratory},
      {ModInput::FiO2, S::Respiratory},
      {ModInput::Creatinine, S::Renal},
      {ModInput::Bilirubin, S::Hepatic},
      {ModInput::HeartRate, S::Cardiovascular},
      {ModInput::CentralVenousPressure, S::Cardiovascular},
      {ModInput::MeanArterialPressure, S::Cardiovascular},
      {ModInput::Platelets, S::Haematological},
  };
  for (const auto& row : rows) {
    ModRecord one = StartModRecord();
    Of(one, row.input) = NotMeasured();
    const ModScore s = ScoreMod(one);
    for (int k = 0; k < kModSystemCount; ++k) {
      EXPECT_EQ(s.assessed[static_cast<std::size_t>(k)], k != static_cast<int>(row.system))
          << static_cast<int>(row.input) << " " << k;
    }
  }

  // Typed values are whole units; creatinine 1200 typed beyond the slider's 1000 scores 4; a
  // stored value that no typing gives is held to what a patient can show, NaN is not measured.
  record = StartModRecord();
  Of(record, ModInput::Creatinine) = Typed(1200);
  Of(record, ModInput::MeanArterialPressure) = Typed(0);  // held at 10: never a division by 0
  Of(record, ModInput::Platelets) = Typed(std::numeric_limits<double>::quiet_NaN());
  score = ScoreMod(record);
  EXPECT_EQ(score.values[static_cast<std::size_t>(ModInput::Creatinine)], 1200);
  EXPECT_EQ(points(score, S::Renal), 4);
  EXPECT_EQ(score.values[static_cast<std::size_t>(ModInput::MeanArterialPressure)], 10);
  EXPECT_FALSE(score.assessed[static_cast<std::size_t>(S::Haematological)]);

  // Real patients the limits once refused: a central venous pressure of -2 on inspiration,
  // 70 x -2 / 85 = -1.6, 0 points; no platelets at all, 4 points.
  record = StartModRecord();
  Of(record, ModInput::CentralVenousPressure) = Typed(-2);
  Of(record, ModInput::Platelets) = Typed(0);
  score = ScoreMod(record);
  EXPECT_EQ(score.parTenths, -16);
  EXPECT_EQ(points(score, S::Cardiovascular), 0);
  EXPECT_EQ(score.values[static_cast<std::size_t>(ModInput::Platelets)], 0);
  EXPECT_EQ(points(score, S::Haematological), 4);
  EXPECT_EQ(score.total, 4);
}

SofaFinding& Of(SofaRecord& record, SofaInput input) {
  return record.values[static_cast<std::size_t>(input)];
}
SofaFinding SofaTyped(double value) {
  return {FindingSource::Typed, value};
}
SofaFinding SofaSlider(double value) {
  return {FindingSource::Slider, value};
}

// Whole SOFA records worked by hand: each value scored as its text shows it, a typed one also
// beyond its slider, a measurement not measured giving nothing of its own.
TEST(PatientRecord, SofaScoredAsShown) {
  using S = SofaSystem;
  const auto points = [](const SofaScore& score, S s) {
    return score.points[static_cast<std::size_t>(s)];
  };
  EXPECT_EQ(ScoreSofa(StartSofaRecord()).total, 0);

  // PaO2 90, FiO2 50 %, ventilated: 180, 3. Platelets 49: 3. Bilirubin 205: 4. MAP 65 (1) and
  // norepinephrine 0.11 (4): 4. Glasgow 3 + 4 + 6 = 13: 1. Creatinine 150 (1) and urine 450
  // ml (3): 3. Total 3 + 3 + 4 + 4 + 1 + 3 = 18.
  SofaRecord record = StartSofaRecord();
  Of(record, SofaInput::PaO2) = SofaSlider(90);
  Of(record, SofaInput::FiO2) = SofaSlider(50);
  record.respiratorySupport = true;
  Of(record, SofaInput::Platelets) = SofaTyped(49);
  Of(record, SofaInput::Bilirubin) = SofaSlider(205);
  Of(record, SofaInput::MeanArterialPressure) = SofaSlider(65);
  Of(record, SofaInput::Norepinephrine) = SofaTyped(0.11);
  record.eyeOpening = 3;
  record.verbalResponse = 4;
  record.motorResponse = 6;
  Of(record, SofaInput::Creatinine) = SofaSlider(150);
  Of(record, SofaInput::UrineOutput) = SofaTyped(450);
  SofaScore score = ScoreSofa(record);
  EXPECT_EQ(score.pfRatio, 180);
  EXPECT_EQ(score.glasgow, 13);
  const std::array<int, kSofaSystemCount> expected{3, 3, 4, 4, 1, 3};
  for (std::size_t s = 0; s < kSofaSystemCount; ++s) {
    EXPECT_EQ(score.points[s], expected[s]) << s;
  }
  EXPECT_EQ(score.total, 18);
  // Without the support the ratio stops at 2.
  record.respiratorySupport = false;
  EXPECT_EQ(points(ScoreSofa(record), S::Respiratory), 2);
  EXPECT_EQ(ScoreSofa(record).total, 17);

  // Beyond the sliders: PaO2 20 typed below the slider's 30 with FiO2 21 %, ventilated, is
  // 20 / 0.21 = 95, 4 points (at the slider's end 143 would give 3); norepinephrine 3.5 below
  // the slider's end 2.00 is kept as 350 hundredths.
  record = StartSofaRecord();
  record.respiratorySupport = true;
  Of(record, SofaInput::PaO2) = SofaTyped(20);
  Of(record, SofaInput::Norepinephrine) = SofaTyped(3.5);
  score = ScoreSofa(record);
  EXPECT_EQ(score.pfRatio, 95);
  EXPECT_EQ(points(score, S::Respiratory), 4);
  EXPECT_EQ(score.values[static_cast<std::size_t>(SofaInput::Norepinephrine)], 350);
  EXPECT_EQ(points(score, S::Cardiovascular), 4);

  // A dose is scored as its two decimals show it: 0.104 is "0.10", 3 points.
  record = StartSofaRecord();
  Of(record, SofaInput::Epinephrine) = SofaTyped(0.104);
  EXPECT_EQ(points(ScoreSofa(record), S::Cardiovascular), 3);

  // Not measured: platelets 10 would give 4; the system is then not assessed and scores 0.
  record = StartSofaRecord();
  Of(record, SofaInput::Platelets) = {FindingSource::NotMeasured, 10};
  score = ScoreSofa(record);
  EXPECT_FALSE(score.assessed[static_cast<std::size_t>(S::Coagulation)]);
  EXPECT_EQ(score.total, 0);
  EXPECT_FALSE(SofaFindingText(SofaInput::Platelets, Of(record, SofaInput::Platelets)));
}

// The value texts: SI as the scale keeps them, conventional units for creatinine and
// bilirubin in mg/dl (creatinine / 88.4, bilirubin / 17.1), the others alike in both.
TEST(PatientRecord, SofaFindingTexts) {
  const struct {
    SofaInput input;
    SofaFinding finding;
    const char* si;
    const char* conventional;
  } rows[] = {
      {SofaInput::Creatinine, SofaSlider(300), "300 мкмоль/л", "3.39 мг/дл"},
      {SofaInput::Bilirubin, SofaTyped(205), "205 мкмоль/л", "12.0 мг/дл"},
      {SofaInput::Bilirubin, SofaSlider(10), "10 мкмоль/л", "0.6 мг/дл"},
      {SofaInput::Dopamine, SofaTyped(5.5), "5.50 мкг/кг/мин", "5.50 мкг/кг/мин"},
      {SofaInput::UrineOutput, SofaSlider(450), "450 мл/сут.", "450 мл/сут."},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(SofaFindingText(row.input, row.finding), row.si) << row.si;
    EXPECT_EQ(SofaFindingText(row.input, row.finding, UnitSystem::Conventional), row.conventional)
        << row.conventional;
  }
}

// A record the form could have made is sound; one it could not is not.
TEST(PatientRecord, SofaSoundRecords) {
  EXPECT_TRUE(IsSoundRecord(StartSofaRecord()));
  const auto with = [](SofaInput input, SofaFinding finding) {
    SofaRecord record = StartSofaRecord();
    Of(record, input) = finding;
    return record;
  };
  EXPECT_TRUE(IsSoundRecord(with(SofaInput::Norepinephrine, SofaTyped(3.5))));
  EXPECT_TRUE(IsSoundRecord(with(SofaInput::Platelets, {FindingSource::NotMeasured, 250})));
  // On a slider beyond its range, a dose finer than hundredths, beyond what a patient shows,
  // not a number, an unknown source.
  EXPECT_FALSE(IsSoundRecord(with(SofaInput::Norepinephrine, SofaSlider(3.5))));
  EXPECT_FALSE(IsSoundRecord(with(SofaInput::Dopamine, SofaTyped(0.105))));
  EXPECT_FALSE(IsSoundRecord(with(SofaInput::Epinephrine, SofaTyped(50))));
  EXPECT_FALSE(
      IsSoundRecord(with(SofaInput::PaO2, SofaTyped(std::numeric_limits<double>::quiet_NaN()))));
  EXPECT_FALSE(IsSoundRecord(with(SofaInput::PaO2, {static_cast<FindingSource>(7), 95})));
  SofaRecord record = StartSofaRecord();
  record.verbalResponse = 6;
  EXPECT_FALSE(IsSoundRecord(record));
  record = StartSofaRecord();
  record.eyeOpening = 0;
  EXPECT_FALSE(IsSoundRecord(record));
}

// A typed value moves the slider to the nearest position; beyond the range to its end.
TEST(PatientRecord, NearestPositions) {
  const struct {
    VariableId id;
    double value;
    std::int32_t position;
  } cases[] = {
      {VariableId::HeartRate, 40, 7},     // 39.8 at 7, 41.2 at 8
      {VariableId::HeartRate, 69.2, 28},  // a position's own value
      {VariableId::HeartRate, 190, 100},  // beyond 170
      {VariableId::HeartRate, 10, 0},     // below 30
      {VariableId::Creatinine, 400 / 88.4, 100},
      {VariableId::Urea, 0, 0},
      {VariableId::Temperature, 38.5, 65},  // 38.5 at 65
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestPosition(c.id, c.value), c.position) << c.value;
  }
  EXPECT_EQ(NearestPosition(ModInput::HeartRate, 260), 220);
  EXPECT_EQ(NearestPosition(ModInput::PaO2, 95.4), 95);
  EXPECT_EQ(NearestPosition(ModInput::FiO2, 10), 21);
}

}  // namespace
}  // namespace triagon
