// The store of assessments on SQLite: one save (a transaction synced to disk: the figure that
// matters is the processor time), and on a store of 1,000 patients with 30 days each (30,000
// assessments) what the patients window asks for: opening the store, the list of patients with
// their last assessment, one patient's course; and the export of it all as CSV.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdlib>

#include "model/patient_record.h"
#include "store/assessment_store.h"

namespace triagon {
namespace {

constexpr int kPatients = 1000;
constexpr int kDays = 30;

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

DatabaseTarget File(const char* name) {
  DatabaseTarget target;
  target.file = Folder().filePath(QString::fromLatin1(name));
  return target;
}

// A record with typed and slider values, choices in both grids and a diagnosis, varied by
// patient and day.
PatientRecord Varied(int patient, int day) {
  PatientRecord record = StartPatientRecord();
  for (std::size_t k = 0; k < record.apache.physiology.size(); ++k) {
    Finding& finding = record.apache.physiology[k];
    if ((patient + day + static_cast<int>(k)) % 3 == 0) {
      finding = {FindingSource::Typed, 50, 1.5 + day + static_cast<double>(k) / 7.0};
    } else {
      finding = {FindingSource::Slider, (patient * 7 + day * 3 + static_cast<int>(k)) % 101, 0};
    }
  }
  for (std::size_t k = 0; k < record.mod.values.size(); ++k) {
    record.mod.values[k].source = FindingSource::Slider;
    record.mod.values[k].position += (day * 5 + patient) % 40;
  }
  record.apache.acidBaseCell = (patient + day) % 108;
  record.apache.neuroCell = day % 16;
  record.apache.ageBand = patient % 7;
  record.apache.diagnosis = patient % 20;
  record.mod.eyeOpening = 1 + day % 4;
  return record;
}

Assessment At(int patient, int day) {
  return {QStringLiteral("Койка %1").arg(patient), day,
          QDateTime(QDate(2024, 1, 1).addDays(day), QTime(8, patient % 60), Qt::UTC),
          Varied(patient, day)};
}

// Made once per run: filled without syncing each save, which changes nothing of what is
// measured on it.
const DatabaseTarget& LargeStore() {
  static const DatabaseTarget target = [] {
    const DatabaseTarget file = File("large.sqlite");
    AssessmentStore store;
    if (!store.open(file).isEmpty()) {
      std::abort();
    }
    QSqlQuery(QSqlDatabase::database(store.connectionName()))
        .exec(QStringLiteral("PRAGMA synchronous = OFF"));
    for (int patient = 1; patient <= kPatients; ++patient) {
      for (int day = 1; day <= kDays; ++day) {
        if (store.save(At(patient, day)).outcome != SaveResult::Outcome::Saved) {
          std::abort();
        }
      }
    }
    return file;
  }();
  return target;
}

void BM_Save(benchmark::State& state) {
  AssessmentStore store;
  if (!store.open(File("save.sqlite")).isEmpty()) {
    state.SkipWithError("cannot open");
    return;
  }
  static int n = 0;  // across repetitions, which share the file
  for (auto _ : state) {
    const SaveResult result = store.save(At(n % kPatients + 1, n / kPatients + 1));
    if (result.outcome != SaveResult::Outcome::Saved) {
      state.SkipWithError("save failed");
      return;
    }
    ++n;
  }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_OpenAndListPatients(benchmark::State& state) {
  const DatabaseTarget& target = LargeStore();
  for (auto _ : state) {
    AssessmentStore store;
    if (!store.open(target).isEmpty()) {
      state.SkipWithError("cannot open");
      return;
    }
    const auto patients = store.patients();
    if (patients.value.size() != kPatients) {
      state.SkipWithError("patients missing");
      return;
    }
    benchmark::DoNotOptimize(patients);
  }
}
BENCHMARK(BM_OpenAndListPatients)->Unit(benchmark::kMillisecond);

void BM_Course(benchmark::State& state) {
  AssessmentStore store;
  store.open(LargeStore());
  int patient = 0;
  for (auto _ : state) {
    const auto course = store.course(QStringLiteral("Койка %1").arg(patient % kPatients + 1));
    if (course.value.size() != kDays) {
      state.SkipWithError("days missing");
      return;
    }
    benchmark::DoNotOptimize(course);
    ++patient;
  }
}
BENCHMARK(BM_Course)->Unit(benchmark::kMicrosecond);

void BM_ExportAll(benchmark::State& state) {
  AssessmentStore store;
  store.open(LargeStore());
  for (auto _ : state) {
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    if (!store.exportCsv(csv).isEmpty()) {
      state.SkipWithError("export failed");
      return;
    }
    state.counters["bytes"] = static_cast<double>(csv.size());
  }
}
BENCHMARK(BM_ExportAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace triagon

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
