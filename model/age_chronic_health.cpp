/*
 * Turns a typed text into an entry of the age or chronic-health list, and an entry's index into
 * points. Typed text and labels both go through Folded before they are compared, so the matching
 * steps see one form of each letter. FindAgeBand tries the text as a number of years first and
 * falls back on FindEntry, which FindChronicCondition uses directly.
 */
#include "model/age_chronic_health.h"

#include <algorithm>
#include <string>

namespace triagon {
namespace {

template <std::size_t N>
std::uint32_t PointsAt(const std::array<PointsEntry, N>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) {
    return 0;
  }
  return list[static_cast<std::size_t>(index)].points;
}

// The code points of UTF-8 `text` as they compare: Latin and Cyrillic capitals as small
// letters, "ё" as "е"; spaces at both ends left out. None for text that is not UTF-8.
std::optional<std::u32string> Folded(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length of the sequence; 0 marks a byte that cannot lead,
    // such as a continuation byte.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) {
      return std::nullopt;
    }
    // "А" is D0 90: D0 & 0x1F = 0x10, then 0x10 << 6 | 0x10 = 0x410.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return std::nullopt;
      }
      c = (c << 6) | (next & 0x3F);
    }
    i += length;
    if (c >= U'A' && c <= U'Z') {
      c += U'a' - U'A';
    } else if (c >= U'А' && c <= U'Я') {
      c += U'а' - U'А';
    } else if (c == U'Ё' || c == U'ё') {
      // Both letters lie outside the ranges А to Я and а to я, so they need a branch of their own.
      c = U'е';
    }
    out += c;
  }
  const auto space = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; };
  while (!out.empty() && space(out.back())) {
    out.pop_back();
  }
  const auto first = std::find_if_not(out.begin(), out.end(), space);
  out.erase(out.begin(), first);
  return out;
}

bool IsWordCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= U'\u0400' && c <= U'\u04FF');
}

// Whether a word of `label` begins with `typed`.
bool BeginsAWord(const std::u32string& label, const std::u32string& typed) {
  for (std::size_t i = 0; i < label.size(); ++i) {
    const bool wordStart = IsWordCharacter(label[i]) && (i == 0 || !IsWordCharacter(label[i - 1]));
    // compare stops at the label's end, so a typed text longer than what is left does not match.
    if (wordStart && label.compare(i, typed.size(), typed) == 0) {
      return true;
    }
  }
  return false;
}

// A whole number of years written in digits alone, from 0 to kOldestAge.
std::optional<int> WholeAge(std::string_view typed) {
  const auto folded = Folded(typed);
  // At most three digits keep the number under 1000, so the sum below cannot overflow.
  if (!folded || folded->empty() || folded->size() > 3) {
    return std::nullopt;
  }
  int years = 0;
  for (const char32_t c : *folded) {
    if (c < U'0' || c > U'9') {
      return std::nullopt;
    }
    years = years * 10 + static_cast<int>(c - U'0');
  }
  return years <= kOldestAge ? std::optional<int>(years) : std::nullopt;
}

}  // namespace

std::uint32_t GetAgePoints(int index) {
  return PointsAt(AgeBands, index);
}

std::uint32_t GetChronicHealthPoints(int index) {
  return PointsAt(ChronicConditions, index);
}

std::optional<int> FindEntry(std::span<const PointsEntry> list, std::string_view typed) {
  const auto text = Folded(typed);
  // An empty text would begin every label and so pick the first entry.
  if (!text || text->empty()) {
    return std::nullopt;
  }
  std::optional<int> begun;
  std::optional<int> byWord;
  int wordMatches = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto label = Folded(list[i].label);
    if (!label) {
      continue;
    }
    const int index = static_cast<int>(i);
    // A full match wins at once, even over an earlier entry that the text merely begins.
    if (*label == *text) {
      return index;
    }
    // "л" gives "Лимфома" (2), which stands ahead of "Лейкоз / миелома" (4).
    if (!begun && label->starts_with(*text)) {
      begun = index;
    }
    if (BeginsAWord(*label, *text)) {
      byWord = index;
      ++wordMatches;
    }
  }
  if (begun) {
    return begun;
  }
  // "рака" begins a word in one condition only and gives 3; "лет" begins one in all seven age
  // bands and gives none.
  return wordMatches == 1 ? byWord : std::nullopt;
}

std::optional<int> FindAgeBand(std::string_view typed) {
  if (const auto years = WholeAge(typed)) {
    // For 62 the first year above it is 65, at index 3, so the band is 2. The leading 0 in the
    // table keeps the result from falling below 0.
    const auto after =
        std::upper_bound(AgeBandFirstYears.cbegin(), AgeBandFirstYears.cend(), *years);
    return static_cast<int>(after - AgeBandFirstYears.cbegin()) - 1;
  }
  return FindEntry(AgeBands, typed);
}

std::optional<int> FindChronicCondition(std::string_view typed) {
  return FindEntry(ChronicConditions, typed);
}

}  // namespace triagon
