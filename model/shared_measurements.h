// The measurements that more than one scale reads, and how a value entered on one scale's form
// serves another. Where two scales take a measurement by the same rule (APACHE III and SOFA:
// the worst of the last 24 hours), it is one value: a value written on one form is the other's
// too (ShareEntered). Where they take it by different rules (MOD: the first value of the day;
// the mean arterial pressure, whose worst is the one furthest from normal on APACHE III and the
// lowest on SOFA), each scale keeps its own; a finding left at its start is offered another
// scale's entered value (WithOffers), which is scored only as an offer its form shows as taken
// from there, until that form's own value is entered.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/patient_record.h"
#include "model/scale_records.h"

namespace triagon {

// How a scale takes a measurement of the day.
enum class TakingRule : std::int8_t {
  WorstOf24Hours,   // the value furthest from normal over the last 24 hours
  LowestOf24Hours,  // the lowest over the last 24 hours
  TotalOf24Hours,   // the amount over the last 24 hours
  FirstOfDay,       // the first value of the day
  // APACHE III's oxygenation: the worst PaO2, but A-aDO2 in its place for an intubated
  // patient on FiO2 0.5 or more.
  WorstOxygenation,
};

// A scale's finding of a measurement: the scale, the finding's place in its part of the record
// (VariableIndex, ModInput, SofaInput), the rule it is taken by, and how many of the
// measurement's SI unit make one of the finding's own unit.
struct MeasurementPlace {
  KeptScaleId scale;
  int finding;
  TakingRule rule;
  double siPerUnit;
};

struct SharedMeasurement {
  std::string_view name;  // stable, for tests and notes
  std::span<const MeasurementPlace> places;
};

// Every measurement read by more than one scale.
std::span<const SharedMeasurement> SharedMeasurements();

// After a form wrote its finding at `place` (one of a measurement's places): every place of
// the same measurement taken by the same rule set to the same value in its own unit and at its
// own precision, from the same source (a slider's value as a typed one where that place's
// slider has no such position), at its start where this one is, not measured where this one is.
// Nothing for a finding that no other scale reads by its rule.
void ShareEntered(PatientRecord& record, KeptScaleId scale, int finding);

// Where a finding's offer comes from.
struct Offer {
  KeptScaleId from;
  double value;  // in the finding's own unit
  // Every scale that holds the value, one bit each by KeptScaleId: `from` and those taking the
  // measurement by its rule, where the value is one (entered on either form).
  std::uint8_t fromScales = 0;
};

// The value offered to the finding at `finding` of `scale`: none where that finding is not at
// its start, or no other scale reading the measurement has a value entered (by its slider or
// typed; an offer is not passed on). A scale taking it by the same rule offers first (a record
// kept before the two were one value), then one taking it by another, each in KeptScales()
// order.
std::optional<Offer> OfferFor(const PatientRecord& record, KeptScaleId scale, int finding);

// `shown`, a record WithOffers made of `record` before finding `finding` of `scale` and the
// findings ShareEntered set with it were written, made what WithOffers makes of `record` now:
// only that finding and the findings of its measurement are made again.
void RefreshOffers(PatientRecord& shown, const PatientRecord& record, KeptScaleId scale,
                   int finding);

// Whether another scale reads finding `finding` of `scale`: a write to it may change what
// another form shows.
bool IsSharedFinding(KeptScaleId scale, int finding);

// `record` with every offer taken: each finding at its start that has one holds the offered
// value, its source FindingSource::Offered; the scores, the forms and the report read it so.
PatientRecord WithOffers(const PatientRecord& record);

}  // namespace triagon
