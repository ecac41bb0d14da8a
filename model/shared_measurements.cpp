#include "model/shared_measurements.h"

#include <array>
#include <cstddef>

#include "model/lab_units.h"
#include "model/shown_units.h"

namespace triagon {
namespace {

constexpr KeptScaleId kApache = KeptScaleId::Apache3;
constexpr KeptScaleId kMod = KeptScaleId::Mod;
constexpr KeptScaleId kSofa = KeptScaleId::Sofa;

constexpr MeasurementPlace Apache(VariableId id, TakingRule rule) {
  return {kApache, VariableIndex(id), rule, ShownPerKept(id, UnitSystem::Si)};
}
constexpr MeasurementPlace Mod(ModInput input) {
  return {kMod, static_cast<int>(input), TakingRule::FirstOfDay, 1};
}
constexpr MeasurementPlace Sofa(SofaInput input, TakingRule rule) {
  return {kSofa, static_cast<int>(input), rule, 1};
}

using Rule = TakingRule;

// Each measurement's places in KeptScales() order, which is the order offers are looked for in.
constexpr std::array kPaO2{Apache(VariableId::PaO2, Rule::WorstOxygenation), Mod(ModInput::PaO2),
                           Sofa(SofaInput::PaO2, Rule::WorstOf24Hours)};
constexpr std::array kFiO2{Mod(ModInput::FiO2), Sofa(SofaInput::FiO2, Rule::WorstOf24Hours)};
constexpr std::array kCreatinine{Apache(VariableId::Creatinine, Rule::WorstOf24Hours),
                                 Mod(ModInput::Creatinine),
                                 Sofa(SofaInput::Creatinine, Rule::WorstOf24Hours)};
constexpr std::array kBilirubin{Apache(VariableId::Bilirubin, Rule::WorstOf24Hours),
                                Mod(ModInput::Bilirubin),
                                Sofa(SofaInput::Bilirubin, Rule::WorstOf24Hours)};
constexpr std::array kHeartRate{Apache(VariableId::HeartRate, Rule::WorstOf24Hours),
                                Mod(ModInput::HeartRate)};
constexpr std::array kPressure{Apache(VariableId::MeanArterialPressure, Rule::WorstOf24Hours),
                               Mod(ModInput::MeanArterialPressure),
                               Sofa(SofaInput::MeanArterialPressure, Rule::LowestOf24Hours)};
constexpr std::array kPlatelets{Mod(ModInput::Platelets),
                                Sofa(SofaInput::Platelets, Rule::LowestOf24Hours)};
constexpr std::array kUrine{Apache(VariableId::UrineOutput, Rule::TotalOf24Hours),
                            Sofa(SofaInput::UrineOutput, Rule::TotalOf24Hours)};

const std::array<SharedMeasurement, 8> kShared{{
    {"pao2", kPaO2},
    {"fio2", kFiO2},
    {"creatinine", kCreatinine},
    {"bilirubin", kBilirubin},
    {"heart_rate", kHeartRate},
    {"mean_arterial_pressure", kPressure},
    {"platelets", kPlatelets},
    {"urine_output", kUrine},
}};

// The finding at a place, as its scale keeps it: source, slider position (none for SOFA) and
// value (a typed one for APACHE III and MOD, any for SOFA).
FindingSource SourceAt(const PatientRecord& record, const MeasurementPlace& place) {
  const auto k = static_cast<std::size_t>(place.finding);
  switch (place.scale) {
    case kApache:
      return record.apache.physiology[k].source;
    case kMod:
      return record.mod.values[k].source;
    case kSofa:
      return record.sofa.values[k].source;
  }
  return FindingSource::Start;
}

// The value entered at a place, in the measurement's SI unit: none where nothing was entered
// there by its slider or typed.
std::optional<double> EnteredAt(const PatientRecord& record, const MeasurementPlace& place) {
  const auto k = static_cast<std::size_t>(place.finding);
  const FindingSource source = SourceAt(record, place);
  if (source != FindingSource::Slider && source != FindingSource::Typed) {
    return std::nullopt;
  }
  double value = 0;
  switch (place.scale) {
    case kApache:
      value = *FindingValue(kAllVariables[static_cast<std::size_t>(place.finding)],
                            record.apache.physiology[k]);
      break;
    case kMod: {
      const Finding& f = record.mod.values[k];
      value = source == FindingSource::Typed ? f.typed : f.position;
      break;
    }
    case kSofa:
      value = record.sofa.values[k].value;
      break;
  }
  return value * place.siPerUnit;
}

// Sets the finding at `place` to `si` (in the measurement's SI unit) from `source`, in its own
// unit and at its own precision: a slider's value stays one where its slider has that value, a
// typed one otherwise; nothing where the value is not one the place takes.
void SetAt(PatientRecord& record, const MeasurementPlace& place, FindingSource source, double si) {
  const auto k = static_cast<std::size_t>(place.finding);
  const double value = si / place.siPerUnit;
  switch (place.scale) {
    case kApache: {
      const auto id = kAllVariables[static_cast<std::size_t>(place.finding)];
      const std::int32_t position = NearestPosition(id, value);
      if (source == FindingSource::Slider && ValueFromPosition(id, position) == value) {
        record.apache.physiology[k] = {FindingSource::Slider, position, 0};
      } else if (IsLivingValue(id, value)) {
        record.apache.physiology[k] = {
            source == FindingSource::Offered ? source : FindingSource::Typed, position, value};
      }
      break;
    }
    case kMod: {
      const auto input = static_cast<ModInput>(place.finding);
      record.mod.values[k] = {source == FindingSource::Offered ? source : FindingSource::Typed,
                              NearestPosition(input, value), value};
      break;
    }
    case kSofa: {
      const auto input = static_cast<SofaInput>(place.finding);
      const SofaInputScale& scale = GetSofaInputScale(input);
      const int steps = SofaStepsOf(input, value);
      const double shown = SofaStepsValue(input, steps);
      if (source == FindingSource::Offered) {
        record.sofa.values[k] = {source, value};
      } else if (IsLivingValue(input, shown)) {
        const bool onSlider = steps >= scale.minValue && steps <= scale.maxValue;
        record.sofa.values[k] = {
            source == FindingSource::Slider && onSlider ? source : FindingSource::Typed, shown};
      }
      break;
    }
  }
}

// The finding at `place` set to its start, or said not measured.
void SetAt(PatientRecord& record, const MeasurementPlace& place, FindingSource source) {
  const auto k = static_cast<std::size_t>(place.finding);
  switch (place.scale) {
    case kApache:
      record.apache.physiology[k] = source == FindingSource::Start
                                        ? StartApacheRecord().physiology[k]
                                        : Finding{source, record.apache.physiology[k].position,
                                                  record.apache.physiology[k].typed};
      break;
    case kMod:
      record.mod.values[k] =
          source == FindingSource::Start
              ? StartModRecord().values[k]
              : Finding{source, record.mod.values[k].position, record.mod.values[k].typed};
      break;
    case kSofa:
      record.sofa.values[k] = source == FindingSource::Start
                                  ? StartSofaRecord().values[k]
                                  : SofaFinding{source, record.sofa.values[k].value};
      break;
  }
}

// Finding `finding` of `scale` of `from` into `to`.
void CopyAt(PatientRecord& to, const PatientRecord& from, KeptScaleId scale, int finding) {
  const auto k = static_cast<std::size_t>(finding);
  switch (scale) {
    case kApache:
      to.apache.physiology[k] = from.apache.physiology[k];
      break;
    case kMod:
      to.mod.values[k] = from.mod.values[k];
      break;
    case kSofa:
      to.sofa.values[k] = from.sofa.values[k];
      break;
  }
}

// The offer to `place` of `measurement`, where `place` is at its start: the first other
// place's entered value taken by the same rule (a record kept before the two were one value),
// else by another rule.
std::optional<Offer> OfferIn(const PatientRecord& record, const SharedMeasurement& measurement,
                             const MeasurementPlace& place) {
  if (SourceAt(record, place) != FindingSource::Start) {
    return std::nullopt;
  }
  for (const bool sameRule : {true, false}) {
    for (const MeasurementPlace& other : measurement.places) {
      if (&other == &place || (other.rule == place.rule) != sameRule) {
        continue;
      }
      if (const std::optional<double> si = EnteredAt(record, other)) {
        Offer offer{other.scale, *si / place.siPerUnit};
        for (const MeasurementPlace& holder : measurement.places) {
          if (holder.rule == other.rule && EnteredAt(record, holder) == si) {
            offer.fromScales |= static_cast<std::uint8_t>(1U << static_cast<int>(holder.scale));
          }
        }
        return offer;
      }
    }
  }
  return std::nullopt;
}

// A finding's place among the shared measurements' (a finding is a place of one at most).
struct Located {
  const SharedMeasurement* measurement;
  const MeasurementPlace* place;
};

// Where finding `finding` of `scale` is a place; none where no other scale reads it.
std::optional<Located> Locate(KeptScaleId scale, int finding) {
  for (const SharedMeasurement& measurement : kShared) {
    for (const MeasurementPlace& place : measurement.places) {
      if (place.scale == scale && place.finding == finding) {
        return Located{&measurement, &place};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::span<const SharedMeasurement> SharedMeasurements() {
  return kShared;
}

void ShareEntered(PatientRecord& record, KeptScaleId scale, int finding) {
  const std::optional<Located> written = Locate(scale, finding);
  if (!written) {
    return;
  }
  const FindingSource source = SourceAt(record, *written->place);
  const std::optional<double> value = EnteredAt(record, *written->place);
  for (const MeasurementPlace& other : written->measurement->places) {
    if (&other == written->place || other.rule != written->place->rule) {
      continue;
    }
    if (value) {
      SetAt(record, other, source, *value);
    } else if (source == FindingSource::Start || source == FindingSource::NotMeasured) {
      SetAt(record, other, source);
    }
  }
}

std::optional<Offer> OfferFor(const PatientRecord& record, KeptScaleId scale, int finding) {
  const std::optional<Located> place = Locate(scale, finding);
  return place ? OfferIn(record, *place->measurement, *place->place) : std::nullopt;
}

bool IsSharedFinding(KeptScaleId scale, int finding) {
  return Locate(scale, finding).has_value();
}

void RefreshOffers(PatientRecord& shown, const PatientRecord& record, KeptScaleId scale,
                   int finding) {
  CopyAt(shown, record, scale, finding);
  const std::optional<Located> written = Locate(scale, finding);
  if (!written) {
    return;
  }
  for (const MeasurementPlace& place : written->measurement->places) {
    CopyAt(shown, record, place.scale, place.finding);
    if (const std::optional<Offer> offer = OfferIn(record, *written->measurement, place)) {
      SetAt(shown, place, FindingSource::Offered, offer->value * place.siPerUnit);
    }
  }
}

PatientRecord WithOffers(const PatientRecord& record) {
  PatientRecord offered = record;
  for (const SharedMeasurement& measurement : kShared) {
    for (const MeasurementPlace& place : measurement.places) {
      if (const std::optional<Offer> offer = OfferIn(record, measurement, place)) {
        SetAt(offered, place, FindingSource::Offered, offer->value * place.siPerUnit);
      }
    }
  }
  return offered;
}

}  // namespace triagon
