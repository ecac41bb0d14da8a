/*
 * Holds a list of scales, each with a key, finding names and functions to write, read and score
 * its part of a patient record. Writing flattens a part into a row of kept findings, measurements
 * first and then choices; reading walks the row in the same order, and the finished record is
 * checked as a whole. A scale's id is its place in the list and also indexes the findings and
 * totals, so new scales go at the end. The totals text names scales by key instead.
 */
#include "model/scale_records.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "model/shared_measurements.h"

namespace triagon {
namespace {

constexpr bool Within(int value, int low, int high) {
  return value >= low && value <= high;
}

// A measurement with a slider position and, where typed, its value (APACHE III, MOD).
KeptFinding KeepFinding(const Finding& finding) {
  return {static_cast<int>(finding.source), finding.position, finding.typed};
}

bool ReadFinding(const KeptFinding& kept, Finding& finding) {
  // The range is checked before the cast, since the enum is one byte wide and 256 would turn into
  // 0, a valid Start. Position and value pass unchecked here; ReadKeptRecord leaves them to
  // IsSoundRecord.
  if (!Within(kept.source, static_cast<int>(FindingSource::Start),
              static_cast<int>(FindingSource::NotMeasured))) {
    return false;
  }
  finding = {static_cast<FindingSource>(kept.source), kept.position, kept.value};
  return true;
}

KeptFinding KeepChoice(int choice) {
  return {0, choice, 0};
}

bool ReadChoice(const KeptFinding& kept, int& choice) {
  choice = kept.position;
  // A choice travels in the position, so a source or value other than 0 cannot come from
  // KeepChoice and is refused.
  return kept.source == 0 && kept.value == 0;
}

// The findings of `values`, then the choices, into `kept` in that order.
template <typename Values>
void KeepAll(const Values& values, std::initializer_list<int> choices, std::span<KeptFinding> kept,
             auto keep) {
  // The span must hold one slot for each finding and choice: for APACHE III 15 + 6 = 21.
  std::size_t k = 0;
  for (const auto& finding : values) {
    kept[k++] = keep(finding);
  }
  for (const int choice : choices) {
    kept[k++] = KeepChoice(choice);
  }
}

// The findings of `values` from `kept`, each by `read`, then the choices in that order; false
// where one is not what a save writes.
template <typename Values>
bool ReadAll(std::span<const KeptFinding> kept, Values& values, std::initializer_list<int*> choices,
             auto read) {
  std::size_t k = 0;
  bool sound = true;
  for (auto& finding : values) {
    // The read stands left of &&, so it runs and k moves on even after a bad finding, and one
    // failure keeps the answer false.
    sound = read(kept[k++], finding) && sound;
  }
  for (int* choice : choices) {
    sound = ReadChoice(kept[k++], *choice) && sound;
  }
  return sound;
}

// APACHE III: the physiology in VariableIndex order, then the grids and choices.
constexpr std::array<std::string_view, kVariableCount + 6> kApacheNames{
    "heart_rate",
    "mean_arterial_pressure",
    "temperature",
    "respiratory_rate",
    "pao2",
    "aapo2",
    "haematocrit",
    "white_cells",
    "creatinine",
    "urine_output",
    "urea",
    "sodium",
    "protein",
    "bilirubin",
    "glucose",
    "acid_base_cell",
    "neuro_cell",
    "age_band",
    "chronic_condition",
    "patient_group",
    "diagnosis",
};

void WriteApache(const PatientRecord& record, std::span<KeptFinding> kept) {
  const ApacheRecord& a = record.apache;
  // This order is the stored layout: ReadApache and kApacheNames follow it, so a change has to be
  // made in all three.
  KeepAll(a.physiology,
          {a.acidBaseCell, a.neuroCell, a.ageBand, a.chronicCondition, static_cast<int>(a.group),
           a.diagnosis},
          kept, KeepFinding);
}

bool ReadApache(std::span<const KeptFinding> kept, PatientRecord& record) {
  ApacheRecord& a = record.apache;
  // ReadAll fills plain ints, so the group goes through a local before it becomes an enum. A 2
  // would be set as NonOperated, but the range test then returns false.
  int group = 0;
  const bool sound = ReadAll(
      kept, a.physiology,
      {&a.acidBaseCell, &a.neuroCell, &a.ageBand, &a.chronicCondition, &group, &a.diagnosis},
      ReadFinding);
  a.group = group == 1 ? PatientGroup::Operated : PatientGroup::NonOperated;
  return sound && Within(group, 0, 1);
}

ScaleTotal ScoreApacheTotal(const PatientRecord& record) {
  // WithOffers gives findings left at their start another scale's value, so this total can differ
  // from ScoreApache on the bare record. The first number returned is the weighted total, the
  // second the sum of points before weighting.
  const ApacheScore score = ScoreApache(WithOffers(record).apache);
  return {score.total, static_cast<int>(score.points.Sum())};
}

// MOD: the measurements in ModInput order, then the Glasgow components.
constexpr std::array<std::string_view, kModInputCount + 3> kModNames{
    "pao2",
    "fio2",
    "creatinine",
    "bilirubin",
    "heart_rate",
    "central_venous_pressure",
    "mean_arterial_pressure",
    "platelets",
    "eye_opening",
    "verbal_response",
    "motor_response",
};

void WriteMod(const PatientRecord& record, std::span<KeptFinding> kept) {
  const ModRecord& m = record.mod;
  KeepAll(m.values, {m.eyeOpening, m.verbalResponse, m.motorResponse}, kept, KeepFinding);
}

bool ReadMod(std::span<const KeptFinding> kept, PatientRecord& record) {
  ModRecord& m = record.mod;
  return ReadAll(kept, m.values, {&m.eyeOpening, &m.verbalResponse, &m.motorResponse}, ReadFinding);
}

ScaleTotal ScoreModTotal(const PatientRecord& record) {
  const int total = ScoreMod(WithOffers(record).mod).total;
  return {static_cast<double>(total), total};
}

// SOFA: the measurements in SofaInput order, the respiratory support, the Glasgow components.
constexpr std::array<std::string_view, kSofaInputCount + 4> kSofaNames{
    "pao2",
    "fio2",
    "platelets",
    "bilirubin",
    "mean_arterial_pressure",
    "dopamine",
    "dobutamine",
    "epinephrine",
    "norepinephrine",
    "creatinine",
    "urine_output",
    "respiratory_support",
    "eye_opening",
    "verbal_response",
    "motor_response",
};

void WriteSofa(const PatientRecord& record, std::span<KeptFinding> kept) {
  const SofaRecord& s = record.sofa;
  KeepAll(s.values, {s.respiratorySupport ? 1 : 0, s.eyeOpening, s.verbalResponse, s.motorResponse},
          kept, [](const SofaFinding& finding) {
            // A SOFA finding has no position of its own, so 0 is written and ReadSofa insists on
            // it.
            return KeptFinding{static_cast<int>(finding.source), 0, finding.value};
          });
}

bool ReadSofa(std::span<const KeptFinding> kept, PatientRecord& record) {
  SofaRecord& s = record.sofa;
  int support = 0;
  const bool sound =
      ReadAll(kept, s.values, {&support, &s.eyeOpening, &s.verbalResponse, &s.motorResponse},
              [](const KeptFinding& one, SofaFinding& finding) {
                Finding read;
                const bool sound = ReadFinding(one, read) && one.position == 0;
                finding = {read.source, read.typed};
                return sound;
              });
  s.respiratorySupport = support == 1;
  return sound && Within(support, 0, 1);
}

ScaleTotal ScoreSofaTotal(const PatientRecord& record) {
  const int total = ScoreSofa(WithOffers(record).sofa).total;
  return {static_cast<double>(total), total};
}

// No record scores anywhere near this on APACHE III.
constexpr int kApacheCeiling = 9999;

// The list, made at its first use: a store opened while the program's statics are made reads
// it whole.
std::vector<KeptScale>& Registry() {
  // GetKeptScale uses an id as an index here, so the places of these entries must match the
  // KeptScaleId values.
  static std::vector<KeptScale> scales{{
      {KeptScaleId::Apache3, "apache3", TRIAGON_TR_NOOP("Texts", "Apache III"), kApacheNames,
       &WriteApache, &ReadApache, &ScoreApacheTotal, kApacheCeiling, kApacheCeiling},
      {KeptScaleId::Mod, "mod", "MOD", kModNames, &WriteMod, &ReadMod, &ScoreModTotal, kModMaxTotal,
       kModMaxTotal},
      {KeptScaleId::Sofa, "sofa", "SOFA", kSofaNames, &WriteSofa, &ReadSofa, &ScoreSofaTotal,
       kSofaMaxTotal, kSofaMaxTotal},
  }};
  return scales;
}

}  // namespace

std::span<const KeptScale> KeptScales() {
  // The span shows the list as it stands now; RegisterKeptScale may move the elements, so take it
  // anew after a registration.
  return Registry();
}

const KeptScale& GetKeptScale(KeptScaleId id) {
  return Registry()[static_cast<std::size_t>(id)];
}

KeptScaleId RegisterKeptScale(KeptScale scale) {
  for (const KeptScale& kept : Registry()) {
    if (kept.key == scale.key) {
      throw std::invalid_argument("a scale of that key is kept already");
    }
  }
  if (Registry().size() == kMostKeptScales) {
    throw std::invalid_argument("no room for another scale");
  }
  // The size before the append is the new entry's index, whatever id the caller set: after the
  // three built-in scales the first added one gets 3.
  scale.id = static_cast<KeptScaleId>(Registry().size());
  Registry().push_back(scale);
  return scale.id;
}

std::optional<PatientRecord> ReadKeptRecord(const KeptFindings& kept) {
  PatientRecord record = StartPatientRecord();
  for (std::size_t i = 0; i < Registry().size(); ++i) {
    const KeptScale& scale = Registry()[i];
    if (kept[i].empty()) {
      continue;
    }
    // The size is compared first because the built-in readers index the row without looking at its
    // length.
    if (kept[i].size() != scale.findings.size() || !scale.read(kept[i], record)) {
      return std::nullopt;
    }
  }
  // The built-in readers leave list limits, slider ranges and living values to this check on the
  // finished record, where the group that the diagnosis depends on is known.
  return IsSoundRecord(record) ? std::optional(record) : std::nullopt;
}

namespace {

// `number` read whole from `text`: no sign but '-', no space, nothing left over.
template <typename Number>
bool ReadWhole(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end;
}

}  // namespace

std::string WriteTotalsText(const ScaleTotals& totals) {
  std::string text;
  for (std::size_t s = 0; s < Registry().size(); ++s) {
    // A MOD total of 7 becomes "mod 7 7", and further scales follow after a semicolon. Scales not
    // kept are left out.
    if (!totals[s].kept) {
      continue;
    }
    // The key, a double in its shortest exact form (at most 24 characters) and an int.
    std::array<char, 64> entry{};
    char* at = entry.data();
    char* const end = entry.data() + entry.size();
    // The error codes need no look: 24 characters, a space and at most 11 for a 32-bit int make 36
    // of the 64.
    at = std::to_chars(at, end, totals[s].total).ptr;
    *at++ = ' ';
    at = std::to_chars(at, end, totals[s].points).ptr;
    if (!text.empty()) {
      text += ';';
    }
    text += Registry()[s].key;
    text += ' ';
    text.append(entry.data(), at);
  }
  return text;
}

std::optional<ScaleTotals> ReadTotalsText(std::string_view text) {
  ScaleTotals totals{};
  std::array<bool, kMostKeptScales> read{};
  while (true) {
    const std::size_t stop = text.find(';');
    const std::string_view entry = text.substr(0, stop);
    const std::size_t first = entry.find(' ');
    // A missing first space is handed on as npos, so the one test below catches either space
    // missing.
    const std::size_t second = first == std::string_view::npos ? first : entry.find(' ', first + 1);
    if (second == std::string_view::npos) {
      return std::nullopt;
    }
    const std::string_view key = entry.substr(0, first);
    std::size_t s = 0;
    while (s < Registry().size() && Registry()[s].key != key) {
      ++s;
    }
    ScaleTotal total;
    // The index test comes first because read[s] is meant only for a known key. A repeated key is
    // refused, and isfinite is needed since from_chars accepts "inf" and "nan".
    if (s == Registry().size() || read[s] ||
        !ReadWhole(entry.substr(first + 1, second - first - 1), total.total) ||
        !std::isfinite(total.total) || !ReadWhole(entry.substr(second + 1), total.points)) {
      return std::nullopt;
    }
    read[s] = true;
    totals[s] = total;
    if (stop == std::string_view::npos) {
      break;
    }
    text.remove_prefix(stop + 1);
  }
  for (std::size_t s = 0; s < Registry().size(); ++s) {
    // Set last and for each scale, since the assignment above replaced the whole entry; a scale
    // the text does not name ends as not kept.
    totals[s].kept = read[s];
  }
  return totals;
}

}  // namespace triagon
