// What each scale keeps of a patient's day: its findings under stable names, each as a source,
// a slider position and a value, and what the scale scored. The store keeps every scale listed
// here the same way and names none of them itself: a scale added to the list is kept, read
// and exported with no change to the store's tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/patient_record.h"
#include "model/translatable.h"

namespace triagon {

// One finding as kept. A measurement: how it was entered (FindingSource as a number), where
// its slider stands (APACHE III, MOD; 0 for SOFA, whose position follows from the value) and
// its value (a typed one for APACHE III and MOD, any SOFA value in the scale's unit; 0 where
// unused). A choice, or a yes (1) or no (0), keeps its index in `position`, with `source`
// and `value` 0.
struct KeptFinding {
  int source = 0;
  int position = 0;
  double value = 0;

  bool operator==(const KeptFinding&) const = default;
};

// What a scale scored on a record: its total as shown, and the points sum, which the APACHE III
// total weighs by the diagnosis; the MOD and SOFA totals are their points sums. Not kept on a
// day stored before the program kept that scale: then there is no total, and none is shown.
struct ScaleTotal {
  double total = 0;
  int points = 0;
  bool kept = true;

  bool operator==(const ScaleTotal&) const = default;
};

// A scale's place in KeptScales(). The program's own scales come first, in this order; a scale
// registered (RegisterKeptScale) takes the next place.
enum class KeptScaleId : std::int8_t { Apache3, Mod, Sofa };

// Room for this many scales: a day's totals are held in place, not on the heap.
inline constexpr std::size_t kMostKeptScales = 8;

// Every scale's total of a day, in KeptScales() order; the places beyond them unused.
using ScaleTotals = std::array<ScaleTotal, kMostKeptScales>;

// Every scale's findings of a day, in KeptScales() order, each in the order of its names; empty
// for a scale the day was kept without.
using KeptFindings = std::array<std::span<const KeptFinding>, kMostKeptScales>;

struct KeptScale {
  KeptScaleId id;
  // The scale's name as stored, "apache3", "mod", "sofa": never changed once stored.
  std::string_view key;
  // Its name as shown ("Texts"), where a form or the report says a value came from it.
  std::string_view name;
  // The findings' names as stored, never changed once stored, in the order of `write`.
  std::span<const std::string_view> findings;
  // The scale's part of `record`, one finding for each name of `findings`, in their order;
  // `kept` holds as many.
  void (*write)(const PatientRecord& record, std::span<KeptFinding> kept);
  // Puts `kept` (one finding for each name, in their order) into the scale's part of
  // `record`; false where they are not what `write` gives: a source out of its range, a
  // choice with a source or a value, a SOFA finding with a position. Whether the record is
  // sound is IsSoundRecord's to say, once every scale is read.
  bool (*read)(std::span<const KeptFinding> kept, PatientRecord& record);
  // Its total as the form shows it: every value another scale offers it taken (WithOffers).
  ScaleTotal (*score)(const PatientRecord& record);
  // The highest total and points sum the scale gives: a total kept beyond them was not scored.
  double highestTotal;
  int highestPoints;
};

// The scales kept: the program's own, then any registered.
std::span<const KeptScale> KeptScales();

const KeptScale& GetKeptScale(KeptScaleId id);

// Adds `scale` to KeptScales() after the others and gives its place (its `id` is set to it): a
// scale kept beside the program's own, such as a test's. Registered before any store opens,
// since a store reads and writes every scale of the list. Throws std::invalid_argument where
// its key is one a scale has already, or the list has no room.
KeptScaleId RegisterKeptScale(KeptScale scale);

// The record kept as `kept`, scale after scale in KeptScales() order, each its findings in the
// order of its names, or empty for a scale the day was kept without (saved before the program
// kept that scale): that part at its start. None where a scale's findings are not what a
// save writes or the record is not sound (IsSoundRecord).
std::optional<PatientRecord> ReadKeptRecord(const KeptFindings& kept);

// Every scale's total of a day as one text, as a patient's summary keeps its last day's: per
// scale its key, total and points sum, apart by a space, the scales apart by ';', in
// KeptScales() order: "apache3 38.400001525878906 32;mod 4 4;sofa 3 3". A total is written in
// the fewest digits that read back as the same number; a scale not kept that day is left out.
std::string WriteTotalsText(const ScaleTotals& totals);

// The totals of a text of WriteTotalsText's, in KeptScales() order, in whatever order the text
// gives them, a scale it does not give as not kept; none where it is not such a text: no scale
// at all, one given twice, a key no scale has, an entry not of a key and two numbers, a total
// that is not a finite number or a points sum not a whole one. Whether a total is one the
// scale gives is for the reader to say.
std::optional<ScaleTotals> ReadTotalsText(std::string_view text);

}  // namespace triagon
