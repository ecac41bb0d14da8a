// The store of assessments on SQLite: one save (a transaction synced to disk: the figure that
// matters is the processor time), and on stores of 100, 1,000 and 10,000 patients with 30 days
// each (3,000, 30,000 and 300,000 assessments) the list of patients with their last
// assessment, opening the store and on a store kept open (as the patients window reads it),
// beside the same list read by grouping every assessment, as it was read before the patients'
// summaries, and its first page, which the patients window reads when it opens; the labels
// and last days Ctrl+S reads; on 1,000 patients one patient's course,
// and the export of it all as CSV; the first opening of a store of the schema before the
// APACHE III points sums, at 30,000 and 300,000 assessments. The lists also on a PostgreSQL
// server where TRIAGON_BENCH_POSTGRESQL names its connection.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <optional>

#include "bench/large_store.h"
#include "store/assessment_store.h"
#include "store/database_target.h"

namespace triagon {
namespace {

using bench::kDays;
using bench::kPatients;
using bench::LargeStore;

// Reads the list with `read` at each iteration from `store`, opened on `target`, which holds
// `patients` patients.
template <typename Read>
void ReadEachIteration(benchmark::State& state, const std::optional<DatabaseTarget>& target,
                       int patients, const Read& read) {
  AssessmentStore store;
  if (!target || !store.open(*target).ok()) {
    state.SkipWithError("no store: on a server, TRIAGON_BENCH_POSTGRESQL names none");
    return;
  }
  for (auto _ : state) {
    const auto list = read(store);
    if (list.value.size() != patients) {
      state.SkipWithError("patients missing");
      return;
    }
    benchmark::DoNotOptimize(list);
  }
}

void BM_Save(benchmark::State& state) {
  AssessmentStore store;
  if (!store.open(bench::TemporaryStore("save.sqlite")).ok()) {
    state.SkipWithError("cannot open");
    return;
  }
  static int n = 0;  // across repetitions, which share the file
  for (auto _ : state) {
    const SaveResult result =
        store.save(bench::LargeStoreAssessment(n % kPatients + 1, n / kPatients + 1));
    if (result.outcome != SaveResult::Outcome::Saved) {
      state.SkipWithError("save failed");
      return;
    }
    ++n;
  }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_OpenAndListPatients(benchmark::State& state) {
  const int patients = static_cast<int>(state.range(0));
  const DatabaseTarget& target = LargeStore(patients);
  for (auto _ : state) {
    AssessmentStore store;
    if (!store.open(target).ok()) {
      state.SkipWithError("cannot open");
      return;
    }
    const auto list = store.patients();
    if (list.value.size() != patients) {
      state.SkipWithError("patients missing");
      return;
    }
    benchmark::DoNotOptimize(list);
  }
}
// 3,000, 30,000 and 300,000 assessments.
BENCHMARK(BM_OpenAndListPatients)
    ->Arg(100)
    ->Arg(kPatients)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// The list alone, on a store kept open, as the patients window reads it.
void BM_ListPatients(benchmark::State& state) {
  const int patients = static_cast<int>(state.range(0));
  ReadEachIteration(state, LargeStore(patients), patients,
                    [](AssessmentStore& store) { return store.patients(); });
}
BENCHMARK(BM_ListPatients)->Arg(100)->Arg(kPatients)->Arg(10000)->Unit(benchmark::kMillisecond);

// The first page of the list, as the patients window reads it when it opens.
void BM_FirstPage(benchmark::State& state) {
  const int patients = static_cast<int>(state.range(0));
  ReadEachIteration(state, LargeStore(patients), std::min(patients, 200),
                    [](AssessmentStore& store) { return store.patients(0, 200); });
}
BENCHMARK(BM_FirstPage)->Arg(kPatients)->Arg(10000)->Unit(benchmark::kMillisecond);

// The list as it was read before the patients' summaries were kept, on the same store: every
// assessment grouped by patient, then sorted by the time of the last. For the side by side.
void BM_ListPatientsByGrouping(benchmark::State& state) {
  const int patients = static_cast<int>(state.range(0));
  AssessmentStore store;
  if (!store.open(LargeStore(patients)).ok()) {
    state.SkipWithError("cannot open");
    return;
  }
  for (auto _ : state) {
    QSqlQuery query(QSqlDatabase::database(store.connectionName()));
    query.setForwardOnly(true);
    query.exec(
        QStringLiteral("SELECT a.label, a.day, a.taken_at, ta.total, tm.points, g.n "
                       "FROM assessment a JOIN (SELECT label, MAX(day) AS day, COUNT(*) AS n "
                       "FROM assessment GROUP BY label) g ON a.label = g.label AND a.day = g.day "
                       "JOIN scale_total ta ON ta.label = a.label AND ta.day = a.day "
                       "AND ta.scale = 'apache3' "
                       "JOIN scale_total tm ON tm.label = a.label AND tm.day = a.day "
                       "AND tm.scale = 'mod'"));
    QList<PatientSummary> list;
    while (query.next()) {
      PatientSummary patient;
      patient.label = query.value(0).toString();
      patient.last.day = query.value(1).toInt();
      patient.last.takenAt =
          QDateTime::fromString(query.value(2).toString(), Qt::ISODateWithMs).toLocalTime();
      patient.last.totals[0].total = query.value(3).toDouble();
      patient.last.totals[1] = {query.value(4).toDouble(), query.value(4).toInt()};
      patient.assessments = query.value(5).toInt();
      list.append(std::move(patient));
    }
    std::sort(list.begin(), list.end(), [](const PatientSummary& a, const PatientSummary& b) {
      return a.last.takenAt != b.last.takenAt ? a.last.takenAt > b.last.takenAt : a.label < b.label;
    });
    if (list.size() != patients) {
      state.SkipWithError("patients missing");
      return;
    }
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ListPatientsByGrouping)
    ->Arg(100)
    ->Arg(kPatients)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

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
  store.open(LargeStore(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    if (!store.exportCsv(csv).ok()) {
      state.SkipWithError("export failed");
      return;
    }
    state.counters["bytes"] = static_cast<double>(csv.size());
  }
}
BENCHMARK(BM_ExportAll)->Arg(100)->Arg(kPatients)->Unit(benchmark::kMillisecond);

// The list on a ward's PostgreSQL server, where TRIAGON_BENCH_POSTGRESQL names a file holding
// its connection text (bench/run starts a private server, as the tests do): the same patients
// as the SQLite stores, saved there once, the store grown patient by patient as the sizes rise.
std::optional<DatabaseTarget> ServerStore(int patients) {
  QFile file(qEnvironmentVariable("TRIAGON_BENCH_POSTGRESQL"));
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  const DatabaseChoice choice = ParseDatabase(QString::fromUtf8(file.readAll()).trimmed());
  if (!choice.target) {
    return std::nullopt;
  }
  AssessmentStore store;
  if (!store.open(*choice.target).ok()) {
    return std::nullopt;
  }
  // Filling, not measured: each save need not wait for the server's disk.
  QSqlQuery(QSqlDatabase::database(store.connectionName()))
      .exec(QStringLiteral("SET synchronous_commit = off"));
  const qsizetype stored = store.patients().value.size();
  for (int patient = static_cast<int>(stored) + 1; patient <= patients; ++patient) {
    for (int day = 1; day <= kDays; ++day) {
      if (store.save(bench::LargeStoreAssessment(patient, day)).outcome !=
          SaveResult::Outcome::Saved) {
        return std::nullopt;
      }
    }
  }
  return choice.target;
}

void BM_ListPatientsOnServer(benchmark::State& state) {
  const int patients = static_cast<int>(state.range(0));
  ReadEachIteration(state, ServerStore(patients), patients,
                    [](AssessmentStore& store) { return store.patients(); });
}
BENCHMARK(BM_ListPatientsOnServer)
    ->Arg(100)
    ->Arg(kPatients)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// The first page of the list on the server, as the patients window reads it when it opens.
void BM_FirstPageOnServer(benchmark::State& state) {
  const int patients = static_cast<int>(state.range(0));
  ReadEachIteration(state, ServerStore(patients), std::min(patients, 200),
                    [](AssessmentStore& store) { return store.patients(0, 200); });
}
BENCHMARK(BM_FirstPageOnServer)->Arg(kPatients)->Arg(10000)->Unit(benchmark::kMillisecond);

// Ctrl+S's read on the server: each patient's label and last day.
void BM_LastDaysOnServer(benchmark::State& state) {
  const int patients = static_cast<int>(state.range(0));
  ReadEachIteration(state, ServerStore(patients), patients,
                    [](AssessmentStore& store) { return store.lastDays(); });
}
BENCHMARK(BM_LastDaysOnServer)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same read on SQLite.
void BM_LastDays(benchmark::State& state) {
  const int patients = static_cast<int>(state.range(0));
  ReadEachIteration(state, LargeStore(patients), patients,
                    [](AssessmentStore& store) { return store.lastDays(); });
}
BENCHMARK(BM_LastDays)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace triagon

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
