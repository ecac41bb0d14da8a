// The constant tables: grid cells, age and chronic-health points, diagnosis lists and the
// outcome lines.
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/diagnosis_catalogue.h"
#include "model/mod_outcome_table.h"
#include "model/neuro_table.h"
#include "model/outcome_table.h"

namespace triagon {
namespace {

TEST(AcidBaseTable, Cells) {
  const struct {
    int row;
    int column;
    int points;
  } cases[] = {
      {0, 0, 12}, {0, 6, 4},   {7, 3, 2}, {7, 2, 0},  {10, 0, 0},
      {10, 1, 3}, {11, 8, 12}, {6, 3, 0}, {1, 0, 12}, {8, 4, 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetAcidBasePoints(c.row, c.column), c.points) << c.row << ", " << c.column;
    EXPECT_EQ(GetAcidBasePoints(c.row * kAcidBaseColumns + c.column), c.points);
  }
  int zeros = 0;
  for (std::int16_t points : AcidBasePointsTable) {
    EXPECT_GE(points, 0);
    EXPECT_LE(points, 12);
    zeros += points == 0;
  }
  EXPECT_EQ(zeros, 12);
  EXPECT_EQ(kAcidBaseRowLabels.front(), "< 7,15");
  EXPECT_EQ(kAcidBaseColumnLabels.back(), "> 60");
}

TEST(NeuroTable, Cells) {
  EXPECT_EQ(GetNeuroPoints(1, 1), 8);
  EXPECT_EQ(GetNeuroPoints(3, 2), 29);
  EXPECT_EQ(GetNeuroPoints(2, 3), 24);
  EXPECT_EQ(GetNeuroPoints(0, 3), 15);
  EXPECT_EQ(GetNeuroPoints(0, 0), 0);
  EXPECT_EQ(kNeuroRowLabels[3], "Децеребрационная ригидность / нет реакции:");
  EXPECT_EQ(kNeuroColumnLabels[2], "Бессмысленные слова и звуки");
}

TEST(NeuroTable, PointsOfASelection) {
  std::array<bool, kNeuroCells> selected{};
  EXPECT_EQ(GetNeuroPointsOfSelection(selected), 0);  // nothing selected
  selected[0] = true;                                 // the 0-point cell
  EXPECT_EQ(GetNeuroPointsOfSelection(selected), 0);
  selected = {};
  selected[3 * kNeuroColumns + 2] = true;
  EXPECT_EQ(GetNeuroPointsOfSelection(selected), 29);
  selected = {};
  selected[1 * kNeuroColumns + 1] = true;
  EXPECT_EQ(GetNeuroPointsOfSelection(selected), 8);
}

TEST(GridTables, CellsOutsideTheGridScoreZero) {
  const struct {
    int row;
    int column;
  } outside[] = {{-1, 0}, {0, -1}, {12, 0}, {0, 9}, {4, 9}, {-100000, 100000}};
  for (const auto& c : outside) {
    EXPECT_EQ(GetAcidBasePoints(c.row, c.column), 0) << c.row << ", " << c.column;
  }
  for (int index : {-1, 108, 1000}) {
    EXPECT_EQ(GetAcidBasePoints(index), 0) << index;
  }
  for (const auto& c : {std::pair{-1, 0}, std::pair{0, 4}, std::pair{4, 0}, std::pair{1, -1}}) {
    EXPECT_EQ(GetNeuroPoints(c.first, c.second), 0) << c.first << ", " << c.second;
  }
}

TEST(AgeAndChronicHealth, Points) {
  const int age[] = {0, 5, 11, 13, 16, 17, 24};
  const int chronic[] = {23, 16, 13, 11, 10, 10, 4};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(GetAgePoints(i), static_cast<std::uint32_t>(age[i])) << AgeBands[i].label;
    EXPECT_EQ(GetChronicHealthPoints(i), static_cast<std::uint32_t>(chronic[i]))
        << ChronicConditions[i].label;
  }
  EXPECT_EQ(AgeBands[6].label, "> 84 лет");
  EXPECT_EQ(ChronicConditions[0].label, "СПИД");
  EXPECT_EQ(ChronicConditions[6].label, "Цирроз");
  for (int none : {-1, -32768, 7, 1000}) {
    EXPECT_EQ(GetAgePoints(none), 0U) << none;
    EXPECT_EQ(GetChronicHealthPoints(none), 0U) << none;
  }
}

// What a typed text picks in the age and chronic-health boxes: a whole age picks its band,
// names match whatever the case, with "ё" as "е", by the start of the entry or of any of its
// words; a text that names no entry, or several by a word, picks none.
TEST(AgeAndChronicHealth, TypedText) {
  const struct {
    std::string_view typed;
    std::optional<int> band;
  } ages[] = {
      {"0", 0},        {"44", 0},          {"45", 1},    {"50", 1},  {" 59 ", 1}, {"60", 2},
      {"64", 2},       {"65", 3},          {"69", 3},    {"70", 4},  {"74", 4},   {"75", 5},
      {"84", 5},       {"85", 6},          {"130", 6},   {"050", 1}, {"131", {}}, {"1000", {}},
      {"-5", {}},      {"50.5", {}},       {"5 0", {}},  {"", {}},   {"   ", {}}, {"abc", {}},
      {"> 84 лет", 6}, {"45 - 59 ЛЕТ", 1}, {"\xff", {}},
  };
  for (const auto& c : ages) {
    EXPECT_EQ(FindAgeBand(c.typed), c.band) << c.typed;
  }
  const struct {
    std::string_view typed;
    std::optional<int> condition;
  } conditions[] = {
      {"СПИД", 0},
      {"спид", 0},
      {"цирроз", 6},
      {"Цирроз ", 6},
      {"печеночная недостаточность", 1},
      {"ПЕЧЁНОЧНАЯ", 1},
      {"недостаточность", 1},
      {"недост", 1},
      {"миелома", 4},
      {"МЕТАСТАЗЫ", 3},
      {"рака", 3},
      {"ли", 2},  // the start of an entry: the first one, as completion offers it
      {"лейкоз", 4},
      {"Лейкоз / миелома", 4},
      {"иммун", 5},
      {"м", 3},
      {"/", {}},
      {"рак лёгкого", {}},
      {"гепатит", {}},
      {"", {}},
  };
  for (const auto& c : conditions) {
    EXPECT_EQ(FindChronicCondition(c.typed), c.condition) << c.typed;
  }
  // A word that begins entries of two does not choose between them.
  const PointsEntry twoWithOneWord[] = {{"Альфа бета", 1}, {"Гамма бета", 2}};
  EXPECT_EQ(FindEntry(twoWithOneWord, "бет"), std::nullopt);
  EXPECT_EQ(FindEntry(twoWithOneWord, "гамма"), 1);
}

// True when the UTF-8 text has no lower-case Latin or Cyrillic letter.
bool IsCapitals(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') {
      return false;
    }
    if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
      const unsigned code = ((c & 0x1FU) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3FU);
      if (code >= 0x430 && code <= 0x45F) {  // а..я, ё and the other small letters
        return false;
      }
      ++i;
    }
  }
  return true;
}

TEST(DiagnosisCatalogue, Lists) {
  const auto nonOperated = GetDiagnosisList(PatientGroup::NonOperated);
  const auto operated = GetDiagnosisList(PatientGroup::Operated);
  ASSERT_EQ(nonOperated.size(), 55U);
  ASSERT_EQ(operated.size(), 39U);
  EXPECT_TRUE(GetDiagnosisList(static_cast<PatientGroup>(7)).empty());

  // Headings weigh 100, diagnoses more. Written in capitals but not headings: two
  // abbreviations and the two last non-operated entries, which weigh their own.
  for (const auto group : {PatientGroup::NonOperated, PatientGroup::Operated}) {
    const auto list = GetDiagnosisList(group);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const bool ownWeight = (group == PatientGroup::NonOperated && i >= 53) ||
                             list[i].text == "ХОБЛ" || list[i].text == "ТЭЛА";
      if (IsCapitals(list[i].text) && !ownWeight) {
        EXPECT_EQ(list[i].weightPercent, 100U) << list[i].text;
      } else {
        EXPECT_GE(list[i].weightPercent, 110U) << list[i].text;
        EXPECT_LE(list[i].weightPercent, 178U) << list[i].text;
      }
    }
  }
  EXPECT_EQ(nonOperated[53].text, "ПОЧЕЧНЫЕ БОЛЕЗНИ");
  EXPECT_EQ(nonOperated[53].weightPercent, 118U);
  EXPECT_EQ(nonOperated[54].text, "ПРОЧАЯ ПАТОЛОГИЯ");
  EXPECT_EQ(nonOperated[54].weightPercent, 146U);
  EXPECT_EQ(nonOperated[29].text, "Прочие болезни пищеварения");
  EXPECT_EQ(nonOperated[29].weightPercent, 127U);
  EXPECT_EQ(operated[21].text, "Прочие болезни пищеварения");
  EXPECT_EQ(operated[21].weightPercent, 164U);
  EXPECT_EQ(operated[6].text, "Каротидная эндартерэктомия");
  EXPECT_EQ(operated[6].weightPercent, 178U);
  EXPECT_EQ(nonOperated[11].text, "Паразитарная пневмония");
  EXPECT_EQ(nonOperated[11].weightPercent, 110U);
  const struct {
    std::string_view text;
    std::size_t nonOperated;
    std::size_t operated;
  } shared[] = {
      {"ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ", 10, 8}, {"ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ", 22, 13}, {"ТРАВМА", 42, 22}};
  for (const auto& s : shared) {
    EXPECT_EQ(nonOperated[s.nonOperated].text, s.text);
    EXPECT_EQ(operated[s.operated].text, s.text);
  }
}

// Every tenth point from 0 to 120, with the published mortality and stay (one decimal).
TEST(OutcomeTable, RowsEveryTenPoints) {
  const struct {
    double mortality, stay;
  } expected[] = {{1.4, 3.2},  {2.6, 3.8},  {4.5, 4.1},  {7.2, 4.4},  {8.8, 5.1},
                  {22.4, 6.0}, {32.0, 7.1}, {42.6, 8.0}, {61.0, 8.9}, {71.0, 9.1},
                  {72.0, 8.7}, {80.0, 8.0}, {90.0, 5.9}};
  ASSERT_EQ(OutcomeTable.size(), std::size(expected));
  for (std::size_t i = 0; i < OutcomeTable.size(); ++i) {
    const OutcomeRow& row = OutcomeTable[i];
    EXPECT_EQ(row.scorePoints, static_cast<int>(10 * i));
    EXPECT_EQ(row.mortalityPercent, expected[i].mortality) << i;
    EXPECT_EQ(row.icuStayDays, expected[i].stay) << i;
  }
}

// A row's band runs from its points to the next row's; the last one is open above.
TEST(OutcomeTable, RowOfATotal) {
  const struct {
    float total;
    int row;  // -1: none
  } cases[] = {
      {0.0f, 0},
      {9.99f, 0},
      {10.0f, 1},
      {57.0f, 5},
      {68.4f, 6},
      {76.8f, 7},
      {119.99f, 11},
      {120.0f, 12},
      {517.98f, 12},
      {-0.01f, -1},
      {std::numeric_limits<float>::quiet_NaN(), -1},
  };
  for (const auto& c : cases) {
    const std::optional<std::size_t> row = FindOutcomeRow(c.total);
    EXPECT_EQ(row ? static_cast<int>(*row) : -1, c.row) << c.total;
  }
}

// The MOD rows hold whole ranges of totals, 0 to 24.
TEST(ModOutcomeTable, RowOfATotal) {
  const struct {
    int total;
    int row;  // -1: none
  } cases[] = {{0, 0},  {1, 1},  {4, 1},  {5, 2},   {12, 3},
               {20, 5}, {21, 6}, {24, 6}, {25, -1}, {-1, -1}};
  for (const auto& c : cases) {
    const std::optional<std::size_t> row = FindModOutcomeRow(c.total);
    EXPECT_EQ(row ? static_cast<int>(*row) : -1, c.row) << c.total;
  }
}

}  // namespace
}  // namespace triagon
