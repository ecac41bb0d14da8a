// The outcome tables' lines, built from their numbers, read exactly as the tables were first
// written, in Russian, and in English with the English catalogue.
#include "report/outcome_lines.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include "model/mod_outcome_table.h"
#include "model/outcome_table.h"
#include "platform/qt_text.h"
#include "translations/translations.h"

namespace triagon {
namespace {

// Installs the catalogue of `language` for the test's length; Russian is the texts' own, so
// its catalogue gives only the forms of counts.
class Catalogue {
 public:
  // The constructor puts the process-wide translation state in place and the destructor undoes it,
  // so a test must hold a named object for its whole body. An unnamed temporary would be destroyed
  // at the end of its own statement, before any line was built.
  explicit Catalogue(const char* language) {
    // A failed load is recorded without stopping the test, because gtest's ASSERT macros cannot be
    // used in a constructor.
    EXPECT_TRUE(loadTranslation(m_translator, QString::fromLatin1(language)));
    // Qt keeps only the pointer and takes no ownership, so the translator has to outlive its
    // installation.
    QCoreApplication::installTranslator(&m_translator);
    // The flag is reached through a returned reference and is shared by the whole process: "en"
    // sets it to true, "ru" leaves it false.
    platform::TextsTranslated() = QByteArray(language) != "ru";
  }
  ~Catalogue() {
    QCoreApplication::removeTranslator(&m_translator);
    // The flag goes back to false rather than to its earlier value, so two of these objects should
    // not be nested.
    platform::TextsTranslated() = false;
  }

 private:
  QTranslator m_translator;
};

// Compares whole lines in order, as UTF-8 bytes, so padding and spaces count too. The ASSERT
// returns from this helper alone; the calling test goes on to its next statement.
void ExpectLines(const QStringList& lines, const std::vector<const char*>& expected) {
  // Equal sizes are required first, because the loop indexes `lines` by the positions of
  // `expected`.
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The streamed index, counted from zero, names the row that differs.
    EXPECT_EQ(lines[static_cast<qsizetype>(i)].toStdString(), std::string(expected[i])) << i;
  }
}

TEST(OutcomeLines, RussianAsTheTablesWereWritten) {
  const Catalogue russian("ru");
  ExpectLines(OutcomeLines(),
              {
                  "  0,0 балла   -   летальность  1,4%   -   продолжительность в РАО 3,2 дня",
                  " 10,0 балла   -   летальность  2,6%   -   продолжительность в РАО 3,8 дня",
                  " 20,0 балла   -   летальность  4,5%   -   продолжительность в РАО 4,1 дня",
                  " 30,0 балла   -   летальность  7,2%   -   продолжительность в РАО 4,4 дня",
                  " 40,0 балла   -   летальность  8,8%   -   продолжительность в РАО 5,1 дня",
                  " 50,0 балла   -   летальность 22,4%   -   продолжительность в РАО 6,0 дня",
                  " 60,0 балла   -   летальность 32,0%   -   продолжительность в РАО 7,1 дня",
                  " 70,0 балла   -   летальность 42,6%   -   продолжительность в РАО 8,0 дня",
                  " 80,0 балла   -   летальность 61,0%   -   продолжительность в РАО 8,9 дня",
                  " 90,0 балла   -   летальность 71,0%   -   продолжительность в РАО 9,1 дня",
                  "100,0 балла   -   летальность 72,0%   -   продолжительность в РАО 8,7 дня",
                  "110,0 балла   -   летальность 80,0%   -   продолжительность в РАО 8,0 дня",
                  "120,0 балла   -   летальность 90,0%   -   продолжительность в РАО 5,9 дня",
              });
  // The single total keeps its extra space; the points and days take their Russian forms.
  ExpectLines(
      ModOutcomeLines(),
      {
          "       0 баллов   -   летальность в РАО 0%, в стационаре 0%   -   в РАО 2 дня",
          "  1 - 4 балла   -   летальность в РАО 1-2%, в стационаре 7%   -   в РАО 3 дня",
          "  5 - 8 баллов   -   летальность в РАО 3-5%, в стационаре 16%   -   в РАО 6 дней",
          " 9 - 12 баллов   -   летальность в РАО 25%, в стационаре 50%   -   в РАО 10 дней",
          "13 - 16 баллов   -   летальность в РАО 50%, в стационаре 70%   -   в РАО 17 дней",
          "17 - 20 баллов   -   летальность в РАО 75%, в стационаре 82%   -   в РАО 21 день",
          "21 - 24 балла   -   летальность в РАО 100%, в стационаре 100%   -   в РАО н/д",
      });
}

// The days take the form of their number, in lines made from rows the tables could hold: a
// whole number of MOD days by its plural form, APACHE III's one decimal as a fraction, which
// Russian follows with the genitive singular whatever its digits.
TEST(OutcomeLines, RussianDaysTakeTheFormOfTheirNumber) {
  const Catalogue russian("ru");
  // The last digit alone does not decide the form: 1, 21 and 101 take "день", but 11 takes "дней";
  // likewise 4 takes "дня" and 14 "дней".
  const struct {
    int days;
    const char* ending;
  } whole[] = {{1, "1 день"},   {2, "2 дня"},     {4, "4 дня"},    {5, "5 дней"},
               {11, "11 дней"}, {14, "14 дней"},  {21, "21 день"}, {22, "22 дня"},
               {25, "25 дней"}, {101, "101 день"}};
  for (const auto& [days, ending] : whole) {
    // Apart from the days, these are the numbers of the "1 - 4 балла" row: ICU mortality 1-2%,
    // hospital mortality 7%.
    const QString line = ModOutcomeLine({1, 4, 1, 2, 7, days});
    EXPECT_TRUE(line.endsWith(QString::fromUtf8(ending))) << line.toStdString();
  }
  // Whole values matter here: 5.0 prints as "5,0 дня" and 21.0 as "21,0 дня", where the integers
  // above give "5 дней" and "21 день".
  const struct {
    double days;
    const char* ending;
  } fractional[] = {{0.5, "0,5 дня"}, {1.0, "1,0 дня"},   {2.1, "2,1 дня"},  {3.2, "3,2 дня"},
                    {5.0, "5,0 дня"}, {11.5, "11,5 дня"}, {21.0, "21,0 дня"}};
  for (const auto& [days, ending] : fractional) {
    const QString line = OutcomeLine({10, 2.6, days});
    EXPECT_TRUE(line.endsWith(QString::fromUtf8(ending))) << line.toStdString();
    // The points follow the fraction rule as well, and 10,0 is padded to the five characters of
    // "100,0", hence the leading space.
    EXPECT_TRUE(line.startsWith(QString::fromUtf8(" 10,0 балла"))) << line.toStdString();
  }
}

TEST(OutcomeLines, EnglishWithADecimalPointAndItsOwnForms) {
  const Catalogue english("en");
  const QStringList apache = OutcomeLines();
  // Stops the test before the fixed indexes below could run past the list. Row i holds i * 10
  // points, so 0, 5 and 12 are the first, a middle and the last row.
  ASSERT_EQ(apache.size(), 13);
  EXPECT_EQ(apache[0].toStdString(),
            "  0.0 points   -   mortality  1.4%   -   ICU length of stay 3.2 days");
  EXPECT_EQ(apache[5].toStdString(),
            " 50.0 points   -   mortality 22.4%   -   ICU length of stay 6.0 days");
  EXPECT_EQ(apache[12].toStdString(),
            "120.0 points   -   mortality 90.0%   -   ICU length of stay 5.9 days");
  // All seven rows are compared, including the last, which has "n/a" in place of a number of days.
  ExpectLines(ModOutcomeLines(),
              {
                  "       0 points   -   mortality ICU 0%, hospital 0%   -   ICU stay 2 days",
                  "  1 - 4 points   -   mortality ICU 1-2%, hospital 7%   -   ICU stay 3 days",
                  "  5 - 8 points   -   mortality ICU 3-5%, hospital 16%   -   ICU stay 6 days",
                  " 9 - 12 points   -   mortality ICU 25%, hospital 50%   -   ICU stay 10 days",
                  "13 - 16 points   -   mortality ICU 50%, hospital 70%   -   ICU stay 17 days",
                  "17 - 20 points   -   mortality ICU 75%, hospital 82%   -   ICU stay 21 days",
                  "21 - 24 points   -   mortality ICU 100%, hospital 100%   -   ICU stay n/a",
              });
}

}  // namespace
}  // namespace triagon

int main(int argc, char** argv) {
  // The application object must exist before any test installs a translator, so this program has
  // its own main. It holds `argc` by reference, and both arguments stay valid until main returns.
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
