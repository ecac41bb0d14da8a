// One value where APACHE III and SOFA take a measurement by the same rule, and offers where
// scales take it by different rules, worked by hand.
#include "model/shared_measurements.h"

#include <gtest/gtest.h>

namespace triagon {
namespace {

Finding& Apache(PatientRecord& record, VariableId id) {
  return record.apache.physiology[static_cast<std::size_t>(VariableIndex(id))];
}
Finding& Mod(PatientRecord& record, ModInput input) {
  return record.mod.values[static_cast<std::size_t>(input)];
}
SofaFinding& Sofa(PatientRecord& record, SofaInput input) {
  return record.sofa.values[static_cast<std::size_t>(input)];
}

TEST(SharedMeasurements, SameRuleIsOneValue) {
  PatientRecord record = StartPatientRecord();
  // SOFA's creatinine of 171 мкмоль/л is APACHE III's 171 / 88.4 mg/dl, typed.
  Sofa(record, SofaInput::Creatinine) = {FindingSource::Typed, 171};
  ShareEntered(record, KeptScaleId::Sofa, static_cast<int>(SofaInput::Creatinine));
  EXPECT_EQ(Apache(record, VariableId::Creatinine).source, FindingSource::Typed);
  EXPECT_DOUBLE_EQ(Apache(record, VariableId::Creatinine).typed, 171 / 88.4);

  // APACHE III's 2.0 mg/dl is 176.8 мкмоль/л, which SOFA keeps as it shows it: 177.
  Apache(record, VariableId::Creatinine) = {FindingSource::Typed, 40, 2.0};
  ShareEntered(record, KeptScaleId::Apache3, VariableIndex(VariableId::Creatinine));
  EXPECT_EQ(Sofa(record, SofaInput::Creatinine), (SofaFinding{FindingSource::Typed, 177}));

  // The urine slider at 200 + 4800 x 10 % = 680 мл/сут. is SOFA's slider at 680.
  Apache(record, VariableId::UrineOutput) = {FindingSource::Slider, 10, 0};
  ShareEntered(record, KeptScaleId::Apache3, VariableIndex(VariableId::UrineOutput));
  EXPECT_EQ(Sofa(record, SofaInput::UrineOutput), (SofaFinding{FindingSource::Slider, 680}));

  // SOFA's bilirubin of 60 мкмоль/л: APACHE III keeps bilirubin in мкмоль/л too; then not
  // measured on APACHE III is not measured on SOFA.
  Sofa(record, SofaInput::Bilirubin) = {FindingSource::Typed, 60};
  ShareEntered(record, KeptScaleId::Sofa, static_cast<int>(SofaInput::Bilirubin));
  EXPECT_EQ(Apache(record, VariableId::Bilirubin).source, FindingSource::Typed);
  EXPECT_DOUBLE_EQ(Apache(record, VariableId::Bilirubin).typed, 60);
  Apache(record, VariableId::Bilirubin).source = FindingSource::NotMeasured;
  ShareEntered(record, KeptScaleId::Apache3, VariableIndex(VariableId::Bilirubin));
  EXPECT_EQ(Sofa(record, SofaInput::Bilirubin).source, FindingSource::NotMeasured);

  // MOD takes the first value of the day: its findings are its own.
  EXPECT_EQ(Mod(record, ModInput::Creatinine),
            StartModRecord().values[static_cast<std::size_t>(ModInput::Creatinine)]);
  EXPECT_TRUE(IsSoundRecord(record));
}

TEST(SharedMeasurements, DifferentRulesAreNotShared) {
  PatientRecord record = StartPatientRecord();
  // PaO2 marked not measured on APACHE III, as for an intubated patient on FiO2 0.5 or more
  // who is scored by A-aDO2, stays SOFA's 70.
  Sofa(record, SofaInput::PaO2) = {FindingSource::Typed, 70};
  Apache(record, VariableId::PaO2).source = FindingSource::NotMeasured;
  ShareEntered(record, KeptScaleId::Apache3, VariableIndex(VariableId::PaO2));
  EXPECT_EQ(Sofa(record, SofaInput::PaO2), (SofaFinding{FindingSource::Typed, 70}));
  // APACHE III's worst pressure of 150 is not SOFA's lowest.
  Apache(record, VariableId::MeanArterialPressure) = {FindingSource::Typed, 100, 150};
  ShareEntered(record, KeptScaleId::Apache3, VariableIndex(VariableId::MeanArterialPressure));
  EXPECT_EQ(Sofa(record, SofaInput::MeanArterialPressure),
            StartSofaRecord().values[static_cast<std::size_t>(SofaInput::MeanArterialPressure)]);
}

TEST(SharedMeasurements, Offers) {
  PatientRecord record = StartPatientRecord();
  Sofa(record, SofaInput::PaO2) = {FindingSource::Typed, 62};
  Mod(record, ModInput::Platelets) = {FindingSource::Typed, 45, 45};
  Apache(record, VariableId::HeartRate) = {FindingSource::Typed, 50, 128};

  struct Case {
    KeptScaleId scale;
    int finding;
    std::optional<KeptScaleId> from;
    double value;
  };
  const Case cases[] = {
      // PaO2 at its start on APACHE III and MOD: SOFA's 62, the one entered.
      {KeptScaleId::Apache3, VariableIndex(VariableId::PaO2), KeptScaleId::Sofa, 62},
      {KeptScaleId::Mod, static_cast<int>(ModInput::PaO2), KeptScaleId::Sofa, 62},
      // Entered where offered from: no offer.
      {KeptScaleId::Sofa, static_cast<int>(SofaInput::PaO2), std::nullopt, 0},
      {KeptScaleId::Sofa, static_cast<int>(SofaInput::Platelets), KeptScaleId::Mod, 45},
      {KeptScaleId::Mod, static_cast<int>(ModInput::HeartRate), KeptScaleId::Apache3, 128},
      // Nothing entered anywhere: no offer; SOFA does not read the heart rate.
      {KeptScaleId::Mod, static_cast<int>(ModInput::Creatinine), std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const std::optional<Offer> offer = OfferFor(record, c.scale, c.finding);
    EXPECT_EQ(offer.has_value(), c.from.has_value()) << static_cast<int>(c.scale) << c.finding;
    if (offer && c.from) {
      EXPECT_EQ(offer->from, *c.from);
      EXPECT_DOUBLE_EQ(offer->value, c.value);
    }
  }

  // A record kept before APACHE III and SOFA shared creatinine, APACHE III's 2.0 mg/dl
  // entered and SOFA's at its start: APACHE III's 176.8 мкмоль/л is offered before MOD's 150.
  Apache(record, VariableId::Creatinine) = {FindingSource::Typed, 40, 2.0};
  Mod(record, ModInput::Creatinine) = {FindingSource::Typed, 150, 150};
  const std::optional<Offer> creatinine =
      OfferFor(record, KeptScaleId::Sofa, static_cast<int>(SofaInput::Creatinine));
  EXPECT_EQ(creatinine->from, KeptScaleId::Apache3);
  EXPECT_DOUBLE_EQ(creatinine->value, 176.8);

  // APACHE III's own PaO2 of 55 is offered to MOD before SOFA's, in the scales' order; an
  // offer is not passed on.
  Apache(record, VariableId::PaO2) = {FindingSource::Typed, 30, 55};
  EXPECT_EQ(OfferFor(record, KeptScaleId::Mod, static_cast<int>(ModInput::PaO2))->from,
            KeptScaleId::Apache3);

  // Scored as offered: SOFA's platelets of 45 (below 50) give coagulation 3 points, where the
  // record as entered has SOFA at 0; the offered record is never one to keep.
  PatientRecord offered = WithOffers(record);
  EXPECT_EQ(Sofa(offered, SofaInput::Platelets), (SofaFinding{FindingSource::Offered, 45}));
  EXPECT_EQ(ScoreSofa(record.sofa).points[static_cast<std::size_t>(SofaSystem::Coagulation)], 0);
  EXPECT_EQ(ScoreSofa(offered.sofa).points[static_cast<std::size_t>(SofaSystem::Coagulation)], 3);
  EXPECT_FALSE(IsSoundRecord(offered));
  EXPECT_TRUE(IsSoundRecord(record));
}

// After a write, only the written measurement's findings are made again, as they now stand.
TEST(SharedMeasurements, RefreshAfterAWrite) {
  PatientRecord record = StartPatientRecord();
  Mod(record, ModInput::Platelets) = {FindingSource::Typed, 45, 45};
  PatientRecord shown = WithOffers(record);
  EXPECT_EQ(Sofa(shown, SofaInput::Platelets), (SofaFinding{FindingSource::Offered, 45}));

  Sofa(record, SofaInput::Platelets) = {FindingSource::Typed, 120};
  RefreshOffers(shown, record, KeptScaleId::Sofa, static_cast<int>(SofaInput::Platelets));
  EXPECT_EQ(Sofa(shown, SofaInput::Platelets), (SofaFinding{FindingSource::Typed, 120}));
  EXPECT_EQ(Mod(shown, ModInput::Platelets), (Finding{FindingSource::Typed, 45, 45}));

  // SOFA's own taken back to its start while MOD's is not measured: nothing to offer.
  Mod(record, ModInput::Platelets).source = FindingSource::NotMeasured;
  RefreshOffers(shown, record, KeptScaleId::Mod, static_cast<int>(ModInput::Platelets));
  Sofa(record, SofaInput::Platelets) = StartSofaRecord().values[2];
  RefreshOffers(shown, record, KeptScaleId::Sofa, static_cast<int>(SofaInput::Platelets));
  EXPECT_EQ(Sofa(shown, SofaInput::Platelets).source, FindingSource::Start);
  EXPECT_EQ(Mod(shown, ModInput::Platelets).source, FindingSource::NotMeasured);

  // MOD's heart rate, which SOFA does not read, offered APACHE III's once it is typed.
  Apache(record, VariableId::HeartRate) = {FindingSource::Typed, 50, 128};
  RefreshOffers(shown, record, KeptScaleId::Apache3, VariableIndex(VariableId::HeartRate));
  EXPECT_EQ(Mod(shown, ModInput::HeartRate).source, FindingSource::Offered);
  EXPECT_DOUBLE_EQ(Mod(shown, ModInput::HeartRate).typed, 128);
}

}  // namespace
}  // namespace triagon
