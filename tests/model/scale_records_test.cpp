// What each scale keeps of a day: a record written as named findings reads back as it was, a
// scale kept without findings reads at its start, and findings no save writes are refused.
#include "model/scale_records.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace triagon {
namespace {

using Kept = std::array<std::vector<KeptFinding>, kMostKeptScales>;

// Every scale's findings of `record`, as a save writes them.
Kept Written(const PatientRecord& record) {
  Kept kept;
  for (std::size_t s = 0; s < KeptScales().size(); ++s) {
    const KeptScale& scale = KeptScales()[s];
    kept[s].resize(scale.findings.size());
    scale.write(record, kept[s]);
  }
  return kept;
}

std::optional<PatientRecord> Read(const Kept& kept) {
  KeptFindings spans;
  for (std::size_t s = 0; s < spans.size(); ++s) {
    spans[s] = kept[s];
  }
  return ReadKeptRecord(spans);
}

// The finding of that name in scale `id`.
KeptFinding& Named(Kept& kept, KeptScaleId id, std::string_view name) {
  const KeptScale& scale = GetKeptScale(id);
  for (std::size_t k = 0; k < scale.findings.size(); ++k) {
    if (scale.findings[k] == name) {
      return kept[static_cast<std::size_t>(id)][k];
    }
  }
  ADD_FAILURE() << "no finding " << name;
  static KeptFinding none;
  return none;
}

PatientRecord EveryPartChanged() {
  PatientRecord record = StartPatientRecord();
  record.apache.physiology[0] = {FindingSource::Typed, 89, 154.6};
  record.apache.physiology[3] = {FindingSource::NotMeasured, 0, 0};
  record.apache.physiology[10] = {FindingSource::Slider, 40, 12.5};
  record.apache.acidBaseCell = 107;
  record.apache.group = PatientGroup::Operated;
  record.apache.diagnosis = 0;
  record.mod.values[static_cast<std::size_t>(ModInput::Platelets)] = {FindingSource::Typed, 500,
                                                                      1500};
  record.mod.motorResponse = 1;
  record.sofa.values[static_cast<std::size_t>(SofaInput::Dopamine)] = {FindingSource::Slider, 0.05};
  record.sofa.values[static_cast<std::size_t>(SofaInput::PaO2)] = {FindingSource::Typed, 700};
  record.sofa.values[static_cast<std::size_t>(SofaInput::Bilirubin)] = {FindingSource::NotMeasured,
                                                                        10};
  record.sofa.respiratorySupport = true;
  record.sofa.eyeOpening = 2;
  return record;
}

TEST(ScaleRecords, NamesAreStableAndDistinct) {
  const std::vector<std::string_view> keys{"apache3", "mod", "sofa"};
  ASSERT_EQ(KeptScales().size(), keys.size());
  for (std::size_t s = 0; s < keys.size(); ++s) {
    EXPECT_EQ(KeptScales()[s].key, keys[s]);
    const auto names = KeptScales()[s].findings;
    for (std::size_t a = 0; a < names.size(); ++a) {
      for (std::size_t b = a + 1; b < names.size(); ++b) {
        EXPECT_NE(names[a], names[b]) << keys[s];
      }
    }
  }
  // 15 measurements and 6 choices, 8 and 3, 11 and 4.
  EXPECT_EQ(KeptScales()[0].findings.size(), 21u);
  EXPECT_EQ(KeptScales()[1].findings.size(), 11u);
  EXPECT_EQ(KeptScales()[2].findings.size(), 15u);
}

TEST(ScaleRecords, WrittenRecordReadsBack) {
  const PatientRecord record = EveryPartChanged();
  Kept kept = Written(record);
  EXPECT_EQ(Read(kept), record);
  EXPECT_EQ(Named(kept, KeptScaleId::Sofa, "dopamine"), (KeptFinding{1, 0, 0.05}));
  EXPECT_EQ(Named(kept, KeptScaleId::Sofa, "respiratory_support"), (KeptFinding{0, 1, 0}));
  EXPECT_EQ(Named(kept, KeptScaleId::Apache3, "patient_group"), (KeptFinding{0, 1, 0}));
  EXPECT_EQ(Named(kept, KeptScaleId::Mod, "platelets"), (KeptFinding{2, 500, 1500}));

  // A day kept before SOFA was: its SOFA part at its start, the rest as kept.
  kept[static_cast<std::size_t>(KeptScaleId::Sofa)].clear();
  PatientRecord withoutSofa = record;
  withoutSofa.sofa = StartSofaRecord();
  EXPECT_EQ(Read(kept), withoutSofa);
}

// By hand: heart rate 160 scores 17 and PaO2 45 scores 15, weighed 120 % for Кардиогенный
// шок. MOD and SOFA, their PaO2 and MOD's heart rate left at their start, score the values
// APACHE III offers them: MOD's Glasgow of 3 scores 4, PaO2 / FiO2 = 45 / 0.21 = 214 scores 2,
// heart rate x CVP / MAP = 160 x 5 / 85 = 9.4 scores 0: 6; on SOFA the ratio of 214 scores 2
// and norepinephrine 0.05 scores 3: 5.
TEST(ScaleRecords, Totals) {
  PatientRecord record = StartPatientRecord();
  record.apache.physiology[static_cast<std::size_t>(VariableIndex(VariableId::HeartRate))] = {
      FindingSource::Typed, 0, 160};
  record.apache.physiology[static_cast<std::size_t>(VariableIndex(VariableId::PaO2))] = {
      FindingSource::Typed, 0, 45};
  record.apache.diagnosis = 1;
  record.mod.eyeOpening = 1;
  record.mod.verbalResponse = 1;
  record.mod.motorResponse = 1;
  record.sofa.values[static_cast<std::size_t>(SofaInput::Norepinephrine)] = {FindingSource::Slider,
                                                                             0.05};
  EXPECT_EQ(GetKeptScale(KeptScaleId::Apache3).score(record),
            (ScaleTotal{static_cast<double>(38.4f), 32}));
  EXPECT_EQ(GetKeptScale(KeptScaleId::Mod).score(record), (ScaleTotal{6, 6}));
  EXPECT_EQ(GetKeptScale(KeptScaleId::Sofa).score(record), (ScaleTotal{5, 5}));
}

TEST(ScaleRecords, RefusesWhatNoSaveWrites) {
  const struct {
    const char* what;
    KeptScaleId scale;
    std::string_view name;
    KeptFinding kept;
  } cases[] = {
      {"source 4", KeptScaleId::Apache3, "heart_rate", {4, 50, 0}},
      {"source -1", KeptScaleId::Mod, "fio2", {-1, 21, 0}},
      {"slider off its scale", KeptScaleId::Apache3, "sodium", {1, 101, 0}},
      {"typed pulse 1e308", KeptScaleId::Apache3, "heart_rate", {2, 50, 1e308}},
      {"a choice with a source", KeptScaleId::Apache3, "diagnosis", {1, 0, 0}},
      {"a choice with a value", KeptScaleId::Mod, "eye_opening", {0, 4, 0.5}},
      {"group 2", KeptScaleId::Apache3, "patient_group", {0, 2, 0}},
      {"acid-base cell 108", KeptScaleId::Apache3, "acid_base_cell", {0, 108, 0}},
      {"MOD Glasgow motor 7", KeptScaleId::Mod, "motor_response", {0, 7, 0}},
      {"a SOFA finding with a position", KeptScaleId::Sofa, "pao2", {1, 95, 95}},
      {"a SOFA slider beyond its end", KeptScaleId::Sofa, "pao2", {1, 0, 700}},
      {"a SOFA dose below 0", KeptScaleId::Sofa, "dopamine", {2, 0, -0.05}},
      {"a SOFA dose finer than hundredths", KeptScaleId::Sofa, "dopamine", {2, 0, 0.055}},
      {"support 2", KeptScaleId::Sofa, "respiratory_support", {0, 2, 0}},
      {"SOFA eye opening 5", KeptScaleId::Sofa, "eye_opening", {0, 5, 0}},
  };
  for (const auto& c : cases) {
    Kept kept = Written(StartPatientRecord());
    Named(kept, c.scale, c.name) = c.kept;
    EXPECT_FALSE(Read(kept).has_value()) << c.what;
  }
  // A scale's findings in part.
  Kept kept = Written(StartPatientRecord());
  kept[static_cast<std::size_t>(KeptScaleId::Mod)].pop_back();
  EXPECT_FALSE(Read(kept).has_value());
}

// A summary's totals as text: written by hand where the number's shortest form is known, read
// back bit for bit (the float APACHE III total as a double), in any order of its scales.
TEST(ScaleRecords, TotalsText) {
  const ScaleTotals totals{{{static_cast<double>(38.4f), 32}, {4, 4}, {0, 0}}};
  EXPECT_EQ(WriteTotalsText(totals), "apache3 38.400001525878906 32;mod 4 4;sofa 0 0");
  EXPECT_EQ(ReadTotalsText("apache3 38.400001525878906 32;mod 4 4;sofa 0 0"), totals);
  EXPECT_EQ(ReadTotalsText("sofa 0 0;apache3 38.400001525878906 32;mod 4 4"), totals);
  // A points sum a migration could not score (-1) reads: the store says whether it may be.
  EXPECT_EQ(ReadTotalsText("apache3 76.8 -1;mod 24 24;sofa 8 8"),
            (ScaleTotals{{{76.8, -1}, {24, 24}, {8, 8}}}));
  // A day kept before the program kept a scale has no total of it, and is written without.
  const ScaleTotals withoutSofa{{{9.6, 8}, {3, 3}, {0, 0, false}}};
  EXPECT_EQ(WriteTotalsText(withoutSofa), "apache3 9.6 8;mod 3 3");
  EXPECT_EQ(ReadTotalsText("apache3 9.6 8;mod 3 3"), withoutSofa);
}

TEST(ScaleRecords, TotalsTextRefusesWhatNoSummaryHolds) {
  const char* const cases[] = {
      "",
      "apache3 1 1;mod 0 0;sofa 0 0;saps 3 3",  // a key no scale has
      "apache3 1 1;mod 0 0;sofa 0 0;mod 0 0",   // a scale twice
      "apache3 1 1;mod 0 0;sofa 0 0;",          // an empty entry
      "apache3 1;mod 0 0;sofa 0 0",             // a number missing
      "apache3 1 1 1;mod 0 0;sofa 0 0",         // one too many
      "apache3 1 1;mod 0 0.5;sofa 0 0",         // a points sum not whole
      "apache3 inf 1;mod 0 0;sofa 0 0",         // not finite
      "apache3 nan 1;mod 0 0;sofa 0 0",
      "apache3 +1 1;mod 0 0;sofa 0 0",           // a sign no writer puts
      "apache3  1 1;mod 0 0;sofa 0 0",           // two spaces
      "apache3 1 1;mod 0 0;sofa 0 0 ",           // a space at the end
      "APACHE3 1 1;mod 0 0;sofa 0 0",            // a key as it is not stored
      "apache3 1 99999999999;mod 0 0;sofa 0 0",  // beyond an int
      "apache3 1e 1;mod 0 0;sofa 0 0",
  };
  for (const char* text : cases) {
    EXPECT_FALSE(ReadTotalsText(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace triagon
