#include "model/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/physiology_variables.h"
#include "tests/model/exact_decimal.h"

namespace triagon {
namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(FormatFixed, RoundsOnTheExactValueWithHalvesAwayFromZero) {
  const double inf = std::numeric_limits<double>::infinity();
  const FixedCase cases[] = {
      {40.5, 0, "41"},    {41.5, 0, "42"},          {0.5, 0, "1"},      {2.5, 0, "3"},
      {999.5, 0, "1000"}, {15.25, 1, "15.3"},       {0.25, 1, "0.3"},   {0.125, 2, "0.13"},
      {0.375, 2, "0.38"}, {9.995, 2, "9.99"},       {2.675, 2, "2.67"}, {1.005, 2, "1.00"},
      {0.05, 1, "0.1"},   {15.35, 1, "15.3"},       {69.2, 0, "69"},    {17.66, 0, "18"},
      {0.794, 2, "0.79"}, {0.0, 1, "0.0"},          {-40.5, 0, "-41"},  {-0.4, 0, "0"},
      {-0.2, 1, "-0.2"},  {99.96, 1, "100.0"},      {5000, 0, "5000"},  {inf, 1, "inf"},
      {-inf, 0, "-inf"},  {std::nan(""), 2, "nan"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text)
        << c.value << " with " << c.decimals << " decimals";
  }
}

// No text is a negative zero: a value that rounds to zero, a negative zero too, has no sign.
TEST(FormatFixed, NoNegativeZero) {
  const FixedCase cases[] = {
      {-0.0, 0, "0"},     {-0.0, 2, "0.00"}, {-0.04, 1, "0.0"},
      {-0.05, 1, "-0.1"}, {-0.5, 0, "-1"},   {-1e-300, 17, "0.00000000000000000"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text)
        << c.value << " with " << c.decimals << " decimals";
  }
  EXPECT_EQ(ApplyFixedFormat("%1.1f ммоль/л", -0.0), "0.0 ммоль/л");
  EXPECT_EQ(FormatScore(-0.0f), "0");
}

TEST(FormatFixed, AgreesWithTheExactExpansionOnHalvesAndTheirNeighbours) {
  // Every tie k + 1/2 (in units of the last digit) and the doubles on either side of it.
  for (int decimals = 0; decimals <= 2; ++decimals) {
    const double scale = std::pow(10.0, decimals);
    for (int k = 0; k < 20000; ++k) {
      const double tie = (k + 0.5) / scale;
      for (double v : {std::nextafter(tie, 0.0), tie, std::nextafter(tie, 1e9), -tie}) {
        ASSERT_EQ(FormatFixed(v, decimals), testing::RoundHalfAwayFromZero(v, decimals))
            << testing::ExactDecimal(v).substr(0, 40) << " with " << decimals << " decimals";
      }
    }
  }
}

// Values of every size at every precision: those whose digits fit in 64 bits are rounded by
// whole numbers, the others by their text, and both must agree with the expansion; among them
// the largest doubles below 2^53 and the smallest that still round to a digit.
TEST(FormatFixed, AgreesWithTheExactExpansionAtEveryPrecision) {
  std::vector<double> values{std::nextafter(9007199254740992.0, 0.0),
                             9007199254740992.0,
                             1e19,
                             18446744073709551615.0,
                             0.5e-17,
                             0.49999999999999e-17,
                             5e-324,
                             2.2250738585072014e-308,
                             1e-20,
                             123456789.125};
  for (int k = 0; k < 600; ++k) {
    // Spread over twenty powers of ten, with digits that are not short.
    values.push_back((1.0 + k * 0.7071067811865476) * std::pow(10.0, k % 20 - 12));
  }
  for (int decimals = 0; decimals <= 17; ++decimals) {
    for (const double v : values) {
      ASSERT_EQ(FormatFixed(v, decimals), testing::RoundHalfAwayFromZero(v, decimals))
          << testing::ExactDecimal(v).substr(0, 60) << " with " << decimals << " decimals";
      const std::string negative = FormatFixed(-v, decimals);
      const std::string positive = FormatFixed(v, decimals);
      ASSERT_EQ(negative,
                positive.find_first_not_of("0.") == std::string::npos ? positive : "-" + positive);
    }
  }
}

TEST(FormatScore, MatchesPrintfPrecision6) {
  const struct {
    float score;
    const char* text;
  } cases[] = {
      {0.0f, "0"},
      {57.0f, "57"},
      {68.40000152587890625f, "68.4"},
      {75.80999755859375f, "75.81"},
      {76.8000030517578125f, "76.8"},
      {209.3300018310546875f, "209.33"},
      {517.97998046875f, "517.98"},
      {390.0f, "390"},
      {1234567.0f, "1.23457e+06"},
      {0.00001f, "1e-05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatScore(c.score), c.text) << c.text;
  }
  // Every weighted total the catalogue can produce from sums up to 400.
  char expected[64];
  for (int sum = 0; sum <= 400; ++sum) {
    for (int weight = 100; weight <= 178; ++weight) {
      const auto score = static_cast<float>(static_cast<double>(weight) * sum * 0.01);
      std::snprintf(expected, sizeof expected, "%.*g", 6, static_cast<double>(score));
      ASSERT_EQ(FormatScore(score), expected) << sum << " x " << weight;
    }
  }
}

// A Russian user's locale writes a decimal comma; the program's number texts never do.
TEST(NumberTextLocale, FullStopUnderARussianLocale) {
  const std::string savedC = std::setlocale(LC_ALL, nullptr);
  const std::locale savedCpp;
  ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr)
      << "the ru_RU.UTF-8 locale is missing (debian-packages.txt installs locales-all)";
  std::locale::global(std::locale("ru_RU.UTF-8"));

  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5") << "the locale under test must use a decimal comma";

  EXPECT_EQ(FormatFixed(36.5, 1), "36.5");
  EXPECT_EQ(FormatFixed(15.25, 1), "15.3");
  EXPECT_EQ(FormatFixed(0.794, 2), "0.79");
  EXPECT_EQ(FormatScore(68.40000152587890625f), "68.4");
  EXPECT_EQ(FormatScore(517.97998046875f), "517.98");
  EXPECT_EQ(FormatVariableValue(VariableId::Temperature, 36.5), "36.5 oC");
  EXPECT_EQ(FormatVariableValue(VariableId::Haematocrit, 44.8), "44.8 %");
  EXPECT_EQ(FormatVariableValue(VariableId::WhiteCells, 15.25), "15.3 тыс./мм3");

  std::locale::global(savedCpp);
  std::setlocale(LC_ALL, savedC.c_str());
}

}  // namespace
}  // namespace triagon
