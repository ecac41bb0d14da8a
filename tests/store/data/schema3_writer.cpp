// Writes tests/store/data/schema3.sqlite: a store of schema 3 with a few patients with typed,
// slider and not measured findings, for the migration tests. Built against the model and store
// of commit 549bcf2, the last that wrote schema 3, not with this tree (README.md):
//   schema3_writer FILE
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include "model/patient_record.h"
#include "store/assessment_store.h"
using namespace triagon;
namespace {
// The position is stored beside the value and never derived from it, so a caller that passes only
// a value gets position 50 whatever that value is.
Finding Typed(double value, std::int32_t position = 50) {
  return {FindingSource::Typed, position, value};
}
Finding OnSlider(std::int32_t position) {
  return {FindingSource::Slider, position, 0};
}
constexpr Finding kNotMeasured{FindingSource::NotMeasured, 0, 0};
// Returns a reference into the record, so assigning to the result changes the record itself; it
// must not outlive the record.
Finding& At(PatientRecord& record, VariableId id) {
  return record.apache.physiology[static_cast<std::size_t>(VariableIndex(id))];
}
Finding& At(PatientRecord& record, ModInput input) {
  return record.mod.values[static_cast<std::size_t>(input)];
}
// Uses no clock or random source: the same n and day give the same findings on every run, while
// neighbouring days and patients differ.
PatientRecord Generated(int n, int day) {
  PatientRecord record = StartPatientRecord();
  for (std::size_t k = 0; k < record.apache.physiology.size(); ++k) {
    const PhysiologyVariable& v = GetPhysiologyVariable(kAllVariables[k]);
    // The remainder is at most 96, so for the n of 5 and 6 used here the share stays below 1 and
    // the value inside the variable's range. For n = 5, day = 1, k = 0 it is 22 / 97 + 5 / 7000,
    // about 0.2275.
    const double share = ((day * 7 + n * 3 + static_cast<int>(k)) % 97) / 97.0 + n / 7000.0;
    record.apache.physiology[k] =
        Typed(v.minValue + (static_cast<double>(v.maxValue) - v.minValue) * share, day % 101);
  }
  for (std::size_t k = 0; k < record.mod.values.size(); ++k) {
    const ModInputScale& scale = kModInputScales[k];
    // The + 1 in the divisor lets both ends of the scale occur; without it maxValue would never be
    // reached.
    record.mod.values[k] = Typed(
        scale.minValue + (day + n + static_cast<int>(k)) % (scale.maxValue - scale.minValue + 1),
        scale.minValue + day % (scale.maxValue - scale.minValue + 1));
  }
  // The remainders keep each index in its range, and the Glasgow parts start at 1, not 0.
  // Generated(5, 3) gets acid-base cell 8, age band 5 and eye, verbal and motor responses 4, 1 and
  // 3.
  record.apache.acidBaseCell = (n + day) % 108;
  record.apache.neuroCell = day % 16;
  record.apache.ageBand = n % 7;
  record.apache.chronicCondition = day % 7;
  record.mod.eyeOpening = 1 + day % 4;
  record.mod.verbalResponse = 1 + n % 5;
  record.mod.motorResponse = 1 + (n + day) % 6;
  return record;
}
// Reports a failure on stderr and returns false, so that calls can be chained with &&.
bool Save(AssessmentStore& store, const char* label, int day, const PatientRecord& record,
          const char* time) {
  const Assessment a{QString::fromUtf8(label), day,
                     QDateTime::fromString(QString::fromLatin1(time), Qt::ISODateWithMs), record};
  const SaveResult r = store.save(a);
  if (r.outcome != SaveResult::Outcome::Saved) {
    std::fprintf(stderr, "save %s %d failed\n", label, day);
    return false;
  }
  return true;
}
}  // namespace
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  DatabaseTarget target;
  target.file = QString::fromLocal8Bit(argv[1]);
  AssessmentStore store;
  if (StoreError e = store.open(target)) {
    std::fprintf(stderr, "open failed\n");
    return 1;
  }
  const char* kTime = "2024-03-05T08:30:00.250Z";
  // P: a heart rate of 160 (17) and a PaO2 of 45 (15), temperature not measured, Кардиогенный
  // шок (120 %): 32 and 38.4; then a heart rate of 190 alone: 17 and 17.
  PatientRecord weighted = StartPatientRecord();
  At(weighted, VariableId::Temperature) = kNotMeasured;
  At(weighted, VariableId::HeartRate) = Typed(160);
  At(weighted, VariableId::PaO2) = Typed(45);
  weighted.apache.diagnosis = 1;
  PatientRecord unweighted = StartPatientRecord();
  At(unweighted, VariableId::HeartRate) = Typed(190);
  // The chain stops at the first failed save, and ok carries that failure on, so nothing after it
  // is written.
  bool ok = Save(store, "P", 1, weighted, kTime) && Save(store, "P", 2, unweighted, kTime) &&
            Save(store, "Q", 1, StartPatientRecord(), "2024-03-01T08:00:00Z") &&
            Save(store, "R", 1, StartPatientRecord(), "2024-03-02T08:00:00Z");
  for (int day = 1; day <= 3; ++day)
    ok = ok && Save(store, "5", day, Generated(5, day), kTime);
  ok = ok && Save(store, "6", 2, Generated(6, 2), "2024-03-01T08:00:00Z");
  // Typed beyond the sliders, not measured, both grids, operated with a diagnosis, Glasgow 3/4/5.
  PatientRecord typed = StartPatientRecord();
  At(typed, VariableId::HeartRate) = Typed(154.6, 89);
  At(typed, VariableId::UrineOutput) = Typed(9000, 100);
  // The quotient, about 1.70023, has no finite decimal form, unlike the other typed values here.
  At(typed, VariableId::Creatinine) = Typed(150.3 / 88.4);
  At(typed, VariableId::PaO2) = kNotMeasured;
  At(typed, VariableId::Sodium) = OnSlider(100);
  // Written out because OnSlider would leave the value 0; this slider finding carries 12.5 as well
  // as its position.
  At(typed, VariableId::Urea) = {FindingSource::Slider, 40, 12.5};
  At(typed, ModInput::FiO2) = Typed(35, 35);
  At(typed, ModInput::Platelets) = Typed(1500, 500);
  At(typed, ModInput::CentralVenousPressure) = kNotMeasured;
  // 107 and 15 are the largest cells that Generated's remainders allow, and 6 the largest age
  // band.
  typed.apache.acidBaseCell = 107;
  typed.apache.neuroCell = 15;
  typed.apache.ageBand = 6;
  typed.apache.chronicCondition = 0;
  typed.apache.group = PatientGroup::Operated;
  typed.apache.diagnosis = 0;
  typed.mod.eyeOpening = 3;
  typed.mod.verbalResponse = 4;
  typed.mod.motorResponse = 5;
  ok = ok && Save(store, "ИБ 2024/117, слева", 4, typed, "2024-03-07T21:15:00Z");
  return ok ? 0 : 1;
}
